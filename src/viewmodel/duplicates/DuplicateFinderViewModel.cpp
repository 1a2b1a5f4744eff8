/*
 * The duplicate finder screen's view model and the flat list model behind its results. The view
 * model holds the screen state, the scan result, the selected file urls and the expanded group
 * digests. DuplicateRowsModel turns that result into group, file, skipped-header and skipped-item
 * rows, and reads its owner again on every data() call. A generation counter ties each scan and
 * trash run to the moment it began, so outcomes that arrive after a new scan, disappeared() or
 * destruction are dropped. A move to Trash works on the selection captured at confirmation,
 * trashes one group after another, and merges the outcome back only while the same folder's result
 * is still shown.
 */
#include "viewmodel/duplicates/DuplicateFinderViewModel.h"

#include <QCoreApplication>
#include <algorithm>

#include "platform/DateText.h"
#include "platform/Paths.h"
#include "viewmodel/UserText.h"

namespace sorvane {
namespace {

// Empty when there is no date or when formatting gives no text.
QString dateText(const std::optional<Date>& date) {
    if (!date) return {};
    return QString::fromStdString(formatShortDate(*date).value_or(std::string()));
}

}  // namespace

// --- The rows of the results list -----------------------------------------------------------

DuplicateRowsModel::DuplicateRowsModel(DuplicateFinderViewModel& owner) : owner_(owner) {}

// A flat list: any valid parent has no children.
int DuplicateRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

// Built fresh on each call from the owner's current state. Rows exist only while the owner has a
// result, because rebuild() adds none without one, and the dereference below relies on that.
DuplicateRowPresentation DuplicateRowsModel::present(int index) const {
    const DuplicateRow& r = row(index);
    DuplicateRowPresentation p;
    p.kind = r.kind;
    p.actionsEnabled = !owner_.isMovingToTrash();
    const auto& result = *owner_.result();
    switch (r.kind) {
        case DuplicateRow::Kind::group: {
            const DuplicateGroup& group = result.groups[static_cast<size_t>(r.group)];
            // The group is named after its first file, the copy that is kept.
            p.title = displayText(lastPathComponent(group.files.front().url));
            p.subtitle = groupSubtitle(group);
            p.chip = groupChipText(group);
            // The button offers Clear once every copy is selected, and Select copies otherwise.
            p.button = allCopiesSelected(group, owner_.selectedIDs())
                           ? areaText("Duplicates", "Clear")
                           : areaText("Duplicates", "Select copies");
            p.expanded = owner_.expandedGroupIDs().count(group.digest) > 0;
            p.accessibleText = p.title + QStringLiteral(", ") + p.subtitle;
            p.disclosureLabel = p.expanded ? areaText("Duplicates", "Collapse duplicate group")
                                           : areaText("Duplicates", "Expand duplicate group");
            break;
        }
        case DuplicateRow::Kind::file: {
            const DuplicateGroup& group = result.groups[static_cast<size_t>(r.group)];
            const DuplicateFile& file = group.files[static_cast<size_t>(r.file)];
            p.title = displayText(lastPathComponent(file.url));
            p.subtitle = displayText(deletingLastPathComponent(file.url));
            p.date = dateText(file.modifiedAt);
            p.path = file.url;
            // File 0 is the kept copy: it gets the Keep chip, no select label and, in data() and
            // flags(), no check box.
            p.keeper = r.file == 0;
            if (p.keeper) p.keepChip = QStringLiteral("Keep");
            p.selected = owner_.selectedIDs().count(file.url) > 0;
            // Marks the last file row of its group, e.g. index 2 of a three-file group.
            p.last = static_cast<size_t>(r.file) + 1 == group.files.size();
            if (!p.keeper) p.selectLabel = areaText("Duplicates", "Select %1").arg(p.title);
            p.accessibleText =
                p.keeper ? areaText("Duplicates", "Protected copy") + QStringLiteral(": ") + p.title
                         : p.selectLabel;
            p.revealLabel = areaText("Duplicates", "Reveal %1 in Finder").arg(p.title);
            break;
        }
        case DuplicateRow::Kind::skippedHeader:
            p.title = areaText("Duplicates", "Skipped items");
            p.subtitle = areaText("Duplicates", "%1 unsafe or unavailable items were not scanned")
                             .arg(result.skippedFiles.size());
            p.expanded = owner_.skippedExpanded();
            p.accessibleText = p.title + QStringLiteral(", ") + p.subtitle;
            break;
        case DuplicateRow::Kind::skippedItem: {
            const DuplicateSkippedFile& item = result.skippedFiles[static_cast<size_t>(r.file)];
            p.title = displayText(item.url);
            p.subtitle = skipReasonText(item);
            p.path = item.url;
            p.last = static_cast<size_t>(r.file) + 1 == result.skippedFiles.size();
            p.revealLabel = areaText("Duplicates", "Reveal skipped item in Finder");
            p.accessibleText = p.title + QStringLiteral(", ") + p.subtitle;
            break;
        }
    }
    return p;
}

// Every role rebuilds the presentation. The icon is given only for file rows, and the check state
// only for file rows after the kept copy, so the kept copy shows no box.
QVariant DuplicateRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == kindRole) return static_cast<int>(row(index.row()).kind);
    if (role == presentationRole) return QVariant::fromValue(present(index.row()));
    if (role == Qt::DecorationRole && row(index.row()).kind == DuplicateRow::Kind::file) {
        return owner_.fileIcon(present(index.row()).path);
    }
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        return present(index.row()).accessibleText;
    }
    if (role == Qt::CheckStateRole && row(index.row()).kind == DuplicateRow::Kind::file &&
        row(index.row()).file > 0) {
        return present(index.row()).selected ? Qt::Checked : Qt::Unchecked;
    }
    return {};
}

