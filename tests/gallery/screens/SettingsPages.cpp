// The Settings window's pages: each tab with the defaults and with changed values.

#include <QApplication>
#include <QIcon>
#include <QScrollArea>
#include <QScrollBar>
#include <chrono>

#include "ScreenGallery.h"
#include "support/FakeSettingsServices.h"
#include "support/WindowTestKit.h"
#include "ui/settings/CleaningSettingsTab.h"
#include "ui/settings/GeneralSettingsTab.h"
#include "ui/settings/SettingsStyle.h"
#include "ui/settings/SettingsWindow.h"
#include "viewmodel/settings/CleaningSettingsViewModel.h"
#include "viewmodel/settings/GeneralSettingsViewModel.h"

namespace sorvane::ui::gallery {
namespace {

using namespace std::chrono_literals;
using Tab = SettingsWindow::Tab;

// Builds the gallery's Settings window pages: every tab with its defaults, and the general,
// cleaning and schedule tabs after scripted changes, some of them scrolled to the end. settings()
// keeps a bundle of fakes in the gallery scope and builds the window's view models over it. It
// runs the optional change step before selecting the tab, and only for end-scrolled pages does it
// show the window and pump events so the scroll ranges exist. Change steps reach a tab's view
// model through tabOf, or write straight to the kit's defaults and scheduler. Every page is sized
// to the content area plus the tab bar.
struct SettingsFakes {
    test::WindowTestKit kit;
    test::FakeLoginItem loginItem;
    test::FakeRelauncher relauncher;
};

// The window on `tab`, over a fresh home; `change` runs on the window first (as a person would).
// With `atEnd` the tab's form is scrolled to its end.
QWidget* settings(GalleryScope& scope, Tab tab,
                  const std::function<void(SettingsFakes&, SettingsWindow&)>& change = {},
                  bool atEnd = false) {
    auto& fakes = scope.keep(std::make_unique<SettingsFakes>());
    auto* window = new SettingsWindow(
        makeSettingsViewModels(fakes.kit.services(), fakes.loginItem, fakes.relauncher, {}));
    // The change runs on the freshly built window before any tab is selected or the window is
    // shown.
    if (change) change(fakes, *window);
    window->showTab(tab);
    if (atEnd) {
        // A scroll bar's maximum comes from the laid-out form, so the window is shown and pending
        // events are handled before the maximum is read below.
        window->show();
        QCoreApplication::processEvents();
        // Only visible scroll areas are moved, which leaves the forms of hidden tabs at their top.
        for (QScrollArea* scroll : window->findChildren<QScrollArea*>()) {
            if (scroll->isVisible()) {
                scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            }
        }
    }
    return window;
}

template <class Tab>
Tab& tabOf(SettingsWindow& window) {
    // Returns the window's first child of type Tab; the window must contain one, since the pointer
    // is dereferenced without a check.
    return *window.findChild<Tab*>();
}

// Turns on launch at login and the menu bar monitor, picks deep sensitivity and French, and turns
// off sound effects and the delete confirmation, all through the view model.
void changeGeneral(SettingsFakes&, SettingsWindow& window) {
    GeneralSettingsViewModel& general = tabOf<GeneralSettingsTab>(window).viewModel();
    general.setLaunchAtLogin(true);
    general.setSensitivity(SearchSensitivity::deep);
    general.selectLanguage(AppLanguage::french);
    general.setMenuBarMonitor(true);
    general.setSoundEffects(false);
    general.setConfirmBeforeDelete(false);
}

void changeCleaning(SettingsFakes& fakes, SettingsWindow& window) {
    const std::string home = fakes.kit.state.system.home();
    MemoryDefaults& defaults = fakes.kit.state.system.defaults;
    // Exclusions and ignored orphan paths are seeded straight into the kit's in-memory defaults;
    // one exclusion is long enough not to fit its row.
    defaults.set("settings.cleaning.excludedPaths",
                 PlistValue::stringList({home + "/Library/Caches/com.example.editor",
                                         "/Library/Caches/com.example.a-rather-long-identifier-"
                                         "that-does-not-fit/Cache.db"}));
    defaults.set("settings.orphans.ignored",
                 PlistValue::stringList({home + "/Library/a", home + "/Library/b", "/c"}));
    CleaningSettingsViewModel& cleaning = tabOf<CleaningSettingsTab>(window).viewModel();
    cleaning.setSkipHiddenFiles(false);
    // Fifteen and twelve single steps raise the two thresholds by that many increments from their
    // defaults.
    for (int i = 0; i < 15; ++i) cleaning.stepLargeFileThreshold(1);
    for (int i = 0; i < 12; ++i) cleaning.stepOldFileMonths(1);
    // The folder chooser this opens is answered on the next line with two folders, one of them
    // deeply nested.
    cleaning.addExcludedFolders();
    fakes.kit.desktop.folderChooser.answer(
        {home + "/Music", home + "/Projects/client-work/archive/2019/very/deeply/nested/folder"});
    // Puts the app state into scanning, at progress 0.4 on the named category.
    fakes.kit.services().appState().setScanState(ScanStateScanning{0.4, "User Cache"});
}

void changeSchedule(SettingsFakes& fakes, SettingsWindow&) {
    SchedulerService& scheduler = fakes.kit.services().appState().scheduler();
    // Starts from the current config and changes four flags and fields plus the last run, so every
    // other field keeps its default.
    ScheduleConfig config = scheduler.config();
    config.isEnabled = true;
    config.interval = ScheduleInterval::biweekly;
    config.autoClean = true;
    config.notifyOnCompletion = false;
    // The last run is three hours before the kit clock's present time.
    config.lastRunDate = fakes.kit.state.system.clock.now() - 3h;
    scheduler.setConfig(config);
}

// The content's width; the height adds the tab bar above the content.
const QSize kWindowSize(kSettings.contentSize.width(),
                        kSettings.tabBarHeight + kSettings.contentSize.height());

const ScreenPages settingsPages([] {
    return std::vector<ScreenPage>{
        {QStringLiteral("settings-general"),
         [](GalleryScope& scope) { return settings(scope, Tab::general); },
         {kWindowSize}},
        {QStringLiteral("settings-general-changed"),
         [](GalleryScope& scope) { return settings(scope, Tab::general, changeGeneral); },
         {kWindowSize}},
        {QStringLiteral("settings-general-changed-end"),
         [](GalleryScope& scope) { return settings(scope, Tab::general, changeGeneral, true); },
         {kWindowSize}},
        {QStringLiteral("settings-cleaning"),
         [](GalleryScope& scope) { return settings(scope, Tab::cleaning); },
         {kWindowSize}},
        {QStringLiteral("settings-cleaning-changed"),
         [](GalleryScope& scope) { return settings(scope, Tab::cleaning, changeCleaning); },
         {kWindowSize}},
        {QStringLiteral("settings-cleaning-changed-end"),
         [](GalleryScope& scope) { return settings(scope, Tab::cleaning, changeCleaning, true); },
         {kWindowSize}},
        {QStringLiteral("settings-schedule"),
         [](GalleryScope& scope) { return settings(scope, Tab::schedule); },
         {kWindowSize}},
        {QStringLiteral("settings-schedule-changed"),
         [](GalleryScope& scope) { return settings(scope, Tab::schedule, changeSchedule); },
         {kWindowSize}},
        {QStringLiteral("settings-about"),
         [](GalleryScope& scope) {
             // The application's icon, as the window's entry sets it; the tab reads it once.
             const QIcon previous = QApplication::windowIcon();
             // The icon is swapped only while this page is built and is restored right after, so
             // later pages see the previous icon.
             QApplication::setWindowIcon(
                 QIcon(QStringLiteral(":/sorvane/shell/com.sorvane.app.svg")));
             QWidget* page = settings(scope, Tab::about);
             QApplication::setWindowIcon(previous);
             return page;
         },
         {kWindowSize}},
    };
});

}  // namespace
}  // namespace sorvane::ui::gallery
