/*
 * Mirrors the General tab's stored settings into one presentation. Each setter writes its key
 * straight away and then rereads every value through reload(), so the switches show what the store
 * holds after the write. Login-item registration and relaunching go to the services handed in.
 * Optional hooks let the owner react to the menu-bar switch and hand the single-instance lock
 * around a relaunch.
 */
#include "viewmodel/settings/GeneralSettingsViewModel.h"

namespace sorvane {
namespace {

// Source tags passed to the log with each failure message.
constexpr std::string_view kToggleLaunchAtLoginSource = "toggleLaunchAtLogin(_:)";
constexpr std::string_view kRelaunchSource = "relaunchApp()";

}  // namespace

GeneralSettingsViewModel::GeneralSettingsViewModel(const SystemContext& system,
                                                   LoginItemService& loginItem,
                                                   ProgramRelauncher& relauncher,
                                                   SettingsHooks hooks, QObject* parent)
    : QObject(parent),
      system_(system),
      loginItem_(loginItem),
      relauncher_(relauncher),
      hooks_(std::move(hooks)),
      defaultLanguage_(AppLanguage::current(system.defaults())) {
    reload();
}

void GeneralSettingsViewModel::reload() {
    const UserDefaults& stored = defaults();
    GeneralSettingsPresentation next;
    next.launchAtLogin = settings::launchAtLogin.read(stored);
    next.sensitivity = AppPathFinder::sensitivityFromDefaults(stored);
    const std::optional<std::string> language = settings::appLanguage.stored(stored);
    // A stored raw value that no known language matches shows as the system language; when no
    // value is stored at all, defaultLanguage_ is shown.
    next.language = language ? AppLanguage::fromRawValue(*language).value_or(AppLanguage::system)
                             : defaultLanguage_;
    next.menuBarMonitor = settings::menuBarMonitor.read(stored);
    next.soundEffects = settings::soundEffects.read(stored);
    next.confirmBeforeDelete = settings::confirmBeforeDelete.read(stored);
    // The relaunch flag is not stored, so it is carried over from the field; once selectLanguage
    // sets it, nothing here clears it.
    next.languageNeedsRelaunch = languageNeedsRelaunch_;
    publisher_.assign(presentation_, next, Field::presentation);
}

void GeneralSettingsViewModel::setLaunchAtLogin(bool enabled) {
    // Stores first, so a failed toggle below can write the former value back.
    settings::launchAtLogin.write(defaults(), enabled);
    toggleLaunchAtLogin(enabled);
}

void GeneralSettingsViewModel::toggleLaunchAtLogin(bool enabled) {
    if (const std::optional<std::string> error = loginItem_.setEnabled(enabled)) {
        system_.log().log(std::string("Failed to ") + (enabled ? "enable" : "disable") +
                              " launch at login: " + *error,
                          LogLevel::error, kToggleLaunchAtLoginSource);
        // The switch goes back to where it was.
        settings::launchAtLogin.write(defaults(), !enabled);
    }
    // Reloads on success and on failure alike: after a failed enable, the store holds false again
    // and the switch shows off.
    reload();
}

void GeneralSettingsViewModel::setSensitivity(SearchSensitivity sensitivity) {
    settings::searchSensitivity.write(defaults(), rawValue(sensitivity));
    reload();
}

void GeneralSettingsViewModel::selectLanguage(AppLanguage language) {
    settings::appLanguage.write(defaults(), language.rawValue());
    language.apply(defaults());
    languageNeedsRelaunch_ = true;
    reload();
}

void GeneralSettingsViewModel::setMenuBarMonitor(bool enabled) {
    settings::menuBarMonitor.write(defaults(), enabled);
    reload();
    // The hook is called only after the new value is stored and published.
    if (hooks_.menuBarMonitorChanged) hooks_.menuBarMonitorChanged();
}

void GeneralSettingsViewModel::setSoundEffects(bool enabled) {
    settings::soundEffects.write(defaults(), enabled);
    reload();
}

void GeneralSettingsViewModel::setConfirmBeforeDelete(bool enabled) {
    settings::confirmBeforeDelete.write(defaults(), enabled);
    reload();
}

void GeneralSettingsViewModel::relaunchApp() {
    // The single-instance lock is released before the new instance starts and taken back only when
    // relaunching fails; a missing quit hook becomes a no-op.
    if (hooks_.releaseSingleInstance) hooks_.releaseSingleInstance();
    const std::function<void()> quit = hooks_.quit ? hooks_.quit : [] {};
    if (const std::optional<std::string> error = relauncher_.relaunch(quit)) {
        system_.log().log("Failed to relaunch Velvoro: " + *error, LogLevel::error,
                          kRelaunchSource);
        if (hooks_.reclaimSingleInstance) hooks_.reclaimSingleInstance();
    }
}

}  // namespace sorvane
