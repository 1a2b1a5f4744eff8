/*
 * Tests the protection screen: presenter functions that give each security check its title,
 * settings button, target address and status chip, and a view model that runs an audit through a
 * fake audit service. The fake tracks runs by index, so a test can finish a run after it was
 * cancelled and check that the view model ignores it. visit builds a fresh view model over the
 * same service handle, as when the screen is shown again.
 */
#include <gtest/gtest.h>

#include "platform/DateText.h"
#include "support/FakeAuditService.h"
#include "support/WindowTestKit.h"
#include "viewmodel/protection/ProtectionViewModel.h"

namespace sorvane {
namespace {

// Builds a snapshot with one finding per check, all sharing one status and detail text; only the
// last finding carries a version string, so tests can check that a version is shown only where one
// is present.
ProtectionSnapshot audit(ProtectionStatus status, Date checkedAt) {
    ProtectionSnapshot snapshot;
    for (ProtectionCheck check : allProtectionChecks()) {
        snapshot.findings.push_back({check, status, "Detail.", std::nullopt});
    }
    snapshot.findings.back().version = "engine 5.1, definitions 2190";
    snapshot.checkedAt = checkedAt;
    return snapshot;
}

TEST(ProtectionPresenterTest, ChecksTheirButtonsAndWhereTheyLead) {
    const struct {
        ProtectionCheck check;
        const char* title;
        const char* button;
        const char* target;
    } cases[] = {
        {ProtectionCheck::gatekeeper, "Gatekeeper", "Security Settings",
         "x-apple.systempreferences:com.apple.preference.security"},
        {ProtectionCheck::fileVault, "FileVault", "FileVault Settings",
         "x-apple.systempreferences:com.apple.preference.security?FileVault"},
        {ProtectionCheck::firewall, "Application Firewall", "Firewall Settings",
         "x-apple.systempreferences:com.apple.Network-Settings.extension?Firewall"},
        {ProtectionCheck::systemIntegrityProtection, "System Integrity Protection", "Apple Guide",
         nullptr},
        {ProtectionCheck::xProtect, "XProtect", "Software Update",
         "x-apple.systempreferences:com.apple.Software-Update-Settings.extension"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(protectionCheckTitle(c.check), QString::fromUtf8(c.title));
        EXPECT_EQ(protectionCheckButtonTitle(c.check), QString::fromUtf8(c.button));
        // The systemIntegrityProtection case has a null target and is skipped here; its button
        // leads to a web guide, which is checked below.
        if (c.target) {
            EXPECT_EQ(protectionCheckTarget(c.check), QString::fromUtf8(c.target));
        }
    }
    // The guides are web pages.
    std::vector<QString> web = {protectionCheckTarget(ProtectionCheck::systemIntegrityProtection)};
    for (const auto& guide : browserGuides()) web.push_back(guide.target);
    for (const QString& address : web) {
        // Strict parsing rejects malformed addresses; each guide must be an https URL with a host.
        const QUrl url(address, QUrl::StrictMode);
        EXPECT_TRUE(url.isValid() && url.scheme() == QStringLiteral("https") &&
                    !url.host().isEmpty())
            << address.toStdString();
    }
    const auto panes = permissionShortcuts();
    EXPECT_EQ(panes[0].title, QStringLiteral("Full Disk Access"));
    // The fourth shortcut opens the microphone privacy pane.
    EXPECT_EQ(panes[3].target,
              QStringLiteral(
                  "x-apple.systempreferences:com.apple.preference.security?Privacy_Microphone"));

    // The same enabled status reads differently per check, installed for one and on for another,
    // while disabled and unknown read the same for all.
    const struct {
        ProtectionCheck check;
        ProtectionStatus status;
        const char* chip;
    } chips[] = {
        {ProtectionCheck::xProtect, ProtectionStatus::enabled, "Installed"},
        {ProtectionCheck::firewall, ProtectionStatus::enabled, "On"},
        {ProtectionCheck::xProtect, ProtectionStatus::disabled, "Off"},
        {ProtectionCheck::gatekeeper, ProtectionStatus::unknown, "Unknown"},
    };
    for (const auto& c : chips) {
        EXPECT_EQ(protectionChipLabel({c.check, c.status, "", std::nullopt}),
                  QString::fromUtf8(c.chip));
    }
}

class ProtectionViewModelTest : public ::testing::Test {
protected:
    // Each call makes a new view model over the same fake service, standing for a new visit to the
    // screen.
    std::unique_ptr<ProtectionViewModel> visit() {
        return std::make_unique<ProtectionViewModel>(kit.desktop.services(), audits->handle());
    }

    test::WindowTestKit kit;
    std::shared_ptr<test::FakeAuditService> audits = std::make_shared<test::FakeAuditService>();
};

TEST_F(ProtectionViewModelTest, RunsOnlyWhenAskedAndShowsEveryFindingWithTheCheckTime) {
    auto viewModel = visit();
    EXPECT_EQ(viewModel->content().phase, ProtectionPhase::idle);
    // Before any run, the button offers to start one.
    EXPECT_EQ(viewModel->content().button, (AuditButtonPresentation{"Run audit", false, true}));
    EXPECT_EQ(audits->runs.count(), 0u);

    viewModel->startAudit();
    EXPECT_EQ(viewModel->content().phase, ProtectionPhase::running);
    EXPECT_EQ(viewModel->content().button, (AuditButtonPresentation{"Checking", true, false}));
    // A second start while a run is in progress is ignored, so only one run reaches the service.
    viewModel->startAudit();
    EXPECT_EQ(audits->runs.count(), 1u);

    const Date checkedAt = kit.state.system.clock.now();
    // The snapshot's check time is the kit clock's now, which the summary formats below.
    audits->runs.finish(0, audit(ProtectionStatus::enabled, checkedAt));
    const auto& content = viewModel->content();
    EXPECT_EQ(content.phase, ProtectionPhase::complete);
    EXPECT_EQ(content.button.title, QStringLiteral("Check again"));
    ASSERT_EQ(content.findings.size(), 5u);
    // The last finding is the one audit gave a version; the others show none.
    EXPECT_EQ(content.findings[4].chipLabel, QStringLiteral("Installed"));
    EXPECT_EQ(content.findings[4].version, QStringLiteral("engine 5.1, definitions 2190"));
    EXPECT_EQ(content.findings[0].version, std::nullopt);
    // The summary embeds checkedAt formatted as an abbreviated date and time.
    EXPECT_EQ(content.summary,
              QStringLiteral("Checked ") +
                  QString::fromStdString(*formatAbbreviatedDateTime(checkedAt)) +
                  QStringLiteral(". Unknown means the setting could not be confirmed."));

    // Checking again drops the rows at once.
    viewModel->startAudit();
    EXPECT_TRUE(viewModel->content().findings.empty());
    EXPECT_EQ(viewModel->content().phase, ProtectionPhase::running);
}

TEST_F(ProtectionViewModelTest, LeavingDuringAnAuditStopsItAndComingBackInvitesAgain) {
    auto viewModel = visit();
    viewModel->startAudit();
    // Cancelling a running audit cancels the service job and returns to idle.
    viewModel->cancelAudit();
    EXPECT_TRUE(audits->runs[0].job->cancelled);
    EXPECT_EQ(viewModel->content().phase, ProtectionPhase::idle);
    // A result that still arrives changes nothing.
    audits->runs.finish(0, audit(ProtectionStatus::unknown, {}));
    EXPECT_EQ(viewModel->content().phase, ProtectionPhase::idle);
    EXPECT_EQ(viewModel->content().button.title, QStringLiteral("Run audit"));

    // A finished audit stays when the screen is hidden.
    viewModel->startAudit();
    audits->runs.finish(1, audit(ProtectionStatus::disabled, {}));
    // Cancelling after completion leaves the finished findings in place.
    viewModel->cancelAudit();
    EXPECT_EQ(viewModel->content().phase, ProtectionPhase::complete);

    viewModel.reset();
    // A new view model starts idle even though the previous one completed an audit.
    EXPECT_EQ(visit()->content().phase, ProtectionPhase::idle);
}

TEST_F(ProtectionViewModelTest, OpensPanesAndPagesButNothingThatIsNoAddress) {
    auto viewModel = visit();
    // Every permission pane and one web guide are opened; the two strings that are no address are
    // dropped, so five opens are recorded.
    for (const auto& pane : permissionShortcuts()) viewModel->openSettingsURL(pane.target);
    viewModel->openSettingsURL(browserGuides()[0].target);
    viewModel->openSettingsURL(QStringLiteral("not an address"));
    viewModel->openSettingsURL(QString());
    ASSERT_EQ(kit.desktop.workspace.opened.size(), 5u);
    // The first recorded open is the first pane, the full disk access privacy page.
    EXPECT_EQ(
        kit.desktop.workspace.opened[0].toString(),
        QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles"));
    // The last recorded open is the web guide.
    EXPECT_EQ(kit.desktop.workspace.opened[4].scheme(), QStringLiteral("https"));
}

}  // namespace
}  // namespace sorvane