// Refuses non-file rows, the kept copy and any change during a move to Trash. Otherwise the owner
// updates the selection by url and notifies the group's rows itself.
bool DuplicateRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid()) return false;
    const DuplicateRow& r = row(index.row());
    if (r.kind != DuplicateRow::Kind::file || r.file == 0 || owner_.isMovingToTrash()) {
        return false;
    }
    owner_.setFileSelected(r.group, r.file, value.toInt() == Qt::Checked);
    return true;
}

// The checkable flag follows the same rule as the check state in data(), and is also withheld
// while moving to Trash.
Qt::ItemFlags DuplicateRowsModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const DuplicateRow& r = row(index.row());
    if (r.kind == DuplicateRow::Kind::file && r.file > 0 && !owner_.isMovingToTrash()) {
        flags |= Qt::ItemIsUserCheckable;
    }
    return flags;
}

// A full reset. groupRow_ records each group header's row, and the incremental methods below
// depend on it. Example: three groups, the first expanded with 2 files, gives rows group0, file,
// file, group1, group2 and groupRow_ {0, 3, 4}. The skipped section always comes after every
// group.
void DuplicateRowsModel::rebuild() {
    beginResetModel();
    rows_.clear();
    groupRow_.clear();
    if (const auto& result = owner_.result()) {
        for (size_t g = 0; g < result->groups.size(); ++g) {
            const DuplicateGroup& group = result->groups[g];
            groupRow_.push_back(static_cast<int>(rows_.size()));
            rows_.push_back({DuplicateRow::Kind::group, static_cast<int>(g), -1});
            if (owner_.expandedGroupIDs().count(group.digest)) {
                for (size_t f = 0; f < group.files.size(); ++f) {
                    rows_.push_back(
                        {DuplicateRow::Kind::file, static_cast<int>(g), static_cast<int>(f)});
                }
            }
        }
        if (!result->skippedFiles.empty()) {
            rows_.push_back({DuplicateRow::Kind::skippedHeader, -1, -1});
            if (owner_.skippedExpanded()) {
                for (size_t s = 0; s < result->skippedFiles.size(); ++s) {
                    rows_.push_back({DuplicateRow::Kind::skippedItem, -1, static_cast<int>(s)});
                }
            }
        }
    }
    endResetModel();
}

