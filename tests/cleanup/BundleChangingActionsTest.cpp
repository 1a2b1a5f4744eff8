/*
 * Tests the CleaningEngine actions that would change app bundles: removing language folders and
 * thinning universal binaries. The fixture supplies the engine, the Applications and home folders
 * and the log. The tests cover which .lproj paths count as safe. They also check three outcomes:
 * items that pass every check reach the thinner's refusal with zero bytes freed and handled left
 * false; unsafe paths and links are skipped with warnings; and cleanItems counts neither bytes nor
 * items for refusals. Each action test compares a tree snapshot taken before and after.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "TreeSnapshot.h"
#include "cleanup/CleaningEngine.h"
#include "platform/Paths.h"
#include "support/CleaningEngineFixture.h"
#include "support/FixtureBundle.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

// The thinner's warning as logLines formats it: level, source in brackets, then the message, with
// the bundle path and reason appended.
constexpr const char* kRefusalLine =
    "warning [stagedModify(appPath:appName:modify:)] Refusing to modify app bundle at ";

// Writes the most significant byte first, so 2 becomes the bytes 00 00 00 02.
void appendBigEndian(std::string& bytes, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<char>((value >> shift) & 0xff));
}

// A universal file with an x86_64 and an arm64 slice of 1000 bytes each.
std::string fatBinary() {
    std::string bytes;
    appendBigEndian(bytes, 0xcafebabe);
    appendBigEndian(bytes, 2);
    for (uint32_t cpu : {0x01000007u, 0x0100000cu}) {
        appendBigEndian(bytes, cpu);
        appendBigEndian(bytes, 0);     // cpusubtype
        appendBigEndian(bytes, 4096);  // offset, not read
        appendBigEndian(bytes, 1000);  // size
        appendBigEndian(bytes, 12);    // align
    }
    // The header is 8 bytes plus two 20-byte entries, and padding to 6096 bytes makes the file as
    // long as the offset plus both declared slice sizes.
    bytes.resize(4096 + 2000, '\0');
    return bytes;
}

// The fixture's Applications folder and home; the preferred languages are English and German,
// and this machine counts as a 64-bit ARM one, so x86_64 slices are removable.
class BundleChangingActionsTest : public ::testing::Test, protected test::CleaningEngineFixture {
protected:
    // These languages decide which folders are kept: de-DE keeps both de and de_DE.
    BundleChangingActionsTest() { system.languages = {"en", "de-DE"}; }

    std::string resources(const std::string& bundle) { return bundle + "/Contents/Resources/"; }

    static CleanableItem item(std::string name, std::string path, CleaningCategory category,
                              int64_t size = 500) {
        return CleanableItem::make(std::move(name), std::move(path), size, category, false);
    }

    // The outcome and log lines of an item that passed every check and met the thinner's refusal.
    void expectRefusal(const ActionOutcome& outcome, const std::string& refusal,
                       const std::string& bundle, const std::string& source) {
        EXPECT_EQ(outcome.bytesFreed, 0);
        EXPECT_FALSE(outcome.handled);
        EXPECT_EQ(outcome.message, refusal);
        // Exactly two lines: the thinner's warning, then the action's own error carrying the
        // refusal.
        EXPECT_EQ(logLines(), (std::vector<std::string>{
                                  kRefusalLine + bundle + ": bundle modification is withdrawn",
                                  "error [" + source + "] " + refusal}));
    }

    const std::string apps = applications();
    const std::string tmp = system.root();
};

TEST_F(BundleChangingActionsTest, LanguageFolderRules) {
    std::string demo = apps + "/Demo.app";  // no information property list
    std::string region = apps + "/Utilities/Region.app";
    PlistValue info{PlistDict{}};
    info.set("CFBundleDevelopmentRegion", "fr_FR");
    // Region.app declares fr_FR as its development region, which keeps fr_FR and fr but not other
    // fr regions.
    test::writeInfoPlist(region, info);
    std::string garbled = apps + "/Garbled.app";
    // An unreadable property list is treated as declaring no development region.
    test::writeFile(garbled + "/Contents/Info.plist", "not a property list");
    std::string numeric = apps + "/Numeric.app";
    PlistValue numericInfo{PlistDict{}};
    // A non-string development region is ignored in the same way.
    numericInfo.set("CFBundleDevelopmentRegion", 7);
    test::writeInfoPlist(numeric, numericInfo);

    // The cases show these rules. The .lproj and .app suffixes match in any case, but
    // Contents/Resources must match exactly. The folder must sit directly in Resources of a .app
    // below the Applications folder or the home Applications folder. Base, English and en are
    // always kept. en_GB stays removable because only the bare preferred language and its region
    // are kept.
    struct Case {
        std::string path;
        bool safe;
    } cases[] = {
        {resources(demo) + "fr.lproj", true},
        {resources(demo) + ".lproj", false},  // names no language
        {resources(demo) + "en.lproj", false},
        {resources(demo) + "Base.lproj", false},
        {resources(demo) + "English.lproj", false},
        {resources(demo) + "de.lproj", false},     // a preferred language
        {resources(demo) + "de_DE.lproj", false},  // ... and its region
        {resources(demo) + "de_AT.lproj", true},   // another region of it is not kept
        {resources(demo) + "en_GB.lproj", true},
        {resources(region) + "fr_FR.lproj", false},  // the development region
        {resources(region) + "fr.lproj", false},     // ... and its first piece
        {resources(region) + "fr_CA.lproj", true},
        {resources(garbled) + "fr.lproj", true},
        {resources(numeric) + "fr.lproj", true},
        {resources(demo) + "it.LPROJ", true},
        {resources(apps + "/Shout.APP") + "it.lproj", true},
        {apps + "/Lower.app/Contents/resources/it.lproj", false},
        {apps + "/Lower.app/contents/Resources/it.lproj", false},
        {resources(demo) + "Nested/it.lproj", false},
        {resources(apps + "/Demo.bundle") + "it.lproj", false},
        {resources(demo) + "it.strings", false},
        {resources(demo) + "./sub/../it.lproj/", true},  // judged in its standardized form
        {resources(home() + "/Applications/Mine.app") + "it.lproj", true},
        {resources(tmp + "/Elsewhere/Demo.app") + "it.lproj", false},
        {resources(apps + "x/Demo.app") + "it.lproj", false},  // a sibling of the folder
    };
    CleaningEngine cleaner = engine();
    for (const Case& c : cases) EXPECT_EQ(cleaner.isSafeLanguageFilePath(c.path), c.safe) << c.path;
    EXPECT_TRUE(logLines().empty());
}

TEST_F(BundleChangingActionsTest, LanguageItemsEndInTheRefusalAndChangeNothing) {
    std::string demo = apps + "/Demo.app";
    test::writeFile(resources(demo) + "fr.lproj/Localizable.strings", "bonjour");
    test::writeFile(resources(demo) + "en.lproj/Localizable.strings", "hello");
    test::writeFile(tmp + "/Elsewhere/it.lproj/Localizable.strings", "ciao");
    // it.lproj in the bundle is a link to a folder outside it.
    ASSERT_EQ(
        ::symlink((tmp + "/Elsewhere/it.lproj").c_str(), (resources(demo) + "it.lproj").c_str()),
        0);
    auto before = test::snapshotTree(tmp);
    CleaningEngine cleaner = engine();

    ActionOutcome refused = cleaner.removeLanguageFileItem(
        item("Demo - French", resources(demo) + "fr.lproj", CleaningCategory::languageFiles));
    // The action prefixes the item's name to the thinner's message, which names the bundle Demo.
    const std::string refusal =
        "Couldn't remove localization Demo - French: Cannot thin Demo: it is signed and "
        "notarized, and stripping a slice would break its signature";
    expectRefusal(refused, refusal, demo, "removeLanguageFileItem(_:)");

    struct Case {
        std::string path;
        std::string message;  // empty: none
        bool handled;
    } cases[] = {
        {resources(demo) + "en.lproj",
         "Skipped symlink or unsafe path: " + resources(demo) + "en.lproj -> " + resources(demo) +
             "en.lproj",
         false},
        // A link to a folder outside the bundle is judged where it leads.
        {resources(demo) + "it.lproj",
         "Skipped symlink or unsafe path: " + resources(demo) + "it.lproj -> " + tmp +
             "/Elsewhere/it.lproj",
         false},
        {resources(demo) + "es.lproj", "", true},  // already gone
    };
    for (const Case& c : cases) {
        system.log.clear();
        ActionOutcome outcome =
            cleaner.removeLanguageFileItem(item("x", c.path, CleaningCategory::languageFiles));
        EXPECT_EQ(outcome.bytesFreed, 0) << c.path;
        EXPECT_EQ(outcome.handled, c.handled) << c.path;
        EXPECT_EQ(outcome.message.value_or(""), c.message);
        if (c.message.empty())
            EXPECT_TRUE(logLines().empty());
        else
            EXPECT_EQ(logLines(), std::vector<std::string>{"warning [removeLanguageFileItem(_:)] " +
                                                           c.message});
    }
    EXPECT_EQ(test::snapshotTree(tmp), before);
}

TEST_F(BundleChangingActionsTest, UniversalBinaryItems) {
    std::string fat = apps + "/Fat.app";
    PlistValue info{PlistDict{}};
    info.set("CFBundleExecutable", "Fat");
    info.set("CFBundleName", "Fat Name");
    test::writeInfoPlist(fat, info);
    // Fat.app holds a universal executable whose x86_64 slice is removable here, so it reaches the
    // refusal.
    test::writeFile(fat + "/Contents/MacOS/Fat", fatBinary());
    std::string thin = apps + "/Thin.app";
    info.set("CFBundleExecutable", "Thin");
    test::writeInfoPlist(thin, info);
    // A single-architecture executable leaves nothing to remove, so the item is handled with zero
    // bytes and an info line.
    test::writeFile(thin + "/Contents/MacOS/Thin", "plain single-architecture file");
    std::string outside = tmp + "/Elsewhere/Fat.app";
    test::writeInfoPlist(outside, info);
    auto before = test::snapshotTree(tmp);
    CleaningEngine cleaner = engine();

    ActionOutcome refused = cleaner.thinUniversalBinaryItem(
        item("Fat Name (x86_64)", fat, CleaningCategory::universalBinaries));
    const std::string refusal =
        "Couldn't thin Fat Name (x86_64): Cannot thin Fat Name: it is signed and notarized, and "
        "stripping a slice would break its signature";
    expectRefusal(refused, refusal, fat, "thinUniversalBinaryItem(_:)");

    system.log.clear();
    ActionOutcome handled =
        cleaner.thinUniversalBinaryItem(item("Thin", thin, CleaningCategory::universalBinaries));
    EXPECT_EQ(handled.bytesFreed, 0);
    EXPECT_TRUE(handled.handled);
    EXPECT_FALSE(handled.message);
    EXPECT_EQ(logLines(), std::vector<std::string>{"info [thinUniversalBinaryItem(_:)] No "
                                                   "removable slices left in " +
                                                   thin + "; marking handled"});

    // These are a bundle outside the Applications folders, and the Applications folders themselves
    // with and without a trailing slash. Each is skipped, and the message shows both the given
    // path and its resolved form.
    for (const std::string& path : {outside, apps, apps + "/", home() + "/Applications"}) {
        system.log.clear();
        ActionOutcome skipped =
            cleaner.thinUniversalBinaryItem(item("X", path, CleaningCategory::universalBinaries));
        std::string message =
            "Skipped unsafe path for thinning: " + path + " -> " + resolveSymlinks(path, home());
        EXPECT_FALSE(skipped.handled) << path;
        EXPECT_EQ(skipped.message, message);
        EXPECT_EQ(logLines(),
                  std::vector<std::string>{"warning [thinUniversalBinaryItem(_:)] " + message});
    }
    EXPECT_EQ(test::snapshotTree(tmp), before);
}

TEST_F(BundleChangingActionsTest, ThePassCountsNeitherBytesNorItemsForRefusals) {
    std::string demo = apps + "/Demo.app";
    test::writeFile(resources(demo) + "fr.lproj/Localizable.strings", "bonjour");
    PlistValue info{PlistDict{}};
    info.set("CFBundleExecutable", "Demo");
    test::writeInfoPlist(demo, info);
    test::writeFile(demo + "/Contents/MacOS/Demo", fatBinary());
    auto before = test::snapshotTree(tmp);

    CleanupOutcome outcome = engine().cleanItems(
        {item("Demo (x86_64)", demo, CleaningCategory::universalBinaries, 1000),
         item("Demo - French", resources(demo) + "fr.lproj", CleaningCategory::languageFiles)},
        [](double) {});
    // Both items were refused, so nothing is counted or removed, yet each leaves one message.
    EXPECT_EQ(outcome.freedBytes, 0);
    EXPECT_EQ(outcome.cleanedCount, 0);
    EXPECT_TRUE(outcome.removedPaths.empty());
    EXPECT_EQ(outcome.messages.size(), 2u);
    EXPECT_EQ(test::snapshotTree(tmp), before);
}

}  // namespace
}  // namespace sorvane
