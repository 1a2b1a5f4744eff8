#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "tools/SimilarPhotoRecords.h"

namespace sorvane {

// The records of one similar-photo scan: its bounds, its progress reports, its result and its
// errors.

struct SimilarPhotoScanLimits {
    int64_t maxPhotos = 500;     // most image files one scan collects
    int64_t maxEntries = 10000;  // most folder entries one scan examines

    friend bool operator==(const SimilarPhotoScanLimits&, const SimilarPhotoScanLimits&) = default;
};

struct SimilarPhotoScanProgress {
    enum class Phase { discovering, analyzing, comparing };

    Phase phase = Phase::discovering;
    int64_t entriesVisited = 0;   // entries examined so far (the final count after discovery)
    int64_t candidatesFound = 0;  // image files collected so far (the final count after discovery)
    int64_t photosAnalyzed = 0;   // photos analysed and accepted so far (0 during discovery)
    std::optional<std::string> currentURL;  // none in the comparing report

    friend bool operator==(const SimilarPhotoScanProgress&,
                           const SimilarPhotoScanProgress&) = default;
};

struct SimilarPhotoScanResult {
    std::string folder;  // standardized
    std::vector<SimilarPhotoGroup> groups;
    int64_t entriesVisited = 0;
    int64_t candidatesFound = 0;
    int64_t photosAnalyzed = 0;  // analysed and still unchanged at analysis time
    int64_t skippedItems = 0;
    bool photoLimitReached = false;
    bool entryLimitReached = false;

    // The number of photos over all groups.
    int64_t groupedPhotoCount() const;
    // The bytes of every photo of every group.
    int64_t groupedBytes() const;

    friend bool operator==(const SimilarPhotoScanResult&, const SimilarPhotoScanResult&) = default;
};

// The finder's errors: the chosen folder cannot be scanned, or the photos cannot be decoded.
class SimilarPhotoFinderError {
public:
    enum class Kind { invalidFolder, decoderUnavailable };

    static SimilarPhotoFinderError invalidFolder(std::string path) {
        return SimilarPhotoFinderError(Kind::invalidFolder, std::move(path));
    }
    // The program's image decoders, a module of its own, cannot be loaded; `reason` is the
    // loader's.
    static SimilarPhotoFinderError decoderUnavailable(std::string reason) {
        return SimilarPhotoFinderError(Kind::decoderUnavailable, std::move(reason));
    }
    Kind kind() const { return kind_; }
    // The folder (invalidFolder) or the loader's reason (decoderUnavailable).
    const std::string& detail() const { return detail_; }
    // "The selected folder cannot be scanned: " followed directly by the path; the loader's
    // reason as it stands.
    std::string message() const;

    friend bool operator==(const SimilarPhotoFinderError&,
                           const SimilarPhotoFinderError&) = default;

private:
    SimilarPhotoFinderError(Kind kind, std::string detail)
        : kind_(kind), detail_(std::move(detail)) {}
    Kind kind_;
    std::string detail_;
};

// The stop token of the scan was triggered: no result and no further report.
struct SimilarPhotoScanCancelled {
    friend bool operator==(SimilarPhotoScanCancelled, SimilarPhotoScanCancelled) = default;
};

// What a scan ends with: its result, its error, or cancellation.
class SimilarPhotoScanOutcome {
public:
    SimilarPhotoScanOutcome(SimilarPhotoScanResult result) : state_(std::move(result)) {}
    SimilarPhotoScanOutcome(SimilarPhotoFinderError error) : state_(std::move(error)) {}
    SimilarPhotoScanOutcome(SimilarPhotoScanCancelled cancelled) : state_(cancelled) {}

    bool ok() const { return std::holds_alternative<SimilarPhotoScanResult>(state_); }
    bool failed() const { return std::holds_alternative<SimilarPhotoFinderError>(state_); }
    bool cancelled() const { return std::holds_alternative<SimilarPhotoScanCancelled>(state_); }
    // Preconditions: ok() for value(), failed() for error().
    const SimilarPhotoScanResult& value() const& {
        return std::get<SimilarPhotoScanResult>(state_);
    }
    SimilarPhotoScanResult&& value() && {
        return std::get<SimilarPhotoScanResult>(std::move(state_));
    }
    const SimilarPhotoFinderError& error() const {
        return std::get<SimilarPhotoFinderError>(state_);
    }

private:
    std::variant<SimilarPhotoScanResult, SimilarPhotoFinderError, SimilarPhotoScanCancelled> state_;
};

}  // namespace sorvane
