/*
 * Tests the deletion guards: the fixed list of deletion roots and isSafeToDelete's containment
 * check against it, and the narrower rules for large files and administrator targets. It also
 * covers symlink detection at every level of a path, the single spelling removalTarget accepts and
 * the free-space read. The path checks work on text alone, with a fixed home and a home Trash kept
 * outside it. The link and removal tests build real files and links in a TempDir.
 */
#include "cleanup/PathSafety.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/SafeRemove.h"
#include "support/CapturingLog.h"
#include "support/CleaningEngineFixture.h"
#include "support/FolderChain.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

// A fixed home keeps the text-only checks independent of the machine running the tests.
const std::string kHome = "/Users/tester";
// The home Trash where $XDG_DATA_HOME lies outside the home folder.
const std::string kHomeTrash = "/data/tester/Trash";

struct PathCase {
    std::string path;
    bool expected;
};

TEST(PathSafetyTest, DeletionRootsAreTheHomeFoldersTheHomeTrashThenTheSystemFolders) {
    // The order is fixed: 30 home folders at indices 0 to 29, then the home Trash's files folder
    // at 30, then ten system folders from 31 to 40 ending at /tmp, 41 in all.
    std::vector<std::string> roots = deletionRoots(kHome, kHomeTrash, SafetyRoots{});
    ASSERT_EQ(roots.size(), 41u);
    EXPECT_EQ(roots.front(), kHome + "/Library/Caches");
    EXPECT_EQ(roots[29], kHome + "/.orbstack/log");
    EXPECT_EQ(roots[30], kHomeTrash + "/files");
    EXPECT_EQ(roots[31], "/Library/Caches");
    EXPECT_EQ(roots.back(), "/tmp");
}

TEST(PathSafetyTest, IsSafeToDeleteAllowsOnlyRootsAndWhatLiesInsideThem) {
    // After "." and ".." are resolved, a path passes only if it equals a root or lies below one by
    // whole components. CachesOld shares a prefix and fails, Caches/.. climbs out, and folders
    // above a root, such as Library or Developer/Xcode, are refused.
    const PathCase cases[] = {
        {kHome + "/Library/Caches", true},
        {kHome + "/Library/Caches/com.app/data.db", true},
        {kHome + "/Library/Caches/./a//b/", true},
        {kHome + "/Library/CachesOld", false},
        {kHome + "/Library/CachesOld/x", false},
        {kHome + "/Library/Caches/../Keychains", false},
        {kHome + "/Library/Caches/..", false},
        {kHome + "/Library", false},
        {kHome + "/Library/Containers/com.docker.docker/Data/vm", true},
        {kHome + "/Library/Developer/Xcode/iOS DeviceSupport/17.0", true},
        {kHome + "/Library/Developer/Xcode", false},
        {kHome + "/.Trash/old.txt", true},
        {kHome + "/.Trashy", false},
        // Only the trashed items of the home Trash, never its records or the folders around it.
        {kHomeTrash + "/files/old.txt", true},
        {kHomeTrash + "/files/folder/inner", true},
        {kHomeTrash + "/info/old.txt.trashinfo", false},
        {kHomeTrash + "/directorysizes", false},
        {kHomeTrash + "/files/../info", false},
        {"/data/tester/keep.txt", false},
        {kHome + "/.cache/pip", true},
        {kHome + "/.local/share/pnpm/store/v3", true},
        {kHome + "/.docker/buildx/cache/x", true},
        {kHome + "/.docker/config.json", false},
        {kHome + "/Documents/report.txt", false},
        {"/tmp", true},
        {"/tmp/x", true},
        {"/tmpfoo", false},
        {"/var/tmp/a", true},
        {"/private/var/folders/ab/T/item", false},
        {"/private/var/log/system.log", true},
        {"/Library/Caches/com.vendor", true},
        {"/Library/CachesX", false},
        {"/opt/homebrew/Library/Caches", true},
        {"/usr/local/Homebrew/Library/Caches/downloads/x", true},
        {"/usr/local/Homebrew", false},
        {"/etc/passwd", false},
        {"/", false},
        {"", false},
        {"Library/Caches/x", false},
    };
    for (const PathCase& c : cases) {
        // With a null log, any refusal is silent.
        EXPECT_EQ(isSafeToDelete(c.path, kHome, kHomeTrash, SafetyRoots{}, nullptr), c.expected)
            << c.path;
    }
}

