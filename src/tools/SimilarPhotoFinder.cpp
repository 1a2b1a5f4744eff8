#include "tools/SimilarPhotoFinder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Collation.h"
#include "platform/Date.h"
#include "platform/DirectoryWalker.h"
#include "platform/FileNameRules.h"
#include "platform/Paths.h"
#include "tools/FileChecks.h"
#include "tools/PhotoDecoder.h"
#include "tools/SimilarPhotoGrouping.h"
#include "tools/VisualSignature.h"

namespace sorvane {

namespace {

// Discovery reports its first candidate and every 20th; analysis its first photo, every 10th and
// the last candidate.
constexpr int64_t kDiscoveryReportInterval = 20;
constexpr int64_t kAnalysisReportInterval = 10;
// Decoding a photo keeps one core busy and nearly all of a scan's time is spent decoding, so a
// scan decodes on every core; each decode holds its own buffers, so the count stays bounded on
// machines with many cores.
constexpr unsigned kMaxAutomaticThreads = 8;

using Phase = SimilarPhotoScanProgress::Phase;

void report(const SimilarPhotoFinder::ProgressCallback& progress, Phase phase, int64_t entries,
            int64_t candidates, int64_t analyzed, std::optional<std::string> current) {
    if (progress) progress({phase, entries, candidates, analyzed, std::move(current)});
}

// Analyses the candidates 0, 1, 2, ... on worker threads ahead of the caller, who takes the
// results strictly in that order. A result the caller asks for that no worker has begun is
// computed on the caller's thread, so with one thread (or none to spare) this is plain
// one-after-the-other analysis. Workers begin no new candidate once the stop is requested or
// the caller has gone; the destructor waits for the ones in progress.
class OrderedAnalysis {
public:
    using Work = std::function<std::optional<AnalyzedPhoto>(size_t index)>;

    OrderedAnalysis(size_t count, int threads, Work work, std::stop_token stop)
        : count_(count),
          work_(std::move(work)),
          stop_(std::move(stop)),
          results_(count),
          done_(count, false) {
        const size_t helpers = std::min(count, static_cast<size_t>(std::max(threads, 1) - 1));
        for (size_t i = 0; i < helpers; ++i) workers_.emplace_back([this] { runWorker(); });
    }

    ~OrderedAnalysis() {
        {
            std::lock_guard lock(mutex_);
            abandoned_ = true;
        }
        for (std::thread& worker : workers_) worker.join();
    }

    OrderedAnalysis(const OrderedAnalysis&) = delete;
    OrderedAnalysis& operator=(const OrderedAnalysis&) = delete;

    // Precondition: called for 0, 1, 2, ... in turn.
    std::optional<AnalyzedPhoto> take(size_t index) {
        std::unique_lock lock(mutex_);
        if (next_ == index) {
            ++next_;
            lock.unlock();
            return work_(index);
        }
        ready_.wait(lock, [&] { return done_[index]; });
        return std::move(results_[index]);
    }

private:
    void runWorker() {
        std::unique_lock lock(mutex_);
        while (!abandoned_ && !stop_.stop_requested() && next_ < count_) {
            const size_t index = next_++;
            lock.unlock();
            std::optional<AnalyzedPhoto> result = work_(index);
            lock.lock();
            results_[index] = std::move(result);
            done_[index] = true;
            ready_.notify_all();
        }
    }

    const size_t count_;
    const Work work_;
    const std::stop_token stop_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::vector<std::optional<AnalyzedPhoto>> results_;
    std::vector<bool> done_;
    size_t next_ = 0;
    bool abandoned_ = false;
    std::vector<std::thread> workers_;  // last, so nothing it uses is gone before the joins
};

}  // namespace

SimilarPhotoFinder::SimilarPhotoFinder(const SystemContext& context, SimilarPhotoScanLimits limits,
                                       int analysisThreads, std::string codecModuleFile)
    : context_(context),
      limits_(limits),
      analysisThreads_(analysisThreads > 0
                           ? analysisThreads
                           : static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u,
                                                         kMaxAutomaticThreads))),
      codec_(std::move(codecModuleFile), kPhotoCodecModuleEntry, &context.log()),
      collator_(std::make_unique<LocalizedStandardCollator>(context.preferredLanguages())) {}

