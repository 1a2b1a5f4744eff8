// Measures the related-file search over a synthetic Mac-like tree and the name keys it computes
// for every entry.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <mutex>

#include "support/RelatedFileSearchFixture.h"
#include "support/TempDir.h"
#include "uninstall/AppPathFinder.h"
#include "uninstall/NameKeys.h"

namespace sorvane {
namespace {

// A home Library with `vendors` vendor folders in each of a few Library folders, each holding a
// handful of files, plus a system Library of the same shape.
struct Tree : test::RelatedFileSearchFixture {
    std::vector<std::string> searchPaths;

    explicit Tree(int vendors) {
        for (const std::string& library : {home + "/Library", systemLibrary}) {
            for (const char* folder : {"Application Support", "Caches", "Logs", "Preferences",
                                       "Containers", "LaunchAgents"}) {
                const std::string base = library + "/" + folder;
                for (int v = 0; v < vendors; ++v) {
                    const std::string vendor = base + "/com.vendor" + std::to_string(v) + ".App";
                    for (int f = 0; f < 5; ++f) {
                        test::writeFile(vendor + "/file" + std::to_string(f) + ".dat", "");
                    }
                }
                searchPaths.push_back(base);
            }
            searchPaths.push_back(library);
        }
    }
};

void BM_FindPaths(benchmark::State& state) {
    Tree tree(static_cast<int>(state.range(0)));
    // The real file system, without the test wrapper's bookkeeping.
    const SystemContext context = tree.system.context().withFiles(posixFileSystem());
    for (auto _ : state) {
        Locations locations(context);
        locations.appSearch.paths = tree.searchPaths;
        auto finder = AppPathFinder::create(
            {"Vendor App 7", "com.vendor7.App", tree.applications + "/Vendor App 7.app", {}, {}},
            std::move(locations), AppPathFinder::Sensitivity::enhanced, context);
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        size_t count = 0;
        finder->findPaths([&](AppPathFinder::Paths paths) { count = paths.size(); },
                          [&](std::function<void()> task) {
                              task();
                              std::lock_guard lock(mutex);
                              finished = true;
                              done.notify_one();
                          });
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return finished; });
        benchmark::DoNotOptimize(count);
    }
    // Entries examined per search: vendor folders and their files in twelve Library folders.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 12 * 6);
}
BENCHMARK(BM_FindPaths)->Arg(50)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NormalizedNameAscii(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(normalizedName("com.Vendor-Name.Some_App.plist"));
}
BENCHMARK(BM_NormalizedNameAscii);

void BM_NormalizedNameUnicode(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(normalizedName("Éditeur Préférences.plist"));
}
BENCHMARK(BM_NormalizedNameUnicode);

}  // namespace
}  // namespace sorvane

BENCHMARK_MAIN();
