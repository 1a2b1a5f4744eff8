#pragma once

#include <QObject>
#include <string>
#include <vector>

#include "state/AppState.h"
#include "viewmodel/ViewModel.h"
#include "viewmodel/settings/SettingsPresenter.h"

namespace sorvane {

// A listed path: as stored, and as the window shows it.
struct SettingsPathRow {
    std::string path;
    QString shown;

    friend bool operator==(const SettingsPathRow&, const SettingsPathRow&) = default;
};

// What the Cleaning tab shows.
struct CleaningSettingsPresentation {
    bool skipHiddenFiles = true;
    // The steppers' values, within their ranges, with their labels and which arrows still move.
    int64_t largeFileThreshold = 100;
    QString largeFileThresholdLabel;
    bool canDecreaseThreshold = true;
    bool canIncreaseThreshold = true;
    int64_t oldFileMonths = 12;
    QString oldFileMonthsLabel;
    bool canDecreaseMonths = true;
    bool canIncreaseMonths = true;
    // The large-file scan's folders to skip, in list order.
    std::vector<SettingsPathRow> excludedFolders;
    // The cleanup exclusion list, in stored order; its rows can be removed unless a scan or a
    // cleanup runs.
    std::vector<SettingsPathRow> exclusions;
    bool canRemoveExclusions = true;
    int64_t ignoredOrphanCount = 0;
    QString ignoredOrphansLabel;
    bool canForgetIgnored = false;

    friend bool operator==(const CleaningSettingsPresentation&,
                           const CleaningSettingsPresentation&) = default;
};

// The Cleaning tab of the Settings window: the large-file rules (hidden files, minimum size, age,
// folders to skip), the cleanup exclusion list that the state container keeps, and the ignored
// leftovers. Every change is stored at once; showing the tab writes nothing. A stored value
// outside a stepper's range shows within it and is written only when the stepper moves.
//
// The large-file rules are the tab's own: read when the tab is made (the folders to skip again
// each time it is shown) and stored after each change. The exclusion list and the ignored
// leftovers are the container's published fields, shown as it publishes them.
//
// Built and published the way viewmodel/ViewModel.h describes, except that a presentation equal
// to the one shown is not published again (the container publishes every step of a scan).
// Thread affinity: the main thread; the context, the state container and the folder chooser must
// outlive the view model (an answer of the chooser that comes after it is gone is dropped).
class CleaningSettingsViewModel final : public QObject {
    Q_OBJECT

public:
    enum class Field { presentation };

    CleaningSettingsViewModel(const SystemContext& system, AppState& state,
                              DesktopFolderChooser& chooser, QObject* parent = nullptr);

    const CleaningSettingsPresentation& presentation() const { return presentation_; }

    void setSkipHiddenFiles(bool skip);
    // One click of a stepper: 1 up, -1 down.
    void stepLargeFileThreshold(int direction);
    void stepOldFileMonths(int direction);

    // The tab was shown: the folders to skip are read again.
    void loadExcludedFolders();
    // Opens the folder chooser (several folders at once); the chosen folders not yet listed are
    // appended in the chooser's order and the list is stored once. A cancel changes nothing. While
    // a chooser is open, another is not opened.
    void addExcludedFolders();
    // Removes every equal entry and stores the list.
    void removeExcludedFolder(const std::string& path);
    // Takes the path off the cleanup exclusion list through the state container; nothing while a
    // scan or a cleanup runs.
    void removeExcludedPath(const std::string& path);
    // Forgets every ignored leftover: the next leftover search shows them again.
    void forgetIgnoredOrphans();

signals:
    void presentationChanged();
    void changed();

private:
    UserDefaults& defaults() const { return system_.defaults(); }
    void saveExcludedFolders();
    void present();

    const SystemContext& system_;
    AppState& state_;
    DesktopFolderChooser& chooser_;
    bool skipHiddenFiles_;
    // As stored: the presentation brings them within the steppers' ranges.
    int64_t largeFileThreshold_;
    int64_t oldFileMonths_;
    std::vector<std::string> excludedFolders_;
    bool presented_ = false;
    bool choosing_ = false;
    FieldPublisher<CleaningSettingsViewModel, Field, 1> publisher_{
        *this,
        {&CleaningSettingsViewModel::presentationChanged},
        &CleaningSettingsViewModel::changed};
    CleaningSettingsPresentation presentation_;
};

}  // namespace sorvane
