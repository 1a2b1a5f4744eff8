#include "core/AppInfoFetcher.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unistd.h>

#include "support/FixtureBundle.h"
#include "support/TestSystem.h"

namespace sorvane {
namespace {

using test::TempDir;
using test::writeAppBundle;

class AppInfoFetcherTest : public ::testing::Test {
protected:
    AppInfoFetcherTest() {
        ApplicationRoots& roots = system.paths.applicationRoots;
        roots.applications = dir / "Applications";
        roots.systemApplications = dir / "System/Applications";
        roots.usersShared = dir / "Users/Shared";
        roots.system = dir / "System";
    }
    SystemContext options() { return system.context(); }

    std::vector<std::string> listedPaths() {
        std::vector<std::string> paths;
        for (const InstalledApp& app : AppInfoFetcher(options()).fetchInstalledApps()) {
            paths.push_back(app.path);
        }
        return paths;
    }

    // A folder path with `level - 1` folders below `root`, so its bundle sits at `level`.
    static std::string atLevel(const std::string& root, int level, const std::string& name) {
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
    ASSERT_EQ(apps.size(), 4u);
    EXPECT_EQ(apps[0].appName, "Bare");
    EXPECT_EQ(apps[0].bundleIdentifier, "Bare");
    EXPECT_EQ(apps[0].path, dir / "Applications/Bare.app");
    EXPECT_EQ(apps[1].path, dir / "Applications/Editor.app");
    EXPECT_EQ(apps[2].bundleIdentifier, "com.example.tool");
    EXPECT_EQ(apps[3].bundleIdentifier, "com.example.TOOL");

    AppInfoFetcher fetcher(options());
    EXPECT_FALSE(fetcher.installedApp(dir / "home/Applications/Safari.app"));
    EXPECT_EQ(protectedBundleIDs().size(), 28u);
}

TEST_F(AppInfoFetcherTest, DisplayNameFallsBackFromDisplayNameToNameToFileName) {
    PlistValue info{PlistDict{}};
    info.set("CFBundleIdentifier", "a");
    info.set("CFBundleDisplayName", "Shown");
    info.set("CFBundleName", "Named");
    test::writeInfoPlist(dir / "Applications/A.app", info, true);
    info.set("CFBundleIdentifier", "b");
    info.set("CFBundleDisplayName", PlistValue::stringList({"x"}));
    test::writeInfoPlist(dir / "Applications/B.app", info);
    info.set("CFBundleIdentifier", "c");
    info.erase("CFBundleName");
    test::writeInfoPlist(dir / "Applications/File Name.app", info);

    std::vector<std::string> names;
    for (const auto& app : AppInfoFetcher(options()).fetchInstalledApps()) {
        names.push_back(app.appName);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"File Name", "Named", "Shown"}));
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
    EXPECT_EQ(ids, (std::vector<std::string>{"deep8", "outer", "shared6"}));
}

TEST_F(AppInfoFetcherTest, SystemVolumeBundlesAreRefusedAlsoThroughLinksAndDotDot) {
    writeAppBundle(dir / "System/Applications/Chess.app", "com.example.chess");
    writeAppBundle(dir / "System/Library/Tool.app", "com.example.systool");
    test::makeDirs(dir / "Applications");
    test::makeSymlink(dir / "System/Library/Tool.app", dir / "Applications/Tool.app");
    writeAppBundle(dir / "Applications/Real.app", "com.example.real");
    // A link elsewhere is listed under the path where it was found.
    writeAppBundle(dir / "Elsewhere/Target.app", "com.example.target");
    test::makeDirs(dir / "home/Applications");
    test::makeSymlink(dir / "Elsewhere/Target.app", dir / "home/Applications/Alias.app");

    EXPECT_EQ(listedPaths(), (std::vector<std::string>{dir / "home/Applications/Alias.app",
                                                       dir / "Applications/Real.app"}));

    AppInfoFetcher fetcher(options());
    EXPECT_FALSE(fetcher.installedApp(dir / "Applications/Tool.app"));
    EXPECT_FALSE(fetcher.installedApp(dir / "Applications/../System/Applications/Chess.app"));
    EXPECT_FALSE(fetcher.installedApp(dir / "System/Applications/Chess.app"));
    EXPECT_FALSE(AppInfoFetcher(system.context().withPaths(SystemPaths{}))
                     .installedApp("/System/Applications/Chess.app"));
}

TEST_F(AppInfoFetcherTest, EmptyMacYieldsAnEmptyList) {
    EXPECT_TRUE(AppInfoFetcher(options()).fetchInstalledApps().empty());
}

TEST_F(AppInfoFetcherTest, HandedOverBundleIsAcceptedAnywhereWithItsPathAsGiven) {
    writeAppBundle(dir / "Downloads/.stash/Thing.app", "com.example.thing", "Thing");
    test::writeFile(dir / "Downloads/.stash/Thing.app/Contents/Resources/AppIcon.icns", "icns");
    PlistValue info{PlistDict{}};
    info.set("CFBundleIconFile", "AppIcon");
    info.set("CFBundleIdentifier", "com.example.thing");
    test::writeInfoPlist(dir / "Downloads/.stash/Thing.app", info);
    test::makeDirs(dir / "Downloads/Folder.bundle");
    writeAppBundle(dir / "Downloads/NoIcon.app", "com.example.noicon");

    AppInfoFetcher fetcher(options());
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

    EXPECT_EQ(fetcher.installedApp(dir / "Downloads/NoIcon.app")->icon, "");
    EXPECT_FALSE(fetcher.installedApp(dir / "Downloads/Folder.bundle"));
    EXPECT_FALSE(fetcher.installedApp(dir / "Downloads/Missing.app"));
}

TEST(InstalledAppSortTest, CaseInsensitiveStableAndLocaleAware) {
    auto make = [](std::string name, std::string path) {
        InstalledApp app;
        app.appName = std::move(name);
        app.path = std::move(path);
        return app;
    };
    std::vector<InstalledApp> apps = {make("zeta", "1"), make("Äpple", "2"), make("alpha", "3"),
                                      make("Alpha", "4"), make("beta", "5")};
    icu::Locale saved = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;

    icu::Locale::setDefault(icu::Locale("en_US"), status);
    auto english = apps;
    AppInfoFetcher::sortInstalledAppsByName(english);
    std::vector<std::string> order;
    for (const auto& app : english) order.push_back(app.path);
    EXPECT_EQ(order, (std::vector<std::string>{"3", "4", "2", "5", "1"}));

    // Swedish sorts Ä after Z.
    icu::Locale::setDefault(icu::Locale("sv_SE"), status);
    auto swedish = apps;
    AppInfoFetcher::sortInstalledAppsByName(swedish);
    order.clear();
    for (const auto& app : swedish) order.push_back(app.path);
    EXPECT_EQ(order, (std::vector<std::string>{"3", "4", "5", "1", "2"}));
    icu::Locale::setDefault(saved, status);
}

}  // namespace
}  // namespace sorvane
