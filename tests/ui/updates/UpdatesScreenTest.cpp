/*
 * Exercises the updates screen through its widgets, with a view model built over a fake updater
 * that the test also holds, so each test finishes checks and upgrades by calling the fake
 * directly. It then reads labels, visibility and enabled state by object name. The recording host
 * captures the screen's titles and toolbar actions, and the check action is taken as the first
 * toolbar entry. Every test calls open before inspecting anything, since screen stays null until
 * then.
 */
#include "ui/updates/UpdatesScreen.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>

#include "support/FakeCaskUpdates.h"
#include "support/RecordingScreenHost.h"
#include "support/WindowTestKit.h"
#include "ui/design/ProminentButton.h"
#include "ui/design/StatusChip.h"
#include "ui/kit/DetailSizes.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

class UpdatesScreenTest : public test::WidgetTest {
protected:
    // The Homebrew flag goes on the shared fake before the screen and view model are built, so it
    // is already in place at construction.
    void open(bool brewInstalled = true) {
        fake->brewInstalled = brewInstalled;
        screen = std::make_unique<UpdatesScreen>(
            host,
            std::make_unique<UpdatesViewModel>(
                kit.services().appState(), kit.services().context().clock(),
                kit.services().timers(), kit.desktop.services(), kit.services().outlivingWork(),
                std::make_unique<sorvane::test::FakeCaskUpdates>(fake)));
        // Shown at the detail area's minimum size, so the layout is that of a real detail pane.
        screen->resize(kDetailMinimumSize);
        screen->show();
    }
    template <class T = QWidget>
    T* part(const char* name) {
        // findChild searches all descendants by object name. A missing part is reported as a
        // non-fatal failure naming the part, and nullptr is still returned.
        T* found = screen->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString text(const char* name) { return part<QLabel>(name)->text(); }
    // Visibility is judged relative to the screen, so ancestors outside it play no part.
    bool shown(const char* name) { return part(name)->isVisibleTo(screen.get()); }
    // Index 0 of the host's recorded toolbar is the action the tests treat as "Check" / "Check
    // Again".
    QAction* checkAction() { return host.toolbar.at(0); }

    sorvane::test::WindowTestKit kit;
    sorvane::test::RecordingScreenHost host;
    // Shared so the test and the FakeCaskUpdates wrapper passed to the view model drive the same
    // fake state; finishCheck and finishUpgrade calls reach the screen through it.
    std::shared_ptr<sorvane::test::FakeUpdater> fake =
        std::make_shared<sorvane::test::FakeUpdater>();
    std::unique_ptr<UpdatesScreen> screen;
};

TEST_F(UpdatesScreenTest, CheckSelectAndUpgradeThroughTheControls) {
    open();
    EXPECT_EQ(host.titles.back(), QStringLiteral("App Updates"));
    EXPECT_TRUE(shown("updates.card.firstCheck"));
    EXPECT_FALSE(shown("updates.bottomBar"));
    EXPECT_FALSE(shown("updates.header.lastChecked"));

    // The check stays pending, with the check action disabled, until finishCheck is called on the
    // fake.
    checkAction()->trigger();
    EXPECT_TRUE(shown("updates.card.checking"));
    EXPECT_FALSE(checkAction()->isEnabled());
    // Two updates, of which editor carries the true flag the test later treats as pinned. Only
    // photo-viewer gets the details map entry with a display name, which is what the accessible
    // name of its check box uses.
    fake->finishCheck({{"photo-viewer", {"1.0"}, "2.0", false}, {"editor", {"5"}, "6", true}},
                      kit.state.system.clock.now(),
                      {{"photo-viewer", {"Photo Viewer", "/A.app", std::nullopt, true}}});
    EXPECT_TRUE(shown("updates.card.list"));
    EXPECT_EQ(text("updates.list.title"), QStringLiteral("2 updates available"));
    EXPECT_EQ(checkAction()->text(), QStringLiteral("Check Again"));
    EXPECT_TRUE(shown("updates.row.photo-viewer.missing"));
    EXPECT_FALSE(shown("updates.row.editor.missing"));

    // The pinned row: its chip, and a check box that stays off and disabled.
    auto* pinnedCheck = part<QAbstractButton>("updates.row.editor.check");
    EXPECT_TRUE(shown("updates.row.editor.pinned"));
    EXPECT_FALSE(pinnedCheck->isEnabled());
    EXPECT_EQ(text("updates.bottomBar.summary"), QStringLiteral("Select apps to update"));
    auto* upgrade = part<ProminentButton>("updates.bottomBar.upgrade");
    EXPECT_EQ(upgrade->text(), QStringLiteral("Upgrade 0 Apps"));
    EXPECT_FALSE(upgrade->isEnabled());

    auto* check = part<QAbstractButton>("updates.row.photo-viewer.check");
    EXPECT_EQ(check->accessibleName(), QStringLiteral("Select Photo Viewer"));
    check->click();
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(text("updates.bottomBar.summary"), QStringLiteral("1 app selected"));
    EXPECT_EQ(upgrade->text(), QStringLiteral("Upgrade 1 App"));
    // A screen reader toggles the box without a click; the selection follows all the same.
    check->toggle();
    EXPECT_EQ(upgrade->text(), QStringLiteral("Upgrade 0 Apps"));
    check->toggle();
    EXPECT_EQ(upgrade->text(), QStringLiteral("Upgrade 1 App"));

    // Clicking upgrade raises a confirmation alert. Only pressing its "Upgrade 1 App" button
    // records the request in fake->upgrades.
    upgrade->click();
    kit.desktop.alerts.press(QStringLiteral("Upgrade 1 App"));
    ASSERT_EQ(fake->upgrades.size(), 1u);
    EXPECT_EQ(fake->upgrades[0].confirmed.at(0).token, "photo-viewer");
    EXPECT_EQ(upgrade->text(), QStringLiteral("Updating…"));
    EXPECT_TRUE(upgrade->isBusy());
    EXPECT_FALSE(upgrade->isEnabled() || check->isEnabled());

    // Finishing with an empty list and a message puts the message in the status area and leaves
    // the up-to-date card with no bottom bar.
    fake->finishUpgrade({}, kit.state.system.clock.now(), "Homebrew updated the selected app.");
    EXPECT_TRUE(shown("updates.status"));
    EXPECT_EQ(text("updates.status.message"), QStringLiteral("Homebrew updated the selected app."));
    EXPECT_TRUE(shown("updates.card.upToDate"));
    EXPECT_FALSE(shown("updates.bottomBar"));
}

TEST_F(UpdatesScreenTest, WithoutHomebrewOnlyTheAppStoreCardActs) {
    // Without Homebrew the check action stays disabled, and the App Store card's button is the one
    // control that acts, opening exactly one item through the workspace.
    open(false);
    EXPECT_TRUE(shown("updates.card.homebrewMissing"));
    EXPECT_FALSE(checkAction()->isEnabled());
    part<QAbstractButton>("updates.appStore.button")->click();
    ASSERT_EQ(kit.desktop.workspace.opened.size(), 1u);
}

TEST_F(UpdatesScreenTest, NamesAndMessagesFromOutsideAreShownAsPlainText) {
    open();
    part<QAbstractButton>("updates.firstCheck.button")->click();
    // The display name and the later error message contain markup. The labels must keep them as
    // literal text with Qt::PlainText, not render them.
    fake->finishCheck({{"tool", {"1"}, "2", false}}, kit.state.system.clock.now(),
                      {{"tool", {"<b>Tool</b><img src=x>", std::nullopt, std::nullopt, false}}});
    auto* name = part<QLabel>("updates.row.tool.name");
    EXPECT_EQ(name->text(), QStringLiteral("<b>Tool</b><img src=x>"));
    EXPECT_EQ(name->textFormat(), Qt::PlainText);

    part<QAbstractButton>("updates.row.tool.check")->click();
    part<QAbstractButton>("updates.bottomBar.upgrade")->click();
    // The confirmation alert is answered by button index here, rather than by title.
    kit.desktop.alerts.answer(1);
    // After a failed upgrade the failure card shows, Try Again is enabled, and the bottom bar with
    // the selection stays shown.
    fake->failUpgrade("<a href='x'>Error</a>");
    EXPECT_TRUE(shown("updates.card.failure"));
    EXPECT_EQ(part<QLabel>("updates.failure.message")->textFormat(), Qt::PlainText);
    EXPECT_TRUE(part<QAbstractButton>("updates.tryAgain")->isEnabled());
    EXPECT_TRUE(shown("updates.bottomBar"));
}

}  // namespace
}  // namespace sorvane::ui
