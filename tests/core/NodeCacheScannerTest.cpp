#include <gtest/gtest.h>
#include <unistd.h>

#include "core/CacheScannerFixture.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;
using Manager = ScanEngine::NodeCacheManager;
using test::makeDirs;
using test::writeExecutable;

// A fake tool that prints `answer` (printf format, so "\n" is a line break) and records that it
// ran with its arguments.
std::string answeringTool(const std::string& answer, const std::string& record) {
    return "#!/bin/sh\necho \"$*\" >> '" + record + "'\nprintf '" + answer + "'\n";
}

class NodeCacheScannerTest : public test::CacheScannerTest {
protected:
    std::string record = dir / "ran";
    std::string refusal(const char* manager) const {
        return std::string("warning|scanNodeCache()|Refusing untrusted ") + manager + " cache path";
    }
};

TEST_F(NodeCacheScannerTest, NothingInstalledAndNoFoldersGivesAnEmptyResultAndNoLog) {
    CategoryResult result = scan(CleaningCategory::nodeCache);
    EXPECT_TRUE(result.items.empty());
    EXPECT_EQ(result.totalSize, 0);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(NodeCacheScannerTest, NpmFromNvmIsAskedAndNestedAnswersCollapse) {
    makeCacheFolder(home + "/.npm/_cacache");
    makeDirs(home + "/.nvm/versions/node/v18.0.0/bin");  // no npm in this one
    writeExecutable(home + "/.nvm/versions/node/v20.11.0/bin/npm",
                    answeringTool(home + "/.npm/_cacache\\n", record));
    CategoryResult result = scan(CleaningCategory::nodeCache);
    ASSERT_EQ(result.items.size(), 1u);
    EXPECT_EQ(result.items[0].name, "npm cache");
    EXPECT_EQ(result.items[0].path, home + "/.npm");
    EXPECT_TRUE(result.items[0].isSelected);
    EXPECT_EQ(result.items[0].category, CleaningCategory::nodeCache);
    EXPECT_EQ(test::readFile(record), "config get cache\n");
    EXPECT_TRUE(logLines().empty());
}

TEST_F(NodeCacheScannerTest, ToolsOutsideTheTrustedFoldersAreNeverRun) {
    makeCacheFolder(home + "/Library/Caches/Yarn");
    writeExecutable(dir / "usr/bin/yarn", answeringTool("/tmp\\n", record));
    options.cacheTools.nodeToolFolders.push_back(dir / "elsewhere");  // still not usr/bin
    CategoryResult result = scan(CleaningCategory::nodeCache);
    EXPECT_EQ(pathsOf(result), std::vector<std::string>{home + "/Library/Caches/Yarn"});
    EXPECT_EQ(result.items[0].name, "yarn classic cache");
    EXPECT_FALSE(test::exists(record));
}

// Each row: what npm (in the first trusted folder) prints, the items found and whether the answer
// is refused. ~/.npm holds data in every row; ~/Library/Caches/npm does too.
TEST_F(NodeCacheScannerTest, AnswersAreAcceptedOnlyInsideTheManagersFolders) {
    makeCacheFolder(home + "/.npm");
    makeCacheFolder(home + "/Library/Caches/npm/sub");
    makeCacheFolder(dir / "outside");
    ASSERT_EQ(::symlink((home + "/.npm").c_str(), (dir / "npm-link").c_str()), 0);
    const std::string npmFolders[] = {home + "/.npm", home + "/Library/Caches/npm"};
    const struct {
        std::string answer;
        bool refused;
    } cases[] = {
        {home + "/Library/Caches/npm/sub\\n", false},
        {"  " + home + "/.npm/../.npm/x\\n", false},
        {dir / "outside", true},
        {dir / "npm-link", true},  // a link elsewhere leading into ~/.npm
        {home + "/.npm/../../outside", true},
        {".npm", true},
        {home + "/.npm\\n" + home + "/Library/Caches/npm", true},  // two lines
        {home + "/.npm\\342\\200\\213", true},                     // zero-width space (Cf)
    };
    for (const auto& c : cases) {
        Logger::shared().clearForTesting();
        writeExecutable(dir / "opt/homebrew/bin/npm", answeringTool(c.answer, record));
        CategoryResult result = scan(CleaningCategory::nodeCache);
        EXPECT_EQ(pathsOf(result),
                  std::vector<std::string>(std::begin(npmFolders), std::end(npmFolders)))
            << c.answer;
        std::vector<std::string> expectedLog;
        if (c.refused) expectedLog.push_back(refusal("npm"));
        EXPECT_EQ(logLines(), expectedLog) << c.answer;
    }
}

TEST_F(NodeCacheScannerTest, AnAcceptedAnswerOutsideTheWellKnownFoldersOnDiskIsAdded) {
    makeCacheFolder(home + "/Library/pnpm/store/v3");
    writeExecutable(dir / "usr/local/bin/pnpm",
                    answeringTool(home + "/Library/pnpm/store/v3\\n", record));
    EXPECT_EQ(pathsOf(scan(CleaningCategory::nodeCache)),
              std::vector<std::string>{home + "/Library/pnpm/store"});

    // The store folder itself missing: the answer is the only candidate.
    ASSERT_EQ(::rename((home + "/Library/pnpm/store").c_str(), (dir / "store").c_str()), 0);
    makeCacheFolder(home + "/Library/pnpm/other");
    makeCacheFolder(home + "/.pnpm-store");
    writeExecutable(dir / "usr/local/bin/pnpm", answeringTool(home + "/.pnpm-store/v3\\n", record));
    makeCacheFolder(home + "/.pnpm-store/v3");
    CategoryResult result = scan(CleaningCategory::nodeCache);
    EXPECT_EQ(pathsOf(result), std::vector<std::string>{home + "/.pnpm-store"});
    EXPECT_EQ(result.items[0].name, "pnpm content-addressable store");
}

TEST_F(NodeCacheScannerTest, FailuresOfTheToolLeaveTheWellKnownFolders) {
    makeCacheFolder(home + "/.npm");
    const std::string npm = dir / "opt/homebrew/bin/npm";
    const struct {
        std::string script;
        std::string logged;
    } cases[] = {
        {"printf /tmp; exit 1", ""},
        {"printf '\\377'", ""},
        {"exec sleep 30",
         npm + " config get cache failed: Homebrew did not finish before the operation timed "
               "out."},
    };
    for (const auto& c : cases) {
        Logger::shared().clearForTesting();
        // Only the hanging tool may reach the limit; a busy machine must not cut the others short.
        options.cacheTools.queryTimeout = c.script.find("sleep") != std::string::npos
                                              ? std::chrono::duration<double>(0.2)
                                              : std::chrono::duration<double>(10);
        writeExecutable(npm, "#!/bin/sh\n" + c.script + "\n");
        EXPECT_EQ(pathsOf(scan(CleaningCategory::nodeCache)),
                  std::vector<std::string>{home + "/.npm"})
            << c.script;
        std::vector<std::string> expectedLog;
        if (!c.logged.empty()) {
            expectedLog.push_back("warning|runCommandReadingStdout(executable:args:)|" + c.logged);
        }
        EXPECT_EQ(logLines(), expectedLog) << c.script;
    }
}

TEST_F(NodeCacheScannerTest, AHomeReachedThroughALinkStillCounts) {
    const std::string realHome = dir / "real-home";
    makeCacheFolder(realHome + "/.npm");
    makeCacheFolder(dir / "outside");
    ASSERT_EQ(::symlink((dir / "outside").c_str(), (realHome + "/.cache").c_str()), 0);
    makeDirs(dir / "outside/yarn");
    test::writeFileOfSize(dir / "outside/yarn/data", 16384);
    const std::string linkedHome = dir / "linked-home";
    ASSERT_EQ(::symlink(realHome.c_str(), linkedHome.c_str()), 0);
    options.home = linkedHome;
    // ~/.npm is accepted in its resolved form; ~/.cache/yarn leads outside through a link.
    EXPECT_EQ(pathsOf(scan(CleaningCategory::nodeCache)),
              std::vector<std::string>{realHome + "/.npm"});
}

TEST_F(NodeCacheScannerTest, ACancellationAfterNpmKeepsNpmsItemsOnly) {
    makeCacheFolder(home + "/.npm");
    makeCacheFolder(home + "/Library/Caches/Yarn");
    writeExecutable(dir / "usr/local/bin/yarn", answeringTool("", record));
    std::stop_source source;
    // The first visited path belongs to npm's folder: stop there.
    CategoryResult result = scan(CleaningCategory::nodeCache, source.get_token(),
                                 [&](const std::string&) { source.request_stop(); });
    ASSERT_EQ(result.items.size(), 1u);
    EXPECT_EQ(result.items[0].path, home + "/.npm");
    EXPECT_FALSE(test::exists(record));
}

TEST(NodeCacheHelpersTest, FindExecutableLooksIntoNvmVersionsAndSkipsNonExecutables) {
    test::TempDir dir;
    test::writeFile(dir / "a/npm", "not executable");
    test::makeDirs(dir / "b/npm");  // a folder is not an executable file
    test::writeExecutable(dir / "home/.nvm/versions/node/v20/bin/npm", "#!/bin/sh\n");
    const std::vector<std::string> folders = {dir / "a", dir / "b",
                                              dir / "home/.nvm/versions/node"};
    EXPECT_EQ(ScanEngine::findExecutable("npm", folders),
              dir / "home/.nvm/versions/node/v20/bin/npm");
    EXPECT_EQ(ScanEngine::findExecutable("pnpm", folders), std::nullopt);
    test::writeExecutable(dir / "b/pnpm", "#!/bin/sh\n");
    EXPECT_EQ(ScanEngine::findExecutable("pnpm", folders), dir / "b/pnpm");
}

TEST(NodeCacheHelpersTest, CollapseKeepsTheOutermostPathsShortestFirst) {
    EXPECT_EQ(ScanEngine::collapseNestedPaths(
                  {"/h/.npm/_cacache", "/h/.npm", "/h/.npmrc", "/h/.npm", "/h/Library/Caches/npm"}),
              (std::vector<std::string>{"/h/.npm", "/h/.npmrc", "/h/Library/Caches/npm"}));
}

TEST(NodeCacheHelpersTest, DefaultFoldersStandardizeTheHome) {
    EXPECT_EQ(ScanEngine::defaultCachePaths(Manager::yarn, "/Users/me/./"),
              (std::vector<std::string>{"/Users/me/Library/Caches/Yarn", "/Users/me/.cache/yarn"}));
    EXPECT_EQ(ScanEngine::rawValue(Manager::pnpm), "pnpm");
}

}  // namespace
}  // namespace sorvane
