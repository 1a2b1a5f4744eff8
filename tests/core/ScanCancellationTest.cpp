// Cancelling a scan while one of its tools hangs: real tools started through the real runner.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <thread>

#include "core/ScanEngine.h"
#include "support/ChildProcesses.h"
#include "support/TestSystem.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;

// Waits (up to the hang limit) for the fake tool to write its process id into the FIFO and returns
// it; -1 when it never did.
pid_t readToolPid(const std::string& fifo) {
    UniqueFd fd(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd) return -1;
    std::string text;
    for (;;) {
        pollfd ready{fd.get(), POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(test::kHangLimit.count())) != 1) return -1;
        char buffer[32];
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n > 0) text.append(buffer, static_cast<size_t>(n));
        if (text.find('\n') != std::string::npos)
            return static_cast<pid_t>(std::atol(text.c_str()));
        if (n == 0) return -1;  // the writer left without a whole line
    }
}

TEST(ScanCancellationTest, StoppingAScanEndsTheHangingToolAndTheScanReturns) {
    const struct {
        const char* name;
        CleaningCategory category;
        std::string DeveloperToolPaths::*hangingTool;
    } cases[] = {
        {"simulator listing", CleaningCategory::xcodeJunk, &DeveloperToolPaths::xcrun},
        {"snapshot listing", CleaningCategory::purgeableSpace, &DeveloperToolPaths::tmutil},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestSystem system;
        const std::string root = system.sandboxPaths();
        const DeveloperToolPaths& tools = system.paths.developerTools;
        test::writeExecutable(tools.xcodeSelect, "#!/bin/sh\nexit 0\n");
        const std::string fifo = root + "/started";
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        test::writeExecutable(tools.*c.hangingTool,
                              "#!/bin/sh\necho $$ > '" + fifo + "'\nexec sleep 600\n");

        ScanEngine engine(system.contextWithRealProcesses(),
                          ExternalToolTiming{100ms, test::kHangLimit});
        std::stop_source source;
        std::optional<CategoryResult> result;
        std::thread scan([&] { result = engine.scan(c.category, nullptr, source.get_token()); });

        const pid_t pid = readToolPid(fifo);
        const int pidfd = pid > 0 ? static_cast<int>(::syscall(SYS_pidfd_open, pid, 0u)) : -1;
        source.request_stop();
        scan.join();
        ASSERT_GT(pid, 0) << "the tool never started";
        ASSERT_GE(pidfd, 0);
        UniqueFd process(pidfd);

        ASSERT_TRUE(result.has_value());
        EXPECT_TRUE(result->items.empty());
        EXPECT_TRUE(system.log.lines().empty());
        // The tool is gone, not merely abandoned: its process has ended.
        pollfd ended{process.get(), POLLIN, 0};
        EXPECT_EQ(::poll(&ended, 1, 0), 1) << "process " << pid << " is still running";
    }
}

}  // namespace
}  // namespace sorvane
