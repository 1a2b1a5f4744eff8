#pragma once

#include <QWidget>
#include <memory>

#include "viewmodel/settings/CleaningSettingsViewModel.h"

class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace sorvane::ui {

class SettingsStepper;
class ToggleSwitch;

// The Cleaning tab: "File Discovery", "Large Files" (two steppers), "Excluded Folders" (the
// folders the large-file scan skips, with "Add Folder…"), "Cleanup Exclusions" (the exclusion
// list, each path with "Remove") and "Orphan Finder" (the ignored leftovers and "Forget
// Ignored"). Each time the tab comes into view it reads the folders to skip again.
//
// Object names, for tests: "settings.cleaning.skipHiddenFiles", "settings.cleaning.threshold"
// (its label) with ".up", ".down" and ".stepper", "settings.cleaning.months" likewise,
// "settings.cleaning.excludedFoldersCaption", "settings.cleaning.excludedFolder" (each row, with
// its path as accessible description) and its ".remove" button, "settings.cleaning.addFolder",
// "settings.cleaning.noExclusions", "settings.cleaning.exclusion" (each row) and its ".remove"
// button, "settings.cleaning.ignoredOrphans", "settings.cleaning.forgetIgnored".
class CleaningSettingsTab final : public QWidget {
    Q_OBJECT

public:
    explicit CleaningSettingsTab(std::unique_ptr<CleaningSettingsViewModel> viewModel,
                                 QWidget* parent = nullptr);
    ~CleaningSettingsTab() override;

    CleaningSettingsViewModel& viewModel() { return *viewModel_; }

private:
    void showPresentation();
    void showExcludedFolders(const std::vector<SettingsPathRow>& rows);
    void showExclusions(const std::vector<SettingsPathRow>& rows);

    std::unique_ptr<CleaningSettingsViewModel> viewModel_;
    ToggleSwitch* skipHiddenFiles_;
    SettingsStepper* threshold_;
    SettingsStepper* months_;
    QLabel* excludedFoldersCaption_;
    QVBoxLayout* excludedFolderRows_;
    std::vector<SettingsPathRow> shownExcludedFolders_;
    QLabel* noExclusions_;
    QVBoxLayout* exclusionRows_;
    std::vector<SettingsPathRow> shownExclusions_;
    std::vector<QPushButton*> removeButtons_;
    QLabel* ignoredOrphans_;
    QPushButton* forgetIgnored_;
};

}  // namespace sorvane::ui
