/*
 * Tests the language-file feature from code normalization up to the scan engine's rows. The
 * fixture writes throwaway bundles under a temporary folder, and `offered` runs
 * `LanguageFileFinder::inspect` with the kept-code set built from `system.languages`. The tests
 * cover which localization folders a bundle offers, how bundles are searched and sorted by total
 * size, how findings become labelled rows, and how folder sizes are counted. They also check what
 * is logged when the Resources folder cannot be read, and how the engine reports the category as
 * unselected items.
 */
#include "core/LanguageFiles.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unistd.h>

#include <cerrno>

#include "core/ScanEngine.h"
#include "platform/Paths.h"
#include "support/FixtureBundle.h"
#include "support/TestSystem.h"

namespace sorvane {
namespace {

using test::TempDir;

TEST(LanguageCodesTest, NormalizedAndBaseCodes) {
    // Normalizing lowercases the code and turns underscores into hyphens, so "pt_BR" and "pt-br"
    // compare equal.
    EXPECT_EQ(normalizedLanguageCode("pt_BR"), "pt-br");
    EXPECT_EQ(normalizedLanguageCode("zh-Hans-CN"), "zh-hans-cn");
    EXPECT_EQ(baseLanguageCode("zh-hans-cn"), "zh");
    // The base is the first non-empty hyphen-separated component, so leading hyphens are skipped
    // and "--x-y" yields "x".
    EXPECT_EQ(baseLanguageCode("--x-y"), "x");
    EXPECT_EQ(baseLanguageCode("de"), "de");
    // A code with no non-empty component, whether all hyphens or empty, has no base and gives an
    // empty optional.
    EXPECT_FALSE(baseLanguageCode("---"));
    EXPECT_FALSE(baseLanguageCode(""));
    // The set always holds "base", "en" and "english", plus each code normalized and its base. For
    // example, "pt-BR" contributes "pt-br" and "pt", and "zh-Hans-CN" contributes "zh-hans-cn" and
    // "zh".
    EXPECT_EQ(keptLanguageCodes({"pt-BR", "zh-Hans-CN"}),
              (std::set<std::string>{"base", "en", "english", "pt", "pt-br", "zh", "zh-hans-cn"}));
    EXPECT_EQ(keptLanguageCodes({}), (std::set<std::string>{"base", "en", "english"}));
}

class LanguageFilesTest : public ::testing::Test {
protected:
    // Both search roots point inside the temporary folder, so the searches never see the machine's
    // real applications. English is the only preferred language until a test changes it.
    LanguageFilesTest() {
        system.paths.applicationRoots.applications = dir / "Applications";
        system.paths.applicationRoots.system = dir / "System";
        system.languages = {"en"};
    }

    // A bundle with the given localization folders (".lproj" added to bare codes), each holding one
    // file of `bytes` bytes.
    static void makeApp(const std::string& app, const std::vector<std::string>& lprojs,
                        size_t bytes = 10, const PlistValue& info = PlistValue(PlistDict{})) {
        test::writeInfoPlist(app, info);
        for (const std::string& lproj : lprojs) {
            // Only a name without a dot gets the suffix. "FR_CA.LPROJ" and ".lproj" are written
            // exactly as given, which lets tests check odd case and a bare suffix.
            std::string folder = lproj.find('.') == std::string::npos ? lproj + ".lproj" : lproj;
            test::writeFileOfSize(app + "/Contents/Resources/" + folder + "/Localizable.strings",
                                  bytes);
        }
    }

