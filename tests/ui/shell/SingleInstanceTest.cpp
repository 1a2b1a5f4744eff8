// The single-instance socket between real processes of this user: the hand-over, the peer check,
// a stale socket left by a crash, and messages that are not one hand-over.

#include "ui/shell/SingleInstance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <cstring>
#include <fstream>

#include "support/TempDir.h"
#include "viewmodel/shell/UninstallHandOver.h"

namespace sorvane::ui {
namespace {

// Runs `send` in a child process (another process of this user) and returns its exit status,
// keeping this process's event loop turning meanwhile.
int inChildProcess(const std::function<bool()>& send) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(send() ? 0 : 1);
    int status = -1;
    const bool ended =
        QTest::qWaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 20000);
    EXPECT_TRUE(ended);
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> paths(const QSignalSpy& spy) {
    std::vector<std::string> out;
    for (const QList<QVariant>& call : spy) out.push_back(call.at(0).value<std::string>());
    return out;
}

class SingleInstanceTest : public ::testing::Test {
protected:
    sorvane::test::TempDir dir;
    const std::string socketFile = dir / "instance.socket";
    const QString socketPath = QString::fromStdString(socketFile);
};

TEST_F(SingleInstanceTest, AnotherProcessOfThisUserHandsItsPathOrAPlainStartOver) {
    SingleInstance instance(socketPath);
    ASSERT_TRUE(instance.listen()) << instance.errorText().toStdString();
    QSignalSpy received(&instance, &SingleInstance::received);

    EXPECT_EQ(inChildProcess([&] {
                  return SingleInstance::forward(socketFile, "/Apps/My Tally.app") &&
                         SingleInstance::forward(socketFile, "");
              }),
              0);
    EXPECT_EQ(paths(received), (std::vector<std::string>{"/Apps/My Tally.app", ""}));
}

TEST_F(SingleInstanceTest, APeerOfAnotherUserIsRefusedUnanswered) {
    std::vector<bool> descriptorsValid;
    SingleInstance instance(socketPath, [&](qintptr socket) {
        descriptorsValid.push_back(socket >= 0);
        return false;
    });
    ASSERT_TRUE(instance.listen());
    QSignalSpy received(&instance, &SingleInstance::received);

    EXPECT_EQ(inChildProcess([&] { return SingleInstance::forward(socketFile, "/A/Tally.app"); }),
              1);
    EXPECT_EQ(descriptorsValid, std::vector<bool>{true});
    EXPECT_EQ(received.count(), 0);
    // The real check accepts a peer of this process's own user.
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    EXPECT_TRUE(SingleInstance::samePeerUser(pair[0]));
    ::close(pair[0]);
    ::close(pair[1]);
}

TEST_F(SingleInstanceTest, AStaleSocketIsReplacedWhileALiveOneOrAnythingElseIsKept) {
    {
        // What a crashed instance leaves: a socket file that nobody listens on.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socketFile.c_str(), sizeof(address.sun_path) - 1);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ::close(fd);
    }
    EXPECT_FALSE(SingleInstance::forward(socketFile, "/A/Tally.app"));
    SingleInstance first(socketPath);
    ASSERT_TRUE(first.listen()) << first.errorText().toStdString();

    // A second instance leaves the live socket alone.
    SingleInstance second(socketPath);
    EXPECT_FALSE(second.listen());
    EXPECT_TRUE(first.isListening());

    // Released for a successor: the socket goes, and is taken again.
    first.release();
    EXPECT_FALSE(SingleInstance::forward(socketFile, ""));
    EXPECT_TRUE(second.listen());
    second.release();

    // Not a socket: never removed, the instance runs without one.
    std::ofstream(socketFile) << "kept";
    SingleInstance third(socketPath);
    EXPECT_FALSE(third.listen());
    std::string content;
    std::ifstream(socketFile) >> content;
    EXPECT_EQ(content, "kept");
}

TEST_F(SingleInstanceTest, AMessageTooLongOrWithTrailingBytesIsDroppedUnanswered) {
    SingleInstance instance(socketPath);
    ASSERT_TRUE(instance.listen());
    QSignalSpy received(&instance, &SingleInstance::received);
    const std::string tooLong = encodeHandOver(std::string(1 << 20, 'p'));
    for (const std::string& message : {tooLong, encodeHandOver("/A/Tally.app") + "more"}) {
        QLocalSocket client;
        client.connectToServer(socketPath);
        ASSERT_TRUE(client.waitForConnected(5000));
        client.write(message.data(), static_cast<qint64>(message.size()));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return client.state() == QLocalSocket::UnconnectedState; }, 10000));
        EXPECT_EQ(client.readAll(), QByteArray());
    }
    EXPECT_EQ(received.count(), 0);
}

}  // namespace
}  // namespace sorvane::ui