// Call this after the owner has changed expandedGroupIDs_. It inserts or removes exactly the
// group's file rows right under its header, then shifts the headers of later groups. Example:
// groupRow_ {0, 3, 4}; collapsing group 0 with 2 files removes rows 1–2 and gives {0, 1, 2}. The
// header row is then reported as changed so its disclosure state is redrawn.
void DuplicateRowsModel::groupExpansionChanged(int group, bool expanded) {
    const int header = groupRow_.at(static_cast<size_t>(group));
    const auto& files = owner_.result()->groups[static_cast<size_t>(group)].files;
    const int count = static_cast<int>(files.size());
    if (expanded) {
        beginInsertRows({}, header + 1, header + count);
        std::vector<DuplicateRow> inserted;
        for (int f = 0; f < count; ++f) inserted.push_back({DuplicateRow::Kind::file, group, f});
        rows_.insert(rows_.begin() + header + 1, inserted.begin(), inserted.end());
        endInsertRows();
    } else {
        beginRemoveRows({}, header + 1, header + count);
        rows_.erase(rows_.begin() + header + 1, rows_.begin() + header + 1 + count);
        endRemoveRows();
    }
    for (size_t g = static_cast<size_t>(group) + 1; g < groupRow_.size(); ++g) {
        groupRow_[g] += expanded ? count : -count;
    }
    emit dataChanged(index(header), index(header));
}

// The skipped header's row is not stored, because it moves with every group expansion, so it is
// found by search. Without skipped files there is no header, and nothing happens.
void DuplicateRowsModel::skippedExpansionChanged(bool expanded) {
    const auto it = std::find_if(rows_.begin(), rows_.end(), [](const DuplicateRow& r) {
        return r.kind == DuplicateRow::Kind::skippedHeader;
    });
    if (it == rows_.end()) return;
    const int header = static_cast<int>(it - rows_.begin());
    const int count = static_cast<int>(owner_.result()->skippedFiles.size());
    if (expanded) {
        beginInsertRows({}, header + 1, header + count);
        for (int s = 0; s < count; ++s) {
            rows_.insert(rows_.begin() + header + 1 + s,
                         DuplicateRow{DuplicateRow::Kind::skippedItem, -1, s});
        }
        endInsertRows();
    } else {
        beginRemoveRows({}, header + 1, header + count);
        rows_.erase(rows_.begin() + header + 1, rows_.begin() + header + 1 + count);
        endRemoveRows();
    }
    emit dataChanged(index(header), index(header));
}

// Each group's range runs from its header to the row before the next group's header. The last
// group has no next header, so the range walks forward while rows carry its group index, and stops
// at the skipped header (group −1). Example: groupRow_ {0, 3, 4} with group 2 expanded to rows 5–6
// gives the range 4–6.
void DuplicateRowsModel::groupsChanged(const std::set<int>& groups) {
    for (int group : groups) {
        const int first = groupRow_.at(static_cast<size_t>(group));
        const size_t next = static_cast<size_t>(group) + 1;
        int last = next < groupRow_.size() ? groupRow_[next] - 1 : first;
        if (next >= groupRow_.size()) {
            while (last + 1 < rowCount() && rows_[static_cast<size_t>(last) + 1].group == group) {
                ++last;
            }
        }
        emit dataChanged(index(first), index(last));
    }
}

// Redraws every row, e.g. after a selection change that may touch any group; with no rows it emits
// nothing.
void DuplicateRowsModel::allChanged() {
    if (!rows_.empty()) emit dataChanged(index(0), index(rowCount() - 1));
}

// --- The view model ----------------------------------------------------------------------

struct DuplicateFinderViewModel::TrashRun {
    // A copy of the result, so replacing result_ during the run never disturbs the groups being
    // walked.
    DuplicateScanResult result;
    std::set<std::string> selection;
    // The generation when the run began; endTrashRun merges the outcome only if it is still
    // current.
    uint64_t generation = 0;
    std::string folder;
    size_t next = 0;  // the next group to look at
    std::vector<DuplicateFile> trashed;
    // Failure lines collect across all groups and feed the one outcome alert at the end.
    std::vector<TextWithValues> failureLines;
    // Set by disappeared() or by a job that ends cancelled; it stops the walk over the groups.
    bool cancelled = false;
    // The job in flight, kept so disappeared() can cancel it.
    std::shared_ptr<RunningJob> job;
};

DuplicateFinderViewModel::DuplicateFinderViewModel(DesktopServices desktop,
                                                   std::shared_ptr<DuplicateFinderService> finder,
                                                   QObject* parent)
    : QObject(parent), desktop_(desktop), finder_(std::move(finder)) {}

// Cancels any scan or trash run, and bumps the generation so their late callbacks are ignored.
DuplicateFinderViewModel::~DuplicateFinderViewModel() { disappeared(); }

