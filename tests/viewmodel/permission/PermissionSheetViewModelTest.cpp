/*
 * Tests the pure presenters for the blocked-path list and the sheet header, then
 * `PermissionSheetViewModel` against the app's `PermissionCoordinator` in the window kit. There,
 * the access probe, timers and full-disk-access tool are fakes. Each fixture test begins with a
 * cleanup request already pending and access denied, and counts how often the coordinator's retry
 * callback runs. The timed tests step the fake clock to find when a grant is seen, when the prompt
 * ends, and when delayed steps fire after the sheet is destroyed.
 */
#include "viewmodel/permission/PermissionSheetViewModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <chrono>

#include "support/FakeFullDiskAccess.h"
#include "support/WindowTestKit.h"

namespace sorvane {
namespace {

using namespace std::chrono_literals;
using Context = PermissionCoordinator::PromptContext;

// Paths are numbered from 1, so the first and last shown lines are predictable.
std::vector<std::string> numberedPaths(int count) {
    std::vector<std::string> paths;
    for (int i = 1; i <= count; ++i) paths.push_back("/Users/me/Library/Mail/" + std::to_string(i));
    return paths;
}

TEST(PermissionSheetPresenterTest, TheBlockedListCountsAllListsSixAndSumsUpTheRest) {
    struct Case {
        int count;
        size_t lines;
        std::optional<QString> more;
    };
    // The label always shows the full count, at most six paths are listed, and the rest are summed
    // up: for 20 paths, 20 − 6 = 14 gives "+ 14 more", while exactly 6 gives no extra line.
    for (const Case& c : std::vector<Case>{{6, 6, std::nullopt},
                                           {7, 6, QStringLiteral("+ 1 more")},
                                           {20, 6, QStringLiteral("+ 14 more")}}) {
        SCOPED_TRACE(c.count);
        const auto blocked = presentBlockedPaths(numberedPaths(c.count));
        ASSERT_TRUE(blocked.has_value());
        EXPECT_EQ(blocked->label, QStringLiteral("%1 blocked path(s)").arg(c.count));
        ASSERT_EQ(blocked->lines.size(), c.lines);
        EXPECT_EQ(blocked->lines.front(), QStringLiteral("/Users/me/Library/Mail/1"));
        EXPECT_EQ(blocked->lines.back(), QStringLiteral("/Users/me/Library/Mail/6"));
        EXPECT_EQ(blocked->moreLine, c.more);
    }
    // An empty list yields no section at all rather than a zero count.
    EXPECT_EQ(presentBlockedPaths({}), std::nullopt);
    // Shown as stored, but a line break or a direction mark in a name is never acted on.
    const auto odd = presentBlockedPaths({"/tmp/a\nb", "/tmp/\u202Egpj.exe"});
    EXPECT_EQ(odd->lines, (std::vector<QString>{QStringLiteral("/tmp/a\\nb"),
                                                QStringLiteral("/tmp/\\u202egpj.exe")}));
}

TEST(PermissionSheetPresenterTest, TheHeaderAndTheHelpLinkFollowAccessAndThePanel) {
    // The fields are {granted, headline, blocked paths, advanced panel shown}; the fourth field
    // picks the help toggle's wording.
    const PermissionSheetPresentation missing =
        presentPermissionSheet({false, "Grant Full Disk Access", {}, false});
    EXPECT_FALSE(missing.granted);
    EXPECT_EQ(missing.headline, QStringLiteral("Grant Full Disk Access"));
    EXPECT_EQ(missing.subtitle,
              QStringLiteral("1-tap setup. We'll detect the change automatically."));
    // This is the toggle text while the advanced panel is closed.
    EXPECT_EQ(missing.helpToggle, QStringLiteral("Velvoro not in the list?"));

    const PermissionSheetPresentation granted =
        presentPermissionSheet({true, "3 item(s) need Full Disk Access", {"/a"}, true});
    EXPECT_TRUE(granted.granted);
    EXPECT_EQ(granted.subtitle, QStringLiteral("Access granted. Retrying…"));
    EXPECT_EQ(granted.helpToggle, QStringLiteral("Hide help"));
    EXPECT_TRUE(granted.blockedPaths.has_value());
}

class PermissionSheetViewModelTest : public ::testing::Test {
protected:
    // The probe answers no, then a cleanup request for 3 items with one blocked folder is made;
    // its callback counts retries, and `settle` runs the posted work.
    PermissionSheetViewModelTest() {
        kit.state.accessProbe.answer(false);
        coordinator().requestAccess(Context::cleanup(3), {"/Users/me/Library/Mail"},
                                    [this] { ++retries; });
        kit.settle();
    }
    PermissionCoordinator& coordinator() {
        return kit.services().appState().permissionCoordinator();
    }
    void elapse(std::chrono::milliseconds step) {
        kit.state.timers.advance(step);
        kit.settle();
    }

