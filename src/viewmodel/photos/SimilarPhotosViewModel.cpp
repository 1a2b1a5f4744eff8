/*
 * Drives the similar-photos screen through its phases. chooseFolder or rescan leads to scan, which
 * resets the folder's state, starts a finder job and tags it with a fresh generation. The job's
 * progress and outcome callbacks check that generation, so only the latest run writes progress_,
 * result_ and phase_, and each write goes through publisher_. cancelScan moves the screen to
 * cancelled at once and marks the run stopped, so a success that arrives later is dropped. block()
 * and message() read the phase to pick what the screen shows.
 */
#include "viewmodel/photos/SimilarPhotosViewModel.h"

#include <QPointer>

#include "viewmodel/UserText.h"

namespace sorvane {

SimilarPhotosViewModel::SimilarPhotosViewModel(DesktopServices desktop,
                                               std::shared_ptr<SimilarPhotoFinderService> finder,
                                               QObject* parent)
    : QObject(parent), desktop_(desktop), finder_(std::move(finder)) {}

SimilarPhotosViewModel::~SimilarPhotosViewModel() {
    // Stops a job that is still running when the screen goes away.
    if (scanJob_) scanJob_->cancel();
}

SimilarPhotosViewModel::Block SimilarPhotosViewModel::block() const {
    switch (phase_) {
        case Phase::idle:
            return Block::explainer;
        case Phase::scanning:
            return Block::progress;
        case Phase::loaded:
            // A loaded phase with no result falls back to the explainer.
            return result_ ? Block::results : Block::explainer;
        case Phase::cancelled:
            return Block::stopped;
        case Phase::failed:
            return Block::failed;
    }
    return Block::explainer;
}

QString SimilarPhotosViewModel::headerButtonText() const {
    return folder_ ? areaText("Photos", "Choose Another Folder")
                   : areaText("Photos", "Choose Folder");
}

QString SimilarPhotosViewModel::folderText() const {
    return folder_ ? displayText(*folder_) : QString();
}

PhotoProgressPresentation SimilarPhotosViewModel::progressPresentation() const {
    return presentPhotoProgress(progress_);
}

PhotoMessage SimilarPhotosViewModel::message() const {
    // Every phase other than failed yields the stopped card.
    return phase_ == Phase::failed ? failedScanMessage(failureMessage_) : stoppedScanMessage();
}

void SimilarPhotosViewModel::chooseFolder() {
    // The guard becomes null if the view model is destroyed before the chooser answers, and the
    // callback then does nothing.
    QPointer<SimilarPhotosViewModel> self(this);
    desktop_.folderChooser.choose(
        {areaText("Photos", "Choose a photo folder"),
         areaText("Photos",
                  "Velvoro compares local image thumbnails without changing your photos."),
         areaText("Photos", "Scan Photos"), false},
        [self](std::vector<std::string> folders) {
            // Only the first chosen folder is scanned; an empty answer leaves the screen as it
            // was.
            if (self && !folders.empty()) self->scan(folders.front());
        });
}

void SimilarPhotosViewModel::scan(std::string folder) {
    if (scanJob_) scanJob_->cancel();
    // Bumping the generation makes every callback of the replaced run fail its check, e.g. a late
    // outcome of run 3 is ignored once run 4 has started.
    const uint64_t generation = ++generation_;
    scanStopped_ = false;
    {
        // The batch lives until the closing brace, so the folder, progress and phase changes of a
        // new run go out through one batch.
        FieldPublisher<SimilarPhotosViewModel, Field, 2>::Batch batch(publisher_);
        folder_ = folder;
        result_.reset();
        resultsPresentation_.reset();
        SimilarPhotoScanProgress start;
        start.currentURL = folder;
        publisher_.assign(progress_, start, Field::progress);
        failureMessage_.clear();
        publisher_.assign(phase_, Phase::scanning, Field::phase);
    }
    scanJob_ = finder_->scan(
        folder, this,
        [this, generation](const SimilarPhotoScanProgress& progress) {
            // Progress that arrives after cancelScan is dropped because the phase is no longer
            // scanning.
            if (generation == generation_ && phase_ == Phase::scanning) {
                publisher_.assign(progress_, progress, Field::progress);
            }
        },
        [this, generation](SimilarPhotoScanOutcome outcome) {
            if (generation != generation_) return;
            FieldPublisher<SimilarPhotosViewModel, Field, 2>::Batch batch(publisher_);
            if (outcome.ok()) {
                // A result that arrives after Stop is dropped: the screen stays stopped.
                if (scanStopped_) return;
                result_ = std::move(outcome).value();
                resultsPresentation_ = presentPhotoResults(*result_);
                publisher_.assign(progress_, std::nullopt, Field::progress);
                publisher_.assign(phase_, Phase::loaded, Field::phase);
            } else if (outcome.cancelled()) {
                // If cancelScan already moved the phase to cancelled, the job's own cancelled
                // outcome changes nothing.
                if (phase_ != Phase::scanning) return;
                publisher_.assign(progress_, std::nullopt, Field::progress);
                publisher_.assign(phase_, Phase::cancelled, Field::phase);
            } else {
                failureMessage_ = displayText(outcome.error().message());
                publisher_.assign(progress_, std::nullopt, Field::progress);
                publisher_.assign(phase_, Phase::failed, Field::phase);
            }
        });
}

void SimilarPhotosViewModel::rescan() {
    if (folder_ && phase_ != Phase::scanning) scan(*folder_);
}

void SimilarPhotosViewModel::cancelScan() {
    // Sets the stopped state at once instead of waiting for the job's cancelled outcome;
    // scanStopped_ makes a success that still arrives be ignored.
    if (phase_ != Phase::scanning) return;
    scanStopped_ = true;
    if (scanJob_) scanJob_->cancel();
    FieldPublisher<SimilarPhotosViewModel, Field, 2>::Batch batch(publisher_);
    publisher_.assign(phase_, Phase::cancelled, Field::phase);
    publisher_.assign(progress_, std::nullopt, Field::progress);
}

void SimilarPhotosViewModel::reveal(const std::string& path) {
    desktop_.workspace.revealInFileManager(path);
}

}  // namespace sorvane
