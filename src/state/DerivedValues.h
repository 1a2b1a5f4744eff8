#pragma once

#include <cstdint>
#include <vector>

#include "state/AppStateFields.h"

namespace sorvane {

// The values screens and runs derive from the published fields, computed on each read; each walks
// at most all stored items once.

// The item's scanner choice, unless the user changed it (selectedCleanupItems for an item not
// chosen, deselectedItems for one chosen).
bool isEffectivelySelected(const AppStateFields& fields, const CleanableItem& item);
// The stored results of the default scan categories, in their order, whose total is positive;
// valid until categoryResults changes.
std::vector<const CategoryResult*> visibleResultsOf(const AppStateFields& fields);
// Bytes of the effectively selected items of the visible results.
int64_t selectedBytesOf(const AppStateFields& fields);
// Items over all stored results.
int64_t itemCountOf(const AppStateFields& fields);
// Sum of the stored results' totals.
int64_t sumOfResultTotals(const CategoryResults& results);

}  // namespace sorvane