TEST(PathSafetyTest, CloudProviderStateInsideARootIsRefusedWithAWarning) {
    // The refusal is logged as a single warning, under the isSafeToDelete source, that names the
    // path.
    std::string path = kHome + "/Library/Application Support/CloudDocs/session";
    test::CapturingLog log;
    EXPECT_FALSE(isSafeToDelete(path, kHome, kHomeTrash, SafetyRoots{}, &log));
    auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].message, "Refusing to delete cloud provider state: " + path);
    EXPECT_EQ(lines[0].level, LogLevel::warning);
    EXPECT_EQ(lines[0].source, "isSafeToDelete(resolvedPath:)");
    // Without a log the refusal stands, silently.
    EXPECT_FALSE(isSafeToDelete(path, kHome, kHomeTrash, SafetyRoots{}, nullptr));
}

TEST(PathSafetyTest, LargeFilesOnlyInsideDownloadsDocumentsAndDesktop) {
    // A large file must lie strictly inside the home's Downloads, Documents or Desktop. The
    // folders themselves, with or without a slash, prefix-sharing names and ".." escapes are
    // refused.
    const PathCase cases[] = {
        {kHome + "/Downloads", false},
        {kHome + "/Downloads/", false},
        {kHome + "/Downloads/disk.dmg", true},
        {kHome + "/Downloads/sub/archive.zip", true},
        {kHome + "/Documents/big.mov", true},
        {kHome + "/Desktop/video.mp4", true},
        {kHome + "/DownloadsOld/x", false},
        {kHome + "/Movies/film.mov", false},
        {kHome + "/Documents/../Library/x", false},
        {kHome + "/Library/Caches/big.bin", false},
        {"/tmp/big.bin", false},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(isSafeLargeFilePath(c.path, kHome), c.expected) << c.path;
    }
}

TEST(PathSafetyTest, AdministratorTargets) {
    // Allowed targets are .app bundles, and anything inside one, under /Applications at any depth
    // or under ~/Applications. Also allowed are .bom or .plist receipts directly in
    // /var/db/receipts, with or without /private, and .plist files directly in LaunchDaemons or
    // LaunchAgents. Extensions match in any case, and ".." is resolved before the check.
    const PathCase cases[] = {
        {"/Applications/Foo.app", true},
        {"/Applications/Foo.app/Contents/Info.plist", true},
        {"/Applications/BAR.APP", true},
        {"/Applications/Utilities/Tool.app", true},
        {"/Applications", false},
        {"/Applications/readme.txt", false},
        {"/Applicationsfoo/X.app", false},
        {kHome + "/Applications/Mine.app", true},
        {kHome + "/Applications/notes.txt", false},
        {"/var/db/receipts/com.vendor.pkg.bom", true},
        {"/private/var/db/receipts/com.vendor.pkg.plist", true},
        {"/var/db/receipts/sub/com.vendor.pkg.plist", false},
        {"/var/db/receipts/com.vendor.pkg.txt", false},
        {"/Library/LaunchDaemons/com.vendor.helper.plist", true},
        {"/Library/LaunchDaemons/com.vendor.helper", false},
        {"/Library/LaunchAgents/com.vendor.agent.PLIST", true},
        {"/Library/LaunchAgents/sub/com.vendor.agent.plist", false},
        {"/Library/LaunchDaemons/../LaunchDaemons/x.plist", true},
        {"/etc/x.plist", false},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(isAllowedAdminTarget(c.path, kHome, SafetyRoots{}), c.expected) << c.path;
    }
}

