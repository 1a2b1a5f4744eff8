/*
 * Exercises the general settings tab's view model against in-memory defaults, a fake login item
 * and a fake relauncher, checking what it shows, what it writes and what it logs. The fixture's
 * make() builds a fresh view model on each call and wires its hooks to record into
 * monitorAnnouncements and events, so a test can check the order of the single-instance release,
 * reclaim and quit calls. Every view model shares the kit's defaults and log. Values stored before
 * make() are what the new one reads, and view models made within one test see each other's writes.
 */
#include "viewmodel/settings/GeneralSettingsViewModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "state/CleanupRuns.h"
#include "support/FakeSettingsServices.h"
#include "support/TestSystem.h"
#include "support/WindowTestKit.h"

namespace sorvane {
namespace {

class GeneralSettingsViewModelTest : public ::testing::Test {
protected:
    // Each call builds a new view model over the same kit, login item and relauncher. The monitor
    // hook reads the stored switch at the moment it fires, so the recorded value shows whether the
    // write came before the announcement.
    std::unique_ptr<GeneralSettingsViewModel> make() {
        return std::make_unique<GeneralSettingsViewModel>(
            kit.services().context(), loginItem, relauncher,
            SettingsHooks{
                .menuBarMonitorChanged =
                    [this] {
                        monitorAnnouncements.push_back(
                            defaults().boolean(settings::menuBarMonitor.key).valueOr(false));
                    },
                .releaseSingleInstance = [this] { events.push_back("release"); },
                .reclaimSingleInstance = [this] { events.push_back("reclaim"); },
                .quit = [this] { events.push_back("quit"); },
            });
    }
    MemoryDefaults& defaults() { return kit.state.system.defaults; }
    test::CapturingLog& log() { return kit.state.system.log; }