SimilarPhotoFinder::~SimilarPhotoFinder() = default;

const std::set<std::string>& SimilarPhotoFinder::supportedImageExtensions() {
    static const std::set<std::string> extensions{"avif", "bmp", "gif", "heic", "heif", "jpeg",
                                                  "jpg",  "png", "tif", "tiff", "webp"};
    return extensions;
}

bool SimilarPhotoFinder::isCloudPlaceholder(const std::string& path) {
    return sorvane::isCloudPlaceholder(path);
}

std::optional<AnalyzedPhoto> SimilarPhotoFinder::analyzePhoto(const Candidate& candidate) const {
    const PhotoCodec* codec = codec_.table();
    if (!codec) return std::nullopt;
    const FileSystem& files = context_.files();
    // Only the file that discovery found is read: a link or a pipe put in its place since then
    // is refused here without blocking.
    UniqueFd fd;
    if (files.openForReading(AT_FDCWD, candidate.url.c_str(), fd) != 0) return std::nullopt;
    FileStatus status;
    if (files.statusOf(fd.get(), status) != 0 || !status.isRegular() ||
        status.device != candidate.identity.device || status.inode != candidate.identity.inode) {
        return std::nullopt;
    }
    std::optional<DecodedPhoto> decoded = decodePhoto(*codec, files, fd.get());
    if (!decoded || decoded->pixelWidth <= 0 || decoded->pixelHeight <= 0) return std::nullopt;

    // The stored proportions, although the thumbnail is upright: a photo and a copy turned by a
    // quarter never match.
    const double aspectRatio =
        static_cast<double>(decoded->pixelWidth) / static_cast<double>(decoded->pixelHeight);
    std::optional<Signature> signature = makeSignature(decoded->thumbnail, aspectRatio);
    if (!signature) return std::nullopt;
    std::optional<std::vector<uint8_t>> jpeg = jpegData(*codec, decoded->thumbnail);
    if (!jpeg) return std::nullopt;

    AnalyzedPhoto analyzed;
    analyzed.photo.url = candidate.url;
    analyzed.photo.size = candidate.identity.size;
    analyzed.photo.modifiedAt = candidate.modifiedAt;
    analyzed.photo.pixelWidth = decoded->pixelWidth;
    analyzed.photo.pixelHeight = decoded->pixelHeight;
    analyzed.photo.thumbnailData = std::move(*jpeg);
    analyzed.signature = *signature;
    return analyzed;
}

Status SimilarPhotoFinder::discover(const std::string& root, const ProgressCallback& progress,
                                    std::stop_token stop, Discovery& found) const {
    const FileSystem& files = context_.files();
    WalkOptions options;
    options.skipHidden = true;
    options.skipPackageDescendants = true;
    options.followRootSymlink = false;
    options.stop = std::move(stop);
    options.onError = [&](std::string_view, int) { ++found.skippedItems; };
    return walkDirectory(files, root, options, [&](const WalkEntry& entry) {
        if (found.entriesVisited >= limits_.maxEntries) {
            found.entryLimitReached = true;
            return WalkAction::stop;
        }
        const std::string url(entry.path());
        // The name is NUL-terminated: it is the tail of the walk's path buffer.
        FileStatus status;
        const bool haveStatus =
            files.status(entry.parentDescriptor(), entry.name().data(), Follow::no, status) == 0;
        WalkAction action = WalkAction::proceed;
        if ((haveStatus && status.isSymlink()) ||
            (haveStatus && status.isDirectory() && isPackageName(entry.name())) ||
            isCloudPlaceholder(url)) {
            ++found.skippedItems;
            action = WalkAction::skipDescendants;
        } else if (haveStatus && status.isRegular() &&
                   supportedImageExtensions().contains(pathExtensionLower(url))) {
            if (static_cast<int64_t>(found.candidates.size()) >= limits_.maxPhotos) {
                found.photoLimitReached = true;
                ++found.entriesVisited;
                return WalkAction::stop;
            }
            found.candidates.push_back(
                {url, fileIdentity(status), dateFromFileTime(status.modified)});
            const auto count = static_cast<int64_t>(found.candidates.size());
            if (count == 1 || count % kDiscoveryReportInterval == 0) {
                report(progress, Phase::discovering, found.entriesVisited + 1, count, 0, url);
            }
        }
        ++found.entriesVisited;
        return action;
    });
}