TEST(PathSafetyTest, ContainmentTests) {
    // isPath tests component containment after standardizing both sides and expanding "~" with the
    // given home. A path contains itself, and "/" contains every absolute path.
    EXPECT_TRUE(isPath("/a/b", "/a", kHome));
    EXPECT_TRUE(isPath("/a", "/a/", kHome));
    EXPECT_TRUE(isPath("/a/b", "/", kHome));
    EXPECT_FALSE(isPath("/ab", "/a", kHome));
    EXPECT_TRUE(isPath("/a/b", "/a/./c/..", kHome));
    EXPECT_TRUE(isPath(kHome + "/Applications/x", "~/Applications", kHome));
    // isInsideAppBundle needs an ".app" component below the base, matched in any case. The base
    // itself and a longer extension fail.
    EXPECT_FALSE(isInsideAppBundle("/Applications", "/Applications", kHome));
    EXPECT_FALSE(isInsideAppBundle("/Applications/x.application", "/Applications", kHome));
    EXPECT_TRUE(isInsideAppBundle("/Applications/x.App/y", "/Applications/", kHome));
    // isReceiptFile and isPlistFile need an item below the base with that extension in any case,
    // so the base itself fails.
    EXPECT_TRUE(isReceiptFile("/r/a.BOM", "/r/", kHome));
    EXPECT_FALSE(isReceiptFile("/r", "/r", kHome));
    EXPECT_FALSE(isPlistFile("/r/a.bom", "/r", kHome));
    EXPECT_FALSE(isPlistFile("/r/.plist", "/r", kHome));  // a hidden name, not an extension
}

TEST(PathSafetyTest, PathContainsSymlinkTestsTheItemAndEveryFolderAboveIt) {
    test::TempDir dir;
    test::writeFile(dir / "real/folder/file", "x");
    // link points at real/folder, and file-link points at the file itself.
    ASSERT_EQ(::symlink((dir / "real/folder").c_str(), (dir / "link").c_str()), 0);
    ASSERT_EQ(::symlink((dir / "real/folder/file").c_str(), (dir / "real/file-link").c_str()), 0);
    // A link counts at the last level or at any folder above it, even when the rest of the path
    // does not exist, so real/../link/file passes through link.
    const PathCase cases[] = {
        {dir / "real/folder/file", false}, {dir / "real/folder/missing/deeper", false},
        {dir / "real/file-link", true},    {dir / "link", true},
        {dir / "link/file", true},         {dir / "link/missing", true},
        {dir / "real/../link/file", true}, {"/", false},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(pathContainsSymlink(c.path, kHome, posixFileSystem()), c.expected) << c.path;
    }
}

TEST(PathSafetyTest, UnreadableLevelCountsAsNoLink) {
    test::TempDir dir;
    test::writeFile(dir / "real/file", "x");
    ASSERT_EQ(::symlink((dir / "real").c_str(), (dir / "link").c_str()), 0);
    FaultInjectingFileSystem files(posixFileSystem());
    // A failed status read on link hides it, so the walk reports no link. The plain file system
    // still finds the link on the same path.
    files.fail(FaultInjectingFileSystem::Operation::status, dir / "link", EACCES);
    EXPECT_FALSE(pathContainsSymlink(dir / "link/file", kHome, files));
    EXPECT_TRUE(pathContainsSymlink(dir / "link/file", kHome, posixFileSystem()));
}