DuplicateFinderViewModel::Content DuplicateFinderViewModel::content() const {
    switch (state_) {
        case ScreenState::idle:
            return Content::idle;
        case ScreenState::scanning:
            return Content::scanning;
        case ScreenState::failed:
            return Content::failed;
        case ScreenState::finished:
            // A finished state without a result shows idle; a result with no groups shows the
            // empty card.
            if (!result_) return Content::idle;
            return result_->groups.empty() ? Content::empty : Content::results;
    }
    // Reached only for a value outside the enum.
    return Content::idle;
}

QString DuplicateFinderViewModel::headerSubtitle() const {
    return sorvane::headerSubtitle(state_ == ScreenState::scanning, progress_, selectedFolder_);
}

QString DuplicateFinderViewModel::headerButtonText() const {
    return result_ ? areaText("Duplicates", "Scan Another Folder")
                   : areaText("Duplicates", "Choose Folder");
}

SelectionBarTexts DuplicateFinderViewModel::selectionBar() const {
    return selectionBarTexts(selectedIDs_.size(), selectedBytes(result_, selectedIDs_));
}

bool DuplicateFinderViewModel::canMoveToTrash() const {
    return !selectedIDs_.empty() && !movingToTrash_ && state_ != ScreenState::scanning;
}

// Ignored during a move to Trash. Dismissing the chooser yields no folders and starts nothing;
// otherwise the first folder is scanned, and only if the view model still exists.
void DuplicateFinderViewModel::chooseFolder() {
    if (movingToTrash_) return;
    QPointer<DuplicateFinderViewModel> self(this);
    desktop_.folderChooser.choose(
        {areaText("Duplicates", "Choose a folder to check for duplicate files"),
         areaText("Duplicates",
                  "Velvoro reads the selected folder and does not change anything during a scan."),
         areaText("Duplicates", "Scan Folder"), false},
        [self](std::vector<std::string> folders) {
            if (self && !folders.empty()) self->startScan(folders.front());
        });
}

void DuplicateFinderViewModel::startScan(std::string folder) {
    if (movingToTrash_) return;
    // The previous job is cancelled, and the new generation below makes its callbacks stale.
    if (scanJob_) scanJob_->cancel();
    const uint64_t generation = ++generation_;
    scanCancelled_ = false;
    {
        // Clears the selection, expansion and result in one batch, and seeds progress with the
        // folder as the current URL. rebuild() then empties the list because the result is gone.
        // Selection and screen are published explicitly because these members change without
        // assign().
        FieldPublisher<DuplicateFinderViewModel, Field, 3>::Batch batch(publisher_);
        selectedFolder_ = folder;
        selectedIDs_.clear();
        expandedGroupIDs_.clear();
        result_.reset();
        skippedExpanded_ = false;
        DuplicateScanProgress start;
        start.currentURL = folder;
        publisher_.assign(progress_, start, Field::progress);
        state_ = ScreenState::scanning;
        failureMessage_.clear();
        rows_.rebuild();
        publisher_.published(Field::selection);
        publisher_.published(Field::screen);
    }
    // The callbacks capture this without a QPointer. They rely on the service running handlers
    // only while the receiver exists, and on the generation check to drop a scan that was
    // replaced.
    scanJob_ = finder_->scan(
        folder, this,
        [this, generation](const DuplicateScanProgress& progress) {
            if (generation == generation_) publisher_.assign(progress_, progress, Field::progress);
        },
        [this, generation](DuplicateFinderService::ScanOutcome outcome) {
            finishScan(generation, std::move(outcome));
        });
}

void DuplicateFinderViewModel::finishScan(uint64_t generation,
                                          DuplicateFinderService::ScanOutcome outcome) {
    // A stale scan's outcome is dropped without touching any state.
    if (generation != generation_) return;
    scanJob_.reset();
    FieldPublisher<DuplicateFinderViewModel, Field, 3>::Batch batch(publisher_);
    // A result that still arrives after cancelScan() is discarded and the screen goes idle. The
    // first three groups start expanded: with 5 groups, groups 0–2; with 2 groups, both.
    if (outcome.ok() && !scanCancelled_) {
        result_ = std::move(outcome).value();
        std::set<std::string> expanded;
        for (size_t i = 0; i < std::min<size_t>(3, result_->groups.size()); ++i) {
            expanded.insert(result_->groups[i].digest);
        }
        expandedGroupIDs_ = std::move(expanded);
        state_ = ScreenState::finished;
        rows_.rebuild();
    } else if (outcome.failed()) {
        state_ = ScreenState::failed;
        failureMessage_ = displayText(outcome.error().message());
    } else {
        state_ = ScreenState::idle;
    }
    publisher_.published(Field::screen);
}

