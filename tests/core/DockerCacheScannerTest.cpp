#include <gtest/gtest.h>

#include <limits>

#include "core/CacheScannerFixture.h"
#include "core/DecimalSizeText.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;
using test::writeExecutable;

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

class DockerCacheScannerTest : public test::CacheScannerTest {
protected:
    std::string localDocker() const { return dir / "usr/local/bin/docker"; }
    std::string optDocker() const { return dir / "opt/homebrew/bin/docker"; }
    std::string answeringDocker(const std::string& output) const {
        return "#!/bin/sh\necho \"$0 $*\" > '" + dir / "asked" + "'\nprintf '" + output + "'\n";
    }
};

TEST_F(DockerCacheScannerTest, FoldersInTableOrderThenTheUnselectedPruneItem) {
    makeCacheFolder(home + "/.orbstack/log");
    makeCacheFolder(home + "/Library/Containers/com.docker.docker/Data/cache");
    writeExecutable(localDocker(), answeringDocker("1.5GB (50%%)\\n0B 0%%\\n\\n300MB x\\n"
                                                   "2.1kB\\n  \\nnanGB\\nbogus\\n"));
    CategoryResult result = scan(CleaningCategory::dockerCache);
    ASSERT_EQ(result.items.size(), 3u);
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
    EXPECT_EQ(result.totalSize, result.items[0].size + result.items[1].size + prune.size);
    EXPECT_EQ(test::readFile(dir / "asked"),
              localDocker() + " system df --format {{.Reclaimable}}\n");
    EXPECT_TRUE(logLines().empty());
}

TEST_F(DockerCacheScannerTest, TheFirstExistingDockerIsAsked) {
    writeExecutable(optDocker(), answeringDocker("1MB\\n"));
    ASSERT_EQ(pathsOf(scan(CleaningCategory::dockerCache)), std::vector<std::string>{""});
    EXPECT_EQ(test::readFile(dir / "asked"),
              optDocker() + " system df --format {{.Reclaimable}}\n");

    writeExecutable(localDocker(), answeringDocker("2MB\\n"));
    CategoryResult both = scan(CleaningCategory::dockerCache);
    ASSERT_EQ(both.items.size(), 1u);
    EXPECT_EQ(both.items[0].size, 2'000'000);
}

TEST_F(DockerCacheScannerTest, NoPruneItemWithoutAPositiveAnswer) {
    const struct {
        std::string script;
        std::string logged;
    } cases[] = {
        {"exit 0", ""},
        {"printf '0B\\n'", ""},
        {"printf '5GB\\n'; exit 1", ""},
        {"printf '5GB\\377\\n'", ""},
        {"exec sleep 30",
         "docker system df failed: Homebrew did not finish before the operation timed out."},
    };
    for (const auto& c : cases) {
        Logger::shared().clearForTesting();
        // Only the hanging tool may reach the limit; a busy machine must not cut the others short.
        options.cacheTools.queryTimeout = c.script.find("sleep") != std::string::npos
                                              ? std::chrono::duration<double>(0.2)
                                              : std::chrono::duration<double>(10);
        writeExecutable(localDocker(), "#!/bin/sh\n" + c.script + "\n");
        CategoryResult result = scan(CleaningCategory::dockerCache);
        EXPECT_TRUE(result.items.empty()) << c.script;
        EXPECT_EQ(result.totalSize, 0) << c.script;
        std::vector<std::string> expectedLog;
        if (!c.logged.empty()) {
            expectedLog.push_back("warning|reclaimableDockerSpace(dockerBin:)|" + c.logged);
        }
        EXPECT_EQ(logLines(), expectedLog) << c.script;
    }
}

TEST_F(DockerCacheScannerTest, AHugeReclaimableSumSaturates) {
    writeExecutable(localDocker(), answeringDocker("9000000TB\\n9000000TB\\n"));
    CategoryResult result = scan(CleaningCategory::dockerCache);
    ASSERT_EQ(result.items.size(), 1u);
    EXPECT_EQ(result.items[0].size, std::numeric_limits<int64_t>::max());
}

TEST_F(DockerCacheScannerTest, ACancelledScanDoesNotAskDocker) {
    makeCacheFolder(home + "/.docker/buildx/cache");
    writeExecutable(localDocker(), answeringDocker("1GB\\n"));
    std::stop_source source;
    source.request_stop();
    CategoryResult result = scan(CleaningCategory::dockerCache, source.get_token());
    EXPECT_FALSE(test::exists(dir / "asked"));
    for (const auto& item : result.items) EXPECT_NE(item.path, "");
    EXPECT_TRUE(logLines().empty());
}

}  // namespace
}  // namespace sorvane
