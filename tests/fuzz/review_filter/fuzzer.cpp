// The review filter's choices read from their raw values, a typed query, any clock and any items:
// filtering never crashes, keeps only items it was given, and returns them in order.
#include <fuzzer/FuzzedDataProvider.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cleanup/CleanupReviewFilter.h"

using namespace sorvane;

namespace {

// A raw value read from the input must name its choice again; unknown texts keep the default.
template <class Choice, class FromRaw>
Choice choiceFrom(FuzzedDataProvider& input, FromRaw fromRaw, Choice fallback) {
    const std::string raw = input.ConsumeRandomLengthString(24);
    std::optional<Choice> choice = fromRaw(raw);
    if (!choice) return fallback;
    if (rawValue(*choice) != raw) std::abort();
    return *choice;
}

Date dateFrom(FuzzedDataProvider& input) {
    return Date(std::chrono::duration_cast<Date::duration>(
        std::chrono::nanoseconds(input.ConsumeIntegral<int64_t>())));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    CleanupReviewFilter filter;
    filter.size = choiceFrom(input, cleanupSizeFilterFromRawValue, CleanupSizeFilter::any);
    filter.age = choiceFrom(input, cleanupAgeFilterFromRawValue, CleanupAgeFilter::any);
    filter.order = choiceFrom(input, cleanupSortOrderFromRawValue, CleanupSortOrder::largest);
    filter.query = input.ConsumeRandomLengthString(32);
    const Date now = dateFrom(input);

    std::vector<CleanableItem> items;
    while (input.remaining_bytes() > 0 && items.size() < 32) {
        std::string name = input.ConsumeRandomLengthString(24);
        std::string path = input.ConsumeRandomLengthString(48);
        const int64_t size = input.ConsumeIntegral<int64_t>();
        std::optional<Date> modified;
        if (input.ConsumeBool()) modified = dateFrom(input);
        items.push_back(CleanableItem::make(std::move(name), std::move(path), size,
                                            CleaningCategory::largeFiles, false, modified));
    }

    const std::vector<CleanableItem> shown = filter.apply(items, now);
    const std::optional<Date> cutoff = cutoffDate(filter.age, now);
    if (shown.size() > items.size()) std::abort();
    std::set<Uuid> given;
    for (const CleanableItem& item : items) given.insert(item.id);
    for (size_t i = 0; i < shown.size(); ++i) {
        if (!given.erase(shown[i].id)) std::abort();  // unknown or repeated
        if (shown[i].size < minimumSize(filter.size)) std::abort();
        if (cutoff && !(shown[i].lastModified && *shown[i].lastModified < *cutoff)) std::abort();
        if (i > 0 && sortsBefore(filter.order, shown[i], shown[i - 1])) std::abort();
    }
    return 0;
}
