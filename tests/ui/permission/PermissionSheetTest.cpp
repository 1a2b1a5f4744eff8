/*
 * Exercises the Full Disk Access sheet, from the request a coordinator receives to the dialog that
 * hosts the sheet. A test files a request, builds the view model and PermissionSheet over the
 * kit's services and a fake access helper, and checks the headline, the collapsible blocked-path
 * list, the help panel and the switch to the granted state. The fake access probe starts out
 * denying access, and a grant is shown by flipping it and letting time pass. elapse moves both the
 * fake timers and the animation clock, so polls and animations advance together.
 */
#include "ui/permission/PermissionSheet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QVBoxLayout>
#include <chrono>

#include "support/FakeFullDiskAccess.h"
#include "support/WindowTestKit.h"
#include "ui/design/ProminentButton.h"
#include "ui/permission/AppBundleDragHandle.h"
#include "ui/permission/PermissionSheetParts.h"
#include "ui/permission/PermissionSheetWindow.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

using namespace std::chrono_literals;
using Context = PermissionCoordinator::PromptContext;

class PermissionSheetTest : public test::WidgetTest {
protected:
    void SetUp() override {
        test::WidgetTest::SetUp();
        // Each test starts with access denied, so the sheet opens in its guide state until a test
        // answers true.
        kit.state.accessProbe.answer(false);
    }
    PermissionCoordinator& coordinator() {
        return kit.services().appState().permissionCoordinator();
    }
    void request(Context context, std::vector<std::string> paths) {
        // The retry callback only counts calls, which lets a test check whether the coordinator
        // asked for a retry. settle runs whatever the request posted.
        coordinator().requestAccess(std::move(context), std::move(paths), [this] { ++retries; });
        kit.settle();
    }
    void elapse(std::chrono::milliseconds step) {
        kit.state.timers.advance(step);
        kit.settle();
        // duration<double>(step).count() is in seconds, so 1s advances the animation clock by 1.0,
        // after the timers have run.
        clock().advance(std::chrono::duration<double>(step).count());
    }
    template <class T = QWidget>
    T* part(QWidget* root, const char* name) {
        T* found = root->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    sorvane::test::WindowTestKit kit;
    std::shared_ptr<sorvane::test::FakeFullDiskAccess> access =
        std::make_shared<sorvane::test::FakeFullDiskAccess>();
    int retries = 0;
};

TEST_F(PermissionSheetTest, TheGuideListsTheBlockedItemsAndTurnsIntoTheGrantedState) {
    std::vector<std::string> paths;
    // Seven long mail paths that differ only in the account number, so they are distinct and long
    // enough to be elided.
    for (int i = 1; i <= 7; ++i) {
        paths.push_back(
            "/Users/me/Library/Containers/com.example.mail/Data/Library/Mail/V10/"
            "Account-" +
            std::to_string(i) + "/INBOX.mbox");
    }
    request(Context::cleanup(7), paths);
    PermissionSheetViewModel viewModel(kit.permissionSheetServices(), access);
    PermissionSheet sheet(viewModel, "/usr/bin/sorvane");
    sheet.show();

    EXPECT_EQ(part<QLabel>(&sheet, "permission.sheet.headline")->text(),
              QStringLiteral("7 item(s) need Full Disk Access"));
    EXPECT_TRUE(part(&sheet, "permission.sheet.guide")->isVisible());
    EXPECT_FALSE(part(&sheet, "permission.sheet.granted")->isVisible());
    auto* blocked = part<QAbstractButton>(&sheet, "permission.sheet.blockedPaths");
    EXPECT_EQ(blocked->text(), QStringLiteral("7 blocked path(s)"));
    // Collapsed when built; opened, six long paths shortened in the middle and the rest summed.
    auto* list = part(&sheet, "permission.sheet.blockedPaths.list");
    EXPECT_FALSE(list->isVisible());
    QTest::mouseClick(blocked, Qt::LeftButton);
    EXPECT_TRUE(list->isVisible());
    QList<ToneLabel*> lines = list->findChildren<ToneLabel*>();
    // Only the middle-elided labels are path lines, so other ToneLabels in the list are dropped
    // before counting.
    lines.removeIf([](const ToneLabel* line) { return line->elideMode() != Qt::ElideMiddle; });
    // Six of the seven paths are listed, and the seventh is folded into a summary label.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0]->text(), QString::fromStdString(paths[0]));
    // U+2026 is the horizontal ellipsis. Shortening in the middle keeps the file name at the end.
    EXPECT_TRUE(lines[0]->shownText().contains(QChar(0x2026)));
    EXPECT_TRUE(lines[0]->shownText().endsWith(QStringLiteral("INBOX.mbox")));
    // The summary is an unnamed QLabel that sits directly under the list.
    EXPECT_NE(list->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly), nullptr);

