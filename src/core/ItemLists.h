#pragma once

#include <string>
#include <vector>

#include "core/ScanModels.h"

namespace sorvane {

// Orders and filters of the lists the category scanners hand over. Pure functions.

// The items in order, keeping the first of several whose paths are equal once standardized
// (a leading "~" stands for `home`).
std::vector<CleanableItem> deduplicatedByPath(const std::vector<CleanableItem>& items,
                                              const std::string& home);

// Whether the standardized path equals one of the folders or lies below it ("/" holds every
// path). The folders are compared as given: callers standardize them beforehand.
bool isInsideExcludedFolder(const std::string& path, const std::vector<std::string>& folders,
                            const std::string& home);

// Largest first; equal sizes keep their order.
void sortedBySizeDescending(std::vector<CleanableItem>& items);

// Shortest first, counted in characters; equal lengths by localized standard (numeric)
// comparison; stable.
void sortByPathLength(std::vector<std::string>& texts);

}  // namespace sorvane