    test::WindowTestKit kit;
    std::shared_ptr<test::FakeFullDiskAccess> access = std::make_shared<test::FakeFullDiskAccess>();
    // Member initializers run before the constructor body, so the view model exists before the
    // request is made and must pick up the coordinator's change on its own.
    std::unique_ptr<PermissionSheetViewModel> viewModel =
        std::make_unique<PermissionSheetViewModel>(kit.permissionSheetServices(), access);
    int retries = 0;
};

TEST_F(PermissionSheetViewModelTest, ItShowsTheRequestAndTurnsGreenWhenTheCoordinatorSeesTheGrant) {
    EXPECT_TRUE(coordinator().isRequesting());
    // The headline comes from the `cleanup(3)` context given in the constructor.
    EXPECT_EQ(viewModel->sheet().headline, QStringLiteral("3 item(s) need Full Disk Access"));
    EXPECT_FALSE(viewModel->sheet().granted);
    ASSERT_TRUE(viewModel->sheet().blockedPaths.has_value());
    // One blocked folder was passed, so the count is 1.
    EXPECT_EQ(viewModel->sheet().blockedPaths->label, QStringLiteral("1 blocked path(s)"));

    viewModel->toggleAdvancedHelp();
    EXPECT_EQ(viewModel->sheet().helpToggle, QStringLiteral("Hide help"));

    QSignalSpy sheetChanged(viewModel.get(), &PermissionSheetViewModel::sheetChanged);
    kit.state.accessProbe.answer(true);
    // Within one second of fake time, the coordinator's own probe sees the grant and the sheet
    // turns green.
    elapse(1s);
    EXPECT_GT(sheetChanged.count(), 0);
    EXPECT_TRUE(viewModel->sheet().granted);
    EXPECT_EQ(viewModel->sheet().subtitle, QStringLiteral("Access granted. Retrying…"));
    // The panel's flag survives the change of access.
    EXPECT_TRUE(viewModel->sheet().showAdvanced);
    EXPECT_TRUE(coordinator().isRequesting());
    // The request is still open right after the grant is seen and only ends on a later step,
    // running the retry once.
    elapse(1s);
    EXPECT_FALSE(coordinator().isRequesting());
    EXPECT_EQ(retries, 1);
}

TEST_F(PermissionSheetViewModelTest,
       RetryWithAnUnseenGrantEndsThePromptAfterItsCheckAndRetriesOnce) {
    kit.state.accessProbe.answer(true);
    // Confirming probes at once, so the sheet shows the grant before any timer has run.
    viewModel->confirmGrantAndRetry();
    kit.settle();
    // The fresh probe saw the grant; the sheet stays until its own check.
    EXPECT_TRUE(viewModel->sheet().granted);
    EXPECT_TRUE(coordinator().isRequesting());
    elapse(199ms);
    EXPECT_TRUE(coordinator().isRequesting());
    // The prompt ends exactly 200 ms after the confirm: still open at 199 ms and closed at 200 ms.
    elapse(1ms);
    EXPECT_FALSE(coordinator().isRequesting());
    EXPECT_EQ(retries, 1);
    elapse(3s);
    // Three more seconds bring no second retry, so the grant is acted on only once.
    EXPECT_EQ(retries, 1);
}

TEST_F(PermissionSheetViewModelTest, RetryWithoutAccessChangesNothingAndSkipNeverRetries) {
    viewModel->confirmGrantAndRetry();
    // Without access, confirming leaves the request open and runs no retry.
    elapse(500ms);
    EXPECT_TRUE(coordinator().isRequesting());
    EXPECT_FALSE(viewModel->sheet().granted);
    EXPECT_EQ(retries, 0);

    // Skip ends the request at once; a grant seen afterwards never calls the retry callback.
    viewModel->skip();
    EXPECT_FALSE(coordinator().isRequesting());
    kit.state.accessProbe.answer(true);
    elapse(5s);
    EXPECT_EQ(retries, 0);
}

TEST_F(PermissionSheetViewModelTest, DelayedStepsStillRunAfterTheSheetHasGone) {
    viewModel->openSettingsAndRevealApp();
    ASSERT_EQ(kit.desktop.workspace.opened.size(), 1u);
    EXPECT_EQ(kit.desktop.workspace.opened[0], fullDiskAccessSettingsUrl());
    viewModel->resetAndReprompt();
    // The view model is destroyed right after asking for the reset; the steps below still run.
    viewModel.reset();
    // The reset's tool and the reads after it.
    kit.settle();
    // After settling, the reset tool has run once and the reads after it once.
    EXPECT_EQ(access->resets, 1);
    EXPECT_EQ(access->primes, 1);

    elapse(599ms);
    EXPECT_EQ(access->reveals, 0);
    elapse(1ms);
    // The reveal fires at 600 ms, not at 599 ms.
    EXPECT_EQ(access->reveals, 1);
    // The reset's reopening of the same settings follows 0.8 s after its reads.
    EXPECT_EQ(kit.desktop.workspace.opened.size(), 1u);
    // The settings reopen at 800 ms in total; afterwards nothing is left in the outliving-work
    // registry.
    elapse(200ms);
    ASSERT_EQ(kit.desktop.workspace.opened.size(), 2u);
    EXPECT_EQ(kit.desktop.workspace.opened[1], fullDiskAccessSettingsUrl());
    EXPECT_EQ(kit.services().outlivingWork().count(), 0u);
}

}  // namespace
}  // namespace sorvane
