// What the review screen pays each time it draws a category's list: filtering and sorting the
// items of a large category (here 10 000), per sort order and with a text query.

#include <benchmark/benchmark.h>

#include "cleanup/CleanupReviewFilter.h"

namespace sorvane {
namespace {

// Builds synthetic items. Each name prefix repeats a number (i × 7919) % 5000, so at most 5000
// distinct numbers per prefix. Every fifth item has no modification date, sizes are 1000 × ((i ×
// 104729) % 300000), and no item is selected.
std::vector<CleanableItem> makeItems(int count) {
    std::vector<CleanableItem> items;
    // Dereferences the optional, assuming the timestamp converts.
    Date base = *dateFromUnixSeconds(1.7e9);
    for (int i = 0; i < count; ++i) {
        std::string name = (i % 3 == 0   ? "Report "
                            : i % 3 == 1 ? "cache-"
                                         : "Film ") +
                           std::to_string((i * 7919) % 5000);
        std::optional<Date> modified;
        // Ages range from 0 to 899 days before base, in whole days.
        if (i % 5 != 0) modified = base - std::chrono::hours(24 * ((i * 31) % 900));
        items.push_back(CleanableItem::make(
            name, "/Users/me/Library/Caches/app" + std::to_string(i % 50) + "/" + name,
            int64_t{1000} * ((i * 104729) % 300000), CleaningCategory::largeFiles, false,
            modified));
    }
    return items;
}

void BM_ApplyFilter(benchmark::State& state) {
    const std::vector<CleanableItem> items = makeItems(10'000);
    CleanupReviewFilter filter;
    // The first argument (0 to 3) indexes allCleanupSortOrders, so four orders are assumed.
    filter.order = allCleanupSortOrders()[static_cast<size_t>(state.range(0))];
    filter.query = state.range(1) ? "CACHE" : "";
    filter.age = state.range(1) ? CleanupAgeFilter::month : CleanupAgeFilter::any;
    // now equals base, so every item's age is the same on every run.
    Date now = *dateFromUnixSeconds(1.7e9);
    // The same prebuilt items are filtered in each iteration, so only apply is timed.
    for (auto _ : state) benchmark::DoNotOptimize(filter.apply(items, now));
    state.SetLabel(rawValue(filter.order) + (state.range(1) ? ", query and age" : ""));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(items.size()));
}
BENCHMARK(BM_ApplyFilter)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sorvane

BENCHMARK_MAIN();