    // The offered folder names of one application, sorted.
    std::vector<std::string> offered(const std::string& app) {
        LanguageFileFinder finder(system.context());
        // No own bundle path is passed, so nothing is skipped as the program's own bundle.
        auto finding = finder.inspect(app, keptLanguageCodes(system.languages), std::nullopt);
        std::vector<std::string> names;
        // `inspect` gives an empty optional both when nothing is offered and when the bundle
        // cannot be read. Both cases come back as an empty list.
        if (finding) {
            for (const auto& lproj : finding->lprojs)
                names.push_back(lastPathComponent(lproj.path));
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    test::TestSystem system;  // its home is dir / "home"
    const TempDir& dir = system.dir;
};

TEST_F(LanguageFilesTest, KeepsEnglishBasePreferredAndApplicationLanguages) {
    const std::string app = dir / "Applications/Tool.app";
    // With only "en" kept, the folders en, English and Base are dropped. "en_GB" normalizes to
    // "en-gb", which is not in the set, so it is offered like the other languages.
    makeApp(app, {"en", "English", "Base", "fr", "en_GB", "de", "it", "FR_CA.LPROJ"});
    EXPECT_EQ(offered(app), (std::vector<std::string>{"FR_CA.LPROJ", "de.lproj", "en_GB.lproj",
                                                      "fr.lproj", "it.lproj"}));
    // A preferred regional language keeps itself and its base, not its siblings.
    system.languages = {"en-GB", "fr"};
    // The kept set is now base, en, english, en-gb, fr and their bases. So en_GB and fr are kept,
    // while "FR_CA" normalizes to "fr-ca", which is not kept, and stays offered.
    EXPECT_EQ(offered(app), (std::vector<std::string>{"FR_CA.LPROJ", "de.lproj", "it.lproj"}));

    // The development region and the application's own language list count as kept.
    system.languages = {"en"};
    PlistValue info{PlistDict{}};
    info.set("CFBundleDevelopmentRegion", "de");
    info.set("CFBundleIdentifier", "com.example.tool");
    // The development region "de" is kept. The bundle identifier names the preferences file read
    // from the home folder next.
    test::writeInfoPlist(app, info, true);
    PlistValue prefs{PlistDict{}};
    // The app's own list keeps "it" and "fr-ca", and through the base of "fr-CA" also "fr".
    // Together with "de" from the development region, only en_GB is left to offer.
    prefs.set("AppleLanguages", PlistValue::stringList({"it", "fr-CA"}));
    test::writeFile(dir / "home/Library/Preferences/com.example.tool.plist",
                    serializePropertyListXml(prefs).value());
    EXPECT_EQ(offered(app), (std::vector<std::string>{"en_GB.lproj"}));
}

TEST_F(LanguageFilesTest, ApplicationsWithNothingToOffer) {
    // One.app has only one localization. Kept.app has nothing outside the kept set.
    // NoResources.app has no Resources folder, and Missing.app does not exist. None of them offers
    // anything.
    makeApp(dir / "One.app", {"fr"});
    makeApp(dir / "Kept.app", {"en", "Base"});
    test::writeInfoPlist(dir / "NoResources.app", PlistValue(PlistDict{}));
    EXPECT_TRUE(offered(dir / "One.app").empty());
    EXPECT_TRUE(offered(dir / "Kept.app").empty());
    EXPECT_TRUE(offered(dir / "NoResources.app").empty());
    EXPECT_TRUE(offered(dir / "Missing.app").empty());
}

TEST_F(LanguageFilesTest, LinkedLocalizationIsNotOfferedButCountsTowardsTwo) {
    makeApp(dir / "Elsewhere.app", {"de"});
    makeApp(dir / "Linked.app", {"fr"});
    // A plain file in Resources is not a localization and is ignored.
    test::writeFile(dir / "Linked.app/Contents/Resources/notes.txt", "not a localization");
    test::makeSymlink(dir / "Elsewhere.app/Contents/Resources/de.lproj",
                      dir / "Linked.app/Contents/Resources/de.lproj");
    // The linked de.lproj is never offered. It still counts as a second localization, which is
    // what lets the lone fr.lproj be offered at all.
    EXPECT_EQ(offered(dir / "Linked.app"), std::vector<std::string>{"fr.lproj"});
}

// A folder named only ".lproj" names no language: it is never offered (the cleanup action would
// refuse it) and does not count towards the two localizations.
TEST_F(LanguageFilesTest, AFolderNamedOnlyLprojIsNoLocalization) {
    makeApp(dir / "Beside.app", {".lproj", "fr", "de", "en"});
    makeApp(dir / "Alone.app", {".LPROJ", "fr"});
    EXPECT_EQ(offered(dir / "Beside.app"), (std::vector<std::string>{"de.lproj", "fr.lproj"}));
    // The suffix is matched without regard to case, so ".LPROJ" is also no language. Alone.app is
    // left with the single fr folder and offers nothing.
    EXPECT_TRUE(offered(dir / "Alone.app").empty());
}

TEST_F(LanguageFilesTest, SearchSkipsOwnBundleAnyVelvoroAndSystemAndSortsBySize) {
    // Utilities/Big.app sits one folder below its root and is found. A/B/Deep.app is two folders
    // down and does not appear in the results.
    makeApp(dir / "Applications/Small.app", {"fr", "de"}, 100);
    makeApp(dir / "Applications/Utilities/Big.app", {"fr", "de"}, 5000);
    makeApp(dir / "Applications/A/B/Deep.app", {"fr", "de"}, 9000);
    makeApp(dir / "home/Applications/Equal.app", {"fr", "de"}, 100);
    makeApp(dir / "Applications/Own.app", {"fr", "de"}, 8000);
    makeApp(dir / "home/Applications/Velvoro.app", {"fr", "de"}, 8000);
    makeApp(dir / "System/Applications/Sys.app", {"fr", "de"}, 8000);
    test::makeSymlink(dir / "System/Applications/Sys.app", dir / "Applications/Sys.app");
    // The links into System and to the program's own bundle lead to bundles that must not appear.
    // The results below contain neither link.
    test::makeSymlink(dir / "Applications/Own.app", dir / "home/Applications/OwnLink.app");
    // Marks Own.app as the running program's bundle, so it is left out of the search.
    system.program.bundlePath = dir / "Applications/Own.app";

    auto findings = LanguageFileFinder(system.context())
                        .findLanguageFiles({dir / "Applications", dir / "home/Applications"});
    std::vector<std::string> names;
    for (const auto& finding : findings) names.push_back(finding.appName);
    // Equal totals keep the order of discovery: the first root before the second.
    EXPECT_EQ(names, (std::vector<std::string>{"Big", "Small", "Equal"}));
    ASSERT_EQ(findings[0].lprojs.size(), 2u);
    // A folder's size counts at least its one 5000-byte file.
    EXPECT_GE(findings[0].lprojs[0].size, 5000);
    EXPECT_FALSE(findings[0].appStore);
}

TEST(LanguageFileRowsTest, LabelsUseTheLocaleNameOrTheFolderName) {
    // Labels come from ICU display names in the default locale. The test pins it to US English and
    // restores the saved locale before any assertion, so a failing check cannot leave the locale
    // changed.
    icu::Locale saved = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("en_US"), status);
    // The fields are the app name, bundle path, localization folders as path and byte size, and
    // the App Store flag, which each row copies.
    LanguageFileFinding finding{"Example",
                                "/Applications/Example.app",
                                {{"/R/pt_BR.lproj", 7}, {"/R/xx_YY.lproj", 8}, {"/R/fr.lproj", 9}},
                                true};
    auto rows = languageFileRows({finding});
    icu::Locale::setDefault(saved, status);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].label, "Example - Portuguese (Brazil)");
    // ICU gives no display name for "xx_YY", so the label falls back to the folder name without
    // its suffix.
    EXPECT_EQ(rows[1].label, "Example - xx_YY");
    EXPECT_EQ(rows[2].label, "Example - French");
    EXPECT_EQ(rows[1].path, "/R/xx_YY.lproj");
    EXPECT_EQ(rows[1].size, 8);
    EXPECT_TRUE(rows[2].appStore);