    test::WindowTestKit kit;
    test::FakeLoginItem loginItem;
    test::FakeRelauncher relauncher;
    // One entry per menu bar monitor announcement, holding the stored switch as read inside the
    // hook, with false when it is absent or not a boolean.
    std::vector<bool> monitorAnnouncements;
    // Names of the single-instance and quit hooks in the order they were called.
    std::vector<std::string> events;
};

TEST_F(GeneralSettingsViewModelTest, AFreshHomeShowsTheDefaultsAndWritesNothing) {
    const auto viewModel = make();
    const GeneralSettingsPresentation& shown = viewModel->presentation();
    EXPECT_FALSE(shown.launchAtLogin);
    EXPECT_EQ(shown.sensitivity, SearchSensitivity::enhanced);
    EXPECT_EQ(shown.language, AppLanguage::system);
    EXPECT_FALSE(shown.menuBarMonitor);
    EXPECT_TRUE(shown.soundEffects);
    EXPECT_TRUE(shown.confirmBeforeDelete);
    EXPECT_FALSE(shown.languageNeedsRelaunch);
    // Reloading with nothing stored must only read: no fallback is written back and the login item
    // is never asked.
    viewModel->reload();
    EXPECT_EQ(defaults().writeCount(), 0u);
    EXPECT_TRUE(loginItem.requests.empty());
}

TEST_F(GeneralSettingsViewModelTest, StoredValuesThatAreNoChoiceShowTheirFallbacks) {
    const struct {
        const char* sensitivity;
        PlistValue language;
        std::vector<std::string> appleLanguages;
        SearchSensitivity shownSensitivity;
        AppLanguage shownLanguage;
    } cases[] = {
        {"Deep", PlistValue("ja"), {}, SearchSensitivity::deep, AppLanguage::japanese},
        {"Strict", PlistValue("fr"), {"ja"}, SearchSensitivity::strict, AppLanguage::french},
        // Case matters; an unknown language shows the system's choice, even beside an override.
        {"deep", PlistValue("de"), {"ja"}, SearchSensitivity::enhanced, AppLanguage::system},
        {"", PlistValue("FR"), {}, SearchSensitivity::enhanced, AppLanguage::system},
        // No choice stored: the override of the language list counts ("_" read as "-").
        {"Enhanced",
         PlistValue(int64_t{3}),
         {"pt_BR"},
         SearchSensitivity::enhanced,
         AppLanguage::portugueseBrazil},
        {"Enhanced",
         PlistValue(false),
         {"en-US"},
         SearchSensitivity::enhanced,
         AppLanguage::system},
    };
    // Each case overwrites the same keys in the shared defaults, so no case leaks into the next.
    // The language list is removed when a case gives none, so an earlier override cannot linger.
    for (const auto& c : cases) {
        MemoryDefaults& stored = defaults();
        stored.set(settings::searchSensitivity.key, PlistValue(c.sensitivity));
        stored.set(settings::appLanguage.key, c.language);
        if (c.appleLanguages.empty()) {
            stored.remove(AppLanguage::kLanguagesKey);
        } else {
            stored.set(AppLanguage::kLanguagesKey, PlistValue::stringList(c.appleLanguages));
        }
        // Switches stored with another type show their defaults.
        stored.set(settings::soundEffects.key, PlistValue("no"));
        // Writes are counted after the setup, so the check below catches any write made while the
        // view model reads and falls back.
        const size_t writes = stored.writeCount();
        const auto viewModel = make();
        // Streaming c.sensitivity labels a failing case by its stored text.
        EXPECT_EQ(viewModel->presentation().sensitivity, c.shownSensitivity) << c.sensitivity;
        EXPECT_EQ(viewModel->presentation().language, c.shownLanguage) << c.sensitivity;
        EXPECT_TRUE(viewModel->presentation().soundEffects);
        EXPECT_EQ(stored.writeCount(), writes);
    }
}

TEST_F(GeneralSettingsViewModelTest, TheLoginSwitchRevertsWhenTheLoginItemFails) {
    const struct {
        bool stored;
        bool turnedTo;
        const char* failure;
        bool shown;
        const char* logged;
    } cases[] = {
        {false, true, nullptr, true, nullptr},
        {true, false, nullptr, false, nullptr},
        {false, true, "Cannot create folder: /home/ann/.config/autostart: Permission denied", false,
         "Failed to enable launch at login: Cannot create folder: /home/ann/.config/autostart: "
         "Permission denied"},
        {true, false, "Cannot remove: /x: Read-only file system", true,
         "Failed to disable launch at login: Cannot remove: /x: Read-only file system"},
    };
    // The stored value and the login item's failure are set per case, and the log and requests are
    // cleared, so each case sees only its own effects.
    for (const auto& c : cases) {
        defaults().set(settings::launchAtLogin.key, PlistValue(c.stored));
        log().clear();
        loginItem.requests.clear();
        loginItem.failure = c.failure ? std::optional<std::string>(c.failure) : std::nullopt;
        const auto viewModel = make();
        QSignalSpy presented(viewModel.get(), &GeneralSettingsViewModel::presentationChanged);

        // Exactly one request with the new state reaches the login item. On failure, the shown and
        // stored value go back to the stored one: for example, stored false, turned true, failure
        // set, gives shown false.
        viewModel->setLaunchAtLogin(c.turnedTo);
        EXPECT_EQ(loginItem.requests, std::vector<bool>{c.turnedTo});
        EXPECT_EQ(viewModel->presentation().launchAtLogin, c.shown);
        EXPECT_EQ(defaults().boolean(settings::launchAtLogin.key).value, c.shown);
        // The change signal fires in every case, including a revert.
        EXPECT_GT(presented.count(), 0);
        const auto lines = log().lines();
        if (!c.logged) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].message, c.logged);
        EXPECT_EQ(lines[0].level, LogLevel::error);
        // The log source names the toggle handler, with the text checked exactly.
        EXPECT_EQ(lines[0].source, "toggleLaunchAtLogin(_:)");
    }
}

// Uses the real autostart login item over a test system rather than the fake, so the refusal comes
// from the entry writer itself.
TEST(GeneralSettingsAutostartTest, AProgramPathNoAutostartEntryCanStartIsAFailedWrite) {
    test::TestSystem system;
    // env would read "a=b" as a variable, and GLib refuses a program path with "%".
    system.program.executablePath = "/opt/50%=off/sorvane";
    const SystemContext context = system.context();
    AutostartLoginItem loginItem(context);
    test::FakeRelauncher relauncher;
    // Empty hooks, because this test calls none of them.
    GeneralSettingsViewModel viewModel(context, loginItem, relauncher, {});

    // The refused path counts as a failed write: the switch reverts, one error line names the
    // path, and no autostart folder is created under the test root.
    viewModel.setLaunchAtLogin(true);
    EXPECT_FALSE(viewModel.presentation().launchAtLogin);
    EXPECT_EQ(system.defaults.boolean(settings::launchAtLogin.key).value, false);
    const auto lines = system.log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].message,
              "Failed to enable launch at login: The program's path cannot be written in an "
              "autostart entry: /opt/50%=off/sorvane");
    EXPECT_EQ(lines[0].level, LogLevel::error);
    EXPECT_FALSE(test::exists(system.root() + "/autostart"));
}

