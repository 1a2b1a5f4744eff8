/*
 * Orders photos, groups and paths, and forms the similar-photo groups. Each photo still unclaimed,
 * taken in input order, seeds a group. The group holds every later unclaimed photo that matchScore
 * accepts against that seed. Seeds that match nothing are dropped. Each group then has its photos
 * sorted by modification date and path, and the groups are sorted by total bytes, largest first. A
 * stop request is checked before every comparison and returns none.
 */
#include "tools/SimilarPhotoGrouping.h"

#include <algorithm>
#include <limits>

#include "platform/Collation.h"
#include "platform/Saturating.h"
#include "tools/VisualSignature.h"

namespace sorvane {

namespace {

// The saturating sum caps at the int64 maximum instead of overflowing on very large files.
int64_t totalBytes(const SimilarPhotoGroup& group) {
    int64_t total = 0;
    for (const SimilarPhoto& photo : group.photos) total = saturatingAdd(total, photo.size);
    return total;
}

}  // namespace

bool pathOrder(const LocalizedStandardCollator& collator, std::string_view a, std::string_view b) {
    // Byte order breaks the ties of paths the collator counts as equal, so two distinct paths
    // never compare as equivalent.
    if (int order = collator.compare(a, b)) return order < 0;
    return a < b;
}

bool photoOrder(const LocalizedStandardCollator& collator, const SimilarPhoto& a,
                const SimilarPhoto& b) {
    // Equal dates, including both missing, fall back to path order. A photo without a date sorts
    // before any photo with one.
    if (a.modifiedAt == b.modifiedAt) return pathOrder(collator, a.url, b.url);
    if (!a.modifiedAt) return true;
    if (!b.modifiedAt) return false;
    return *a.modifiedAt < *b.modifiedAt;
}

bool groupOrder(const LocalizedStandardCollator& collator, const SimilarPhotoGroup& a,
                const SimilarPhotoGroup& b) {
    const int64_t totalA = totalBytes(a);
    const int64_t totalB = totalBytes(b);
    if (totalA != totalB) return totalA > totalB;
    // front() is never empty here, since each group holds its seed and at least one member.
    return pathOrder(collator, a.photos.front().url, b.photos.front().url);
}

std::optional<std::vector<SimilarPhotoGroup>> groupSimilarPhotos(
    std::vector<AnalyzedPhoto> photos, const LocalizedStandardCollator& collator,
    std::stop_token stop) {
    const size_t count = photos.size();
    std::vector<bool> remaining(count, true);
    std::vector<SimilarPhotoGroup> groups;
    std::vector<size_t> members;
    for (size_t seed = 0; seed < count; ++seed) {
        if (!remaining[seed]) continue;
        if (stop.stop_requested()) return std::nullopt;
        remaining[seed] = false;
        members.clear();
        double lowest = std::numeric_limits<double>::infinity();
        for (size_t other = seed + 1; other < count; ++other) {
            if (!remaining[other]) continue;
            if (stop.stop_requested()) return std::nullopt;
            // Membership is judged only against the seed, so two members need not match each
            // other. A photo claimed here can neither seed nor join a later group.
            if (auto score = matchScore(photos[seed].signature, photos[other].signature)) {
                members.push_back(other);
                lowest = std::min(lowest, *score);
            }
        }
        if (members.empty()) continue;

        SimilarPhotoGroup group;
        // The group's similarity is the lowest score among its members against the seed.
        group.similarity = lowest;
        group.photos.reserve(members.size() + 1);
        group.photos.push_back(std::move(photos[seed].photo));
        for (size_t member : members) {
            remaining[member] = false;
            group.photos.push_back(std::move(photos[member].photo));
        }
        std::sort(group.photos.begin(), group.photos.end(),
                  [&](const SimilarPhoto& a, const SimilarPhoto& b) {
                      return photoOrder(collator, a, b);
                  });
        groups.push_back(std::move(group));
    }
    std::sort(groups.begin(), groups.end(),
              [&](const SimilarPhotoGroup& a, const SimilarPhotoGroup& b) {
                  return groupOrder(collator, a, b);
              });
    return groups;
}

}  // namespace sorvane
