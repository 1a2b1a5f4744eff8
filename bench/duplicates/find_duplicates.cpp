// Runs the duplicate finder's scan once over a folder, as the duplicate screen does (with a
// progress callback), and prints what it found and how fast it hashed.
//
// usage: find_duplicates <folder> [--groups FILE] [--candidates FILE]
//   --groups      writes the groups: one path a line, a blank line after each group
//   --candidates  writes the hashed candidates' paths, each followed by a NUL byte
// Prints one line: files=N candidates=C bytes_hashed=B groups=G seconds=S hash_seconds=H

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/LiveSystem.h"
#include "tools/DuplicateFinder.h"

int main(int argc, char** argv) {
    std::string folder;
    std::string groupsFile;
    std::string candidatesFile;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--groups") == 0 && i + 1 < argc) {
            groupsFile = argv[++i];
        } else if (std::strcmp(argv[i], "--candidates") == 0 && i + 1 < argc) {
            candidatesFile = argv[++i];
        } else {
            folder = argv[i];
        }
    }
    if (folder.empty()) {
        std::fprintf(stderr,
                     "usage: find_duplicates <folder> [--groups FILE] [--candidates FILE]\n");
        return 2;
    }
    sorvane::LiveSystem live;
    sorvane::DuplicateFinder finder(live.context());
    std::FILE* candidates =
        candidatesFile.empty() ? nullptr : std::fopen(candidatesFile.c_str(), "w");
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto hashStart = start;
    int64_t toHash = 0;
    auto outcome = finder.scan(folder, [&](const sorvane::DuplicateScanProgress& p) {
        if (p.phase != sorvane::DuplicateScanProgress::Phase::hashing) return;
        if (p.filesHashed == 0) {
            hashStart = Clock::now();
            toHash = p.filesToHash;
        } else if (candidates && p.currentURL) {
            std::fwrite(p.currentURL->c_str(), 1, p.currentURL->size() + 1, candidates);
        }
    });
    const auto end = Clock::now();
    if (candidates) std::fclose(candidates);
    if (!outcome.ok()) {
        std::fprintf(stderr, "find_duplicates: %s\n",
                     outcome.failed() ? outcome.error().message().c_str() : "cancelled");
        return 1;
    }
    const sorvane::DuplicateScanResult& result = outcome.value();
    if (!groupsFile.empty()) {
        std::FILE* out = std::fopen(groupsFile.c_str(), "w");
        if (!out) {
            std::perror(groupsFile.c_str());
            return 1;
        }
        for (const auto& group : result.groups) {
            for (const auto& file : group.files) std::fprintf(out, "%s\n", file.url.c_str());
            std::fputc('\n', out);
        }
        std::fclose(out);
    }
    std::printf(
        "files=%lld candidates=%lld bytes_hashed=%lld groups=%zu seconds=%.3f "
        "hash_seconds=%.3f\n",
        static_cast<long long>(result.filesInspected), static_cast<long long>(toHash),
        static_cast<long long>(result.bytesHashed), result.groups.size(),
        std::chrono::duration<double>(end - start).count(),
        std::chrono::duration<double>(end - hashStart).count());
    return 0;
}