TEST_F(GeneralSettingsViewModelTest, ALanguageIsStoredForTheNextStartAndAsksForARelaunch) {
    const auto viewModel = make();
    // Selecting a language stores its code and also sets the language list override to just that
    // code.
    viewModel->selectLanguage(AppLanguage::french);
    EXPECT_EQ(defaults().string(settings::appLanguage.key).value, "fr");
    EXPECT_EQ(defaults().stringList(AppLanguage::kLanguagesKey).value,
              std::vector<std::string>{"fr"});
    EXPECT_EQ(viewModel->presentation().language, AppLanguage::french);
    EXPECT_TRUE(viewModel->presentation().languageNeedsRelaunch);

    // System stores "system" and removes the override entirely, yet the relaunch prompt stays
    // because a change is still pending for the next start.
    viewModel->selectLanguage(AppLanguage::system);
    EXPECT_EQ(defaults().string(settings::appLanguage.key).value, "system");
    EXPECT_TRUE(defaults().stringList(AppLanguage::kLanguagesKey).absent());
    EXPECT_TRUE(viewModel->presentation().languageNeedsRelaunch);

    // The prompt belongs to the tab: a new one starts without it, whatever is pending.
    EXPECT_FALSE(make()->presentation().languageNeedsRelaunch);
}

TEST_F(GeneralSettingsViewModelTest, RelaunchQuitsOnlyOnceTheNewInstanceRuns) {
    const auto viewModel = make();
    viewModel->selectLanguage(AppLanguage::japanese);

    // With the relauncher failing, the instance is released and then reclaimed instead of
    // quitting. The error is logged once, and the prompt stays so the relaunch can be tried again.
    relauncher.failure = "Cannot start /opt/sorvane/bin/sorvane";
    viewModel->relaunchApp();
    EXPECT_EQ(events, (std::vector<std::string>{"release", "reclaim"}));
    ASSERT_EQ(log().lines().size(), 1u);
    EXPECT_EQ(log().lines()[0].message,
              "Failed to relaunch Velvoro: Cannot start /opt/sorvane/bin/sorvane");
    EXPECT_EQ(log().lines()[0].level, LogLevel::error);
    EXPECT_EQ(log().lines()[0].source, "relaunchApp()");
    EXPECT_TRUE(viewModel->presentation().languageNeedsRelaunch);

    // The second try succeeds: release then quit, with no reclaim and no new log line, while
    // starts counts both attempts.
    events.clear();
    relauncher.failure.reset();
    viewModel->relaunchApp();
    EXPECT_EQ(events, (std::vector<std::string>{"release", "quit"}));
    EXPECT_EQ(relauncher.starts, 2);
    EXPECT_EQ(log().lines().size(), 1u);
}

TEST_F(GeneralSettingsViewModelTest, EachSwitchWritesItsOwnKeyAndTheMonitorIsAnnouncedOnceAfter) {
    const auto viewModel = make();
    // Each entry is read inside the hook, so true here shows the switch was written before it was
    // announced.
    viewModel->setMenuBarMonitor(true);
    EXPECT_EQ(monitorAnnouncements, std::vector<bool>{true});
    viewModel->setMenuBarMonitor(false);
    EXPECT_EQ(monitorAnnouncements, (std::vector<bool>{true, false}));

    viewModel->setSoundEffects(false);
    viewModel->setConfirmBeforeDelete(false);
    // Sensitivity is stored by its raw text, "Deep".
    viewModel->setSensitivity(SearchSensitivity::deep);
    EXPECT_EQ(defaults().boolean(settings::soundEffects.key).value, false);
    EXPECT_EQ(defaults().boolean(settings::confirmBeforeDelete.key).value, false);
    EXPECT_EQ(defaults().string(settings::searchSensitivity.key).value, "Deep");
    // The completion sound reads the same key.
    test::RecordingFeedback feedback;
    // With sound effects off, completion feedback plays only the haptic.
    playCompletionFeedback(feedback, defaults());
    EXPECT_EQ(feedback.events, std::vector<std::string>{"haptic"});
    const GeneralSettingsPresentation& shown = viewModel->presentation();
    EXPECT_FALSE(shown.soundEffects);
    EXPECT_FALSE(shown.confirmBeforeDelete);
    EXPECT_EQ(shown.sensitivity, SearchSensitivity::deep);
    // None of these switches touches the login item or the single-instance hooks.
    EXPECT_TRUE(loginItem.requests.empty());
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace sorvane
