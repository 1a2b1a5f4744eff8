// The single-instance socket on the window's event loop: hand-overs from another process arrive
// as signals, through socket notifiers that end inside their own signal. The socket's own rules
// are tested without the toolkit (tests/platform/SingleInstanceSocketTest.cpp).

#include "ui/shell/SingleInstance.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSignalSpy>
#include <QTest>

#include "support/HangLimit.h"
#include "support/ManualScheduling.h"
#include "support/TempDir.h"

namespace sorvane::ui {
namespace {

TEST(SingleInstanceTest, HandOversFromAnotherProcessArriveAsSignals) {
    sorvane::test::TempDir dir;
    sorvane::test::FakeTimerService timers;
    const std::string socketFile = dir / "instance.socket";
    SingleInstance instance(socketFile, timers);
    ASSERT_TRUE(instance.listen()) << instance.errorText();
    QSignalSpy received(&instance, &SingleInstance::received);

    const pid_t child = ::fork();
    if (child == 0) {
        using HandOver = SingleInstanceSocket::HandOver;
        const bool taken =
            SingleInstanceSocket::forward(socketFile, "/Apps/My Tally.app") == HandOver::taken &&
            SingleInstanceSocket::forward(socketFile, "") == HandOver::taken;
        ::_exit(taken ? 0 : 1);
    }
    int status = -1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; },
                                sorvane::test::kHangLimitMs));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(received.count(), 2);
    EXPECT_EQ(received.at(0).at(0).value<std::string>(), "/Apps/My Tally.app");
    EXPECT_EQ(received.at(1).at(0).value<std::string>(), "");
    // Each connection ended with its message: none is left to time out.
    EXPECT_EQ(timers.activeTimers(), 0u);
    instance.release();
    EXPECT_FALSE(sorvane::test::exists(socketFile));
}

}  // namespace
}  // namespace sorvane::ui
