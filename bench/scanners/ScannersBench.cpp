/*
 * Times two jobs. The first is a large-files scan over a generated home folder: Tree builds the
 * folder in a fresh /tmp directory and deletes it on destruction, and the scan engine sees the
 * live system with the home redirected to that folder. The second is parsing a runtime list from a
 * synthetic JSON object whose entry count is the benchmark argument.
 */
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/LiveSystem.h"
#include "core/ScanEngine.h"
#include "core/SimulatorRuntimeSupport.h"
#include "platform/FileIO.h"

namespace {

// A home folder with `folders` folders of 100 files each in Documents (a few large, sparse)
// plus one application bundle that the scan must not enter.
class Tree {
public:
    explicit Tree(int folders) {
        char pattern[] = "/tmp/sorvane-bench-XXXXXX";
        // mkdtemp rewrites the XXXXXX in pattern in place, and root_ copies the resulting name.
        root_ = ::mkdtemp(pattern);
        for (int d = 0; d < folders; ++d) {
            const std::string dir = root_ + "/Documents/project" + std::to_string(d);
            (void)sorvane::makeDirectories(dir, 0755);
            for (int i = 0; i < 100; ++i) {
                const std::string path = dir + "/file" + std::to_string(i) + ".dat";
                int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
                if (fd >= 0) {
                    // 200 << 20 is 209,715,200 bytes (200 MiB). ftruncate extends the file without
                    // writing data, so each folder's file0 is large but sparse.
                    if (i == 0) (void)::ftruncate(fd, 200 << 20);
                    ::close(fd);
                }
            }
        }
        const std::string app = root_ + "/Downloads/Big.app/Contents";
        (void)sorvane::makeDirectories(app, 0755);
        for (int i = 0; i < 1000; ++i) {
            int fd = ::open((app + "/f" + std::to_string(i)).c_str(), O_CREAT | O_WRONLY, 0644);
            if (fd >= 0) ::close(fd);
        }
    }
    ~Tree() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(root_, ec);
    }
    const std::string& root() const { return root_; }

private:
    std::string root_;
};

void BM_ScanLargeFiles(benchmark::State& state) {
    Tree tree(static_cast<int>(state.range(0)));
    sorvane::LiveSystem live;
    sorvane::MemoryDefaults defaults;
    sorvane::SystemContext real = live.context();
    // Every part of the live context is copied except the defaults, which come from the in-memory
    // MemoryDefaults object.
    sorvane::SystemContext system(real.folders(), real.paths(), real.preferredLanguages(), defaults,
                                  real.clock(), real.log(), real.processes(), real.files());
    sorvane::ScanEngine engine(system.withHome(tree.root()));
    size_t items = 0;
    for (auto _ : state) {
        auto result = engine.scan(sorvane::CleaningCategory::largeFiles);
        items = result.items.size();
    }
    // This holds the item count from the last iteration only.
    state.counters["items"] = static_cast<double>(items);
    // Only the Documents files are counted, so Arg(100) gives 10,000 per iteration; the bundle's
    // 1,000 files are left out.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 100);
}
BENCHMARK(BM_ScanLargeFiles)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ParseRuntimeList(benchmark::State& state) {
    std::string json = "{";
    for (int i = 0; i < state.range(0); ++i) {
        // A comma goes before every entry except the first.
        if (i) json += ",";
        // Entry i gets version 17.(i % 10) and size 1,000,000 × (i % 7); for example, i = 9 gives
        // "17.9" and 2,000,000.
        json += "\"R" + std::to_string(i) + "\": {\"identifier\": \"id" + std::to_string(i) +
                "\", \"platformIdentifier\": \"com.apple.platform.iphonesimulator\", "
                "\"version\": \"17." +
                std::to_string(i % 10) + "\", \"build\": \"21C" + std::to_string(i) +
                "\", \"sizeBytes\": " + std::to_string(1000000 * (i % 7)) +
                ", \"lastUsedAt\": \"2024-05-01T10:20:30Z\"}";
    }
    json += "}";
    for (auto _ : state) {
        auto runtimes = sorvane::SimulatorRuntimeSupport::parseRuntimeList(json);
        benchmark::DoNotOptimize(runtimes);
    }
    // Each iteration counts the whole JSON text once.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(json.size()));
}
BENCHMARK(BM_ParseRuntimeList)->Arg(50)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
