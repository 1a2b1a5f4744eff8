/*
 * Checks language choice, the theme manager and relaunch. AppLanguage has twelve cases whose raw
 * values must match exactly. current() resolves a known stored choice before the language override
 * list, and apply writes or removes that list. ThemeManager applies the stored mode at creation
 * and on each choice, and reads any unknown value as system without rewriting it.
 * relaunchApplication starts a detached instance and calls quit only when the launch succeeds.
 */
#include <gtest/gtest.h>

#include "state/AppLanguage.h"
#include "state/ApplicationRelaunch.h"
#include "state/ThemeManager.h"
#include "support/TestSystem.h"

namespace sorvane {
namespace {

// allCases follows the table's order, and fromRawValue round-trips each raw value.
TEST(AppLanguageTest, TheTwelveCasesHaveTheirRawValuesAndNames) {
    const std::vector<std::pair<std::string, std::string>> table = {
        {"system", "System Default"},
        {"en", "English"},
        {"fr", "French"},
        {"es", "Spanish"},
        {"ja", "Japanese"},
        {"ar", "Arabic"},
        {"pt-BR", "Portuguese (Brazil)"},
        {"pl", "Polish"},
        {"ru", "Russian"},
        {"uk", "Ukrainian"},
        {"zh-Hans", "Chinese (Simplified)"},
        {"zh-Hant", "Chinese (Traditional)"},
    };
    const auto& cases = AppLanguage::allCases();
    ASSERT_EQ(cases.size(), table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(cases[i].rawValue(), table[i].first);
        EXPECT_EQ(cases[i].displayName(), table[i].second);
        EXPECT_EQ(AppLanguage::fromRawValue(table[i].first), cases[i]);
    }
    // Parsing is exact: a different case, an underscore, a missing region, an unlisted code and an
    // empty string all fail.
    for (const char* text : {"EN", "pt_BR", "pt-br", "zh", "de", ""}) {
        EXPECT_FALSE(AppLanguage::fromRawValue(text).has_value()) << text;
    }
}

// A known stored choice wins. Otherwise the override list decides, where an underscore form such
// as pt_BR matches but a region-qualified en-US matches no case. An empty list or a value that is
// not a list gives system.
TEST(AppLanguageTest, TheCurrentLanguageComesFromTheChoiceThenTheOverride) {
    struct Case {
        const char* name;
        std::optional<PlistValue> choice;
        std::optional<PlistValue> languages;
        AppLanguage expected;
    };
    const std::vector<Case> cases = {
        {"nothing stored", std::nullopt, std::nullopt, AppLanguage::system},
        {"a choice", PlistValue("ja"), PlistValue::stringList({"fr"}), AppLanguage::japanese},
        {"an override with an underscore", std::nullopt, PlistValue::stringList({"pt_BR", "en"}),
         AppLanguage::portugueseBrazil},
        {"an override with a region", std::nullopt, PlistValue::stringList({"en-US"}),
         AppLanguage::system},
        {"an unknown choice falls back to the override", PlistValue("de"),
         PlistValue::stringList({"uk"}), AppLanguage::ukrainian},
        {"an unknown choice and no override", PlistValue("de"), std::nullopt, AppLanguage::system},
        {"an empty override", std::nullopt, PlistValue::stringList({}), AppLanguage::system},
        {"an override of another type", std::nullopt, PlistValue("fr"), AppLanguage::system},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets fresh defaults, so earlier cases leave nothing behind.
        MemoryDefaults defaults;
        if (c.choice) defaults.set(settings::appLanguage.key, *c.choice);
        if (c.languages) defaults.set(AppLanguage::kLanguagesKey, *c.languages);
        EXPECT_EQ(AppLanguage::current(defaults), c.expected);
    }
}

TEST(AppLanguageTest, ApplyingWritesOrRemovesTheLanguageList) {
    MemoryDefaults defaults;
    // A concrete language writes a one-entry list, and system removes the key.
    AppLanguage(AppLanguage::japanese).apply(defaults);
    EXPECT_EQ(defaults.stringList(AppLanguage::kLanguagesKey).value,
              std::vector<std::string>{"ja"});
    AppLanguage(AppLanguage::system).apply(defaults);
    EXPECT_TRUE(defaults.stringList(AppLanguage::kLanguagesKey).absent());
}

TEST(ThemeManagerTest, AppliesTheStoredModeAtCreationAndEveryChoice) {
    MemoryDefaults defaults;
    std::vector<AppearanceMode> applied;
    auto record = [&applied](AppearanceMode mode) { applied.push_back(mode); };
    {
        // Construction applies the stored mode at once, which is system when nothing is stored.
        ThemeManager manager(defaults, record);
        EXPECT_EQ(manager.mode(), AppearanceMode::system);
        int announced = 0;
        // modeChanged fires once, after mode() already reports the new value.
        QObject::connect(&manager, &ThemeManager::modeChanged, [&] {
            ++announced;
            EXPECT_EQ(manager.mode(), AppearanceMode::dark);
        });
        manager.choose(AppearanceMode::dark);
        EXPECT_EQ(announced, 1);
        EXPECT_EQ(defaults.string(settings::appearance.key).value, "dark");
    }
    // The callback saw the start mode, then the chosen one.
    EXPECT_EQ(applied, (std::vector<AppearanceMode>{AppearanceMode::system, AppearanceMode::dark}));

    // Only the exact raw values name a mode; anything else follows the desktop and stays stored
    // as it is.
    const struct {
        PlistValue stored;
        AppearanceMode mode;
    } cases[] = {
        {PlistValue("light"), AppearanceMode::light},  {PlistValue("dark"), AppearanceMode::dark},
        {PlistValue("Dark"), AppearanceMode::system},  {PlistValue(""), AppearanceMode::system},
        {PlistValue("sepia"), AppearanceMode::system}, {PlistValue(true), AppearanceMode::system}};
    for (const auto& c : cases) {
        defaults.set(settings::appearance.key, c.stored);
        applied.clear();
        const ThemeManager manager(defaults, record);
        EXPECT_EQ(manager.mode(), c.mode);
        EXPECT_EQ(applied, std::vector<AppearanceMode>{c.mode});
        // An unrecognised stored value is left exactly as it was.
        EXPECT_EQ(defaults.object(settings::appearance.key), c.stored);
    }
}

// Relaunch fails, without quitting, when there is no executable path or the path cannot be
// launched. On success it quits once and starts the executable with no arguments and with the
// program's environment passed explicitly.
TEST(ApplicationRelaunchTest, QuitsOnlyOnceTheNewInstanceHasStarted) {
    int quits = 0;
    const auto quit = [&quits] { ++quits; };
    test::TestSystem system;
    // A default test system has no executable path.
    EXPECT_FALSE(relaunchApplication(system.context(), quit));
    EXPECT_TRUE(system.processes.detachedLaunches().empty());  // no executable: nothing started
    // The path is set but not marked launchable, so the launch still fails.
    system.program.executablePath = "/nonexistent/sorvane";
    EXPECT_FALSE(relaunchApplication(system.context(), quit));
    EXPECT_EQ(quits, 0);

    system.program.executablePath = "/opt/sorvane/bin/sorvane";
    system.program.environment = {{"LANG", "fr_FR.UTF-8"}, {"HOME", "/home/ann"}};
    system.processes.launchable("/opt/sorvane/bin/sorvane");
    EXPECT_TRUE(relaunchApplication(system.context(), quit));
    EXPECT_EQ(quits, 1);
    const DetachedLaunch launch = system.processes.detachedLaunches().back();
    EXPECT_EQ(launch.executable, "/opt/sorvane/bin/sorvane");
    EXPECT_TRUE(launch.arguments.empty());
    EXPECT_EQ(launch.environment, system.program.environment);
    // The new process gets only the given environment rather than inheriting one.
    EXPECT_FALSE(launch.inheritEnvironment);
}

}  // namespace
}  // namespace sorvane
