#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "state/AppState.h"
#include "viewmodel/ViewModel.h"
#include "viewmodel/uninstaller/FileIconCache.h"
#include "viewmodel/uninstaller/FileListRoles.h"
#include "viewmodel/uninstaller/LeftoverGroups.h"
#include "viewmodel/uninstaller/MeasuredFileSizes.h"
#include "viewmodel/uninstaller/RowListModel.h"

namespace sorvane {

class AppFilesViewModel;

// One row of the related-files list: a group's header, or one of its files. A file row points at
// its path in the view model's groups, which outlive the rows that point at them.
struct RelatedFileRow {
    LeftoverGroup group;
    // Null for the header.
    const std::string* file = nullptr;

    bool isHeader() const { return file == nullptr; }
    const std::string& path() const;
    friend bool operator==(const RelatedFileRow& a, const RelatedFileRow& b) {
        return a.group == b.group && (a.file == b.file || (a.file && b.file && *a.file == *b.file));
    }
};

// The related files by group: each group's header, then its files unless it is collapsed, with
// the roles of FileListRole. A header is checked when every file of its group is chosen; setting
// it chooses, or leaves, the whole group; setting its expanded role opens or closes the group.
class RelatedFilesModel final : public RowListModel<RelatedFileRow> {
    Q_OBJECT

public:
    RelatedFilesModel(AppFilesViewModel& viewModel, DesktopFileIcons& icons);

    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The file of a row; empty for a header.
    const std::string& pathAt(int row) const { return rows().at(static_cast<size_t>(row)).path(); }

private:
    AppFilesViewModel& viewModel_;
    FileIconCache icons_;
};

// The related-files pane of the uninstaller: the files the state container found for the chosen
// application, grouped by where they lie, their sizes, the user's choice among them, their removal
// after a confirmation (all chosen, or one from its row), and what follows a removal that failed:
// the "Removal Failed" alert, or the Full Disk Access flow for files that failed for lack of it.
// It lives with the uninstaller's screen; while no application is chosen it shows nothing and
// keeps nothing.
//
// Sound form: a removal that ended needing Full Disk Access starts the access flow whenever this
// pane is around to see it, also when it comes into view after the removal ended elsewhere, so
// that the state container does not refuse every later removal.
//
// Built and published the way viewmodel/ViewModel.h describes. Thread affinity: the main thread;
// the services must outlive the view model.
class AppFilesViewModel final : public QObject {
    Q_OBJECT

public:
    enum class Content { scanning, files, empty };
    struct Header {
        QString appName;
        QString bundleIdentifier;
        // The application's bundle and its icon file (empty when it names none), as bytes.
        std::string bundlePath;
        std::string iconPath;
        // The byte count and "N files" are shown only while files are listed.
        bool showsTotals = false;
        int64_t selectedBytes = 0;
        QString fileCount;

        friend bool operator==(const Header&, const Header&) = default;
    };
    struct BottomBar {
        bool showsRemove = false;
        QString removeTitle;

        friend bool operator==(const BottomBar&, const BottomBar&) = default;
    };
    enum class Field {
        hasApp,
        header,
        content,
        scanningText,
        emptyDescription,
        bottomBar,
        enabled
    };

    AppFilesViewModel(AppState& state, DesktopServices desktop,
                      std::shared_ptr<FileSizeService> sizes, QObject* parent = nullptr);

    // Whether an application is chosen (the pane shows it) or not (a placeholder instead).
    bool hasApp() const { return hasApp_; }
    const Header& header() const { return header_; }
    Content content() const { return content_; }
    const QString& scanningText() const { return scanningText_; }
    const QString& emptyDescription() const { return emptyDescription_; }
    const BottomBar& bottomBar() const { return bottomBar_; }
    // False while a removal runs: the pane takes no input then.
    bool isEnabled() const { return enabled_; }
    RelatedFilesModel& rows() { return rows_; }
    // The chosen application's icon (empty without one).
    QIcon appIcon() const;

    const std::set<LeftoverGroup>& collapsedGroups() const { return collapsed_; }
    const FileSizes& sizeCache() const { return sizes_.sizes(); }
    std::optional<int64_t> sizeOf(const std::string& path) const { return sizes_.sizeOf(path); }
    const std::vector<std::string>& filesOf(LeftoverGroup group) const;
    bool isSelected(const std::string& path) const;
    const std::set<std::string>& selectedFiles() const;

    // The pane came into view: what a removal left behind is dealt with now.
    void appeared();

    void setFileSelected(const std::string& path, bool selected);
    // Chooses, or leaves, every file of the group; other groups stay as they are.
    void setGroupSelected(LeftoverGroup group, bool selected);
    void setGroupCollapsed(LeftoverGroup group, bool collapsed);
    void selectAll();
    void deselectAll();
    // Asks to remove the chosen files; the confirmation removes what was chosen when it opened.
    void requestBulkRemoval();
    // Asks to remove one file (its row's own confirmation); confirmed, only that file is chosen
    // and removed.
    void requestFileRemoval(const std::string& path);
    // The toolbar's Uninstall: removes the chosen files at once, without a confirmation.
    void removeSelectedFiles();
    void revealInFinder(const std::string& path);

signals:
    void hasAppChanged();
    void headerChanged();
    void contentChanged();
    void scanningTextChanged();
    void emptyDescriptionChanged();
    void bottomBarChanged();
    void enabledChanged();
    void changed();

private:
    AppState& state() const { return state_; }
    void selectedAppChanged();
    void filesChanged();
    void selectionChanged();
    void rebuildRows();
    void present();
    void measureSizes();
    void remove(std::optional<std::set<std::string>> files);
    void showRemovalError();
    void retryFailedRemovalsWithFullDiskAccess();

    AppState& state_;
    DesktopServices desktop_;
    FieldPublisher<AppFilesViewModel, Field, 7> publisher_{
        *this,
        {&AppFilesViewModel::hasAppChanged, &AppFilesViewModel::headerChanged,
         &AppFilesViewModel::contentChanged, &AppFilesViewModel::scanningTextChanged,
         &AppFilesViewModel::emptyDescriptionChanged, &AppFilesViewModel::bottomBarChanged,
         &AppFilesViewModel::enabledChanged},
        &AppFilesViewModel::changed};
    RelatedFilesModel rows_{*this, desktop_.fileIcons};
    FileIconCache appIcons_{desktop_.fileIcons};

    bool hasApp_ = false;
    Header header_;
    Content content_ = Content::empty;
    QString scanningText_;
    QString emptyDescription_;
    BottomBar bottomBar_;
    bool enabled_ = true;

    std::vector<FileGroup> groups_;
    std::set<LeftoverGroup> collapsed_;
    MeasuredFileSizes sizes_;
    // The application of the latest removal started here, for the access flow of its failures.
    std::string removalAppName_;
    bool showingRemovalError_ = false;
};

}  // namespace sorvane
