// Runs one similar-photo scan the way the application does (limits 500 photos, 10000 entries)
// and prints what it found, its wall time and the process's peak memory. With --groups FILE it
// writes the groups there, one a line, the paths separated by tabs.
//
// usage: find_similar_photos <folder> [--groups FILE] [--threads N]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/LiveSystem.h"
#include "tools/SimilarPhotoFinder.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: find_similar_photos <folder> [--groups FILE] [--threads N]\n");
        return 2;
    }
    std::string groupsFile;
    int threads = 0;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--groups") groupsFile = argv[i + 1];
        if (option == "--threads") threads = std::atoi(argv[i + 1]);
    }

    sorvane::LiveSystem system;
    sorvane::SimilarPhotoFinder finder(system.context(), {500, 10000}, threads);
    const auto start = std::chrono::steady_clock::now();
    auto outcome = finder.scan(argv[1], {});
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!outcome.ok()) {
        std::fprintf(stderr, "scan failed\n");
        return 1;
    }
    const auto& result = outcome.value();
    if (!groupsFile.empty()) {
        FILE* out = std::fopen(groupsFile.c_str(), "w");
        if (!out) return 1;
        for (const auto& group : result.groups) {
            for (size_t i = 0; i < group.photos.size(); ++i) {
                std::fprintf(out, "%s%s", i ? "\t" : "", group.photos[i].url.c_str());
            }
            std::fputc('\n', out);
        }
        std::fclose(out);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("photos %lld, analysed %lld, skipped %lld, groups %zu, %.2f s, peak %.0f MiB\n",
                static_cast<long long>(result.candidatesFound),
                static_cast<long long>(result.photosAnalyzed),
                static_cast<long long>(result.skippedItems), result.groups.size(), seconds,
                usage.ru_maxrss / 1024.0);
    return 0;
}
