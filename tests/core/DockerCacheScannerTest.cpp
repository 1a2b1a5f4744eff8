/*
 * Checks the reclaimable-space part of the Docker cache scan. A strict parser turns docker's
 * decimal size text into bytes. The scan runs `docker system df` through a scripted process
 * runner, sums the parsed lines into one unselected prune item with an empty path, and places that
 * item after the cache folders. The fixture fakes a docker binary by creating an empty file and
 * scripting the answer for that path, so each test controls which binary exists and what it
 * prints. Failures, cancellation and overflow are checked to drop or cap the prune item, and only
 * launch and timeout failures are logged.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/DecimalSizeText.h"
#include "core/ScanEngineFixture.h"

namespace sorvane {
namespace {

using test::ScriptedProcessRunner;

// Units are decimal and case-sensitive, with kB and KB both meaning 1000. The number must start
// with a digit and touch its unit, and the result must fit in int64_t: 9000000TB is 9e18 and
// passes, while 9223373TB is just above 2^63−1. "7." fails for lack of a unit, while "7.B" gives
// 7.
TEST(DecimalSizeTextTest, ParsesNumberAndUnitStrictly) {
    const struct {
        const char* text;
        std::optional<int64_t> bytes;
    } cases[] = {
        {"12.5MB", 12'500'000},
        {"1kB", 1000},
        {"1KB", 1000},
        {"0B", 0},
        {"512B", 512},
        {" \t2.1kB\t", 2100},
        {"1.5GB", 1'500'000'000},
        {"2TB", 2'000'000'000'000},
        {"1e3kB", 1'000'000},
        {"7.", std::nullopt},
        {"7.B", 7},
        {"1.5 GB", std::nullopt},
        {"abc", std::nullopt},
        {"GB", std::nullopt},
        {"", std::nullopt},
        {"1.5GB (50%)", std::nullopt},
        {"nanGB", std::nullopt},
        {"infTB", std::nullopt},
        {"-1MB", std::nullopt},
        {"+1MB", std::nullopt},
        {".5MB", std::nullopt},
        {"0x10B", std::nullopt},
        {"1e400B", std::nullopt},
        {"9223373TB", std::nullopt},             // beyond the signed 64-bit range
        {"9223372036854775807B", std::nullopt},  // rounds to 2^63 as a double
        {"9000000TB", 9'000'000'000'000'000'000},
        {"1.5gb", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseDockerSize(c.text), c.bytes) << c.text;
}

class DockerCacheScannerTest : public test::ScanEngineTest {
protected:
    std::string localDocker() const { return root + "/usr/local/bin/docker"; }
    std::string optDocker() const { return root + "/opt/homebrew/bin/docker"; }
    // docker present at `path` (existence decides) and answering with `result`.
    void dockerAnswers(const std::string& path, ProcessResult result) {
        test::writeFile(path, "");
        // The scripted result is tied to this exact path, so only a scan that picks this binary
        // receives it.
        processes().answer(path, std::move(result));
    }
};

TEST_F(DockerCacheScannerTest, FoldersInTableOrderThenTheUnselectedPruneItem) {
    makeCacheFolder(home + "/.orbstack/log");
    makeCacheFolder(home + "/Library/Containers/com.docker.docker/Data/cache");
    // Only the leading field of each line is parsed and the rest is ignored: 1.5GB + 0B + 300MB +
    // 2.1kB = 1,500,000,000 + 300,000,000 + 2,100 = 1,800,002,100. The blank, whitespace-only,
    // nanGB and bogus lines are skipped without a log line.
    dockerAnswers(localDocker(), ScriptedProcessRunner::exited(0,
                                                               "1.5GB (50%)\n0B 0%\n\n300MB x\n"
                                                               "2.1kB\n  \nnanGB\nbogus\n"));
    CategoryResult result = scan(CleaningCategory::dockerCache);
    ASSERT_EQ(result.items.size(), 3u);
    // The docker cache folder comes first although it was made second, so the order follows the
    // scanner's own table, not creation.
    EXPECT_EQ(result.items[0].path, home + "/Library/Containers/com.docker.docker/Data/cache");
    EXPECT_EQ(result.items[0].name, "cache");
    EXPECT_TRUE(result.items[0].isSelected);
    EXPECT_EQ(result.items[1].name, "log");
    const CleanableItem& prune = result.items[2];
    EXPECT_EQ(prune.name, "Docker prune (stopped containers, dangling images, build cache)");
    EXPECT_EQ(prune.path, "");
    EXPECT_EQ(prune.size, 1'800'002'100);
    EXPECT_FALSE(prune.isSelected);
    EXPECT_EQ(prune.category, CleaningCategory::dockerCache);
    // The prune item's size counts toward the category total just like the folders.
    EXPECT_EQ(result.totalSize, result.items[0].size + result.items[1].size + prune.size);
    // Docker runs exactly once, asked only for the Reclaimable column.
    EXPECT_EQ(processes().commandLines(),
              std::vector<std::string>{localDocker() + " system df --format {{.Reclaimable}}"});
    EXPECT_TRUE(logLines().empty());
}

TEST_F(DockerCacheScannerTest, TheFirstExistingDockerIsAsked) {
    dockerAnswers(optDocker(), ScriptedProcessRunner::exited(0, "1MB\n"));
    ASSERT_EQ(pathsOf(scan(CleaningCategory::dockerCache)), std::vector<std::string>{""});
    // At first only the /opt path exists, so it is asked; once /usr/local exists too, it alone is
    // asked, so it takes precedence.
    dockerAnswers(localDocker(), ScriptedProcessRunner::exited(0, "2MB\n"));
    CategoryResult both = scan(CleaningCategory::dockerCache);
    ASSERT_EQ(both.items.size(), 1u);
    EXPECT_EQ(both.items[0].size, 2'000'000);
    const auto asked = processes().requests();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].executable, optDocker());
    EXPECT_EQ(asked[1].executable, localDocker());
}

// Every case leaves the category empty. Empty output, a zero sum, a non-zero exit and a line with
// a stray 0xFF byte pass silently; only a timeout and a launch failure are logged as warnings.
TEST_F(DockerCacheScannerTest, NoPruneItemWithoutAPositiveAnswer) {
    const struct {
        ProcessResult result;
        std::string logged;
    } cases[] = {
        {ScriptedProcessRunner::exited(0), ""},
        {ScriptedProcessRunner::exited(0, "0B\n"), ""},
        {ScriptedProcessRunner::exited(1, "5GB\n"), ""},
        {ScriptedProcessRunner::exited(0, "5GB\xFF\n"), ""},
        {ScriptedProcessRunner::withOutcome(ProcessResult::Outcome::timedOut),
         "docker system df failed: Homebrew did not finish before the operation timed out."},
        {ScriptedProcessRunner::withOutcome(ProcessResult::Outcome::failedToStart),
         "docker system df failed: No such file or directory"},
    };
    for (const auto& c : cases) {
        // The log and the runner start clean for each case, so a case sees only its own warnings
        // and requests.
        system.log.clear();
        processes().reset();
        dockerAnswers(localDocker(), c.result);
        CategoryResult result = scan(CleaningCategory::dockerCache);
        EXPECT_TRUE(result.items.empty()) << c.logged;
        EXPECT_EQ(result.totalSize, 0) << c.logged;
        std::vector<std::string> expectedLog;
        if (!c.logged.empty()) {
            expectedLog.push_back("warning|reclaimableDockerSpace(dockerBin:)|" + c.logged);
        }
        EXPECT_EQ(logLines(), expectedLog) << c.logged;
    }
}

TEST_F(DockerCacheScannerTest, AHugeReclaimableSumSaturates) {
    // Adding two 9e18 lines overflows int64_t, and the sum saturates at the maximum instead of
    // wrapping.
    dockerAnswers(localDocker(), ScriptedProcessRunner::exited(0, "9000000TB\n9000000TB\n"));
    CategoryResult result = scan(CleaningCategory::dockerCache);
    ASSERT_EQ(result.items.size(), 1u);
    EXPECT_EQ(result.items[0].size, std::numeric_limits<int64_t>::max());
}

TEST_F(DockerCacheScannerTest, ACancelledScanDoesNotAskDocker) {
    makeCacheFolder(home + "/.docker/buildx/cache");
    dockerAnswers(localDocker(), ScriptedProcessRunner::exited(0, "1GB\n"));
    std::stop_source source;
    source.request_stop();
    // The stop is requested before the scan, so docker never runs and no empty-path prune item can
    // appear. Folder items may still be listed, which the loop below tolerates.
    CategoryResult result = scan(CleaningCategory::dockerCache, source.get_token());
    EXPECT_TRUE(processes().requests().empty());
    for (const auto& item : result.items) EXPECT_NE(item.path, "");
    EXPECT_TRUE(logLines().empty());
}

}  // namespace
}  // namespace sorvane
