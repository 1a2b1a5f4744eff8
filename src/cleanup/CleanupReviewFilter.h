#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ScanModels.h"
#include "platform/Date.h"

namespace sorvane {

class CaseInsensitiveSearch;

// The choices of the category review screen. Each raw value is also the menu label and the id;
// construction from a raw value accepts exactly those texts.

enum class CleanupSizeFilter { any, megabytes100, gigabyte1, gigabytes10 };

const std::array<CleanupSizeFilter, 4>& allCleanupSizeFilters();
const std::string& rawValue(CleanupSizeFilter filter);
inline const std::string& id(CleanupSizeFilter filter) { return rawValue(filter); }
std::optional<CleanupSizeFilter> cleanupSizeFilterFromRawValue(std::string_view text);
// Decimal bytes; an item passes when its size is at least this.
int64_t minimumSize(CleanupSizeFilter filter);

enum class CleanupAgeFilter { any, month, sixMonths, year };

const std::array<CleanupAgeFilter, 4>& allCleanupAgeFilters();
const std::string& rawValue(CleanupAgeFilter filter);
inline const std::string& id(CleanupAgeFilter filter) { return rawValue(filter); }
std::optional<CleanupAgeFilter> cleanupAgeFilterFromRawValue(std::string_view text);
// `date` moved back by 30 calendar days, 6 months or 1 year in the local time zone (the day of
// the month clamped, the wall-clock time kept); none for `any` or when no such date exists.
std::optional<Date> cutoffDate(CleanupAgeFilter filter, Date relativeTo);

enum class CleanupSortOrder { largest, smallest, oldest, name };

const std::array<CleanupSortOrder, 4>& allCleanupSortOrders();
const std::string& rawValue(CleanupSortOrder order);
inline const std::string& id(CleanupSortOrder order) { return rawValue(order); }
std::optional<CleanupSortOrder> cleanupSortOrderFromRawValue(std::string_view text);
// Whether `a` is shown before `b`: the order's key, then the names in file-browser order, then
// the paths in plain byte order. A strict weak ordering.
bool sortsBefore(CleanupSortOrder order, const CleanableItem& a, const CleanableItem& b);

// What the review screen shows of a category's items: a plain value, no side effects.
struct CleanupReviewFilter {
    std::string query;
    CleanupSizeFilter size = CleanupSizeFilter::any;
    CleanupAgeFilter age = CleanupAgeFilter::any;
    CleanupSortOrder order = CleanupSortOrder::largest;

    // The items that pass the size, age and query tests, sorted by `order`. `now` is the caller's
    // current time (from its injected clock); the input is left as it was.
    std::vector<CleanableItem> apply(const std::vector<CleanableItem>& items, Date now) const;
    std::vector<CleanableItem> apply(const std::vector<CleanableItem>& items,
                                     const Clock& clock) const {
        return apply(items, clock.now());
    }
};

// A category's items made ready for the review filter, so that the screen answers a change of
// filter or order by walking the items once: each item's name collation key is made at most once
// and each order's arrangement of every item once, when first needed, and a filter then keeps
// the passing items of its order's arrangement. An index over the items that another index
// covered, some left out and the rest unchanged in the same order (an exclusion, a cleanup),
// takes over what that one made instead of making it again.
//
// Positions are indexes into the items given. Thread safety: none (the index fills its caches as
// it is used); the items must outlive the index and not change.
class CleanupReviewIndex {
public:
    explicit CleanupReviewIndex(std::span<const CleanableItem> items);
    CleanupReviewIndex(std::span<const CleanableItem> items, const CleanupReviewIndex& previous);
    CleanupReviewIndex(const CleanupReviewIndex&) = delete;
    CleanupReviewIndex& operator=(const CleanupReviewIndex&) = delete;

    std::span<const CleanableItem> items() const { return items_; }
    // The positions of the items that pass `filter` (as CleanupReviewFilter::apply decides), in
    // its order.
    std::vector<uint32_t> apply(const CleanupReviewFilter& filter, Date now) const;

private:
    static constexpr size_t kNoKey = SIZE_MAX;
    struct NameKey {
        size_t start = kNoKey;  // in keyBytes_
        size_t length = 0;
        uint64_t head = 0;  // the first eight bytes, big-endian, zero-padded
    };
    const NameKey& nameKey(uint32_t position) const;
    std::string_view keyText(const NameKey& key) const {
        return {keyBytes_.data() + key.start, key.length};
    }
    int compareNames(uint32_t a, uint32_t b) const;
    const std::vector<uint32_t>& arrangement(CleanupSortOrder order) const;
    bool isFound(const CaseInsensitiveSearch& search, uint32_t position) const;

    // An item's name and path in ASCII lower case, one after the other in loweredText_; made for
    // every item on the first search, so that a search of ASCII texts is a plain byte search.
    struct LoweredText {
        size_t start = 0;
        size_t nameLength = 0;
        size_t pathLength = 0;
        bool ascii = false;  // both are ASCII; otherwise nothing is kept
    };

    std::span<const CleanableItem> items_;
    mutable std::string keyBytes_;
    mutable std::vector<NameKey> nameKeys_;
    mutable std::array<std::optional<std::vector<uint32_t>>, 4> arrangements_;
    mutable std::string loweredText_;
    mutable std::vector<LoweredText> lowered_;
};

}  // namespace sorvane
