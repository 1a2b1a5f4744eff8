#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "viewmodel/ViewModel.h"
#include "viewmodel/explorer/SpaceExplorerPresenter.h"
#include "viewmodel/explorer/StorageEntryListModel.h"
#include "viewmodel/explorer/StorageMeasurement.h"

namespace sorvane {

// The space explorer: the folder being looked at, the folders walked down to reach it, the
// measurement in flight with its latest report, and the last result. Nothing is measured until
// a folder is chosen; nothing on disk changes.
//
// Every measurement takes a fresh generation token; its reports, result or error change the
// fields only while the token is still current. A result that arrives after Stop (the explorer
// finished before it noticed) is still shown; a report after the measurement ended, failed or
// was stopped is dropped. A view model destroyed mid-measurement is never touched again; the
// screen stops the measurement when it goes (cancelScan()).
//
// Built and published the way viewmodel/ViewModel.h describes. Thread affinity: the main thread;
// what the desktop services refer to must outlive the view model.
class SpaceExplorerViewModel final : public QObject {
    Q_OBJECT

public:
    using Phase = SpaceExplorerPhase;
    enum class Field { phase, result, progress, path };

    SpaceExplorerViewModel(std::shared_ptr<StorageMeasurement> explorer, DesktopServices desktop,
                           std::string home, QObject* parent = nullptr);

    Phase phase() const { return phase_; }
    // The message shown while failed.
    const QString& failureMessage() const { return failureMessage_; }
    const std::optional<StorageScanResult>& result() const { return result_; }
    const std::optional<StorageScanProgress>& progress() const { return progress_; }
    // The folder chosen first, each opened subfolder after it, the folder shown last.
    const std::vector<std::string>& path() const { return path_; }
    std::optional<std::string> currentFolder() const;
    bool canGoBack() const;

    SpaceExplorerPresentation presentation() const;
    // The rows of the current result.
    StorageEntryListModel& entries() { return entries_; }

    // Asks for a folder and measures it; a cancelled chooser changes nothing.
    void chooseFolder();
    // Measures `folder`, replacing any measurement in flight. `path` is not changed.
    void scan(const std::string& folder);
    void goBack();
    void cancelScan();
    // Walks into a folder entry (not while measuring); files and packages do nothing.
    void openEntry(const StorageEntry& entry);
    void rescanSpaceExplorerFolder();
    // Shows the item selected in the file manager.
    void reveal(const std::string& url);

signals:
    void phaseChanged();
    void resultChanged();
    void progressChanged();
    void pathChanged();
    void changed();

private:
    bool isCurrent(uint64_t token) const { return token == scanID_; }
    void finish(uint64_t token, StorageScanOutcome outcome);

    std::shared_ptr<StorageMeasurement> explorer_;
    DesktopServices desktop_;
    std::string home_;
    FieldPublisher<SpaceExplorerViewModel, Field, 4> publisher_{
        *this,
        {&SpaceExplorerViewModel::phaseChanged, &SpaceExplorerViewModel::resultChanged,
         &SpaceExplorerViewModel::progressChanged, &SpaceExplorerViewModel::pathChanged},
        &SpaceExplorerViewModel::changed};
    Phase phase_ = Phase::idle;
    QString failureMessage_;
    std::optional<StorageScanResult> result_;
    std::optional<StorageScanProgress> progress_;
    std::vector<std::string> path_;
    StorageEntryListModel entries_;
    std::shared_ptr<RunningJob> scanTask_;
    uint64_t scanID_ = 0;
};

}  // namespace sorvane