void DuplicateFinderViewModel::cancelScan() {
    if (!scanJob_) return;
    // The flag makes finishScan drop a successful outcome that arrives despite the cancel.
    scanCancelled_ = true;
    scanJob_->cancel();
}

void DuplicateFinderViewModel::scanAgain() {
    // The folder of the shown result comes first, then the last chosen folder; with neither,
    // nothing happens.
    if (result_) {
        startScan(result_->folder);
    } else if (selectedFolder_) {
        startScan(*selectedFolder_);
    }
}

void DuplicateFinderViewModel::setFileSelected(int group, int file, bool selected) {
    // .at() throws on an index out of range. Selection is kept by url, so it survives collapsing
    // and rebuilding rows.
    if (movingToTrash_ || !result_ || file <= 0) return;  // the kept copy is never selected
    const auto& files = result_->groups.at(static_cast<size_t>(group)).files;
    const std::string& url = files.at(static_cast<size_t>(file)).url;
    if (selected) {
        selectedIDs_.insert(url);
    } else {
        selectedIDs_.erase(url);
    }
    rows_.groupsChanged({group});
    publisher_.published(Field::selection);
}

void DuplicateFinderViewModel::toggleCopiesSelection(int group) {
    if (movingToTrash_ || !result_) return;
    // The helper updates selectedIDs_ for the group; only that group's rows are redrawn.
    sorvane::toggleCopiesSelection(result_->groups.at(static_cast<size_t>(group)), selectedIDs_);
    rows_.groupsChanged({group});
    publisher_.published(Field::selection);
}

// Unlike selection, expansion is not blocked during a move to Trash; it is keyed by digest and
// updates the rows incrementally.
void DuplicateFinderViewModel::toggleGroupExpansion(int group) {
    if (!result_) return;
    const std::string& digest = result_->groups.at(static_cast<size_t>(group)).digest;
    const bool expand = !expandedGroupIDs_.count(digest);
    if (expand) {
        expandedGroupIDs_.insert(digest);
    } else {
        expandedGroupIDs_.erase(digest);
    }
    rows_.groupExpansionChanged(group, expand);
    publisher_.published(Field::screen);
}

void DuplicateFinderViewModel::toggleSkippedExpansion() {
    if (!result_) return;
    skippedExpanded_ = !skippedExpanded_;
    rows_.skippedExpansionChanged(skippedExpanded_);
    publisher_.published(Field::screen);
}

void DuplicateFinderViewModel::clearSelection() {
    if (movingToTrash_) return;
    // Every row is redrawn because the cleared urls may span any group.
    selectedIDs_.clear();
    rows_.allChanged();
    publisher_.published(Field::selection);
}

void DuplicateFinderViewModel::requestMoveToTrash() {
    if (!canMoveToTrash()) return;
    // The confirmation removes what was selected when it opened, not the live selection.
    std::set<std::string> captured = selectedIDs_;
    // Built before the capture below moves the set away.
    const QString message =
        trashConfirmationMessage(captured.size(), selectedBytes(result_, captured));
    QPointer<DuplicateFinderViewModel> self(this);
    desktop_.alerts.open(
        {areaText("Duplicates", "Move selected duplicates to Trash?"),
         message,
         {{areaText("Duplicates", "Move to Trash"), AlertButton::Role::destructive},
          {areaText("Duplicates", "Cancel"), AlertButton::Role::cancel}}},
        [self, captured = std::move(captured)](int button) {
            // Button 0 is Move to Trash; Cancel or any other index does nothing.
            if (self && button == 0) self->confirmMoveToTrash(captured);
        });
}

void DuplicateFinderViewModel::confirmMoveToTrash(std::set<std::string> selection) {
    // Checked again because the scan, the result or another run may have changed while the dialog
    // was open.
    if (!result_ || selection.empty() || movingToTrash_ || state_ == ScreenState::scanning) return;
    auto run = std::make_shared<TrashRun>();
    run->result = *result_;
    run->selection = std::move(selection);
    run->generation = generation_;
    run->folder = result_->folder;
    trashRun_ = run;
    movingToTrash_ = true;
    // Every row is redrawn so its actions turn disabled during the run.
    rows_.allChanged();
    publisher_.published(Field::screen);
    continueTrashRun(run);
}

