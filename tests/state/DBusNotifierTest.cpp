// The notifier against a real message bus: a private session bus started with dbus-run-session,
// and a stand-in notification server registered on it from this process.

#include "state/DBusNotifier.h"

#include <gtest/gtest.h>

#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QProcess>
#include <functional>

#include "support/CapturingLog.h"
#include "support/HangLimit.h"
#include "support/QtApplication.h"

namespace sorvane {
namespace {

// Runs the event loop until `done` holds; false when it never does (a hang).
bool spinUntil(const std::function<bool()>& done) {
    QDeadlineTimer deadline(test::kHangLimitMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

// A session bus of its own for the test: dbus-run-session keeps it up while its child runs; the
// child prints the bus address and then waits for its input to close.
class PrivateSessionBus {
public:
    PrivateSessionBus() {
        process_.start("dbus-run-session",
                       {"--", "sh", "-c", "echo \"$DBUS_SESSION_BUS_ADDRESS\"; exec cat"});
        if (!process_.waitForStarted(test::kHangLimitMs)) {
            failure_ = "dbus-run-session could not be started";
            return;
        }
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(test::kHangLimitMs)) {
                failure_ =
                    "no session bus came up: " + process_.readAllStandardError().toStdString();
                return;
            }
        }
        address_ = QString::fromUtf8(process_.readLine()).trimmed();
        if (address_.isEmpty()) failure_ = "the session bus gave no address";
    }
    ~PrivateSessionBus() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(test::kHangLimitMs)) {
            process_.kill();
            process_.waitForFinished(test::kHangLimitMs);
        }
    }
    // Empty when the bus is up.
    const std::string& failure() const { return failure_; }
    const QString& address() const { return address_; }

private:
    QProcess process_;
    QString address_;
    std::string failure_;
};

// Answers Notify calls as a notification server does, keeping their arguments.
class NotificationServerStub final : public QDBusVirtualObject {
public:
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != "Notify") return false;
        calls.push_back(message.arguments());
        connection.send(message.createReply(QVariant::fromValue(uint(calls.size()))));
        return true;
    }
    QString introspect(const QString&) const override { return {}; }

    std::vector<QList<QVariant>> calls;
};

class DBusNotifierTest : public ::testing::Test {
protected:
    void SetUp() override { test::coreApplication(); }
    test::CapturingLog log;
};

TEST_F(DBusNotifierTest, PostsToTheNotificationServerOnTheSessionBus) {
    PrivateSessionBus bus;
    if (!bus.failure().empty()) GTEST_SKIP() << "no session bus can start: " << bus.failure();
    QDBusConnection client = QDBusConnection::connectToBus(bus.address(), "notifier-client");
    QDBusConnection server = QDBusConnection::connectToBus(bus.address(), "notifier-server");
    ASSERT_TRUE(client.isConnected() && server.isConnected());
    DBusNotifier notifier(log, client);

    // No server yet: the failure is logged once, however often a notification is posted.
    notifier.post({"A", "Velvoro", "first"});
    notifier.post({"B", "Velvoro", "second"});
    ASSERT_TRUE(spinUntil([&] { return !log.lines().empty(); }));
    // A round trip on the same connection comes after both answers.
    client.call(QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                               "org.freedesktop.DBus", "GetId"));
    QCoreApplication::processEvents();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::warning);

    NotificationServerStub stub;
    ASSERT_TRUE(server.registerVirtualObject("/org/freedesktop/Notifications", &stub));
    ASSERT_TRUE(server.registerService("org.freedesktop.Notifications"));
    notifier.post({"C", "Velvoro", "Found 1.5 MB of junk files."});
    ASSERT_TRUE(spinUntil([&] { return !stub.calls.empty(); }));

    const QList<QVariant>& arguments = stub.calls[0];
    ASSERT_EQ(arguments.size(), 8);
    EXPECT_EQ(arguments[0].toString(), "Velvoro");  // application name
    EXPECT_EQ(arguments[1].toUInt(), 0u);           // replaces no earlier notification
    EXPECT_EQ(arguments[3].toString(), "Velvoro");  // summary
    EXPECT_EQ(arguments[4].toString(), "Found 1.5 MB of junk files.");
    EXPECT_EQ(arguments[7].toInt(), -1);  // the server's own timeout
    EXPECT_EQ(log.lines().size(), 1u);

    server.unregisterObject("/org/freedesktop/Notifications");
    QDBusConnection::disconnectFromBus("notifier-client");
    QDBusConnection::disconnectFromBus("notifier-server");
}

TEST_F(DBusNotifierTest, WithoutABusNotificationsAreDroppedAfterOneLogLine) {
    QDBusConnection none =
        QDBusConnection::connectToBus("unix:path=/nonexistent/sorvane-bus", "notifier-none");
    ASSERT_FALSE(none.isConnected());
    DBusNotifier notifier(log, none);
    notifier.post({"A", "Velvoro", "one"});
    notifier.post({"B", "Velvoro", "two"});
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].source, "DBusNotifier");
    QDBusConnection::disconnectFromBus("notifier-none");
}

}  // namespace
}  // namespace sorvane
