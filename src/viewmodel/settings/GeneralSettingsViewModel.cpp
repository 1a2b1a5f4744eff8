#include "viewmodel/settings/GeneralSettingsViewModel.h"

namespace sorvane {
namespace {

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
    next.launchAtLogin = stored.boolean(kLaunchAtLoginKey).valueOr(false);
    next.sensitivity = AppPathFinder::sensitivityFromDefaults(stored);
    const Fetched<std::string> language = stored.string(AppLanguage::kChoiceKey);
    next.language = language.present()
                        ? AppLanguage::fromRawValue(language.value).value_or(AppLanguage::system)
                        : defaultLanguage_;
    next.menuBarMonitor = stored.boolean(kMenuBarMonitorKey).valueOr(false);
    next.soundEffects = stored.boolean(kSoundEffectsKey).valueOr(true);
    next.confirmBeforeDelete = stored.boolean(kConfirmBeforeDeleteKey).valueOr(true);
    next.languageNeedsRelaunch = languageNeedsRelaunch_;
    publisher_.assign(presentation_, next, Field::presentation);
}

void GeneralSettingsViewModel::setLaunchAtLogin(bool enabled) {
    defaults().set(kLaunchAtLoginKey, PlistValue(enabled));
    toggleLaunchAtLogin(enabled);
}

void GeneralSettingsViewModel::toggleLaunchAtLogin(bool enabled) {
    if (const std::optional<std::string> error = loginItem_.setEnabled(enabled)) {
        system_.log().log(std::string("Failed to ") + (enabled ? "enable" : "disable") +
                              " launch at login: " + *error,
                          LogLevel::error, kToggleLaunchAtLoginSource);
        // The switch goes back to where it was.
        defaults().set(kLaunchAtLoginKey, PlistValue(!enabled));
    }
    reload();
}

void GeneralSettingsViewModel::setSensitivity(SearchSensitivity sensitivity) {
    defaults().set(kSensitivityKey, PlistValue(std::string(rawValue(sensitivity))));
    reload();
}

void GeneralSettingsViewModel::selectLanguage(AppLanguage language) {
    defaults().set(AppLanguage::kChoiceKey, PlistValue(std::string(language.rawValue())));
    language.apply(defaults());
    languageNeedsRelaunch_ = true;
    reload();
}

void GeneralSettingsViewModel::setMenuBarMonitor(bool enabled) {
    defaults().set(kMenuBarMonitorKey, PlistValue(enabled));
    reload();
    if (hooks_.menuBarMonitorChanged) hooks_.menuBarMonitorChanged();
}

void GeneralSettingsViewModel::setSoundEffects(bool enabled) {
    defaults().set(kSoundEffectsKey, PlistValue(enabled));
    reload();
}

void GeneralSettingsViewModel::setConfirmBeforeDelete(bool enabled) {
    defaults().set(kConfirmBeforeDeleteKey, PlistValue(enabled));
    reload();
}

void GeneralSettingsViewModel::relaunchApp() {
    if (hooks_.releaseSingleInstance) hooks_.releaseSingleInstance();
    const std::function<void()> quit = hooks_.quit ? hooks_.quit : [] {};
    if (const std::optional<std::string> error = relauncher_.relaunch(quit)) {
        system_.log().log("Failed to relaunch Velvoro: " + *error, LogLevel::error,
                          kRelaunchSource);
        if (hooks_.reclaimSingleInstance) hooks_.reclaimSingleInstance();
    }
}

}  // namespace sorvane
