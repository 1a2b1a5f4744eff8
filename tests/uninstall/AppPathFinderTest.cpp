/*
 * Checks AppPathFinder against temporary directory trees built by RelatedFileSearchFixture. The
 * tests cover the keys derived from an application's name, identifier, entitlements and team, and
 * matchesApp at each sensitivity. They also cover per-application rules, the folder walk and its
 * depth limits, container discovery through metadata plists, consolidation of found paths, and
 * reading the sensitivity from user defaults. Each test builds a finder from an AppInfo, a search
 * list and a sensitivity, then compares the whole Paths result of a search, or single keys, with
 * fixed expectations.
 */
#include "uninstall/AppPathFinder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/PropertyList.h"
#include "platform/UserDefaults.h"
#include "support/RelatedFileSearchFixture.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

using Sensitivity = AppPathFinder::Sensitivity;
using Paths = AppPathFinder::Paths;

struct Fixture : test::RelatedFileSearchFixture {
    // Reference to the fixture's temporary root; folders outside the Library roots are made below
    // it.
    const std::string& root = system.root();

    // AppInfo fields in order: display name, bundle identifier, bundle path, entitlements and team
    // identifier. The name mixes letters, digits, spaces and a trailing version, so every derived
    // key differs from the others.
    AppPathFinder::AppInfo editor() const {
        return {"Editor3D Pro 2", "com.vendorco.editor3d", applications + "/Editor3D Pro 2.app",
                std::nullopt, std::string("TEAMID1234")};
    }
};

// Forwards to the fixture's static search, which runs the finder and returns its collected paths.
Paths search(std::shared_ptr<AppPathFinder> finder) {
    return test::RelatedFileSearchFixture::search(std::move(finder));
}

// Writes the binary plist a container keeps its owner in, under MCMMetadataIdentifier. The
// identifier is a PlistValue so a test can also store a non-string.
void writeContainerMetadata(const std::string& container, const PlistValue& identifier) {
    PlistValue metadata{PlistDict{}};
    metadata.set("MCMMetadataIdentifier", identifier);
    test::writeFile(container + "/.com.apple.containermanagerd.metadata.plist",
                    serializePropertyListBinary(metadata).value());
}

// Worked keys for "Editor3D Pro 2" and "com.vendorco.editor3d". Lowercasing and dropping
// non-alphanumerics gives "editor3dpro2", and letters only gives "editordpro". The identifier
// gives "comvendorcoeditor3d", its last two components "vendorcoeditor3d", and its second
// component the company "vendorco". Dropping the trailing version gives "editor3dpro". The editor
// has no base identifier because it has no helper-style suffix.
TEST(AppPathFinderTest, KeysOfTheApplication) {
    Fixture f;
    auto finder = f.finder(f.editor(), {});
    EXPECT_EQ(finder->normalizedAppName(), "editor3dpro2");
    EXPECT_EQ(finder->pathComponentName(), "editor3dpro2");
    EXPECT_EQ(finder->appNameLettersOnly(), "editordpro");
    EXPECT_EQ(finder->normalizedBundleID(), "comvendorcoeditor3d");
    EXPECT_EQ(finder->bundleLastTwo(), "vendorcoeditor3d");
    EXPECT_EQ(finder->companyName(), "vendorco");
    EXPECT_EQ(finder->baseBundleID(), std::nullopt);
    EXPECT_EQ(finder->strippedAppName(), "editor3dpro");
    EXPECT_EQ(finder->normalizedTeamID(), "teamid1234");

    // A helper whose identifier has an extra trailing component yields the base "comvendorapp". Of
    // its two entitlements, the empty one is dropped and "a.b-c" normalises to "abc".
    auto helper = f.finder(
        {"My.App", "com.vendor.App.Helper", "/A/My.app.app", {{"", "a.b-c"}}, std::string(" ")},
        {});
    EXPECT_EQ(helper->baseBundleID(), "comvendorapp");
    EXPECT_EQ(helper->pathComponentName(), "my");  // every ".app" removed before normalising
    EXPECT_EQ(helper->normalizedEntitlements(), std::vector<std::string>{"abc"});
    EXPECT_EQ(helper->normalizedTeamID(), "");           // given, so kept even when empty
    EXPECT_EQ(helper->strippedAppName(), std::nullopt);  // equal to the normalised name
}

