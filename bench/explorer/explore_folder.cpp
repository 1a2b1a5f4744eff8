// Runs the storage explorer on one folder, as the space-explorer screen does, and prints what the
// benchmark compares.
//
// usage: explore_folder [--sizes] [--order] [--memory] [--threads N] <folder>
//   (default)  the totals line
//   --sizes    "<allocated bytes>\t<path>" for every entry, in the result's order
//   --order    the paths of all children in the order they are measured, one a line
//   --memory   the peak resident memory on standard error

#include <fcntl.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/LiveSystem.h"
#include "platform/Collation.h"
#include "platform/Paths.h"
#include "tools/StorageExplorer.h"

int main(int argc, char** argv) {
    bool sizes = false;
    bool order = false;
    bool memory = false;
    unsigned threads = 0;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--sizes") == 0) {
            sizes = true;
        } else if (std::strcmp(argv[i], "--order") == 0) {
            order = true;
        } else if (std::strcmp(argv[i], "--memory") == 0) {
            memory = true;
        } else if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc) {
            threads = static_cast<unsigned>(std::atoi(argv[++i]));
        } else {
            folder = argv[i];
        }
    }
    if (folder.empty()) {
        std::fprintf(
            stderr,
            "usage: explore_folder [--sizes] [--order] [--memory] [--threads N] <folder>\n");
        return 2;
    }
    sorvane::LiveSystem live;
    if (order) {
        // The explorer's name order, for an oracle that must walk the children the same way.
        auto names = sorvane::listFolderNames(live.context().files(), folder, sorvane::Follow::no);
        if (!names) return 1;
        sorvane::LocalizedStandardCollator collator;
        std::stable_sort(names->begin(), names->end(), [&](const auto& a, const auto& b) {
            int c = collator.compare(a, b);
            return c != 0 ? c < 0 : a < b;
        });
        for (const std::string& name : *names) {
            std::printf("%s\n", sorvane::appendingPathComponent(folder, name).c_str());
        }
        return 0;
    }
    sorvane::StorageExplorer explorer(live.context(), threads);
    sorvane::StorageScanOutcome outcome = explorer.scan(folder);
    if (!outcome.ok()) {
        std::fprintf(stderr, "%s\n", outcome.error().errorDescription().c_str());
        return 1;
    }
    const sorvane::StorageScanResult& r = outcome.result();
    if (sizes) {
        for (const auto& e : r.entries) {
            std::printf("%lld\t%s\n", static_cast<long long>(e.allocatedSize), e.url.c_str());
        }
    } else {
        std::printf("%lld bytes, %lld files, %lld folders, %lld inaccessible, %lld skipped\n",
                    static_cast<long long>(r.totalAllocatedSize),
                    static_cast<long long>(r.fileCount), static_cast<long long>(r.directoryCount),
                    static_cast<long long>(r.inaccessibleCount),
                    static_cast<long long>(r.skippedCount));
    }
    if (memory) {
        struct rusage usage {};
        ::getrusage(RUSAGE_SELF, &usage);
        std::fprintf(stderr, "peak memory: %ld KiB\n", usage.ru_maxrss);
    }
    return 0;
}
