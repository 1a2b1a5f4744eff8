#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/ProgramModule.h"
#include "platform/Status.h"
#include "platform/SystemContext.h"
#include "tools/PhotoCodec.h"
#include "tools/SimilarPhotoRecords.h"
#include "tools/SimilarPhotoScan.h"

namespace sorvane {

class LocalizedStandardCollator;

// Finds groups of visually similar photos in one folder: walks the folder's tree for image files
// (at most limits.maxPhotos of them, after examining at most limits.maxEntries entries), turns
// each into a thumbnail and a visual signature, and groups the photos whose signatures are close.
// It only reads: it changes, moves and deletes nothing, starts no tool and stores nothing.
//
// Thread safety: a finder never changes after it is made; scan() keeps its whole working state
// inside the call, so scans may run on several threads at once. The progress callback runs on
// the calling thread.
class SimilarPhotoFinder {
public:
    using FileIdentity = SimilarPhotoFileIdentity;
    using Candidate = SimilarPhotoCandidate;
    using Signature = SimilarPhotoSignature;
    using AnalyzedPhoto = sorvane::AnalyzedPhoto;
    // Receives each report; the scan waits for it to return before it goes on with its own
    // steps, so the callback may change files or request a stop, and the scan sees that.
    using ProgressCallback = std::function<void(const SimilarPhotoScanProgress&)>;

    // `analysisThreads` photos are decoded at once (0: the machine's cores, at most 8). Reports,
    // results and their order are those of analysing one photo after the other, whatever the
    // number. `codecModuleFile` names the image decoders' module among this program's modules.
    // The context's file system and log must outlive the finder.
    SimilarPhotoFinder(const SystemContext& context, SimilarPhotoScanLimits limits,
                       int analysisThreads = 0,
                       std::string codecModuleFile = kPhotoCodecModuleFile);
    ~SimilarPhotoFinder();
    SimilarPhotoFinder(const SimilarPhotoFinder&) = delete;
    SimilarPhotoFinder& operator=(const SimilarPhotoFinder&) = delete;

    const SimilarPhotoScanLimits& limits() const { return limits_; }

    // Scans the folder at the absolute path `folder` (standardized lexically; a symbolic link,
    // a package or a cloud placeholder as the folder itself is refused with invalidFolder before
    // any report). Ends with cancellation at the next check after `stop` is requested; every
    // problem below the folder is counted in skippedItems. Photos found when the image decoders
    // cannot be loaded end the scan after discovery with decoderUnavailable. `progress` may be
    // empty.
    SimilarPhotoScanOutcome scan(const std::string& folder, const ProgressCallback& progress,
                                 std::stop_token stop = {}) const;

    // The analysis of one candidate: its stored size, thumbnail JPEG and signature; none when the
    // file is no longer the regular file that was found, cannot be decoded (also without the image
    // decoders), or has no positive pixel size. The file is opened without following a link or
    // blocking on a pipe.
    std::optional<AnalyzedPhoto> analyzePhoto(const Candidate& candidate) const;

    // Whether the item is a cloud-drive placeholder whose content is not on the disk. Linux has
    // no cloud drive with placeholders of its own, so this is the placeholder's name: a last
    // extension "icloud" in any letter case.
    static bool isCloudPlaceholder(const std::string& path);

    // The lower-case file-name extensions a scan collects.
    static const std::set<std::string>& supportedImageExtensions();

private:
    // What discovery found: the candidates in the order met, and its counts so far.
    struct Discovery {
        std::vector<Candidate> candidates;
        int64_t entriesVisited = 0;
        int64_t skippedItems = 0;
        bool photoLimitReached = false;
        bool entryLimitReached = false;
    };
    // Walks the folder for image files within the limits, reporting as it finds them. Fails as
    // the walk does (cancelled, or the folder cannot be listed).
    Status discover(const std::string& root, const ProgressCallback& progress, std::stop_token stop,
                    Discovery& found) const;
    // Analyses the candidates in their order (in parallel ahead of the reports), keeping the
    // photos that are still the files discovery found; false when stopped.
    bool analyzeInOrder(const std::vector<Candidate>& candidates, Discovery& found,
                        const ProgressCallback& progress, std::stop_token stop,
                        std::vector<AnalyzedPhoto>& analyzed) const;

    SystemContext context_;
    SimilarPhotoScanLimits limits_;
    int analysisThreads_;
    ProgramModule<PhotoCodec> codec_;
    std::unique_ptr<LocalizedStandardCollator> collator_;
};

}  // namespace sorvane
