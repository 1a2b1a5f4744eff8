/*
 * Checks Bundle and the free functions around it against folders built in a temporary directory.
 * Bundle::open accepts an existing folder, reads Contents/Info.plist in XML or binary form when it
 * holds a dictionary, and its typed lookups give nothing for a missing key or a value of another
 * type. Names fall back to the folder name when no dictionary was read, and localized names come
 * from the InfoPlist.strings of the localization that preferredLocalization picks.
 */
#include "platform/Bundle.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/FixtureBundle.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

using test::TempDir;

TEST(BundleTest, ReadsXmlAndBinaryInfoDictionariesWithTypedLookups) {
    // Both encodings of the same dictionary must give identical lookups.
    for (bool binary : {false, true}) {
        TempDir dir;
        PlistValue info{PlistDict{}};
        info.set("CFBundleIdentifier", "com.example.Tool");
        info.set("CFBundleDisplayName", PlistValue(int64_t{7}));  // wrong type: absent
        info.set("CFBundleName", "Tool Name");
        info.set("Langs", PlistValue::stringList({"en", "de"}));
        test::writeInfoPlist(dir / "Tool.app", info, binary);

        auto bundle = Bundle::open(dir / "Tool.app");
        ASSERT_TRUE(bundle) << binary;
        EXPECT_TRUE(bundle->hasInfoDictionary());
        EXPECT_EQ(bundle->path(), dir / "Tool.app");
        EXPECT_EQ(bundle->bundleIdentifier(), "com.example.Tool");
        EXPECT_FALSE(bundle->string("CFBundleDisplayName"));
        // The integer CFBundleDisplayName does not count, so displayName falls back to
        // CFBundleName.
        EXPECT_EQ(bundle->displayName(), "Tool Name");
        EXPECT_EQ(bundle->stringList("Langs"), (std::vector<std::string>{"en", "de"}));
        // A plain string value is no string list.
        EXPECT_FALSE(bundle->stringList("CFBundleName"));
    }
}

TEST(BundleTest, FolderWithoutReadableInfoIsStillABundleWithFileNameFallbacks) {
    TempDir dir;
    test::makeDirs(dir / "Bare Thing.app");
    test::writeFile(dir / "Broken.app/Contents/Info.plist", "not a property list");
    test::makeDirs(dir / "Dir.app/Contents/Info.plist");  // a folder in place of the file
    PlistValue notADict = PlistValue::stringList({"a"});
    test::writeInfoPlist(dir / "List.app", notADict);
    using namespace std::string_literals;
    // The string_literals suffix keeps the embedded NUL in the written bytes, where a C string
    // would end. A property list string holding NUL leaves the bundle without an info dictionary.
    test::writeFile(dir / "Nul.app/Contents/Info.plist",
                    "<plist><dict><key>CFBundleName</key><string>\0</string></dict></plist>"s);
    for (const char* name : {"Bare Thing", "Broken", "Dir", "List", "Nul"}) {
        auto bundle = Bundle::open(dir / (std::string(name) + ".app"));
        ASSERT_TRUE(bundle) << name;
        EXPECT_FALSE(bundle->hasInfoDictionary()) << name;
        // Without a dictionary, the file name without its .app extension serves as both identifier
        // and display name.
        EXPECT_EQ(bundle->identifierOrFileName(), name);
        EXPECT_EQ(bundle->displayName(), name);
    }
}

TEST(BundleTest, EmptyStringsAreUsedAsTheyStand) {
    TempDir dir;
    PlistValue info{PlistDict{}};
    info.set("CFBundleIdentifier", "");
    info.set("CFBundleDisplayName", "");
    info.set("CFBundleName", "Named");
    test::writeInfoPlist(dir / "E.app", info);
    auto bundle = Bundle::open(dir / "E.app");
    ASSERT_TRUE(bundle);
    // An empty identifier is returned as it stands, not replaced by the file name "E", and an
    // empty display name wins over CFBundleName.
    EXPECT_EQ(bundle->identifierOrFileName(), "");
    EXPECT_EQ(bundle->displayName(), "");
}

TEST(BundleTest, PreferredLocalizationServesTheLanguagesInOrder) {
    using Names = std::vector<std::string>;
    struct Case {
        Names localizations;
        Names preferred;
        // Chosen only when no preferred language is served, and only if it is among the
        // localizations.
        const char* developmentRegion;
        std::optional<std::string> expected;
    } cases[] = {
        {{"de", "en", "sv"}, {"sv-SE", "en"}, "en", "sv"},   // language alone
        {{"pt", "pt_BR", "pt-PT"}, {"pt-BR"}, "", "pt_BR"},  // exact, "_" or "-"
        {{"pt-PT", "pt"}, {"pt-BR"}, "", "pt"},              // then the language alone
        {{"en_GB", "de"}, {"en-US"}, "de", "en_GB"},         // then another region
        {{"de", "fr"}, {"sv", "fr-CA", "de"}, "", "fr"},     // the first that is served
        {{"English", "German"}, {"de-DE"}, "", "German"},    // the old names
        {{"ZH-hans", "en"}, {"zh-Hans"}, "en", "ZH-hans"},   // letter case aside
        {{"de", "ja"}, {"sv", "en"}, "ja", "ja"},            // the development region
        {{"de"}, {"sv"}, "en", std::nullopt},
        {{}, {"en"}, "en", std::nullopt},
        {{"Base", "de"}, {}, "", std::nullopt},
    };
    // The failure message names the first preferred language to tell the cases apart; an empty
    // preferred list prints nothing.
    for (const Case& c : cases) {
        EXPECT_EQ(preferredLocalization(c.localizations, c.preferred, c.developmentRegion),
                  c.expected)
            << (c.preferred.empty() ? "" : c.preferred.front());
    }
}

