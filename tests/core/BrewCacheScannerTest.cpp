/*
 * Tests the Homebrew cache scan. The scan looks at the default cache folder in the home. When a
 * brew executable exists at one of the configured standard paths, it also asks `brew --cache` and
 * measures the answer only if that answer resolves inside the trusted cache roots.
 * ScriptedProcessRunner supplies canned process results. Each test checks the listed folders, the
 * log lines and the exact request sent to the tool.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/ScanEngineFixture.h"

namespace sorvane {
namespace {

using test::ScriptedProcessRunner;

// These paths mirror the fixture's brew locations and trusted cache root inside the temporary
// root.
class BrewCacheScannerTest : public test::ScanEngineTest {
protected:
    std::string defaultFolder() const { return home + "/Library/Caches/Homebrew"; }
    std::string optCaches() const { return root + "/opt/homebrew/Library/Caches"; }
    std::string optBrew() const { return root + "/opt/homebrew/bin/brew"; }
    std::string localBrew() const { return root + "/usr/local/bin/brew"; }
    std::string warning(const std::string& message) const {
        return "warning|scanBrewCache()|" + message;
    }
    // Homebrew present at `path` (existence decides) and answering with `result`.
    void brewAnswers(const std::string& path, ProcessResult result) {
        test::writeFile(path, "");
        processes().answer(path, std::move(result));
    }
};

TEST_F(BrewCacheScannerTest, WithoutHomebrewOnlyTheDefaultFolderCountsAndThatIsLogged) {
    CategoryResult empty = scan(CleaningCategory::brewCache);
    EXPECT_TRUE(empty.items.empty());
    EXPECT_EQ(empty.totalSize, 0);
    EXPECT_EQ(logLines(), std::vector<std::string>{"info|scanBrewCache()|Homebrew not found at "
                                                   "standard paths; scanning default cache "
                                                   "location only"});
    // No brew exists, so no process is started at all.
    EXPECT_TRUE(processes().requests().empty());

    makeCacheFolder(defaultFolder());
    CategoryResult one = scan(CleaningCategory::brewCache);
    ASSERT_EQ(one.items.size(), 1u);
    EXPECT_EQ(one.items[0].name, "Homebrew");
    EXPECT_EQ(one.items[0].path, defaultFolder());
    EXPECT_TRUE(one.items[0].isSelected);
    EXPECT_EQ(one.items[0].category, CleaningCategory::brewCache);
    EXPECT_GT(one.totalSize, 0);
}

// Each row: what Homebrew at the second standard path prints, which folders are measured and
// which warning (if any) is logged.
TEST_F(BrewCacheScannerTest, TheAnswerIsMeasuredOnlyInsideTheTrustedRoots) {
    makeCacheFolder(defaultFolder());
    makeCacheFolder(optCaches() + "/Homebrew");
    makeCacheFolder(root + "/outside");
    // escape is a link from inside the trusted root to a folder outside it. Its answer must be
    // refused even though its text starts with the root.
    ASSERT_EQ(::symlink((root + "/outside").c_str(), (optCaches() + "/escape").c_str()), 0);

    // Leading spaces, a trailing newline, /./ and doubled or trailing slashes are normalized
    // before the check. A path outside the root, a relative path, a path that leaves through .., a
    // link out and an embedded NUL are refused and logged. An empty answer adds nothing and logs
    // nothing, and answering with the default folder does not list it twice.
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
        {optCaches() + std::string("/\0x", 3),
         {defaultFolder()},
         optCaches() + std::string("/\0x", 3)},
    };
    // The log and the runner are cleared for each case, so only that answer's effects are checked.
    for (const auto& c : cases) {
        system.log.clear();
        processes().reset();
        brewAnswers(localBrew(), ScriptedProcessRunner::exited(0, c.answer));
        CategoryResult result = scan(CleaningCategory::brewCache);
        EXPECT_EQ(pathsOf(result), c.folders) << c.answer;
        std::vector<std::string> expectedLog;
        if (!c.refused.empty()) {
            expectedLog.push_back(warning("Refusing suspicious brew cache path: " + c.refused));
        }
        EXPECT_EQ(logLines(), expectedLog) << c.answer;
    }
    // Only usr/local/bin/brew exists here, so it is the one asked, with --cache as its single
    // argument.
    EXPECT_EQ(processes().commandLines().front(), localBrew() + " --cache");
}

TEST_F(BrewCacheScannerTest, FailedOrUnreadableAnswersLeaveTheDefaultFolder) {
    makeCacheFolder(defaultFolder());
    makeCacheFolder(optCaches() + "/Homebrew");
    ProcessResult notStarted =
        ScriptedProcessRunner::withOutcome(ProcessResult::Outcome::failedToStart);
    // The launch error is an errno value, and its strerror text ends the logged message.
    notStarted.launchError = EACCES;

    // A nonzero exit and unreadable output fall back without a log line. A timeout, the output
    // limit and a failure to start are each warned about with the command line.
    const struct {
        ProcessResult result;
        std::string logged;  // empty: no log line
    } cases[] = {
        {ScriptedProcessRunner::exited(1, optCaches() + "/Homebrew"), ""},
        {ScriptedProcessRunner::exited(0, "\xFF\xFE"), ""},
        {ScriptedProcessRunner::withOutcome(ProcessResult::Outcome::timedOut),
         "Failed to run " + optBrew() +
             " --cache: Homebrew did not finish before the operation timed out."},
        {ScriptedProcessRunner::withOutcome(ProcessResult::Outcome::outputLimitExceeded),
         "Failed to run " + optBrew() +
             " --cache: Homebrew produced more output than Velvoro could safely retain."},
        {notStarted, "Failed to run " + optBrew() + " --cache: Permission denied"},
    };
    for (const auto& c : cases) {
        system.log.clear();
        processes().reset();
        brewAnswers(optBrew(), c.result);
        CategoryResult result = scan(CleaningCategory::brewCache);
        // Every outcome leaves only the default folder, even though a folder under the trusted
        // root exists.
        EXPECT_EQ(pathsOf(result), std::vector<std::string>{defaultFolder()}) << c.logged;
        std::vector<std::string> expectedLog;
        if (!c.logged.empty()) expectedLog.push_back(warning(c.logged));
        EXPECT_EQ(logLines(), expectedLog) << c.logged;
    }
}

TEST_F(BrewCacheScannerTest, HomebrewIsAskedWithTheQueryLimitsAndNoneOfTheHomebrewVariables) {
    // The caller's HOMEBREW_ values must not reach brew: HOMEBREW_CACHE is dropped and
    // HOMEBREW_NO_ANALYTICS is forced to 1, while PATH is passed through.
    system.program.environment = {{"PATH", "/usr/bin:/bin"},
                                  {"HOMEBREW_CACHE", "/tmp/elsewhere"},
                                  {"HOMEBREW_NO_ANALYTICS", "0"}};
    // An empty answer keeps this test about the request alone.
    brewAnswers(optBrew(), ScriptedProcessRunner::exited(0, ""));
    std::stop_source source;
    scan(CleaningCategory::brewCache, source.get_token());

    const auto requests = processes().requests();
    ASSERT_EQ(requests.size(), 1u);
    const ProcessRequest& request = requests[0];
    EXPECT_EQ(request.executable, optBrew());
    EXPECT_EQ(request.arguments, std::vector<std::string>{"--cache"});
    EXPECT_FALSE(request.inheritEnvironment);
    // Collects every value given for a name, so a duplicated key would show up as two entries.
    auto value = [&](const std::string& name) {
        std::vector<std::string> values;
        for (const auto& [key, v] : request.environment)
            if (key == name) values.push_back(v);
        return values;
    };
    EXPECT_EQ(value("PATH"), std::vector<std::string>{"/usr/bin:/bin"});
    EXPECT_TRUE(value("HOMEBREW_CACHE").empty());
    EXPECT_EQ(value("HOMEBREW_NO_ANALYTICS"), std::vector<std::string>{"1"});
    // The timeout is fixed for this query; the output limit and kill delay come from shared
    // constants.
    EXPECT_EQ(request.timeout, std::chrono::milliseconds(10000));
    EXPECT_EQ(request.outputLimit, kToolOutputLimit);
    EXPECT_EQ(request.killAfter, kQuickKill.killAfter);
    // The scan's own cancellation reaches the tool.
    source.request_stop();
    EXPECT_TRUE(request.stop.stop_requested());
}

TEST_F(BrewCacheScannerTest, ACancelledScanIsEmptyAndMeasuresNothing) {
    makeCacheFolder(defaultFolder());
    test::writeFile(optBrew(), "");
    // brew would hang until it is stopped, but the stop is requested before the scan starts.
    processes().hangUntilStopped(optBrew());
    std::stop_source source;
    source.request_stop();
    CategoryResult result = scan(CleaningCategory::brewCache, source.get_token());
    EXPECT_TRUE(result.items.empty());
    EXPECT_EQ(result.totalSize, 0);
    // Cancellation leaves even the default folder unmeasured and is not logged as a failure.
    EXPECT_TRUE(logLines().empty());
}

}  // namespace
}  // namespace sorvane