void DuplicateFinderViewModel::continueTrashRun(const std::shared_ptr<TrashRun>& run) {
    // Walks the groups from run->next, skips those with no selected file, starts one job and
    // returns; that job's completion calls this again. Example: with selections in groups 1 and 3
    // of 4, group 0 is skipped, group 1 runs, then group 2 is skipped, group 3 runs, and the run
    // ends.
    while (!run->cancelled && run->next < run->result.groups.size()) {
        const DuplicateGroup& group = run->result.groups[run->next++];
        std::set<std::string> groupSelection;
        for (const DuplicateFile& file : group.files) {
            if (run->selection.count(file.url)) groupSelection.insert(file.url);
        }
        if (groupSelection.empty()) continue;
        run->job = finder_->moveCopiesToTrash(
            group, groupSelection, this, [this, run](DuplicateFinderService::TrashOutcome outcome) {
                run->job.reset();
                // A success adds the trashed files and a line per failure; an error adds one line;
                // any other outcome counts as cancelled and ends the walk.
                if (outcome.ok()) {
                    const DuplicateTrashResult& moved = outcome.value();
                    run->trashed.insert(run->trashed.end(), moved.trashed.begin(),
                                        moved.trashed.end());
                    for (const DuplicateTrashFailure& failure : moved.failures) {
                        run->failureLines.push_back(trashFailureLine(failure));
                    }
                } else if (outcome.failed()) {
                    run->failureLines.push_back({displayText(outcome.error().message()), {}});
                } else {
                    run->cancelled = true;
                }
                continueTrashRun(run);
            });
        return;
    }
    endTrashRun(run);
}

void DuplicateFinderViewModel::endTrashRun(const std::shared_ptr<TrashRun>& run) {
    const bool current = run->generation == generation_;
    // Merges only when the generation is unchanged, nothing cancelled the run, and both the chosen
    // folder and the shown result are still the run's folder.
    if (current && !run->cancelled && selectedFolder_ == run->folder && result_ &&
        result_->folder == run->folder) {
        std::set<std::string> trashed;
        for (const DuplicateFile& file : run->trashed) trashed.insert(file.url);
        FieldPublisher<DuplicateFinderViewModel, Field, 3>::Batch batch(publisher_);
        // Trashed files leave the result and the selection, and expansion keeps only the digests
        // of groups that remain.
        result_ = pruneTrashedFiles(*result_, trashed);
        for (const std::string& url : trashed) selectedIDs_.erase(url);
        std::set<std::string> expanded;
        for (const DuplicateGroup& group : result_->groups) {
            if (expandedGroupIDs_.count(group.digest)) expanded.insert(group.digest);
        }
        expandedGroupIDs_ = std::move(expanded);
        movingToTrash_ = false;
        trashRun_.reset();
        rows_.rebuild();
        publisher_.published(Field::selection);
        publisher_.published(Field::screen);
        const TrashOutcomeMessage message = trashOutcomeMessage(run->trashed, run->failureLines);
        // A single OK button; its handler has nothing to do.
        desktop_.alerts.open({message.title,
                              message.detail.text,
                              {{areaText("Duplicates", "OK"), AlertButton::Role::defaultAction}},
                              {},
                              message.detail.values},
                             [](int) {});
        return;
    }
    // A current run that was cancelled or whose folder changed just clears the busy state, with no
    // alert; a stale run touches nothing.
    if (current) {
        movingToTrash_ = false;
        trashRun_.reset();
        rows_.allChanged();
        publisher_.published(Field::screen);
    }
}

void DuplicateFinderViewModel::reveal(const std::string& path) {
    desktop_.workspace.revealInFileManager(path);
}

QIcon DuplicateFinderViewModel::fileIcon(const std::string& path) const {
    return desktop_.fileIcons.icon(path);
}

void DuplicateFinderViewModel::disappeared() {
    // Bumping the generation first makes any late scan callback and the trash run's end stale. The
    // trash run is then marked cancelled and its job in flight is cancelled.
    ++generation_;
    if (scanJob_) scanJob_->cancel();
    scanJob_.reset();
    if (trashRun_) {
        trashRun_->cancelled = true;
        if (trashRun_->job) trashRun_->job->cancel();
        trashRun_.reset();
    }
}

}  // namespace sorvane
