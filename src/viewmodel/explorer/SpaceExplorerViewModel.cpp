/*
 * Drives the space explorer. Choosing a folder, opening an entry, going back and rescanning all
 * lead into scan. scan clears the result, publishes a fresh progress and the scanning phase, and
 * starts a measurement tagged with a new generation token. Reports and the outcome come back
 * through callbacks that check that token, and finish settles the phase as loaded, cancelled or
 * failed. path_ works as a stack of folders: opening pushes, going back pops, and its last entry
 * is the current folder.
 */
#include "viewmodel/explorer/SpaceExplorerViewModel.h"

#include "platform/Paths.h"
#include "viewmodel/UserText.h"

namespace sorvane {
namespace {

// The explorer's message with its path escaped for display.
QString failureText(const StorageExplorerError& error) {
    // The error's description is taken to end with its path. That many trailing characters are cut
    // off and replaced by the escaped path.
    const std::string description = error.errorDescription();
    const std::string_view text =
        std::string_view(description).substr(0, description.size() - error.path().size());
    return QString::fromStdString(std::string(text)) + displayText(error.path());
}

}  // namespace

SpaceExplorerViewModel::SpaceExplorerViewModel(std::shared_ptr<StorageMeasurement> explorer,
                                               DesktopServices desktop, std::string home,
                                               QObject* parent)
    : QObject(parent), explorer_(std::move(explorer)), desktop_(desktop), home_(std::move(home)) {}

std::optional<std::string> SpaceExplorerViewModel::currentFolder() const {
    // Before any folder is chosen there is no current folder.
    if (path_.empty()) return std::nullopt;
    return path_.back();
}

bool SpaceExplorerViewModel::canGoBack() const {
    // Going back needs a parent folder on the trail and is withheld during a scan.
    return path_.size() >= 2 && phase_ != Phase::scanning;
}

SpaceExplorerPresentation SpaceExplorerViewModel::presentation() const {
    // The pointers refer to this object's optionals and are read only during the call.
    return presentSpaceExplorer({phase_, failureMessage_, result_ ? &*result_ : nullptr,
                                 progress_ ? &*progress_ : nullptr, currentFolder(), canGoBack()});
}

void SpaceExplorerViewModel::chooseFolder() {
    // Shown as they stand, not translated.
    const FolderRequest request{
        QStringLiteral("Choose a folder to inspect"),
        QStringLiteral("Velvoro measures allocated disk space without changing files."),
        QStringLiteral("Inspect"), false};
    // The guarded pointer makes a chooser that answers after the view model is gone do nothing.
    desktop_.folderChooser.choose(request, [self = QPointer<SpaceExplorerViewModel>(this)](
                                               std::vector<std::string> folders) {
        if (!self || folders.empty()) return;
        // Only the first chosen folder is used; an empty answer means the chooser was cancelled.
        const std::string chosen = folders.front();
        FieldPublisher<SpaceExplorerViewModel, Field, 4>::Batch batch(self->publisher_);
        // Choosing replaces the whole trail with the standardized folder, while the scan receives
        // the folder as chosen.
        self->publisher_.assign(
            self->path_, std::vector<std::string>{standardize(chosen, self->home_)}, Field::path);
        self->scan(chosen);
    });
}

void SpaceExplorerViewModel::scan(const std::string& folder) {
    // The previous job is cancelled, and any late callbacks from it are ignored because the token
    // changes next.
    if (scanTask_) scanTask_->cancel();
    const uint64_t token = ++scanID_;
    {
        FieldPublisher<SpaceExplorerViewModel, Field, 4>::Batch batch(publisher_);
        publisher_.assign(result_, std::nullopt, Field::result);
        entries_.setResult(nullptr);
        // Progress starts at the folder itself, so the card shows its name before the first report
        // arrives.
        publisher_.assign(progress_, StorageScanProgress{.rootURL = folder, .currentURL = folder},
                          Field::progress);
        publisher_.assign(phase_, Phase::scanning, Field::phase);
    }
    scanTask_ = explorer_->measure(
        folder, this,
        [this, token](const StorageScanProgress& report) {
            // Reports are dropped once the phase leaves scanning, even while the token is current,
            // so Stop freezes the card.
            if (!isCurrent(token) || phase_ != Phase::scanning) return;
            publisher_.assign(progress_, report, Field::progress);
        },
        [this, token](StorageScanOutcome outcome) { finish(token, std::move(outcome)); });
}

void SpaceExplorerViewModel::finish(uint64_t token, StorageScanOutcome outcome) {
    // Outcomes of superseded measurements are ignored entirely.
    if (!isCurrent(token)) return;
    FieldPublisher<SpaceExplorerViewModel, Field, 4>::Batch batch(publisher_);
    if (outcome.ok()) {
        // The phase is not consulted: a measurement that ended before it noticed Stop is shown.
        publisher_.assign(result_, outcome.result(), Field::result);
        // The list model points into result_, so it is updated only after result_ is assigned.
        entries_.setResult(&*result_);
        publisher_.assign(progress_, std::nullopt, Field::progress);
        publisher_.assign(phase_, Phase::loaded, Field::phase);
    } else if (outcome.isCancelled()) {
        // If cancelScan already set the phase, this changes nothing.
        if (phase_ == Phase::scanning) publisher_.assign(phase_, Phase::cancelled, Field::phase);
    } else {
        publisher_.assign(progress_, std::nullopt, Field::progress);
        // failureMessage_ is set without being published and is picked up through the phase change
        // published next.
        failureMessage_ = failureText(outcome.error());
        publisher_.assign(phase_, Phase::failed, Field::phase);
    }
}

void SpaceExplorerViewModel::goBack() {
    if (!canGoBack()) return;
    FieldPublisher<SpaceExplorerViewModel, Field, 4>::Batch batch(publisher_);
    // Popping the trail, publishing it and rescanning the parent all happen inside one batch.
    path_.pop_back();
    publisher_.published(Field::path);
    scan(path_.back());
}

void SpaceExplorerViewModel::cancelScan() {
    // Outside a scan this does nothing. Setting cancelled here, before the job ends, is what drops
    // any later reports.
    if (phase_ != Phase::scanning) return;
    if (scanTask_) scanTask_->cancel();
    publisher_.assign(phase_, Phase::cancelled, Field::phase);
}

void SpaceExplorerViewModel::openEntry(const StorageEntry& entry) {
    if (entry.kind != StorageEntry::Kind::directory) return;
    // Folders cannot be opened while measuring, so the trail cannot grow under a running scan.
    if (phase_ == Phase::scanning) return;
    const std::string folder = standardize(entry.url, home_);
    FieldPublisher<SpaceExplorerViewModel, Field, 4>::Batch batch(publisher_);
    path_.push_back(folder);
    publisher_.published(Field::path);
    scan(folder);
}

void SpaceExplorerViewModel::rescanSpaceExplorerFolder() {
    // Nothing happens without a current folder.
    if (const std::optional<std::string> folder = currentFolder()) scan(*folder);
}

void SpaceExplorerViewModel::reveal(const std::string& url) {
    desktop_.workspace.revealInFileManager(url);
}

}  // namespace sorvane
