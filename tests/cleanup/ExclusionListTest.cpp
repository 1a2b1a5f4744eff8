/*
 * Checks the exclusion list. addExcludedPath standardizes a folder path and stores it in the
 * defaults, and removeExcludedPath takes out only an exact stored text. isExcludedPath decides
 * whether a path lies at, below, above or through a link to an entry. Storage is an in-memory
 * MemoryDefaults, and real files and links are built in a TempDir.
 */
#include "cleanup/ExclusionList.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/TempDir.h"

namespace sorvane {
namespace {

const std::string kHome = "/Users/t";

// Returns a single "<absent>" marker when the key holds no string list, so a missing value fails
// the comparison instead of passing as an empty list.
std::vector<std::string> stored(const UserDefaults& defaults) {
    return defaults.stringList(settings::excludedPaths.key).valueOr({"<absent>"});
}

TEST(ExclusionListTest, AddingStoresStandardizedUniqueEntriesInByteOrder) {
    MemoryDefaults defaults;
    // A trailing slash is dropped before the path is stored.
    addExcludedPath("/Users/t/Caches/", defaults, kHome);
    EXPECT_EQ(stored(defaults), std::vector<std::string>{"/Users/t/Caches"});

    // A repeat adds nothing. "/b" and "/B" stay distinct, "." and ".." are resolved and doubled
    // slashes collapse. Relative paths, empty paths and paths holding a NUL byte are not stored.
    addExcludedPath("/Users/t/Caches", defaults, kHome);
    addExcludedPath("/b", defaults, kHome);
    addExcludedPath("/B", defaults, kHome);
    addExcludedPath("/a/./x/../y//", defaults, kHome);
    addExcludedPath("/\xc3\xa9t\xc3\xa9", defaults, kHome);
    addExcludedPath("relative/path", defaults, kHome);
    addExcludedPath("", defaults, kHome);
    addExcludedPath(std::string_view("/nul\0byte", 9), defaults, kHome);
    // Byte order puts uppercase first and the multibyte entry last, because its first byte after
    // "/" is above ASCII: "/B", "/Users...", "/a", "/b".
    EXPECT_EQ(stored(defaults), (std::vector<std::string>{"/B", "/Users/t/Caches", "/a/y", "/b",
                                                          "/\xc3\xa9t\xc3\xa9"}));
}

TEST(ExclusionListTest, StoredEntriesAreKeptAsTheyAreWhenAnotherIsAdded) {
    MemoryDefaults defaults;
    defaults.set(settings::excludedPaths.key, PlistValue::stringList({"/z", "/z", "/m/"}));
    // Adding rewrites the list: the duplicate "/z" is merged and the list is sorted, but the
    // stored "/m/" keeps its trailing slash.
    addExcludedPath("/a", defaults, kHome);
    EXPECT_EQ(stored(defaults), (std::vector<std::string>{"/a", "/m/", "/z"}));

    // Removal takes the exact text off, never another form of the same folder.
    EXPECT_EQ(removeExcludedPath("/m", defaults), (std::vector<std::string>{"/a", "/m/", "/z"}));
    // The returned list is the one stored, as the next check confirms.
    EXPECT_EQ(removeExcludedPath("/m/", defaults), (std::vector<std::string>{"/a", "/z"}));
    EXPECT_EQ(stored(defaults), (std::vector<std::string>{"/a", "/z"}));
}

TEST(ExclusionListTest, CoverageOfItemsAroundAnExcludedFolder) {
    test::TempDir dir;
    // The sibling "appendix" starts with the same letters as "app", which shows that coverage
    // compares whole path components, not text prefixes.
    std::string folder = dir / "Caches/app";
    test::writeFile(folder + "/data", "x");
    test::makeDirs(dir / "Caches/appendix");
    const std::vector<std::string> list = {folder};
    struct Case {
        std::string path;
        bool covered;
    };
    // Coverage runs both ways: the entry, anything below it, even not yet created, and every
    // folder that holds it are covered. A prefix-sharing sibling, a ".." that leads out, a
    // relative path and an empty path are not.
    const Case cases[] = {
        {folder, true},
        {folder + "/", true},
        {folder + "/data", true},
        {folder + "/not/yet/created", true},
        {dir / "Caches", true},  // holds the excluded folder
        {dir.path(), true},
        {dir / "Caches/appendix", false},
        {dir / "Caches/ap", false},
        {dir / "Caches/app/../appendix", false},
        {"relative/app", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isExcludedPath(c.path, list, kHome), c.covered) << c.path;
}

TEST(ExclusionListTest, SpecialEntries) {
    // A root entry covers every absolute path but no relative one, and an empty list covers
    // nothing.
    EXPECT_TRUE(isExcludedPath("/any/where", {"/"}, kHome));
    EXPECT_FALSE(isExcludedPath("relative", {"/"}, kHome));
    EXPECT_FALSE(isExcludedPath("/any/where", {}, kHome));
    // Relative and empty entries are ignored. An absolute entry is compared after its doubled and
    // trailing slashes are standardized.
    EXPECT_FALSE(isExcludedPath("/any/where", {"any/where", "", "any"}, kHome));
    EXPECT_TRUE(isExcludedPath("/any/where", {"relative", "/any//where/"}, kHome));
}

TEST(ExclusionListTest, LinksCoverTheirTargetsAndTheReverse) {
    test::TempDir dir;
    test::writeFile(dir / "target/file", "x");
    // link points at target, so each spelling must match an entry written in the other.
    ASSERT_EQ(::symlink((dir / "target").c_str(), (dir / "link").c_str()), 0);
    EXPECT_TRUE(isExcludedPath(dir / "target/file", {dir / "link"}, kHome));
    EXPECT_TRUE(isExcludedPath(dir / "link/file", {dir / "target"}, kHome));
    // The entry target/gone does not exist, yet it still covers a path reached through the link.
    EXPECT_TRUE(isExcludedPath(dir / "link/gone/later", {dir / "target/gone"}, kHome));
    // A file entry does not cover its sibling, even when the sibling is reached through the link.
    EXPECT_FALSE(isExcludedPath(dir / "link/other", {dir / "target/file"}, kHome));
}

TEST(ExclusionListTest, AVanishedEntryStillCoversWhatIsCreatedAgainThere) {
    test::TempDir dir;
    // Nothing exists at the entry, so coverage here rests on the path text alone, before and after
    // the file is created.
    std::string entry = dir / "was/here";
    const std::vector<std::string> list = {entry};
    EXPECT_TRUE(isExcludedPath(entry + "/new", list, kHome));
    test::writeFile(entry + "/new", "x");
    EXPECT_TRUE(isExcludedPath(entry + "/new", list, kHome));
    EXPECT_TRUE(isExcludedPath(dir / "was", list, kHome));
}

}  // namespace
}  // namespace sorvane
