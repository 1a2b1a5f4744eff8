/*
 * Tests AppInfoFetcher, which lists application bundles found under the configured application
 * roots and the home, and which judges a single bundle path handed to it. The fixture points every
 * root into a temporary tree. Each test writes bundles there and calls fetchInstalledApps or
 * installedApp on a fetcher built from the current SystemContext. The cases cover duplicate and
 * protected identifiers, name fallbacks and localization, the limits of the walk, refusal of
 * system-volume and nested bundles, and language-aware sorting with sortInstalledAppsByName.
 */
#include "core/AppInfoFetcher.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/Locale.h"
#include "support/FixtureBundle.h"
#include "support/ProcessLocale.h"
#include "support/TestSystem.h"

namespace sorvane {
namespace {

using test::TempDir;
using test::writeAppBundle;

// Every application root lies inside the TestSystem's temporary folder, so nothing outside it is
// read.
class AppInfoFetcherTest : public ::testing::Test {
protected:
    AppInfoFetcherTest() {
        ApplicationRoots& roots = system.paths.applicationRoots;
        roots.applications = dir / "Applications";
        roots.systemApplications = dir / "System/Applications";
        roots.usersShared = dir / "Users/Shared";
        roots.system = dir / "System";
    }
    // A fresh context is built for each fetcher, so settings changed on `system` between calls,
    // such as languages, are picked up.
    SystemContext options() { return system.context(); }

    // Returns the paths of the listed apps in the order fetchInstalledApps returns them.
    std::vector<std::string> listedPaths() {
        std::vector<std::string> paths;
        for (const InstalledApp& app : AppInfoFetcher(options()).fetchInstalledApps()) {
            paths.push_back(app.path);
        }
        return paths;
    }

    // A folder path with `level - 1` folders below `root`, so its bundle sits at `level`.
    static std::string atLevel(const std::string& root, int level, const std::string& name) {
        // Example: atLevel(root, 3, "X.app") gives root/d1/d2/X.app.
        std::string path = root;
        for (int i = 1; i < level; ++i) path += "/d" + std::to_string(i);
        return path + "/" + name;
    }

