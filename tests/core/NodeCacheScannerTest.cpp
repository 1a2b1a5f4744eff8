/*
 * Tests the Node cache part of the scan engine for npm, yarn and pnpm. Each test places cache
 * folders in the test home and installs empty executables whose runs are answered by a scripted
 * process runner, so no tool really runs. A scan looks in each manager's well-known folders. A
 * tool is run only if it sits in a trusted folder, and only when it answers a single path inside
 * that manager's folders is the path accepted. Nested paths collapse to the outermost. The tests
 * also cover refusals and tool failures, which are logged as warnings, a home reached through a
 * link, and cancellation between managers.
 */
#include "core/NodeCacheScanner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/ScanEngineFixture.h"

namespace sorvane {
namespace {

using Manager = NodeCacheManager;
using test::makeDirs;
using test::ScriptedProcessRunner;

class NodeCacheScannerTest : public test::ScanEngineTest {
protected:
    // An installed tool (an executable file, never run) whose runs answer with `output`.
    void tool(const std::string& path, const std::string& output, int status = 0) {
        // The file only has to exist and be executable. Its runs are answered by the scripted
        // runner, keyed by path.
        test::writeExecutable(path, "");
        processes().answer(path, ScriptedProcessRunner::exited(status, output));
    }
    std::string refusal(const char* manager) const {
        // Logged lines read level, source and message joined by "|".
        return std::string("warning|scanNodeCache()|Refusing untrusted ") + manager + " cache path";
    }
};

TEST_F(NodeCacheScannerTest, NothingInstalledAndNoFoldersGivesAnEmptyResultAndNoLog) {
    CategoryResult result = scan(CleaningCategory::nodeCache);
    EXPECT_TRUE(result.items.empty());
    EXPECT_EQ(result.totalSize, 0);
    EXPECT_TRUE(logLines().empty());
    // Nothing installed means no tool is started at all.
    EXPECT_TRUE(processes().requests().empty());
}

TEST_F(NodeCacheScannerTest, NpmFromNvmIsAskedAndNestedAnswersCollapse) {
    makeCacheFolder(home + "/.npm/_cacache");
    // This Node version has a bin folder with no npm, so only the v20.11.0 copy is found and
    // asked.
    makeDirs(home + "/.nvm/versions/node/v18.0.0/bin");  // no npm in this one
    const std::string npm = home + "/.nvm/versions/node/v20.11.0/bin/npm";
    tool(npm, home + "/.npm/_cacache\n");
    CategoryResult result = scan(CleaningCategory::nodeCache);
    ASSERT_EQ(result.items.size(), 1u);
    EXPECT_EQ(result.items[0].name, "npm cache");
    // npm answers "~/.npm/_cacache", which lies inside ~/.npm and collapses into it. One item
    // remains.
    EXPECT_EQ(result.items[0].path, home + "/.npm");
    EXPECT_TRUE(result.items[0].isSelected);
    EXPECT_EQ(result.items[0].category, CleaningCategory::nodeCache);
    EXPECT_EQ(processes().commandLines(), std::vector<std::string>{npm + " config get cache"});
    EXPECT_TRUE(logLines().empty());
}

TEST_F(NodeCacheScannerTest, ToolsOutsideTheTrustedFoldersAreNeverRun) {
    makeCacheFolder(home + "/Library/Caches/Yarn");
    // /usr/bin is not a trusted folder, so yarn is never started. The well-known Yarn folder is
    // still reported.
    tool(root + "/usr/bin/yarn", "/tmp\n");
    CategoryResult result = scan(CleaningCategory::nodeCache);
    EXPECT_EQ(pathsOf(result), std::vector<std::string>{home + "/Library/Caches/Yarn"});
    EXPECT_EQ(result.items[0].name, "yarn classic cache");
    EXPECT_TRUE(processes().requests().empty());
}

// Each row: what npm (in the first trusted folder) prints, the items found and whether the answer
// is refused. ~/.npm holds data in every row; ~/Library/Caches/npm does too.
TEST_F(NodeCacheScannerTest, AnswersAreAcceptedOnlyInsideTheManagersFolders) {
    makeCacheFolder(home + "/.npm");
    makeCacheFolder(home + "/Library/Caches/npm/sub");
    makeCacheFolder(root + "/outside");
    // A link outside the home that leads into ~/.npm, used to test answers reached through a link.
    ASSERT_EQ(::symlink((home + "/.npm").c_str(), (root + "/npm-link").c_str()), 0);
    const std::vector<std::string> npmFolders = {home + "/.npm", home + "/Library/Caches/npm"};
    const struct {
        std::string answer;
        bool refused;
    } cases[] = {
        {home + "/Library/Caches/npm/sub\n", false},
        {"  " + home + "/.npm/../.npm/x\n", false},
        {root + "/outside", true},
        {root + "/npm-link", true},  // a link elsewhere leading into ~/.npm
        {home + "/.npm/../../outside", true},
        {".npm", true},
        {home + "/.npm\n" + home + "/Library/Caches/npm", true},  // two lines
        {home + "/.npm\xE2\x80\x8B", true},                       // zero-width space (Cf)
    };
    for (const auto& c : cases) {
        system.log.clear();
        processes().reset();
        // The runner is reset and npm re-installed for each row, so answers do not carry over.
        // Accepted or refused, the two well-known folders are always what is reported.
        tool(root + "/opt/homebrew/bin/npm", c.answer);
        CategoryResult result = scan(CleaningCategory::nodeCache);
        EXPECT_EQ(pathsOf(result), npmFolders) << c.answer;
        std::vector<std::string> expectedLog;
        if (c.refused) expectedLog.push_back(refusal("npm"));
        EXPECT_EQ(logLines(), expectedLog) << c.answer;
    }
}

TEST_F(NodeCacheScannerTest, AnAcceptedAnswerOutsideTheWellKnownFoldersOnDiskIsAdded) {
    const std::string pnpm = root + "/usr/local/bin/pnpm";
    makeCacheFolder(home + "/Library/pnpm/store/v3");
    tool(pnpm, home + "/Library/pnpm/store/v3\n");
    // The answered v3 folder is reported as the store folder above it.
    EXPECT_EQ(pathsOf(scan(CleaningCategory::nodeCache)),
              std::vector<std::string>{home + "/Library/pnpm/store"});

    // The store folder itself missing: the answer is the only candidate.
    ASSERT_EQ(::rename((home + "/Library/pnpm/store").c_str(), (root + "/store").c_str()), 0);
    makeCacheFolder(home + "/Library/pnpm/other");
    makeCacheFolder(home + "/.pnpm-store/v3");
    processes().reset();
    tool(pnpm, home + "/.pnpm-store/v3\n");
    CategoryResult result = scan(CleaningCategory::nodeCache);
    EXPECT_EQ(pathsOf(result), std::vector<std::string>{home + "/.pnpm-store"});
    EXPECT_EQ(result.items[0].name, "pnpm content-addressable store");
}

TEST_F(NodeCacheScannerTest, FailuresOfTheToolLeaveTheWellKnownFolders) {
    makeCacheFolder(home + "/.npm");
    const std::string npm = root + "/opt/homebrew/bin/npm";
    const struct {
        ProcessResult result;
        std::string logged;
    } cases[] = {
        {ScriptedProcessRunner::exited(1, "/tmp"), ""},
        {ScriptedProcessRunner::exited(0, "\xFF"), ""},
        {ScriptedProcessRunner::withOutcome(ProcessResult::Outcome::timedOut),
         npm + " config get cache failed: Homebrew did not finish before the operation timed "
               "out."},
        {ScriptedProcessRunner::withOutcome(ProcessResult::Outcome::failedToStart),
         npm + " config get cache failed: No such file or directory"},
    };
    for (const auto& c : cases) {
        system.log.clear();
        processes().reset();
        test::writeExecutable(npm, "");
        processes().answer(npm, c.result);
        // In every failing case the well-known ~/.npm folder is still reported.
        EXPECT_EQ(pathsOf(scan(CleaningCategory::nodeCache)),
                  std::vector<std::string>{home + "/.npm"})
            << c.logged;
        std::vector<std::string> expectedLog;
        if (!c.logged.empty()) {
            expectedLog.push_back("warning|runCommandReadingStdout(executable:args:)|" + c.logged);
        }
        EXPECT_EQ(logLines(), expectedLog) << c.logged;
    }
}

TEST_F(NodeCacheScannerTest, AHomeReachedThroughALinkStillCounts) {
    const std::string realHome = root + "/real-home";
    makeCacheFolder(realHome + "/.npm");
    makeCacheFolder(root + "/outside");
    ASSERT_EQ(::symlink((root + "/outside").c_str(), (realHome + "/.cache").c_str()), 0);
    test::writeFileOfSize(root + "/outside/yarn/data", 16384);
    const std::string linkedHome = root + "/linked-home";
    // The scan runs with the linked home as its home. ~/.npm is reported through its resolved real
    // path, and ~/.cache/yarn is not reported because it leads outside through a link.
    ASSERT_EQ(::symlink(realHome.c_str(), linkedHome.c_str()), 0);
    // ~/.npm is accepted in its resolved form; ~/.cache/yarn leads outside through a link.
    ScanEngine engine(system.context().withHome(linkedHome), kQuickKill);
    EXPECT_EQ(pathsOf(engine.scan(CleaningCategory::nodeCache)),
              std::vector<std::string>{realHome + "/.npm"});
}

TEST_F(NodeCacheScannerTest, ACancellationAfterNpmKeepsNpmsItemsOnly) {
    makeCacheFolder(home + "/.npm");
    makeCacheFolder(home + "/Library/Caches/Yarn");
    tool(root + "/usr/local/bin/yarn", "");
    std::stop_source source;
    // The first visited path belongs to npm's folder: stop there.
    CategoryResult result = scan(CleaningCategory::nodeCache, source.get_token(),
                                 [&](const std::string&) { source.request_stop(); });
    ASSERT_EQ(result.items.size(), 1u);
    EXPECT_EQ(result.items[0].path, home + "/.npm");
    EXPECT_TRUE(processes().requests().empty());
}

TEST(NodeCacheHelpersTest, FindExecutableLooksIntoNvmVersionsAndSkipsNonExecutables) {
    test::TempDir dir;
    test::writeFile(dir / "a/npm", "not executable");
    test::makeDirs(dir / "b/npm");  // a folder is not an executable file
    test::writeExecutable(dir / "home/.nvm/versions/node/v20/bin/npm", "#!/bin/sh\n");
    const std::vector<std::string> folders = {dir / "a", dir / "b",
                                              dir / "home/.nvm/versions/node"};
    // a/npm is not executable and b/npm is a folder, so the search goes on into the nvm versions
    // folder and finds v20's npm.
    EXPECT_EQ(findExecutable(posixFileSystem(), "npm", folders),
              dir / "home/.nvm/versions/node/v20/bin/npm");
    EXPECT_EQ(findExecutable(posixFileSystem(), "pnpm", folders), std::nullopt);
    test::writeExecutable(dir / "b/pnpm", "#!/bin/sh\n");
    // Once b/pnpm is executable, it is found directly in the folders given.
    EXPECT_EQ(findExecutable(posixFileSystem(), "pnpm", folders), dir / "b/pnpm");
}

TEST(NodeCacheHelpersTest, CollapseKeepsTheOutermostPathsShortestFirst) {
    // The duplicate ~/.npm and ~/.npm/_cacache, which lies inside it, both drop out. ".npmrc"
    // starts with the same characters as ".npm" but is not inside it, so it is kept.
    EXPECT_EQ(collapseNestedPaths(
                  {"/h/.npm/_cacache", "/h/.npm", "/h/.npmrc", "/h/.npm", "/h/Library/Caches/npm"}),
              (std::vector<std::string>{"/h/.npm", "/h/.npmrc", "/h/Library/Caches/npm"}));
}

TEST(NodeCacheHelpersTest, DefaultFoldersStandardizeTheHome) {
    // The "./" and the trailing slash are removed from the home before the Yarn folder names are
    // added.
    EXPECT_EQ(defaultCachePaths(Manager::yarn, "/Users/me/./"),
              (std::vector<std::string>{"/Users/me/Library/Caches/Yarn", "/Users/me/.cache/yarn"}));
    EXPECT_EQ(rawValue(Manager::pnpm), "pnpm");
}

}  // namespace
}  // namespace sorvane