    // The help link opens the panel and says so.
    auto* help = part<QAbstractButton>(&sheet, "permission.sheet.helpToggle");
    EXPECT_EQ(help->text(), QStringLiteral("Velvoro not in the list?"));
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_EQ(help->text(), QStringLiteral("Hide help"));
    EXPECT_TRUE(part(&sheet, "permission.sheet.advanced")->isVisible());
    // Revealing the application goes through the fake access helper, which counts reveals.
    QTest::mouseClick(part<QAbstractButton>(&sheet, "permission.sheet.revealApp"), Qt::LeftButton);
    EXPECT_EQ(access->reveals, 1);

    // Once the probe reports access and a second passes, the sheet switches to its granted state:
    // the guide and retry are hidden, and only skip is left.
    kit.state.accessProbe.answer(true);
    elapse(1s);
    EXPECT_EQ(part<QLabel>(&sheet, "permission.sheet.subtitle")->text(),
              QStringLiteral("Access granted. Retrying…"));
    EXPECT_TRUE(part<StateBadge>(&sheet, "permission.sheet.badge")->granted());
    EXPECT_FALSE(part(&sheet, "permission.sheet.guide")->isVisible());
    EXPECT_TRUE(part(&sheet, "permission.sheet.granted")->isVisible());
    EXPECT_FALSE(part(&sheet, "permission.sheet.retry")->isVisible());
    EXPECT_TRUE(part(&sheet, "permission.sheet.skip")->isVisible());
}

