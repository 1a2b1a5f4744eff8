// Removal speed of the descriptor-relative remover against the standard library's remove_all on
// the same tree, and the cost of the exclusion test and of a whole per-item pass.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "cleanup/CleaningEngine.h"
#include "cleanup/ExclusionList.h"
#include "platform/SafeRemove.h"
#include "support/CleaningEngineFixture.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

// 100 folders of 100 small files each, two levels deep.
void buildTree(const std::string& root) {
    // Each of d0..d99 gets an inner folder of 100 files: 10,000 files plus 200 folders, which
    // gives the 10,200 items counted per iteration.
    for (int d = 0; d < 100; ++d) {
        std::string folder = root + "/d" + std::to_string(d) + "/inner";
        std::filesystem::create_directories(folder);
        for (int f = 0; f < 100; ++f) {
            test::writeFile(folder + "/f" + std::to_string(f), "x");
        }
    }
}

void BM_RemoveItemNoFollow(benchmark::State& state) {
    test::TempDir dir;
    for (auto _ : state) {
        // The tree is rebuilt with the timer paused, because the previous iteration removed it;
        // only the removal is measured.
        state.PauseTiming();
        buildTree(dir / "tree");
        state.ResumeTiming();
        benchmark::DoNotOptimize(removeItemNoFollow(dir / "tree").ok());
    }
    state.SetItemsProcessed(state.iterations() * 10200);
}
// The iteration count is fixed at 5 because each iteration builds 10,200 entries.
BENCHMARK(BM_RemoveItemNoFollow)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StdRemoveAll(benchmark::State& state) {
    test::TempDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        buildTree(dir / "tree");
        state.ResumeTiming();
        benchmark::DoNotOptimize(std::filesystem::remove_all(dir / "tree"));
    }
    state.SetItemsProcessed(state.iterations() * 10200);
}
BENCHMARK(BM_StdRemoveAll)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ExclusionMatcher(benchmark::State& state) {
    test::TempDir dir;
    std::vector<std::string> entries;
    // There are 20 entries under excluded/ and 1,000 paths under caches/, so no tested path lies
    // under an excluded entry.
    for (int i = 0; i < 20; ++i) entries.push_back(dir / ("excluded/e" + std::to_string(i)));
    ExclusionMatcher matcher(entries, dir / "home");
    std::vector<std::string> paths;
    for (int i = 0; i < 1000; ++i) paths.push_back(dir / ("caches/item" + std::to_string(i)));
    for (auto _ : state) {
        for (const std::string& path : paths) benchmark::DoNotOptimize(matcher.covers(path));
    }
    // Each iteration makes 1,000 covers calls.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ExclusionMatcher)->Unit(benchmark::kMillisecond);

void BM_CleanItemsPass(benchmark::State& state) {
    test::CleaningEngineFixture fixture;
    // The excluded caches are x0..x19, while the items below are app0..app999, so no item is one
    // of the excluded paths.
    for (int i = 0; i < 20; ++i)
        addExcludedPath(fixture.cache("x" + std::to_string(i)), fixture.system.defaults,
                        fixture.home());
    CleaningEngine engine = fixture.engine();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<CleanableItem> items;
        for (int i = 0; i < 1000; ++i) {
            std::string path = fixture.cache("app" + std::to_string(i));
            // The files are written again each iteration, outside the timing, so every pass starts
            // with 1,000 files whatever the previous pass left.
            test::writeFile(path, "x");
            items.push_back(CleanableItem::make("i", path, 1, CleaningCategory::userCache, true));
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine.cleanItems(items, nullptr).cleanedCount);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_CleanItemsPass)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace sorvane

BENCHMARK_MAIN();