// Strict accepts the exact name, the letters-only name, any key containing the identifier, and an
// exact entitlement. Enhanced adds keys extending the name, the last two identifier components,
// the versionless name and contained entitlements. Deep adds company and team. "editor3d" alone
// and the empty key match at no level.
TEST(AppPathFinderTest, MatchingBySensitivity) {
    Fixture f;
    auto app = f.editor();
    app.entitlements = std::vector<std::string>{"group.shared.vendorco"};
    const auto strict = f.finder(app, {}, Sensitivity::strict);
    const auto enhanced = f.finder(app, {}, Sensitivity::enhanced);
    const auto deep = f.finder(app, {}, Sensitivity::deep);
    struct Case {
        const char* key;
        bool strict, enhanced, deep;
    } cases[] = {
        {"editor3dpro2", true, true, true},  // the name, equal
        {"editor3dpro2backup", false, true, true},
        {"editordpro", true, true, true},                      // letters only, equal
        {"xcomvendorcoeditor3dsavedstate", true, true, true},  // the identifier, at every level
        {"vendorcoeditor3d", false, true, true},               // last two components
        {"editor3dprocache", false, true, true},               // name without its version
        {"vendorcotools", false, false, true},                 // company
        {"teamid1234shared", false, false, true},              // team
        {"groupsharedvendorco", true, true, true},             // entitlement, equal
        {"xgroupsharedvendorcox", false, true, true},          // entitlement, contained
        {"editor3d", false, false, false},
        {"unrelated", false, false, false},
        {"", false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(strict->matchesApp(c.key), c.strict) << c.key;
        EXPECT_EQ(enhanced->matchesApp(c.key), c.enhanced) << c.key;
        EXPECT_EQ(deep->matchesApp(c.key), c.deep) << c.key;
    }

    // Every key shorter than five characters: only rules and entitlements can match.
    const auto tiny = f.finder({"Qi", "a.b", "/A/Qi.app", std::nullopt, std::string("T1")}, {},
                               Sensitivity::deep);
    for (const char* key : {"qi", "qiapp", "ab", "abqi", "t1"}) EXPECT_FALSE(tiny->matchesApp(key));
}

// Each rule is looked up by the exact bundle identifier, and its exclude terms are tried before
// its include terms. That is why "xcodes" and "loginitems" fail even though they contain the
// application's key.
TEST(AppPathFinderTest, PerApplicationRulesTryExcludeTermsFirst) {
    Fixture f;
    struct Case {
        const char* bundleID;
        const char* name;
        const char* key;
        bool matches;
    } cases[] = {
        {"com.apple.dt.Xcode", "Xcode", "xcodes", false},  // Xcodes.json
        {"com.apple.dt.Xcode", "Xcode", "cleanerforxcode", false},
        {"com.apple.dt.Xcode", "Xcode", "comappledtinstrumentsfile", true},
        {"com.apple.dt.Xcode", "Xcode", "simulatordevices", true},
        {"com.logi.optionsplus", "Logi Options+", "loginitems", false},
        {"com.logi.optionsplus", "Logi Options+", "logicpro", false},
        {"com.logi.optionsplus", "Logi Options+", "logibolt", true},
        {"com.microsoft.vscode", "Code", "vscodeinsiders", false},  // rule of another spelling
        {"com.microsoft.vscode", "Code", "vscodeextensions", true},
        {"com.jetbrains.intellij", "IntelliJ", "jcefcache", false},  // only exactly "jetbrains"
        {"jetbrains", "Toolbox", "jcefcache", true},
    };
    for (const auto& c : cases) {
        // No entitlements or team, so only the name, the identifier and any rule for the
        // identifier can match.
        auto finder = f.finder({c.name, c.bundleID, "/A/x.app", std::nullopt, std::nullopt}, {});
        EXPECT_EQ(finder->matchesApp(c.key), c.matches) << c.bundleID << " " << c.key;
    }
}

// Library roots are walked deeper than plain folders. A match inside a vendor folder collects the
// vendor folder, while a match below a Library folder name such as Caches is collected itself.
// Protected folders like Mail are skipped only at the top level. Symbolic links to folders are
// followed, broken links are not collected, and hidden files are considered.
TEST(AppPathFinderTest, WalksSearchFoldersToTheirDepth) {
    Fixture f;
    const std::string lib = f.home + "/Library";
    const std::string plain = f.root + "/plain";
    const std::string outside = f.root + "/outside";
    test::makeDirs(f.applications + "/Editor3D Pro 2.app/Contents");
    // Below the user's Library: a vendor folder is collected for a match at level 2, but inside a
    // Library folder name ("Caches") the match itself.
    test::writeFile(lib + "/Application Support/VendorCo/editor3dpro2.json", "");
    test::makeDirs(lib + "/Application Support/Caches/editor3dpro2-cache");
    test::writeFile(lib + "/Application Support/Other/Deep/editor3dpro2.txt", "");  // level 3
    test::writeFile(lib + "/Preferences/com.vendorco.editor3d.plist", "");
    test::makeDirs(lib + "/Saved Application State/com.vendorco.editor3d.savedState");
    // Protected Library folders: not entered at level 0, entered one level deeper.
    test::writeFile(lib + "/Mail/editor3dpro2.mbox", "");
    test::writeFile(lib + "/Stuff/Mail/editor3dpro2.mbox", "");
    // The system Library is a Library root as well.
    test::writeFile(f.systemLibrary + "/LaunchDaemons/com.vendorco.editor3d.helper.plist", "");
    test::writeFile(f.systemLibrary + "/Application Support/VendorCo/editor3dpro2.cfg", "");
    // An ordinary folder: two levels.
    test::makeDirs(plain + "/editor3dpro2/inner-editor3dpro2");
    test::writeFile(plain + "/sub/Editor3D Pro 2.log", "");
    test::writeFile(plain + "/sub/deeper/editor3dpro2.txt", "");
    test::writeFile(plain + "/reminders-editor3dpro2", "");  // a skip prefix
    test::writeFile(plain + "/.editor3dpro2rc", "");         // hidden, and no extension
    test::writeFile(outside + "/linked/editor3dpro2.log", "");
    ASSERT_EQ(::symlink((outside + "/linked").c_str(), (plain + "/link").c_str()), 0);
    ASSERT_EQ(::symlink((outside + "/missing").c_str(), (plain + "/editor3dpro2-broken").c_str()),
              0);
    // Sensitive home paths and the Trash are never collected.
    test::writeFile(f.home + "/.config/editor3dpro2/settings", "");
    test::makeDirs(f.home + "/.Trash/editor3dpro2");
    // A second trash location, which the search must also leave alone.
    const std::string homeTrash = f.system.dir / "data/Trash";
    test::makeDirs(homeTrash + "/files/editor3dpro2");

    // The list also holds the bundle's own parent, an empty string and a missing folder; these add
    // nothing and do not stop the walk.
    const Paths found = search(f.finder(
        f.editor(), {lib, f.systemLibrary, plain, f.applications, f.home + "/.config",
                     f.home + "/.Trash", homeTrash + "/files", "", f.root + "/does-not-exist"}));
    // Deeper matches such as inner-editor3dpro2 and Other/Deep are absent, because the first is
    // inside a collected folder and the second lies beyond the walk depth.
    const Paths expected = {
        f.applications + "/Editor3D Pro 2.app",
        lib + "/Application Support/VendorCo",
        lib + "/Application Support/Caches/editor3dpro2-cache",
        lib + "/Preferences/com.vendorco.editor3d.plist",
        lib + "/Saved Application State/com.vendorco.editor3d.savedState",
        lib + "/Stuff/Mail",
        f.systemLibrary + "/LaunchDaemons/com.vendorco.editor3d.helper.plist",
        f.systemLibrary + "/Application Support/VendorCo",
        plain + "/editor3dpro2",
        plain + "/sub/Editor3D Pro 2.log",
        plain + "/.editor3dpro2rc",
        plain + "/link/editor3dpro2.log",
    };
    EXPECT_EQ(found, expected);
}

// The same tree at each sensitivity: strict takes the exact name and identifier, enhanced adds the
// name extended by " Backups", deep adds the company folder, and "nothing" is never taken.
TEST(AppPathFinderTest, SensitivityDecidesWhatTheSearchCollects) {
    Fixture f;
    const std::string plain = f.root + "/plain";
    test::makeDirs(plain + "/Editor3D Pro 2");
    test::makeDirs(plain + "/Editor3D Pro 2 Backups");
    test::writeFile(plain + "/com.vendorco.editor3d.plist", "");
    test::makeDirs(plain + "/vendorco-shared");
    test::makeDirs(plain + "/nothing");
    const std::string app = f.applications + "/Editor3D Pro 2.app";
    const std::string name = plain + "/Editor3D Pro 2";
    const std::string backups = plain + "/Editor3D Pro 2 Backups";
    const std::string prefs = plain + "/com.vendorco.editor3d.plist";
    const std::string vendor = plain + "/vendorco-shared";
    EXPECT_EQ(search(f.finder(f.editor(), {plain}, Sensitivity::strict)),
              (Paths{app, name, prefs}));
    EXPECT_EQ(search(f.finder(f.editor(), {plain}, Sensitivity::enhanced)),
              (Paths{app, name, backups, prefs}));
    EXPECT_EQ(search(f.finder(f.editor(), {plain}, Sensitivity::deep)),
              (Paths{app, name, backups, prefs, vendor}));
}

// Containers count when their folder is named by the identifier or their metadata holds exactly
// the identifier as a string. Another identifier, an integer, missing metadata or a different
// letter case do not count.
TEST(AppPathFinderTest, ContainersByNameAndByMetadata) {
    Fixture f;
    const std::string containers = f.home + "/Library/Containers";
    const std::string byMetadata = containers + "/0A1B2C3D-1111-2222-3333-444455556666";
    const std::string otherApp = containers + "/9A1B2C3D-1111-2222-3333-444455556666";
    const std::string wrongType = containers + "/8A1B2C3D-1111-2222-3333-444455556666";
    const std::string byName = containers + "/com.vendorco.editor3d";
    writeContainerMetadata(byMetadata, PlistValue("com.vendorco.editor3d"));
    writeContainerMetadata(otherApp, PlistValue("com.vendorco.other"));
    writeContainerMetadata(wrongType, PlistValue(int64_t{7}));
    test::makeDirs(byName);
    test::makeDirs(containers + "/0A1B2C3D-1111-2222-3333-444455556667");  // no metadata
    // Exact identifier: another case does not count for the metadata test.
    writeContainerMetadata(containers + "/7A1B2C3D-1111-2222-3333-444455556666",
                           PlistValue("COM.VENDORCO.EDITOR3D"));

    auto finder = f.finder(f.editor(), {});
    std::vector<std::string> found = finder->findContainerDirectories();
    // Sorted because the discovery order is not fixed.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{byMetadata, byName}));
    // With an empty search list the completion still runs, with the bundle and the containers.
    EXPECT_EQ(search(finder), (Paths{f.applications + "/Editor3D Pro 2.app", byMetadata, byName}));
}

// The rule for com.microsoft.VSCode forces its Application Support folder into the result even
// with an empty search list. The existence check is made at search time.
TEST(AppPathFinderTest, ForcedPathsOfTheApplicationsRules) {
    Fixture f;
    const std::string code = f.home + "/Library/Application Support/Code";
    const std::string jetbrainsCaches = f.home + "/Library/Caches/JetBrains";
    test::makeDirs(code);
    test::makeDirs(jetbrainsCaches);
    const std::string bundle = f.applications + "/Visual Code.app";
    EXPECT_EQ(search(f.finder({"Visual Code", "com.microsoft.VSCode", bundle, {}, {}}, {})),
              (Paths{bundle, code}));
    // A rule for "jetbrains" does not reach an identifier that merely contains the word.
    const std::string ide = f.applications + "/IDE.app";
    EXPECT_EQ(search(f.finder({"IDE", "com.jetbrains.ide", ide, {}, {}}, {})), (Paths{ide}));

    // A forced folder that existed when the rules were built but is gone now is not added.
    auto finder = f.finder({"Visual Code", "com.microsoft.VSCode", bundle, {}, {}}, {});
    std::filesystem::remove(code);
    EXPECT_EQ(search(finder), (Paths{bundle}));
}

// The bundle path has a trailing slash and lies in the Trash. With nothing else found,
// consolidation drops it and the result is empty.
TEST(AppPathFinderTest, LoneResultInTheTrashGivesNothing) {
    Fixture f;
    const std::string trashed = f.home + "/.Trash/Editor3D Pro 2.app";
    test::makeDirs(trashed);
    auto app = f.editor();
    app.path = trashed + "/";
    EXPECT_EQ(search(f.finder(app, {f.root + "/empty"})), Paths{});
}

// Several applications of one vendor share folders; the search list overlaps the way the real one
// does (a Library root and folders inside it), so work items race for the same entries.
struct SharedFoldersFixture : test::RelatedFileSearchFixture {
    // Paths into one home Library and the system Library. Several of them are nested inside others
    // in the search list.
    const std::string lib = home + "/Library";
    const std::string support = lib + "/Application Support";
    const std::string byHost = lib + "/Preferences/ByHost";
    const std::string crashes = support + "/CrashReporter";
    const std::string sysSupport = systemLibrary + "/Application Support";
    const std::string app = applications + "/Acme Writer 3.app";

    SharedFoldersFixture() {
        test::makeDirs(app + "/Contents");
        // Preferences per host of this application, another one and the system.
        test::writeFile(byHost + "/com.acme.writer3.0A1B2C3D.plist", "");
        test::writeFile(byHost + "/com.acme.paint.0A1B2C3D.plist", "");
        test::writeFile(byHost + "/.GlobalPreferences.0A1B2C3D.plist", "");
        // A vendor folder shared with another application's licence.
        test::writeFile(support + "/Acme/Acme Writer 3/settings.json", "");
        test::writeFile(support + "/Acme/Acme Paint License.lic", "");
        // A vendor folder of this application alone (the skipped .DS_Store does not count).
        test::writeFile(support + "/AcmeLabs/acmewriter3.json", "");
        test::writeFile(support + "/AcmeLabs/.DS_Store", "");
        // Crash reports of two applications.
        test::writeFile(crashes + "/Acme Writer 3_2026-12-01-101010_host.cpu_resource.diag", "");
        test::writeFile(crashes + "/Acme Paint_2026-12-01-101010_host.cpu_resource.diag", "");
        // Another application whose name extends this one's, installed and inside a vendor folder.
        test::writeFile(applications + "/Acme Writer Pro.app/Acme Writer 3 Bridge", "");
        // Another application's bundle inside the system Acme folder keeps that folder from being
        // collected whole; only acmewriter3.cfg is taken from it.
        test::makeDirs(sysSupport + "/Acme/Acme Writer Pro.app/Contents");
        test::writeFile(sysSupport + "/Acme/acmewriter3.cfg", "");
    }

    AppPathFinder::AppInfo writer() const {
        return {"Acme Writer 3", "com.acme.writer3", app, std::nullopt, std::nullopt};
    }
    // Overlapping on purpose: lib contains support, crashes and byHost, and systemLibrary contains
    // sysSupport, so one entry can be reached from two work items.
    std::vector<std::string> searchList() const {
        return {lib, support, crashes, byHost, applications, systemLibrary, sysSupport};
    }
};

// Acme holds another application's licence, so only this application's subfolder is taken.
// AcmeLabs holds only this application's file besides .DS_Store, so it is taken whole. Per-host
// preferences and crash reports are taken by their own names.
TEST(AppPathFinderTest, FoldersSharedWithOtherApplicationsAreNeverTakenWhole) {
    SharedFoldersFixture f;
    const Paths expected = {
        f.app,
        f.byHost + "/com.acme.writer3.0A1B2C3D.plist",
        f.support + "/Acme/Acme Writer 3",
        f.support + "/AcmeLabs",
        f.crashes + "/Acme Writer 3_2026-12-01-101010_host.cpu_resource.diag",
        f.sysSupport + "/Acme/acmewriter3.cfg",
    };
    // Whichever work item reaches an entry first, the answer about whole folders is the same.
    for (int run = 0; run < 10; ++run) {
        EXPECT_EQ(search(f.finder(f.writer(), f.searchList())), expected) << "run " << run;
    }
}

// Across all three sensitivities and repeated runs, the other application's bundle, its contents
// and the shared system vendor folder never appear, and this application's bundle appears exactly
// once.
TEST(AppPathFinderTest, AnotherApplicationIsNeverTaken) {
    SharedFoldersFixture f;
    for (Sensitivity sensitivity :
         {Sensitivity::strict, Sensitivity::enhanced, Sensitivity::deep}) {
        for (int run = 0; run < 5; ++run) {
            const Paths found =
                search(f.finder(f.writer(), {f.applications, f.systemLibrary}, sensitivity));
            EXPECT_EQ(found.count(f.applications + "/Acme Writer Pro.app"), 0u);
            EXPECT_EQ(found.count(f.applications + "/Acme Writer Pro.app/Acme Writer 3 Bridge"),
                      0u);
            EXPECT_EQ(found.count(f.sysSupport + "/Acme"), 0u);
            EXPECT_EQ(found.count(f.app), 1u);
        }
    }
}

// Paths are normalised (".", "..", repeated and trailing slashes) and any path below a kept one is
// dropped. Siblings sharing a prefix, like "/a/bc" and "/a/b c", are kept. For example,
// "/a/b/../x/" becomes "/a/x" and absorbs "/a/x/y". A Trash path alone, or with only its own
// contents, yields nothing, but it is kept beside another result.
TEST(AppPathFinderTest, ConsolidationKeepsOutermostPaths) {
    struct Case {
        std::vector<std::string> input;
        Paths expected;
    } cases[] = {
        {{"/a/b/c", "/a/b", "/a/bc", "/a/b c", "/a/b/../x/", "/a/x/y"},
         {"/a/b", "/a/bc", "/a/b c", "/a/x"}},
        {{"/u/.Trash/App.app"}, {}},
        {{"/u/.Trash/App.app", "/u/.Trash/App.app/Contents"}, {}},
        {{"/u/.Trash/App.app", "/u/Library/Caches/app"},
         {"/u/.Trash/App.app", "/u/Library/Caches/app"}},
        {{"/a/./b//", "/a/b"}, {"/a/b"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AppPathFinder::consolidatedPaths(c.input), c.expected)
            << ::testing::PrintToString(c.input);
    }
}

// Only the exact strings "Strict", "Enhanced" and "Deep" are recognised. A missing value, another
// spelling or case, or a non-string falls back to enhanced.
TEST(AppPathFinderTest, SensitivityFromTheSettings) {
    struct Case {
        std::optional<PlistValue> stored;
        Sensitivity expected;
    } cases[] = {
        {std::nullopt, Sensitivity::enhanced},
        {PlistValue("Strict"), Sensitivity::strict},
        {PlistValue("Enhanced"), Sensitivity::enhanced},
        {PlistValue("Deep"), Sensitivity::deep},
        {PlistValue("deep"), Sensitivity::enhanced},
        {PlistValue(int64_t{2}), Sensitivity::enhanced},
    };
    for (const auto& c : cases) {
        // A fresh store per case, so a value set for one case cannot leak into the next.
        MemoryDefaults defaults;
        if (c.stored) defaults.set("settings.general.searchSensitivity", *c.stored);
        EXPECT_EQ(AppPathFinder::sensitivityFromDefaults(defaults), c.expected);
    }
}

}  // namespace
}  // namespace sorvane