    test::TestSystem system;  // its home is dir / "home"
    const TempDir& dir = system.dir;
};

TEST_F(AppInfoFetcherTest, FirstBundleOfAnIdentifierWinsAndProtectedOnesAreNeverListed) {
    writeAppBundle(dir / "Applications/Editor.app", "com.example.editor", "Editor");
    writeAppBundle(dir / "home/Applications/Editor.app", "com.example.editor", "Editor");
    writeAppBundle(dir / "home/Applications/Safari.app", "com.apple.Safari", "Safari");
    writeAppBundle(dir / "Applications/Tools/Browser.app", "com.apple.Safari", "Safari");
    writeAppBundle(dir / "Users/Shared/Tool.app", "com.example.tool", "Tool", true);
    // Identifiers differing in case are different identifiers.
    writeAppBundle(dir / "Users/Shared/Tool2.app", "com.example.TOOL", "Tool 2");
    // Without an identifier the file name stands in, also for the duplicate test.
    writeAppBundle(dir / "Applications/Bare.app", "");
    writeAppBundle(dir / "Users/Shared/Bare.app", "");

    auto apps = AppInfoFetcher(options()).fetchInstalledApps();
    // Four apps remain, in name order. Bare from Applications wins over the Users/Shared copy, and
    // Editor from Applications wins over the home copy. Both bundles with the protected identifier
    // are dropped, while the two Tool identifiers, which differ only in case, are both kept.
    ASSERT_EQ(apps.size(), 4u);
    EXPECT_EQ(apps[0].appName, "Bare");
    EXPECT_EQ(apps[0].bundleIdentifier, "Bare");
    EXPECT_EQ(apps[0].path, dir / "Applications/Bare.app");
    EXPECT_EQ(apps[1].path, dir / "Applications/Editor.app");
    EXPECT_EQ(apps[2].bundleIdentifier, "com.example.tool");
    EXPECT_EQ(apps[3].bundleIdentifier, "com.example.TOOL");

    AppInfoFetcher fetcher(options());
    // A protected identifier is refused even when its path is handed over directly.
    EXPECT_FALSE(fetcher.installedApp(dir / "home/Applications/Safari.app"));
    // The exact count pins the length of the protected identifier list.
    EXPECT_EQ(protectedBundleIDs().size(), 28u);
}

TEST_F(AppInfoFetcherTest, DisplayNameFallsBackFromDisplayNameToNameToFileName) {
    PlistValue info{PlistDict{}};
    info.set("CFBundleIdentifier", "a");
    info.set("CFBundleDisplayName", "Shown");
    info.set("CFBundleName", "Named");
    test::writeInfoPlist(dir / "Applications/A.app", info, true);
    info.set("CFBundleIdentifier", "b");
    // A display name stored as a list rather than a string is ignored, so B falls back to
    // CFBundleName.
    info.set("CFBundleDisplayName", PlistValue::stringList({"x"}));
    test::writeInfoPlist(dir / "Applications/B.app", info);
    info.set("CFBundleIdentifier", "c");
    // With CFBundleName gone and the display name still a list, C falls back to its file name
    // without the .app suffix.
    info.erase("CFBundleName");
    test::writeInfoPlist(dir / "Applications/File Name.app", info);

    std::vector<std::string> names;
    for (const auto& app : AppInfoFetcher(options()).fetchInstalledApps()) {
        names.push_back(app.appName);
    }
    // The names come back in alphabetical order.
    EXPECT_EQ(names, (std::vector<std::string>{"File Name", "Named", "Shown"}));
}

TEST_F(AppInfoFetcherTest, LocalizedNamesFollowThePreferredLanguages) {
    PlistValue info{PlistDict{}};
    info.set("CFBundleIdentifier", "com.example.loc");
    info.set("CFBundleName", "LocPlain");
    test::writeInfoPlist(dir / "Applications/Loc.app", info);
    const std::string resources = dir / "Applications/Loc.app/Contents/Resources";
    // A localized CFBundleName comes only from InfoPlist.strings in a .lproj folder that matches a
    // preferred language.
    test::writeFile(resources + "/en.lproj/InfoPlist.strings",
                    "\"CFBundleName\" = \"LocLocalized\";");
    // The German file starts with a byte-order mark, which has to be skipped for its key to match.
    test::writeFile(resources + "/de.lproj/InfoPlist.strings",
                    "\xEF\xBB\xBF\"CFBundleName\" = \"LocDeutsch\";");
    // de-AT matches the de folder through its language part. fr has no folder, so the plain
    // CFBundleName is kept.
    struct Case {
        std::vector<std::string> languages;
        std::string name;
    } cases[] = {{{"en"}, "LocLocalized"}, {{"de-AT", "en"}, "LocDeutsch"}, {{"fr"}, "LocPlain"}};
    for (const Case& c : cases) {
        system.languages = c.languages;
        auto apps = AppInfoFetcher(options()).fetchInstalledApps();
        ASSERT_EQ(apps.size(), 1u);
        EXPECT_EQ(apps[0].appName, c.name) << c.languages.front();
        // installedApp has to localize the name the same way the full listing does.
        EXPECT_EQ(AppInfoFetcher(options()).installedApp(dir / "Applications/Loc.app")->appName,
                  c.name);
    }
}

TEST_F(AppInfoFetcherTest, PackagesHiddenEntriesCapitalExtensionsAndDepthLimitsBoundTheWalk) {
    writeAppBundle(dir / "Applications/Outer.app", "outer");
    writeAppBundle(dir / "Applications/Outer.app/Contents/Helpers/Inner.app", "inner");
    writeAppBundle(dir / "Applications/Kit.framework/Nested.app", "nested");
    writeAppBundle(dir / "Applications/.cache/Hidden.app", "hidden-folder");
    writeAppBundle(dir / "Applications/.Hidden.app", "hidden-bundle");
    writeAppBundle(dir / "Applications/LOUD.APP", "loud");
    writeAppBundle(dir / "Applications/Mixed.App", "mixed");
    writeAppBundle(atLevel(dir / "Applications", 8, "Deep8.app"), "deep8");
    writeAppBundle(atLevel(dir / "Applications", 9, "Deep9.app"), "deep9");
    writeAppBundle(atLevel(dir / "Users/Shared", 6, "Shared6.app"), "shared6");
    writeAppBundle(atLevel(dir / "Users/Shared", 7, "Shared7.app"), "shared7");
    test::writeFile(dir / "Applications/NotAFolder.app", "plain file");

    std::vector<std::string> ids;
    for (const auto& app : AppInfoFetcher(options()).fetchInstalledApps()) {
        ids.push_back(app.bundleIdentifier);
    }
    std::sort(ids.begin(), ids.end());
    // Only three bundles remain. Inner.app lies inside a bundle and Nested.app inside a
    // .framework, so the walk does not enter them. Hidden folders and hidden bundles are skipped,
    // and .APP and .App extensions do not count. Applications is walked down to level 8 but not 9,
    // and Users/Shared down to 6 but not 7. A plain file named .app is not a bundle.
    EXPECT_EQ(ids, (std::vector<std::string>{"deep8", "outer", "shared6"}));
}

TEST_F(AppInfoFetcherTest, SystemVolumeBundlesAreRefusedAlsoThroughLinksAndDotDot) {
    writeAppBundle(dir / "System/Applications/Chess.app", "com.example.chess");
    writeAppBundle(dir / "System/Library/Tool.app", "com.example.systool");
    test::makeDirs(dir / "Applications");
    // Tool.app in Applications is a link into System/Library, so it is refused because of where it
    // resolves to.
    test::makeSymlink(dir / "System/Library/Tool.app", dir / "Applications/Tool.app");
    writeAppBundle(dir / "Applications/Real.app", "com.example.real");
    // A link elsewhere is listed under the path where it was found.
    writeAppBundle(dir / "Elsewhere/Target.app", "com.example.target");
    test::makeDirs(dir / "home/Applications");
    test::makeSymlink(dir / "Elsewhere/Target.app", dir / "home/Applications/Alias.app");

    // Chess and the linked Tool stay out of the list. Alias is listed under its link path rather
    // than its target.
    EXPECT_EQ(listedPaths(), (std::vector<std::string>{dir / "home/Applications/Alias.app",
                                                       dir / "Applications/Real.app"}));

    AppInfoFetcher fetcher(options());
    EXPECT_FALSE(fetcher.installedApp(dir / "Applications/Tool.app"));
    // The .. is resolved before the check, so this path lands inside the System root and is
    // refused.
    EXPECT_FALSE(fetcher.installedApp(dir / "Applications/../System/Applications/Chess.app"));
    EXPECT_FALSE(fetcher.installedApp(dir / "System/Applications/Chess.app"));
    // With default SystemPaths a path under the real /System is still refused, so the refusal does
    // not depend on the fixture's roots.
    EXPECT_FALSE(AppInfoFetcher(system.context().withPaths(SystemPaths{}))
                     .installedApp("/System/Applications/Chess.app"));
}

TEST_F(AppInfoFetcherTest, AHandedOverBundleInsideAnotherBundleOrPackageIsRefused) {
    writeAppBundle(dir / "Applications/Outer.app", "com.example.outer");
    writeAppBundle(dir / "Applications/Outer.app/Contents/Helpers/Inner.app", "com.example.inner");
    writeAppBundle(dir / "Downloads/Kit.framework/Versions/A/Nested.app", "com.example.nested");
    writeAppBundle(dir / "Downloads/Loose.app", "com.example.loose");
    // Downloads/Helpers links into Outer.app's contents, so Inner.app reached through it still
    // lies inside a bundle.
    test::makeSymlink(dir / "Applications/Outer.app/Contents/Helpers", dir / "Downloads/Helpers");

    AppInfoFetcher fetcher(options());
    // A trailing slash, a .framework package on the way and a link into a bundle all count as
    // nesting.
    for (const std::string& nested : {dir / "Applications/Outer.app/Contents/Helpers/Inner.app",
                                      dir / "Applications/Outer.app/Contents/Helpers/Inner.app/",
                                      dir / "Downloads/Kit.framework/Versions/A/Nested.app",
                                      dir / "Downloads/Helpers/Inner.app"}) {
        EXPECT_FALSE(fetcher.installedApp(nested)) << nested;
    }
    EXPECT_TRUE(fetcher.installedApp(dir / "Applications/Outer.app"));
    // Only folders the path really passes through count.
    EXPECT_TRUE(fetcher.installedApp(dir / "Applications/Outer.app/../../Downloads/Loose.app"));
}

TEST_F(AppInfoFetcherTest, EmptyMacYieldsAnEmptyList) {
    // With no bundles in any root the list is simply empty.
    EXPECT_TRUE(AppInfoFetcher(options()).fetchInstalledApps().empty());
}

TEST_F(AppInfoFetcherTest, HandedOverBundleIsAcceptedAnywhereWithItsPathAsGiven) {
    writeAppBundle(dir / "Downloads/.stash/Thing.app", "com.example.thing", "Thing");
    // CFBundleIconFile names the icon without an extension, and it is found as
    // Contents/Resources/AppIcon.icns.
    test::writeFile(dir / "Downloads/.stash/Thing.app/Contents/Resources/AppIcon.icns", "icns");
    PlistValue info{PlistDict{}};
    info.set("CFBundleIconFile", "AppIcon");
    info.set("CFBundleIdentifier", "com.example.thing");
    // The rewritten Info.plist has no name keys, so the name "Thing" comes from the file name.
    test::writeInfoPlist(dir / "Downloads/.stash/Thing.app", info);
    test::makeDirs(dir / "Downloads/Folder.bundle");
    writeAppBundle(dir / "Downloads/NoIcon.app", "com.example.noicon");

    AppInfoFetcher fetcher(options());
    // A hidden .stash folder outside every root would keep this bundle out of a listing, but a
    // path handed over directly is accepted.
    auto app = fetcher.installedApp(dir / "Downloads/.stash/Thing.app");
    ASSERT_TRUE(app);
    EXPECT_EQ(app->path, dir / "Downloads/.stash/Thing.app");
    EXPECT_EQ(app->appName, "Thing");
    EXPECT_EQ(app->icon, dir / "Downloads/.stash/Thing.app/Contents/Resources/AppIcon.icns");
    EXPECT_FALSE(app->id.isNull());
    EXPECT_GT(app->size, 0);  // the bundle's files are measured
    auto again = fetcher.installedApp(dir / "Downloads/.stash/Thing.app");
    ASSERT_TRUE(again);
    EXPECT_NE(*app, *again);  // every record is a new identity

    // A bundle without an icon key gets an empty icon path.
    EXPECT_EQ(fetcher.installedApp(dir / "Downloads/NoIcon.app")->icon, "");
    // Neither a bare .bundle folder nor a missing path yields an app.
    EXPECT_FALSE(fetcher.installedApp(dir / "Downloads/Folder.bundle"));
    EXPECT_FALSE(fetcher.installedApp(dir / "Downloads/Missing.app"));
}

TEST(InstalledAppSortTest, CaseInsensitiveStableAndInThePreferredLanguage) {
    auto make = [](std::string name, std::string path) {
        InstalledApp app;
        app.appName = std::move(name);
        app.path = std::move(path);
        return app;
    };
    // alpha and Alpha compare equal when case is ignored, so the stable sort keeps them in input
    // order, 3 before 4.
    const std::vector<InstalledApp> apps = {make("zeta", "1"), make("Äpple", "2"),
                                            make("alpha", "3"), make("Alpha", "4"),
                                            make("beta", "5")};
    // An empty language list sorts like English, which places Äpple between the alphas and beta.
    struct Case {
        std::vector<std::string> languages;
        std::vector<std::string> order;
    } cases[] = {
        {{"en"}, {"3", "4", "2", "5", "1"}},
        {{}, {"3", "4", "2", "5", "1"}},
        {{"sv-SE", "en"}, {"3", "4", "5", "1", "2"}},  // Swedish sorts Ä after Z
    };
    for (const Case& c : cases) {
        std::vector<InstalledApp> sorted = apps;
        // sortInstalledAppsByName is static and sorts the vector in place.
        AppInfoFetcher::sortInstalledAppsByName(sorted, c.languages);
        std::vector<std::string> order;
        for (const auto& app : sorted) order.push_back(app.path);
        EXPECT_EQ(order, c.order) << (c.languages.empty() ? "" : c.languages.front());
    }
}

// With the preferred languages read from the process's own environment, as the real program
// reads them (also under LANG=C.UTF-8, en_US.UTF-8 and sv_SE.UTF-8, see
// tests/core/CMakeLists.txt): the list ignores letter case in every locale.
TEST(ProcessLocaleOrder, InstalledAppsIgnoreLetterCaseInEveryLocale) {
    SKIP_UNLESS_PROCESS_LOCALE_IS_KNOWN();
    // LANGUAGE overrides the preferred languages, so the expected orders below would not apply.
    if (const char* language = std::getenv("LANGUAGE"); language && *language)
        GTEST_SKIP() << "LANGUAGE chooses the preferred languages: " << language;
    test::TestSystem system;
    // preferredLanguages reads the variables through the lookup it is given; passing std::getenv
    // makes it read the real environment.
    system.languages = preferredLanguages([](const char* name) { return std::getenv(name); });
    system.paths.applicationRoots.applications = system.dir / "Applications";
    const char* names[] = {"zed",   "apple",        "Banana",     "\xe6\x97\xa5\xe6\x9c\xac",
                           "mixed", "\xc3\x84pple", "SafariLower"};
    // The bundle files are named by index, so only the display names decide the order.
    for (size_t i = 0; i < std::size(names); ++i) {
        writeAppBundle(system.dir / ("Applications/" + std::to_string(i) + ".app"),
                       "id" + std::to_string(i), names[i]);
    }
    std::vector<std::string> listed;
    for (const InstalledApp& app : AppInfoFetcher(system.context()).fetchInstalledApps())
        listed.push_back(app.appName);
    // Swedish ordering puts Äpple after zed, and other orderings keep it next to apple. The
    // non-Latin name comes last either way.
    const std::vector<std::string> expected =
        test::processLetterOrder() == test::LetterOrder::swedish
            ? std::vector<std::string>{"apple",
                                       "Banana",
                                       "mixed",
                                       "SafariLower",
                                       "zed",
                                       "\xc3\x84pple",
                                       "\xe6\x97\xa5\xe6\x9c\xac"}
            : std::vector<std::string>{"apple",
                                       "\xc3\x84pple",
                                       "Banana",
                                       "mixed",
                                       "SafariLower",
                                       "zed",
                                       "\xe6\x97\xa5\xe6\x9c\xac"};
    // LANG is printed so that a failure shows which locale ran.
    EXPECT_EQ(listed, expected) << "LANG=" << (std::getenv("LANG") ? std::getenv("LANG") : "");
}

}  // namespace
}  // namespace sorvane