TEST_F(PermissionSheetTest, TheSheetGrowsWithWhatItOpensAndSqueezesNothing) {
    // Nine identical paths give the blocked list content to open.
    request(Context::cleanup(9), std::vector<std::string>(9, "/Users/me/Library/Mail/V10/INBOX"));
    PermissionSheetViewModel viewModel(kit.permissionSheetServices(), access);
    auto* sheet = new PermissionSheet(viewModel, "/usr/bin/sorvane");
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Centered alignment lets the sheet keep its own size hint instead of stretching to the
    // 872-wide window.
    layout->addWidget(sheet, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    window.resize(872, 740);
    window.show();
    QCoreApplication::processEvents();
    const int closed = sheet->height();
    QTest::mouseClick(part<QAbstractButton>(sheet, "permission.sheet.blockedPaths"),
                      Qt::LeftButton);
    QTest::mouseClick(part<QAbstractButton>(sheet, "permission.sheet.helpToggle"), Qt::LeftButton);
    QCoreApplication::processEvents();
    // Opening the list and the help panel must grow the sheet. Its size equalling sizeHint shows
    // the layout gives it the full height it asks for, and the drag handle likewise keeps its
    // hint.
    EXPECT_GT(sheet->height(), closed);
    EXPECT_EQ(sheet->size(), sheet->sizeHint());
    auto* handle = sheet->findChild<AppBundleDragHandle*>();
    EXPECT_EQ(handle->size(), handle->sizeHint());
}

TEST_F(PermissionSheetTest, UnderReduceMotionTheSheetIsWhollyThereAndItsDotRests) {
    // The override is set before building, so the sheet sees it from construction.
    ReduceMotion::setOverride(true);
    // A general request with no paths leaves the blocked-paths button hidden.
    request(Context::general(), {});
    PermissionSheetViewModel viewModel(kit.permissionSheetServices(), access);
    PermissionSheet sheet(viewModel, "/usr/bin/sorvane");
    sheet.show();
    // No graphics effect means no fade-in, so the guide is fully there at once.
    EXPECT_EQ(part(&sheet, "permission.sheet.guide")->graphicsEffect(), nullptr);
    EXPECT_FALSE(part(&sheet, "permission.sheet.blockedPaths")->isVisibleTo(&sheet));
    // After 0.7 seconds the dot still has its resting look, scale 0.8 and full opacity, rather
    // than pulsing.
    clock().advance(0.7);
    const PulseLook dot = sheet.findChild<PulsingDot*>()->look();
    EXPECT_DOUBLE_EQ(dot.scale, 0.8);
    EXPECT_DOUBLE_EQ(dot.opacity, 1);
}

TEST_F(PermissionSheetTest, TheSheetsWindowIsBuiltAfreshEachTimeWithReturnOnTheSettingsButton) {
    request(Context::uninstall("Notes", 2), {"/a", "/b"});
    QWidget window;
    window.show();
    // A QPointer allows the dialog to be deleted explicitly below. makePermissionSheet builds a
    // new dialog around the coordinator's current request.
    QPointer<QDialog> first = makePermissionSheet(kit.services(), &window);
    first->open();
    // The uninstall context, with its app name and count of 2, shapes the window title.
    EXPECT_EQ(first->windowTitle(),
              QStringLiteral("Uninstalling Notes: 2 file(s) need Full Disk Access"));
    auto* sheet = part<PermissionSheet>(first, "permission.sheet");
    EXPECT_EQ(first->size(), sheet->sizeHint());
    EXPECT_TRUE(sheet->defaultButton()->isDefault());
    // Return triggers the default button, which opens the settings location once through the
    // workspace.
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(kit.desktop.workspace.opened.size(), 1u);
    QTest::mouseClick(part<QAbstractButton>(first, "permission.sheet.helpToggle"), Qt::LeftButton);
    EXPECT_TRUE(part(first, "permission.sheet.advanced")->isVisibleTo(first));
    // The sheet's own "Skip for now" ends the request; closing the window is the window's.
    QTest::mouseClick(part<QAbstractButton>(first, "permission.sheet.skip"), Qt::LeftButton);
    // Skip ends the coordinator's request without closing or deleting the dialog.
    EXPECT_FALSE(coordinator().isRequesting());
    delete first;

    // A second request gets a second dialog, and the help panel opened in the first is hidden
    // again. Neither request triggered the retry callback.
    request(Context::general(), {});
    std::unique_ptr<QDialog> second(makePermissionSheet(kit.services(), &window));
    EXPECT_EQ(second->windowTitle(), QStringLiteral("Grant Full Disk Access"));
    EXPECT_FALSE(part(second.get(), "permission.sheet.advanced")->isVisibleTo(second.get()));
    EXPECT_EQ(retries, 0);
}

TEST_F(PermissionSheetTest, TheDragTileCarriesTheApplicationsLocationAndLightsUpOnHover) {
    // A name that is not UTF-8 reaches the receiver byte for byte.
    AppBundleDragHandle handle(std::string("/opt/v\xE9lvoro/bin/sorvane"));
    // dragPayload hands back a new QMimeData, owned here by the unique_ptr.
    std::unique_ptr<QMimeData> payload(handle.dragPayload());
    ASSERT_EQ(payload->urls().size(), 1);
    EXPECT_EQ(payload->urls()[0].toEncoded(), QByteArray("file:///opt/v%E9lvoro/bin/sorvane"));
    // The only format offered is a URI list holding one file URL.
    EXPECT_EQ(payload->formats(), QStringList{QStringLiteral("text/uri-list")});
    EXPECT_EQ(handle.toolTip(),
              QStringLiteral("Drag this icon into the Full Disk Access list in System Settings."));
    // The name label shows the application bundle's name, not the executable's file name.
    EXPECT_EQ(part<QLabel>(&handle, "permission.dragHandle.name")->text(),
              QStringLiteral("Velvoro.app"));

    handle.show();
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&handle, &enter);
    EXPECT_TRUE(handle.hovering());
    // Entering sets hovering at once, but progress starts at 0 and reaches 1 after 0.18 seconds of
    // animation clock. Leaving runs the same span back to 0.
    EXPECT_DOUBLE_EQ(handle.hoverProgress(), 0);
    clock().advance(0.18);
    EXPECT_DOUBLE_EQ(handle.hoverProgress(), 1);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&handle, &leave);
    EXPECT_FALSE(handle.hovering());
    clock().advance(0.18);
    EXPECT_DOUBLE_EQ(handle.hoverProgress(), 0);
}

