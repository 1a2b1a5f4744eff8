/*
 * Filters and orders the item and path lists that the scanners produce. Each function works on its
 * argument alone, and both sorts are stable, so elements that compare equal keep the order they
 * arrived in.
 */
#include "core/ItemLists.h"

#include <algorithm>
#include <unordered_set>

#include "platform/Collation.h"
#include "platform/Paths.h"

namespace sorvane {

std::vector<CleanableItem> deduplicatedByPath(const std::vector<CleanableItem>& items,
                                              const std::string& home) {
    std::vector<CleanableItem> kept;
    std::unordered_set<std::string> seen;
    for (const CleanableItem& item : items) {
        // The set is keyed on the standardized path, but the original item is kept. With home
        // "/home/u", "~/a" and "/home/u/a" collapse into whichever of the two came first.
        if (seen.insert(standardize(item.path, home)).second) kept.push_back(item);
    }
    return kept;
}

bool isInsideExcludedFolder(const std::string& path, const std::vector<std::string>& folders,
                            const std::string& home) {
    // An empty folder list returns early, so the path is not standardized at all.
    if (folders.empty()) return false;
    return isPathEqualOrBelowAny(standardize(path, home), folders);
}

void sortedBySizeDescending(std::vector<CleanableItem>& items) {
    std::stable_sort(
        items.begin(), items.end(),
        [](const CleanableItem& a, const CleanableItem& b) { return a.size > b.size; });
}

void sortByPathLength(std::vector<std::string>& texts) {
    const LocalizedStandardCollator collator;
    struct Keyed {
        size_t length;
        std::string text;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(texts.size());
    // Each length is computed once, before sorting, not inside the comparator. The texts are moved
    // into the keyed entries here and moved back once sorting is done.
    for (std::string& text : texts) keyed.push_back({graphemeClusterCount(text), std::move(text)});
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        if (a.length != b.length) return a.length < b.length;
        return collator.compare(a.text, b.text) < 0;
    });
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = std::move(keyed[i].text);
}

}  // namespace sorvane