// Past PATH_MAX a level cannot be examined by its whole path; every level is still seen.
TEST(PathSafetyTest, PathContainsSymlinkSeesLinksPastPathMax) {
    test::TempDir dir;
    test::writeFile(dir / "outside/file", "x");
    // 22 levels of 200-character names give a path over 4400 bytes. The link and the folder at its
    // end are made relative to the chain's descriptor rather than by the whole path.
    test::FolderChain chain = test::makeFolderChain(dir.path(), 22, std::string(200, 'd'));
    ASSERT_GT(chain.path.size(), 4400u);
    ASSERT_EQ(::symlinkat((dir / "outside").c_str(), chain.fd.get(), "link"), 0);
    ASSERT_EQ(::mkdirat(chain.fd.get(), "real", 0755), 0);
    const PathCase cases[] = {
        {chain.path + "/link", true},
        {chain.path + "/link/file", true},
        {chain.path + "/link/missing/deeper", true},
        {chain.path + "/real", false},
        {chain.path + "/real/missing/deeper", false},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(pathContainsSymlink(c.path, kHome, posixFileSystem()), c.expected)
            << c.path.substr(4000);
    }
    // Removes the chain from its first long folder downward, without following links.
    EXPECT_TRUE(removeItemNoFollow(chain.path.substr(0, dir.path().size() + 201)).ok());
}

TEST(PathSafetyTest, RemovalTargetIsTheOneSpellingThatIsCheckedAndRemoved) {
    test::TempDir dir;
    test::writeFile(dir / "twin", "x");
    test::makeDirs(dir / "folder");
    ASSERT_EQ(::symlink((dir / "folder").c_str(), (dir / "link").c_str()), 0);
    // A path holding a NUL byte, which cannot be passed through a C string.
    const std::string nul = dir / "a" + std::string(1, '\0') + "b";
    const struct {
        std::string path;
        std::optional<std::string> target;
    } cases[] = {
        {dir / "twin", dir / "twin"},
        {dir.path() + "//twin", dir / "twin"},
        {dir.path() + "/folder//", dir / "folder"},
        // "." and ".." are refused, not taken out: behind a link ".." leaves the link's target.
        {dir.path() + "/./twin", std::nullopt},
        {dir.path() + "/folder/../twin", std::nullopt},
        {dir.path() + "/link/../twin", std::nullopt},
        {dir.path() + "/folder/.", std::nullopt},
        // With a trailing "/" the kernel follows a final link and wants a folder.
        {dir.path() + "/link/", std::nullopt},
        {dir.path() + "/twin/", std::nullopt},
        {dir.path() + "/missing/", dir / "missing"},  // nothing there: gone, nothing to follow
        {dir.path() + "/twin/missing/", dir / "twin/missing"},
        {"/private" + dir / "missing", "/private" + dir / "missing"},
        {"/private" + dir / "twin", std::nullopt},  // judged as its twin, would remove itself
        {"/private" + dir.path() + "/x/../twin", std::nullopt},
        {"relative/path", std::nullopt},
        {"~/Library/Caches/x", std::nullopt},
        {"", std::nullopt},
        {nul, std::nullopt},
    };
    // Where removal would reach exactly the checked item, the result is the standardized spelling
    // with doubled and trailing slashes dropped; in every other case it is nullopt.
    for (const auto& c : cases) EXPECT_EQ(removalTarget(c.path, kHome), c.target) << c.path;
}

TEST(PathSafetyTest, FreeSpaceIsZeroAndLoggedOnceWhenUnreadable) {
    test::CleaningEngineFixture fixture;
    // A readable startup volume gives positive free space and no log line.
    EXPECT_GT(fixture.engine().getCurrentFreeSpace(), 0);
    EXPECT_TRUE(fixture.system.log.lines().empty());

    // Once the volume status fails with ENOENT, the result is 0 and one warning carries the error
    // text.
    fixture.system.files.fail(FaultInjectingFileSystem::Operation::volumeStatus,
                              fixture.system.paths.disk.startupVolume, ENOENT);
    EXPECT_EQ(fixture.engine().getCurrentFreeSpace(), 0);
    EXPECT_EQ(fixture.logOf("getCurrentFreeSpace()"),
              std::vector<std::string>{
                  "warning: Cannot read filesystem attributes: No such file or directory"});
}

}  // namespace
}  // namespace sorvane
