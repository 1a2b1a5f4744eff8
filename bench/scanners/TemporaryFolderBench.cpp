// What the rule for temporary folders costs inside a System Junk scan: the same 100,000-file
// folder scanned as the temporary folder (one pass over the processes, times and identities
// gathered by the size walk) and as an ordinary system folder, and the process pass alone.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "../support/FixtureTree.h"
#include "core/LiveSystem.h"
#include "core/ScanEngine.h"
#include "platform/FileIO.h"
#include "platform/FilesInUse.h"

namespace {

// 100 entries of 10 folders of 100 files (100 to 3,000 bytes) in a temporary folder of the
// benchmark's own, built once. Their status change times (the moment they were made) cannot be
// set back, so the scans run on a clock that stands 11 days later: every entry is idle.
class IdleTree {
public:
    IdleTree() {
        char pattern[] = "/var/tmp/sorvane-bench-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) sorvane::bench::fail("cannot create", pattern);
        root_ = pattern;
        sorvane::bench::Lcg rng;
        for (int e = 0; e < 100; ++e) {
            for (int d = 0; d < 10; ++d) {
                const std::string dir =
                    root_ + "/entry" + std::to_string(e) + "/dir" + std::to_string(d);
                if (!sorvane::makeDirectories(dir, 0755).ok()) sorvane::bench::fail("mkdir", dir);
                for (int f = 0; f < 100; ++f) {
                    sorvane::bench::makeFile(dir + "/f" + std::to_string(f) + ".dat",
                                             static_cast<off_t>(100 + rng.below(2900)));
                }
            }
        }
    }
    ~IdleTree() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    const std::string& root() const { return root_; }

private:
    std::string root_;
};

const IdleTree& idleTree() {
    static const IdleTree tree;
    return tree;
}

// A System Junk scan whose only existing folder is the tree, as the temporary folder or not.
void scanSystemJunk(benchmark::State& state, bool asTemporary) {
    const std::string& tree = idleTree().root();
    sorvane::LiveSystem live;
    sorvane::MemoryDefaults defaults;
    const sorvane::SystemContext& real = live.context();
    sorvane::SystemPaths paths = real.paths();
    const std::string none = tree + "/none";
    paths.directoryRoots = {none, none, none, none, none};
    (asTemporary ? paths.directoryRoots.tmp : paths.directoryRoots.libraryLogs) = tree;
    const sorvane::ManualClock later(real.clock().now() + std::chrono::hours(24 * 11));
    sorvane::SystemContext system(real.folders(), paths, real.preferredLanguages(), defaults, later,
                                  real.log(), real.processes(), real.files());
    sorvane::ScanEngine engine(system.withHome(none));
    size_t items = 0;
    for (auto _ : state) {
        items = engine.scan(sorvane::CleaningCategory::systemJunk).items.size();
    }
    state.counters["items"] = static_cast<double>(items);
    state.SetItemsProcessed(state.iterations() * 100'000);
}

void BM_SystemJunkOfAnOrdinaryFolder(benchmark::State& state) { scanSystemJunk(state, false); }
void BM_SystemJunkOfTheTemporaryFolder(benchmark::State& state) { scanSystemJunk(state, true); }
BENCHMARK(BM_SystemJunkOfAnOrdinaryFolder)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SystemJunkOfTheTemporaryFolder)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FilesInUse(benchmark::State& state) {
    size_t files = 0;
    for (auto _ : state) {
        files = sorvane::gatherFilesInUse(sorvane::posixFileSystem(), "/proc")->size();
    }
    state.counters["files"] = static_cast<double>(files);
}
BENCHMARK(BM_FilesInUse)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