TEST_F(PermissionSheetTest, AHelpTileWrapsATitleLongerThanItsWidthAndTakesEveryClick) {
    const QString title = QStringLiteral("Reset the entry and ask for the permission once again");
    HelpTile tile("arrow.clockwise.circle", title, QStringLiteral("Clear stale TCC entry"));
    // The tile is 240 wide with its height from heightForWidth, so the long title has to wrap to
    // fit.
    tile.resize(240, tile.heightForWidth(240));
    tile.show();
    QCoreApplication::processEvents();
    ToneLabel* shown = nullptr;
    // The title label is picked out by its text among the tile's ToneLabels.
    for (ToneLabel* label : tile.findChildren<ToneLabel*>()) {
        if (label->text() == title) shown = label;
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_GT(shown->visibleLines(shown->width()).size(), 1);
    // A height no less than heightForWidth means no wrapped line is cut off, and the loop below
    // checks that every label lies inside the tile.
    EXPECT_GE(shown->height(), shown->heightForWidth(shown->width()));
    for (const ToneLabel* label : tile.findChildren<ToneLabel*>()) {
        EXPECT_TRUE(tile.rect().contains(label->geometry())) << label->text().toStdString();
    }
    int clicks = 0;
    QObject::connect(&tile, &QAbstractButton::clicked, [&clicks] { ++clicks; });
    // A click on the title label still counts as a click on the tile, so the labels must let mouse
    // presses through.
    QTest::mouseClick(&tile, Qt::LeftButton, {}, shown->geometry().center());
    EXPECT_EQ(clicks, 1);
}

TEST(DragTileLookTest, RestingAndHoveredLooksAreTheTablesEnds) {
    // Progress 0 and 1 give the two ends. The dashed border fades out as the solid one fades in,
    // the fill rises from 0.06 to 0.10, and the icon scales to 1.04 with a larger shadow.
    const DragTileLook resting = dragTileLook(0);
    EXPECT_DOUBLE_EQ(resting.fillOpacity, 0.06);
    EXPECT_DOUBLE_EQ(resting.dashedBorderOpacity, 1);
    EXPECT_DOUBLE_EQ(resting.solidBorderOpacity, 0);
    EXPECT_DOUBLE_EQ(resting.iconScale, 1);
    EXPECT_DOUBLE_EQ(resting.iconShadow.opacity, 0.08);
    const DragTileLook hovered = dragTileLook(1);
    EXPECT_DOUBLE_EQ(hovered.fillOpacity, 0.10);
    EXPECT_DOUBLE_EQ(hovered.dashedBorderOpacity, 0);
    EXPECT_DOUBLE_EQ(hovered.solidBorderOpacity, 0.60);
    EXPECT_DOUBLE_EQ(hovered.solidBorderWidth, 1.5);
    EXPECT_DOUBLE_EQ(hovered.iconScale, 1.04);
    EXPECT_DOUBLE_EQ(hovered.iconShadow.blurRadius, 8);
    EXPECT_DOUBLE_EQ(hovered.iconShadow.offsetY, 3);
}

}  // namespace
}  // namespace sorvane::ui