    // Totals are A = 5, B = 2 + 8 = 10 and C = 10. Sorting largest first with equal totals in
    // their given order yields B, C, A.
    std::vector<LanguageFileFinding> sorted = {{"A", "", {{"", 5}}, false},
                                               {"B", "", {{"", 2}, {"", 8}}, false},
                                               {"C", "", {{"", 10}}, false}};
    sortFindingsBySize(sorted);
    EXPECT_EQ(sorted[0].appName, "B");
    EXPECT_EQ(sorted[1].appName, "C");
    EXPECT_EQ(sorted[2].appName, "A");
}

TEST(FolderByteSizeTest, CountsHiddenFilesAndPackageContentsButNotLinks) {
    TempDir dir;
    test::writeFileOfSize(dir / "f.lproj/a.strings", 100);
    test::writeFileOfSize(dir / "f.lproj/.hidden", 20);
    test::writeFileOfSize(dir / "f.lproj/Inner.bundle/x", 3);
    test::makeSymlink(dir / "f.lproj/a.strings", dir / "f.lproj/link");
    // The total is 100 + 20 + 3 = 123. The hidden file and the file inside the nested bundle both
    // count, and the link adds nothing. A missing folder counts as 0 bytes.
    EXPECT_EQ(folderByteSize(posixFileSystem(), dir / "f.lproj"), 123);
    EXPECT_EQ(folderByteSize(posixFileSystem(), dir / "missing"), 0);
}

TEST_F(LanguageFilesTest, UnreadableResourcesFolderIsLoggedAndPassedOver) {
    makeApp(dir / "Locked.app", {"fr", "de"});
    const std::string resources = dir / "Locked.app/Contents/Resources";
    // Only opening the Resources folder fails, with EACCES. The bundle and its Info.plist stay
    // readable.
    system.files.fail(FaultInjectingFileSystem::Operation::openDirectory, resources, EACCES);
    LanguageFileFinder finder(system.context());
    EXPECT_FALSE(finder.inspect(dir / "Locked.app", keptLanguageCodes({"en"}), std::nullopt));
    const auto lines = system.log.lines();
    ASSERT_EQ(lines.size(), 1u);
    // The message joins the folder path with the system's text for the error number, so EACCES
    // becomes "Permission denied".
    EXPECT_EQ(lines[0].message, "Cannot read " + resources + ": Permission denied");
    EXPECT_EQ(lines[0].level, LogLevel::warning);
    EXPECT_EQ(lines[0].source, "inspect(appPath:keep:ownPath:fileManager:)");
}

TEST_F(LanguageFilesTest, EngineReportsUnselectedItemsPerFolder) {
    // With no bundles anywhere, the category scan reports a total of 0.
    EXPECT_EQ(ScanEngine(system.context()).scan(CleaningCategory::languageFiles).totalSize, 0);

    // The folder under the home's Applications is searched by the engine. "xx" is not a kept code,
    // and with en it makes two localizations, so xx.lproj is offered.
    makeApp(dir / "home/Applications/Example.app", {"en", "xx"}, 4096);
    CategoryResult result = ScanEngine(system.context()).scan(CleaningCategory::languageFiles);
    ASSERT_EQ(result.items.size(), 1u);
    EXPECT_EQ(result.items[0].name, "Example - xx");
    EXPECT_EQ(result.items[0].path,
              dir / "home/Applications/Example.app/Contents/Resources/xx.lproj");
    EXPECT_EQ(result.items[0].size, 4096);
    EXPECT_FALSE(result.items[0].isSelected);
    // Language items are reported unselected and carry no modification date.
    EXPECT_FALSE(result.items[0].lastModified);
    EXPECT_EQ(result.totalSize, 4096);
}

}  // namespace
}  // namespace sorvane
