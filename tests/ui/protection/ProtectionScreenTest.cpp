/*
 * Widget tests for the protection screen, built over a fake audit service and a recording host so
 * each audit run can be started, finished or inspected by hand. The fixture builds the screen with
 * a view model over the kit's desktop services and the fake's handle, sizes it and shows it before
 * each test body runs. One test walks the audit card from the invitation through progress to the
 * result, reads each finding row's chip and version label, and checks that hiding the screen
 * during a run cancels that run's job. The other checks that the permission buttons share their
 * row equally and that the permission and guide buttons open their links through the workspace
 * fake.
 */
#include "ui/protection/ProtectionScreen.h"

#include <QAbstractButton>
#include <QLabel>

#include "support/FakeAuditService.h"
#include "support/RecordingScreenHost.h"
#include "support/WindowTestKit.h"
#include "ui/design/GlowProminentButton.h"
#include "ui/design/StatusChip.h"
#include "ui/kit/DetailSizes.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

class ProtectionScreenTest : public test::WidgetTest {
protected:
    // Members are initialized in declaration order before this body runs, so the kit, the host and
    // the audit fake all exist when the screen is built over them.
    ProtectionScreenTest() {
        screen = std::make_unique<ProtectionScreen>(
            host, std::make_unique<ProtectionViewModel>(kit.desktop.services(), audits->handle()));
        // Sized to the detail minimum, so the layout checks run at that size.
        screen->resize(kDetailMinimumSize);
        screen->show();
    }
    template <class T = QWidget>
    T* part(const QString& name) {
        // findChild searches every descendant by object name; EXPECT_NE only records a failure, so
        // the test goes on and the caller gets null.
        T* found = screen->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // isVisibleTo checks only the chain of widgets up to the screen, so the answer does not depend
    // on the screen's own window state.
    bool shown(const QString& name) { return part(name)->isVisibleTo(screen.get()); }

    sorvane::test::WindowTestKit kit;
    sorvane::test::RecordingScreenHost host;
    std::shared_ptr<sorvane::test::FakeAuditService> audits =
        std::make_shared<sorvane::test::FakeAuditService>();
    // Declared last, so it is destroyed first, before the host and the audit fake it was built
    // over.
    std::unique_ptr<ProtectionScreen> screen;
};

TEST_F(ProtectionScreenTest, TheAuditCardFollowsTheAuditAndRowsOpenTheirPanes) {
    auto* audit = part<GlowProminentButton>(QStringLiteral("protection.audit"));
    EXPECT_TRUE(shown(QStringLiteral("protection.invitation")));
    EXPECT_EQ(audit->text(), QStringLiteral("Run audit"));

    // The click starts run 0; the button's text, busy state and enabled state are checked at once,
    // before any event is processed.
    audit->click();
    EXPECT_TRUE(shown(QStringLiteral("protection.progress")));
    EXPECT_EQ(audit->text(), QStringLiteral("Checking"));
    EXPECT_TRUE(audit->isBusy());
    EXPECT_FALSE(audit->isEnabled());
    EXPECT_EQ(audits->runs.count(), 1u);

    // One enabled finding per check, in allProtectionChecks order. The rows below expect fileVault
    // "Off" and xProtect "Installed" with a version, which ties indexes 1 and 4 to that order.
    ProtectionSnapshot snapshot;
    for (ProtectionCheck check : allProtectionChecks())
        snapshot.findings.push_back({check, ProtectionStatus::enabled, "Fine.", std::nullopt});
    snapshot.findings[1].status = ProtectionStatus::disabled;
    snapshot.findings[4].version = "engine 145";
    audits->runs.finish(0, snapshot);
    // The finished run reaches the screen only once queued events are processed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown(QStringLiteral("protection.result")));
    EXPECT_EQ(audit->text(), QStringLiteral("Check again"));
    EXPECT_TRUE(shown(QStringLiteral("protection.summary")));
    const struct {
        const char* check;
        const char* chip;
        bool version;
    } rows[] = {
        {"gatekeeper", "On", false}, {"fileVault", "Off", false}, {"xProtect", "Installed", true}};
    for (const auto& row : rows) {
        const QString name = QStringLiteral("protection.finding.") + QLatin1String(row.check);
        EXPECT_EQ(part<StatusChip>(name + QStringLiteral(".chip"))->spec().label,
                  QString::fromUtf8(row.chip));
        // The version label is checked by its presence alone, so findChild is called directly and
        // a missing label records no failure, as the part helper would.
        EXPECT_EQ(screen->findChild<QLabel*>(name + QStringLiteral(".version")) != nullptr,
                  row.version);
    }
    // The workspace fake records each URL it is asked to open, which the next lines read.
    part<QAbstractButton>(QStringLiteral("protection.finding.fileVault.button"))->click();
    ASSERT_EQ(kit.desktop.workspace.opened.size(), 1u);
    EXPECT_EQ(kit.desktop.workspace.opened[0].toString(),
              QStringLiteral("x-apple.systempreferences:com.apple.preference.security?FileVault"));

    // Hiding during an audit returns to the invitation.
    audit->click();
    // The second click starts run 1; hiding during it must cancel that job, and showing the screen
    // again returns to the invitation.
    screen->hide();
    screen->show();
    EXPECT_TRUE(shown(QStringLiteral("protection.invitation")));
    EXPECT_TRUE(audits->runs[1].job->cancelled);
}

TEST_F(ProtectionScreenTest, ThePermissionButtonsShareTheirRowEqually) {
    QCoreApplication::processEvents();
    std::vector<int> widths;
    for (int i = 0; i < 4; ++i) {
        // Each button's width is read after the pending layout events have been processed; the
        // four must agree to within one pixel.
        widths.push_back(part(QStringLiteral("protection.permission.%1").arg(i))->width());
    }
    for (int width : widths) EXPECT_NEAR(width, widths[0], 1);
    part<QAbstractButton>(QStringLiteral("protection.permission.2"))->click();
    part<QAbstractButton>(QStringLiteral("protection.guide.1"))->click();
    ASSERT_EQ(kit.desktop.workspace.opened.size(), 2u);
    EXPECT_EQ(
        kit.desktop.workspace.opened[0].toString(),
        QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Camera"));
    EXPECT_EQ(kit.desktop.workspace.opened[1].host(), QStringLiteral("support.google.com"));
}

}  // namespace
}  // namespace sorvane::ui
