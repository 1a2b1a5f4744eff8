#pragma once

#include <QObject>

#include "viewmodel/ViewModel.h"
#include "viewmodel/settings/SettingsPresenter.h"
#include "viewmodel/settings/SettingsServices.h"

namespace sorvane {

// What the General tab shows: every setting as stored (or its default while its key is absent or
// holds another type), and whether the relaunch prompt is up.
struct GeneralSettingsPresentation {
    bool launchAtLogin = false;
    SearchSensitivity sensitivity = SearchSensitivity::enhanced;
    AppLanguage language = AppLanguage::system;
    bool menuBarMonitor = false;
    bool soundEffects = true;
    bool confirmBeforeDelete = true;
    bool languageNeedsRelaunch = false;

    friend bool operator==(const GeneralSettingsPresentation&,
                           const GeneralSettingsPresentation&) = default;
};

// The General tab of the Settings window: launching at login, the uninstaller's search
// sensitivity, the in-app language with its relaunch, the menu-bar monitor, the completion sound
// and the confirmation switch, each stored under its own key the moment it changes. Showing the
// tab writes nothing.
//
// Built and published the way viewmodel/ViewModel.h describes. Thread affinity: the main thread;
// everything handed in must outlive the view model.
class GeneralSettingsViewModel final : public QObject {
    Q_OBJECT

public:
    enum class Field { presentation };

    GeneralSettingsViewModel(const SystemContext& system, LoginItemService& loginItem,
                             ProgramRelauncher& relauncher, SettingsHooks hooks,
                             QObject* parent = nullptr);

    const GeneralSettingsPresentation& presentation() const { return presentation_; }

    // The login switch: stores the value, then registers or removes the login item; a failure is
    // logged and stores the former value again.
    void setLaunchAtLogin(bool enabled);
    void toggleLaunchAtLogin(bool enabled);
    void setSensitivity(SearchSensitivity sensitivity);
    // Stores the choice, writes the language list the next start reads, and shows the relaunch
    // prompt. Nothing on screen changes language before the relaunch.
    void selectLanguage(AppLanguage language);
    // Stores the value, then announces the change once.
    void setMenuBarMonitor(bool enabled);
    void setSoundEffects(bool enabled);
    void setConfirmBeforeDelete(bool enabled);
    // Starts a new instance and quits; when nothing could be started, logs and stays.
    void relaunchApp();

    // Reads the stored values again.
    void reload();

signals:
    void presentationChanged();
    void changed();

private:
    UserDefaults& defaults() const { return system_.defaults(); }

    const SystemContext& system_;
    LoginItemService& loginItem_;
    ProgramRelauncher& relauncher_;
    SettingsHooks hooks_;
    // The language shown while no choice is stored, worked out once when the tab is made.
    AppLanguage defaultLanguage_;
    bool languageNeedsRelaunch_ = false;
    FieldPublisher<GeneralSettingsViewModel, Field, 1> publisher_{
        *this,
        {&GeneralSettingsViewModel::presentationChanged},
        &GeneralSettingsViewModel::changed};
    GeneralSettingsPresentation presentation_;
};

}  // namespace sorvane
