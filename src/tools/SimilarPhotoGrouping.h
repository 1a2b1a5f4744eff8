#pragma once

#include <optional>
#include <stop_token>
#include <string_view>
#include <vector>

#include "tools/SimilarPhotoRecords.h"

namespace sorvane {

class LocalizedStandardCollator;

// The orders of photos and groups and the greedy grouping of analysed photos around seeds.
// Thread safety: pure functions; the collator may be shared between threads.

// Path order: the localized standard comparison; texts it cannot tell apart fall back to their
// bytes, so the order is total and every run gives the same result.
bool pathOrder(const LocalizedStandardCollator& collator, std::string_view a, std::string_view b);

// The older photo first (a missing date counts as the distant past); equal dates in path order.
bool photoOrder(const LocalizedStandardCollator& collator, const SimilarPhoto& a,
                const SimilarPhoto& b);

// The group with more bytes over its photos first; equal totals in path order of the first
// photos.
bool groupOrder(const LocalizedStandardCollator& collator, const SimilarPhotoGroup& a,
                const SimilarPhotoGroup& b);

// Groups `photos`, given in candidate order: each photo not yet grouped becomes a seed in turn,
// and every later ungrouped photo that matches the seed joins its group (members are compared
// with the seed only). A seed that matches nothing joins no group. Gives the groups in group
// order, or none when `stop` was requested (checked before each seed and each comparison).
std::optional<std::vector<SimilarPhotoGroup>> groupSimilarPhotos(
    std::vector<AnalyzedPhoto> photos, const LocalizedStandardCollator& collator,
    std::stop_token stop = {});

}  // namespace sorvane
