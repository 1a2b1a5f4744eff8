#pragma once

#include <QAbstractListModel>
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "viewmodel/ViewModel.h"
#include "viewmodel/duplicates/DuplicateFinderService.h"
#include "viewmodel/duplicates/DuplicatesPresenter.h"

namespace sorvane {

class DuplicateFinderViewModel;

// One row of the results list: a group's header, one of its files (shown while the group is
// open), the skipped items' header, or one skipped item (shown while that header is open).
struct DuplicateRow {
    enum class Kind { group, file, skippedHeader, skippedItem };
    Kind kind = Kind::group;
    int group = -1;
    int file = -1;  // index in the group, or of the skipped item
};

// What the delegate paints for a row.
struct DuplicateRowPresentation {
    DuplicateRow::Kind kind = DuplicateRow::Kind::group;
    QString title;     // group: first file's name; file: its name; skipped item: its path
    QString subtitle;  // group: copies and size; file: its folder; skipped item: the reason
    QString chip;      // group: "… reviewable"
    QString button;    // group: "Clear" or "Select copies"
    QString date;      // file: its modification date, or empty
    QString accessibleText;
    // What assistive technology calls the row's controls: a group's chevron ("Expand duplicate
    // group" / "Collapse duplicate group"), a copy's check box ("Select <name>"), a file's or
    // skipped item's reveal button ("Reveal <name> in Finder", "Reveal skipped item in Finder").
    QString disclosureLabel;
    QString selectLabel;
    QString revealLabel;
    std::string path;  // file or skipped item: what reveal shows
    bool expanded = false;
    bool keeper = false;    // file: the protected copy (no check box)
    bool selected = false;  // file: a copy in the selection
    // file: the group's last file (no divider below); skipped item: the list's last row (its
    // card ends there)
    bool last = false;
    bool actionsEnabled = true;
    // A chip's label, shown as it stands (never looked up): the protected copy's "Keep".
    QString keepChip;
};

// The results list as model/view: one row per visible row of the cards, built from the view
// model's result, selection and expansion, updated with the narrowest signals.
//
// Roles: Qt::DisplayRole and Qt::AccessibleTextRole are what assistive technology reads for the
// row; Qt::CheckStateRole is a copy's selection (setting it selects or deselects the copy; the
// kept copy has none); Qt::DecorationRole is a file's desktop icon; kindRole the row's kind;
// presentationRole the whole DuplicateRowPresentation, everything a delegate paints.
class DuplicateRowsModel final : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { kindRole = Qt::UserRole + 1, presentationRole };

    explicit DuplicateRowsModel(DuplicateFinderViewModel& owner);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const DuplicateRow& row(int index) const { return rows_.at(static_cast<size_t>(index)); }
    DuplicateRowPresentation present(int index) const;

private:
    friend class DuplicateFinderViewModel;
    void rebuild();
    void groupExpansionChanged(int group, bool expanded);
    void skippedExpansionChanged(bool expanded);
    void groupsChanged(const std::set<int>& groups);
    void allChanged();

    DuplicateFinderViewModel& owner_;
    std::vector<DuplicateRow> rows_;
    std::vector<int> groupRow_;  // the header row of each group
};

// The duplicate finder screen: one folder at a time, scanned by the finder off the main thread;
// groups of identical files, each with its first file protected; a selection of copies that,
// after a confirmation, moves to the Trash one group at a time.
//
// Every run takes a generation; progress and outcomes of an older generation change nothing.
// disappeared() starts a new generation and stops both runs. The folder chooser, the
// confirmation and the outcome alert are the window's desktop services; their answers reach the
// view model only while it exists.
//
// Built and published the way viewmodel/ViewModel.h describes. Thread affinity: the main thread;
// the desktop services and the service must outlive the view model.
class DuplicateFinderViewModel final : public QObject {
    Q_OBJECT

public:
    enum class Field { screen, progress, selection };
    enum class ScreenState { idle, scanning, finished, failed };
    // What the state content shows.
    enum class Content { idle, scanning, failed, empty, results };

    DuplicateFinderViewModel(DesktopServices desktop,
                             std::shared_ptr<DuplicateFinderService> finder,
                             QObject* parent = nullptr);
    ~DuplicateFinderViewModel() override;

    ScreenState state() const { return state_; }
    const QString& failureMessage() const { return failureMessage_; }
    const std::optional<DuplicateScanResult>& result() const { return result_; }
    const std::optional<std::string>& selectedFolder() const { return selectedFolder_; }
    const DuplicateScanProgress& progress() const { return progress_; }
    const std::set<std::string>& selectedIDs() const { return selectedIDs_; }
    const std::set<std::string>& expandedGroupIDs() const { return expandedGroupIDs_; }
    bool isMovingToTrash() const { return movingToTrash_; }
    bool skippedExpanded() const { return skippedExpanded_; }
    DuplicateRowsModel& rows() { return rows_; }

    Content content() const;
    QString headerSubtitle() const;
    // "Choose Folder" before the first result, then "Scan Another Folder".
    QString headerButtonText() const;
    bool canChooseFolder() const { return !movingToTrash_ && state_ != ScreenState::scanning; }
    SelectionBarTexts selectionBar() const;
    bool showsSelectionBar() const { return result_ && !result_->groups.empty(); }
    bool canMoveToTrash() const;

    void chooseFolder();
    // Takes the folder by value: "Scan Again" passes the folder of the result that this call
    // discards.
    void startScan(std::string folder);
    void cancelScan();
    // "Try Again", "Scan Again" and "Rescan": the folder of the last scan again.
    void scanAgain();
    void setFileSelected(int group, int file, bool selected);
    void toggleCopiesSelection(int group);
    void toggleGroupExpansion(int group);
    void toggleSkippedExpansion();
    void clearSelection();
    // Opens the confirmation for the selection as it is now.
    void requestMoveToTrash();
    void reveal(const std::string& path);
    // The desktop's icon of a listed file.
    QIcon fileIcon(const std::string& path) const;
    // The screen left: a new generation, both runs stopped.
    void disappeared();

signals:
    void screenChanged();
    void progressChanged();
    void selectionChanged();
    void changed();

private:
    struct TrashRun;
    void finishScan(uint64_t generation, DuplicateFinderService::ScanOutcome outcome);
    void confirmMoveToTrash(std::set<std::string> selection);
    void continueTrashRun(const std::shared_ptr<TrashRun>& run);
    void endTrashRun(const std::shared_ptr<TrashRun>& run);

    DesktopServices desktop_;
    std::shared_ptr<DuplicateFinderService> finder_;
    FieldPublisher<DuplicateFinderViewModel, Field, 3> publisher_{
        *this,
        {&DuplicateFinderViewModel::screenChanged, &DuplicateFinderViewModel::progressChanged,
         &DuplicateFinderViewModel::selectionChanged},
        &DuplicateFinderViewModel::changed};
    DuplicateRowsModel rows_{*this};

    ScreenState state_ = ScreenState::idle;
    QString failureMessage_;
    std::optional<DuplicateScanResult> result_;
    std::optional<std::string> selectedFolder_;
    DuplicateScanProgress progress_;
    std::set<std::string> selectedIDs_;
    std::set<std::string> expandedGroupIDs_;
    bool skippedExpanded_ = false;
    uint64_t generation_ = 0;
    std::shared_ptr<RunningJob> scanJob_;
    bool scanCancelled_ = false;
    std::shared_ptr<TrashRun> trashRun_;
    bool movingToTrash_ = false;
};

}  // namespace sorvane

Q_DECLARE_METATYPE(sorvane::DuplicateRowPresentation)
