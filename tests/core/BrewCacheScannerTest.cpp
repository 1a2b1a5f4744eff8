#include <gtest/gtest.h>
#include <unistd.h>

#include "core/CacheScannerFixture.h"
#include "core/ScopedEnvironment.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;
using test::makeDirs;
using test::writeExecutable;

class BrewCacheScannerTest : public test::CacheScannerTest {
protected:
    std::string defaultFolder() const { return home + "/Library/Caches/Homebrew"; }
    std::string optCaches() const { return dir / "opt/homebrew/Library/Caches"; }
    std::string warning(const std::string& message) const {
        return "warning|scanBrewCache()|" + message;
    }
};

TEST_F(BrewCacheScannerTest, WithoutHomebrewOnlyTheDefaultFolderCountsAndThatIsLogged) {
    CategoryResult empty = scan(CleaningCategory::brewCache);
    EXPECT_TRUE(empty.items.empty());
    EXPECT_EQ(empty.totalSize, 0);
    EXPECT_EQ(logLines(), std::vector<std::string>{"info|scanBrewCache()|Homebrew not found at "
                                                   "standard paths; scanning default cache "
                                                   "location only"});

    makeCacheFolder(defaultFolder());
    CategoryResult one = scan(CleaningCategory::brewCache);
    ASSERT_EQ(one.items.size(), 1u);
    EXPECT_EQ(one.items[0].name, "Homebrew");
    EXPECT_EQ(one.items[0].path, defaultFolder());
    EXPECT_TRUE(one.items[0].isSelected);
    EXPECT_EQ(one.items[0].category, CleaningCategory::brewCache);
    EXPECT_GT(one.totalSize, 0);
}

// Each row: what the fake Homebrew at the second standard path prints, which folders are measured
// and which warning (if any) is logged.
TEST_F(BrewCacheScannerTest, TheAnswerIsMeasuredOnlyInsideTheTrustedRoots) {
    makeCacheFolder(defaultFolder());
    makeCacheFolder(optCaches() + "/Homebrew");
    makeCacheFolder(dir / "outside");
    ASSERT_EQ(::symlink((dir / "outside").c_str(), (optCaches() + "/escape").c_str()), 0);
    const std::string brew = dir / "usr/local/bin/brew";

    const struct {
        std::string answer;
        std::vector<std::string> folders;
        std::string refused;  // the logged text, empty when accepted
    } cases[] = {
        {defaultFolder() + "\n", {defaultFolder()}, ""},
        {optCaches() + "/Homebrew\n", {defaultFolder(), optCaches() + "/Homebrew"}, ""},
        {"  " + optCaches() + "/./Homebrew//\n", {defaultFolder(), optCaches() + "/Homebrew"}, ""},
        {"/tmp/cache\n", {defaultFolder()}, "/tmp/cache"},
        {"Library/Caches/Homebrew\n", {defaultFolder()}, "Library/Caches/Homebrew"},
        {optCaches() + "/../../../etc", {defaultFolder()}, optCaches() + "/../../../etc"},
        {optCaches() + "/escape\n", {defaultFolder()}, optCaches() + "/escape"},
        {"\n", {defaultFolder()}, ""},
        {optCaches() + "/\\0x", {defaultFolder()}, optCaches() + std::string("/\0x", 3)},
    };
    for (const auto& c : cases) {
        Logger::shared().clearForTesting();
        writeExecutable(brew, "#!/bin/sh\nprintf '" + c.answer + "'\n");
        CategoryResult result = scan(CleaningCategory::brewCache);
        EXPECT_EQ(pathsOf(result), c.folders) << c.answer;
        std::vector<std::string> expectedLog;
        if (!c.refused.empty()) {
            expectedLog.push_back(warning("Refusing suspicious brew cache path: " + c.refused));
        }
        EXPECT_EQ(logLines(), expectedLog) << c.answer;
    }
}

TEST_F(BrewCacheScannerTest, FailedOrUnreadableAnswersLeaveTheDefaultFolder) {
    makeCacheFolder(defaultFolder());
    makeCacheFolder(optCaches() + "/Homebrew");
    const std::string brew = dir / "opt/homebrew/bin/brew";
    const std::string answer = "printf '%s' '" + optCaches() + "/Homebrew'";

    const struct {
        std::string script;
        std::string logged;  // empty: no log line
    } cases[] = {
        {answer + "; exit 1", ""},
        {"printf '\\377\\376'", ""},
        {"exec sleep 30", "Failed to run " + brew +
                              " --cache: Homebrew did not finish before the operation "
                              "timed out."},
    };
    for (const auto& c : cases) {
        Logger::shared().clearForTesting();
        // Only the hanging tool may reach the limit; a busy machine must not cut the others short.
        options.cacheTools.queryTimeout = c.script.find("sleep") != std::string::npos
                                              ? std::chrono::duration<double>(0.2)
                                              : std::chrono::duration<double>(10);
        writeExecutable(brew, "#!/bin/sh\n" + c.script + "\n");
        CategoryResult result = scan(CleaningCategory::brewCache);
        EXPECT_EQ(pathsOf(result), std::vector<std::string>{defaultFolder()}) << c.script;
        std::vector<std::string> expectedLog;
        if (!c.logged.empty()) expectedLog.push_back(warning(c.logged));
        EXPECT_EQ(logLines(), expectedLog) << c.script;
    }

    // Not executable: the launch error is logged, the default folder still measured.
    writeExecutable(brew, "");
    ASSERT_EQ(::chmod(brew.c_str(), 0644), 0);
    Logger::shared().clearForTesting();
    EXPECT_EQ(pathsOf(scan(CleaningCategory::brewCache)),
              std::vector<std::string>{defaultFolder()});
    EXPECT_EQ(logLines(), std::vector<std::string>{
                              warning("Failed to run " + brew + " --cache: Permission denied")});
}

TEST_F(BrewCacheScannerTest, HomebrewSeesNoneOfTheApplicationsHomebrewVariables) {
    const std::string seen = dir / "seen";
    writeExecutable(dir / "opt/homebrew/bin/brew",
                    "#!/bin/sh\necho \"${HOMEBREW_CACHE:-unset} $HOMEBREW_NO_ANALYTICS $1\" > '" +
                        seen + "'\n");
    {
        test::ScopedEnvironment cache("HOMEBREW_CACHE", "/tmp/elsewhere");
        scan(CleaningCategory::brewCache);
    }
    EXPECT_EQ(test::readFile(seen), "unset 1 --cache\n");
}

TEST_F(BrewCacheScannerTest, ACancelledScanIsEmptyAndMeasuresNothing) {
    makeCacheFolder(defaultFolder());
    writeExecutable(dir / "opt/homebrew/bin/brew", "#!/bin/sh\nexec sleep 30\n");
    std::stop_source source;
    source.request_stop();
    CategoryResult result = scan(CleaningCategory::brewCache, source.get_token());
    EXPECT_TRUE(result.items.empty());
    EXPECT_EQ(result.totalSize, 0);
    EXPECT_TRUE(logLines().empty());
}

}  // namespace
}  // namespace sorvane