bool SimilarPhotoFinder::analyzeInOrder(const std::vector<Candidate>& candidates, Discovery& found,
                                        const ProgressCallback& progress, std::stop_token stop,
                                        std::vector<AnalyzedPhoto>& analyzed) const {
    const FileSystem& files = context_.files();
    const auto candidatesFound = static_cast<int64_t>(candidates.size());
    analyzed.reserve(candidates.size());
    OrderedAnalysis analysis(
        candidates.size(), analysisThreads_,
        [&](size_t index) { return analyzePhoto(candidates[index]); }, stop);
    for (size_t index = 0; index < candidates.size(); ++index) {
        if (stop.stop_requested()) return false;
        const Candidate& candidate = candidates[index];
        std::optional<AnalyzedPhoto> photo = analysis.take(index);
        // A file that vanished or changed after discovery is dropped.
        FileStatus now;
        if (!photo || files.status(AT_FDCWD, candidate.url.c_str(), Follow::no, now) != 0 ||
            fileIdentity(now) != candidate.identity) {
            ++found.skippedItems;
        } else {
            analyzed.push_back(std::move(*photo));
        }
        const auto count = static_cast<int64_t>(analyzed.size());
        if (count == 1 || count % kAnalysisReportInterval == 0 || index + 1 == candidates.size()) {
            report(progress, Phase::analyzing, found.entriesVisited, candidatesFound, count,
                   candidate.url);
        }
    }
    return true;
}

SimilarPhotoScanOutcome SimilarPhotoFinder::scan(const std::string& folder,
                                                 const ProgressCallback& progress,
                                                 std::stop_token stop) const {
    const std::string root = normalizeLexically(folder);
    // A link to a folder is refused too: the status is read without following it.
    if (!isScannableFolder(context_.files(), root)) {
        return SimilarPhotoFinderError::invalidFolder(root);
    }

    // Discovery. Hidden items are never yielded; links, packages and placeholders are counted
    // and not entered.
    Discovery found;
    const Status walked = discover(root, progress, stop, found);
    if (walked.code() == StatusCode::cancelled) return SimilarPhotoScanCancelled{};
    if (!walked.ok()) return SimilarPhotoFinderError::invalidFolder(root);

    // Analysis and grouping follow path order, so the order of the walk does not show.
    std::vector<Candidate>& candidates = found.candidates;
    std::sort(candidates.begin(), candidates.end(), [&](const Candidate& a, const Candidate& b) {
        return pathOrder(*collator_, a.url, b.url);
    });
    // Without the image decoders no photo can be compared (not even a bitmap, whose thumbnail is
    // kept as a JPEG): the run says why instead of counting every photo as skipped.
    if (!candidates.empty() && !codec_.table()) {
        return SimilarPhotoFinderError::decoderUnavailable(codec_.failure());
    }
    std::vector<AnalyzedPhoto> analyzed;
    if (!analyzeInOrder(candidates, found, progress, stop, analyzed)) {
        return SimilarPhotoScanCancelled{};
    }

    if (stop.stop_requested()) return SimilarPhotoScanCancelled{};
    const auto candidatesFound = static_cast<int64_t>(candidates.size());
    const auto photosAnalyzed = static_cast<int64_t>(analyzed.size());
    report(progress, Phase::comparing, found.entriesVisited, candidatesFound, photosAnalyzed,
           std::nullopt);
    std::optional<std::vector<SimilarPhotoGroup>> groups =
        groupSimilarPhotos(std::move(analyzed), *collator_, stop);
    if (!groups) return SimilarPhotoScanCancelled{};

    SimilarPhotoScanResult result;
    result.folder = root;
    result.groups = std::move(*groups);
    result.entriesVisited = found.entriesVisited;
    result.candidatesFound = candidatesFound;
    result.photosAnalyzed = photosAnalyzed;
    result.skippedItems = found.skippedItems;
    result.photoLimitReached = found.photoLimitReached;
    result.entryLimitReached = found.entryLimitReached;
    return result;
}

}  // namespace sorvane