TEST(BundleTest, LocalizedNamesComeFromInfoPlistStringsInUtf16AndUtf8) {
    TempDir dir;
    PlistValue info{PlistDict{}};
    info.set("CFBundleDisplayName", "LocPlain");
    info.set("CFBundleName", "PlainName");
    info.set("CFBundleDevelopmentRegion", "en");
    test::writeInfoPlist(dir / "Loc.app", info);
    const std::string resources = dir / "Loc.app/Contents/Resources";
    test::writeFile(resources + "/en.lproj/InfoPlist.strings",
                    "/* Localized versions of Info.plist keys */\n"
                    "CFBundleDisplayName = \"LocLocalized\";\n");
    // Swedish in UTF-16 (little endian, with its mark), naming only CFBundleName.
    std::string utf16 = "\xFF\xFE";
    // Each ASCII character followed by a zero byte is its UTF-16 little-endian unit; the \U00e4
    // escape is left in the text for the strings parser to decode.
    for (char c : std::string("\"CFBundleName\" = \"Sv\\U00e4rd\";")) {
        utf16 += c;
        utf16 += '\0';
    }
    test::writeFile(resources + "/sv.lproj/InfoPlist.strings", utf16);
    // Per the cases below, this file does not parse, so German falls back to the plain names.
    test::writeFile(resources + "/de.lproj/InfoPlist.strings", "CFBundleDisplayName = broken");
    test::makeDirs(resources + "/ja.lproj");  // a localization without the file

    auto bundle = Bundle::open(dir / "Loc.app");
    ASSERT_TRUE(bundle);
    // With no preferred languages given, displayName keeps the Info.plist value.
    EXPECT_EQ(bundle->displayName(), "LocPlain");
    struct Case {
        std::vector<std::string> preferred;
        std::string name;
    } cases[] = {
        {{"en"}, "LocLocalized"}, {{"fr", "en-US"}, "LocLocalized"},
        {{"fr"}, "LocLocalized"},  // the development region's
        {{"sv-SE"}, "LocPlain"},   // the display name is not localized there
        {{"de"}, "LocPlain"},      // a file that does not parse adds nothing
        {{"ja"}, "LocPlain"},
    };
    for (const Case& c : cases) {
        // Lookups go through the chosen localization's table, then the plain Info.plist value:
        // "fr" is not served, so the development region "en" supplies its table.
        EXPECT_EQ(bundle->localizedDisplayName(c.preferred), c.name) << c.preferred.front();
    }
    EXPECT_EQ(bundle->localizedInfoStrings({"sv"}),
              (StringsTable{{"CFBundleName", "Sv\xc3\xa4rd"}}));

    // With CFBundleDisplayName gone, the Swedish CFBundleName becomes the localized display name;
    // the bundle is opened again to read the rewritten Info.plist.
    info.erase("CFBundleDisplayName");
    test::writeInfoPlist(dir / "Loc.app", info);
    EXPECT_EQ(Bundle::open(dir / "Loc.app")->localizedDisplayName({"sv"}), "Sv\xc3\xa4rd");
}

TEST(BundleTest, OpenFailsForMissingPathsAndFilesButFollowsLinks) {
    TempDir dir;
    test::writeFile(dir / "File.app", "x");
    test::writeAppBundle(dir / "Real.app", "com.example.real");
    test::makeSymlink(dir / "Real.app", dir / "Link.app");
    // A regular file named like a bundle and an empty path are refused. A link to a bundle folder
    // opens, keeping the link's own path while reading the target's Info.plist.
    EXPECT_FALSE(Bundle::open(dir / "Missing.app"));
    EXPECT_FALSE(Bundle::open(dir / "File.app"));
    EXPECT_FALSE(Bundle::open(""));
    auto linked = Bundle::open(dir / "Link.app");
    ASSERT_TRUE(linked);
    EXPECT_EQ(linked->path(), dir / "Link.app");
    EXPECT_EQ(linked->bundleIdentifier(), "com.example.real");
}

// The innermost component ending exactly in ".app" wins; a component that is only ".app" and an
// upper-case ".APP" do not count.
TEST(BundleTest, EnclosingApplicationBundleIsTheNearestAppFolder) {
    struct Case {
        const char* executable;
        std::optional<std::string> bundle;
    } cases[] = {
        {"/Applications/Velvoro.app/Contents/MacOS/sorvane", "/Applications/Velvoro.app"},
        {"/A/Outer.app/Contents/Helpers/Inner.app/Contents/MacOS/x",
         "/A/Outer.app/Contents/Helpers/Inner.app"},
        {"/usr/bin/sorvane", std::nullopt},
        {"/opt/.app/bin/x", std::nullopt},
        {"/x.APP/bin/y", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(enclosingApplicationBundle(c.executable), c.bundle);
    EXPECT_FALSE(runningApplicationBundlePath());  // the test binary lies in no bundle
}

// Only the last extension is stripped, a leading dot does not start an extension, and a trailing
// slash is ignored.
TEST(BundleTest, NameWithoutExtension) {
    EXPECT_EQ(nameWithoutExtension("/a/Foo.bar.app"), "Foo.bar");
    EXPECT_EQ(nameWithoutExtension("/a/.hidden"), ".hidden");
    EXPECT_EQ(nameWithoutExtension("/a/Plain"), "Plain");
    EXPECT_EQ(nameWithoutExtension("/a/Foo.app/"), "Foo");
}

}  // namespace
}  // namespace sorvane
