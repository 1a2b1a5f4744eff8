/*
 * Exercises the space explorer screen over a fake storage measurement engine whose measurements
 * the tests report on and finish by index. `choose` clicks Choose Folder and answers the folder
 * chooser, which starts the next measurement. `engine->report` feeds progress, and
 * `engine->finish` delivers either a scan result or an error. The tests then read visibility,
 * labels, chips, accessible names, revealed paths and how many measurements were started. Progress
 * moves on the test clock, advanced by `clock().advance`, so frame timing is exact.
 */
#include "ui/explorer/SpaceExplorerScreen.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "support/FakeStorageMeasurement.h"
#include "support/RecordingScreenHost.h"
#include "support/WindowTestKit.h"
#include "ui/design/ActivityIndicator.h"
#include "ui/design/IndeterminateBar.h"
#include "ui/design/StatusChip.h"
#include "ui/design/ToneLabel.h"
#include "ui/explorer/StorageEntryDelegate.h"
#include "ui/kit/DetailSizes.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

using Kind = StorageEntry::Kind;

class SpaceExplorerScreenTest : public test::WidgetTest {
protected:
    // The base fixture's SetUp runs before the screen is built, and its TearDown runs after the
    // screen is deleted.
    void SetUp() override {
        WidgetTest::SetUp();
        screen = new SpaceExplorerScreen(
            host, std::make_unique<SpaceExplorerViewModel>(engine, kit.desktop.services(),
                                                           kit.state.system.home()));
        screen->resize(kDetailDefaultSize);
        screen->show();
    }
    void TearDown() override {
        // Deleting null does nothing, so a test that already deleted the screen and nulled the
        // pointer is not deleted twice.
        delete screen;
        WidgetTest::TearDown();
    }

    template <class T = QWidget>
    T* part(const char* name) {
        T* found = screen->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Visibility is judged relative to the screen, so a part counts as shown whenever the screen
    // would show it.
    bool shown(const char* name) { return part(name)->isVisibleTo(screen); }
    // Starts a measurement of `folder` through the same button and chooser a person uses.
    void choose(const std::string& folder) {
        part<QPushButton>("explorer.chooseFolder")->click();
        kit.desktop.folderChooser.answer({folder});
    }
    // Only chips visible within the screen are listed, in `findChildren` order, so hidden chips
    // drop out.
    std::vector<QString> chipLabels(const char* container) {
        std::vector<QString> labels;
        for (StatusChip* chip : part(container)->findChildren<StatusChip*>()) {
            if (chip->isVisibleTo(screen)) labels.push_back(chip->spec().label);
        }
        return labels;
    }
    QListView* list() { return part<QListView>("explorer.result.entries"); }
    // "/data" chosen and measured: the folder "Movies" and the file "a.txt".
    void measureFolderAndFile() {
        choose("/data");
        // Completes measurement 0, the one `choose` started. The 10000-byte total later reads as
        // "10 KB" and the 8000-byte folder as "8 KB".
        engine->finish(0, StorageScanResult{"/data",
                                            {{"/data/Movies", Kind::directory, 8000, 2, 1, 0, 0},
                                             {"/data/a.txt", Kind::file, 2000, 1, 0, 0, 0}},
                                            10000,
                                            3,
                                            1,
                                            0,
                                            0});
    }
    void clickRow(int row, bool onReveal = false) {
        // Pending events run first so the list has laid out its rows before `visualRect` is read.
        QCoreApplication::processEvents();
        const QRect rect = list()->visualRect(list()->model()->index(row, 0));
        const StorageEntryRowGeometry g =
            storageEntryRowGeometry(QRectF(rect), true, list()->layoutDirection());
        // The click lands either on the row's reveal symbol or on its text, using the delegate's
        // own row geometry.
        const QPoint at = onReveal ? g.reveal.center().toPoint() : g.text.center().toPoint();
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
    }

    sorvane::test::WindowTestKit kit;
    sorvane::test::RecordingScreenHost host;
    std::shared_ptr<sorvane::test::FakeStorageMeasurement> engine =
        std::make_shared<sorvane::test::FakeStorageMeasurement>();
    // Owned by the test: created in SetUp and deleted in TearDown or by a test that nulls it.
    SpaceExplorerScreen* screen = nullptr;
};

TEST_F(SpaceExplorerScreenTest, ANewScreenShowsTheIdleCardWithoutALocationBar) {
    EXPECT_EQ(host.titles, std::vector<QString>{QStringLiteral("Space Explorer")});
    EXPECT_EQ(part<QPushButton>("explorer.chooseFolder")->text(), QStringLiteral("Choose Folder"));
    EXPECT_TRUE(shown("explorer.idle"));
    EXPECT_FALSE(shown("explorer.location"));
    EXPECT_FALSE(shown("explorer.progress"));
    EXPECT_FALSE(shown("explorer.result"));
    // A new screen measures nothing until a folder is chosen.
    EXPECT_EQ(engine->measurements.count(), 0u);
}

TEST_F(SpaceExplorerScreenTest, TheLocationIsReadWholeWhereItIsShownShortened) {
    // 300 letters make the path too long for the label, so it is shown with an ellipsis.
    const QString path =
        QStringLiteral("/data/") + QString(300, QLatin1Char('a')) + QStringLiteral("/Photos");
    choose(path.toStdString());
    auto* label = part<ToneLabel>("explorer.location.path");
    ASSERT_TRUE(label->shownText().contains(QChar(0x2026)));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), path);
}

TEST_F(SpaceExplorerScreenTest, WhileMeasuringOnlyStopAndShowInFinderAreOffered) {
    choose("/data/Photos");
    EXPECT_TRUE(shown("explorer.progress"));
    // No total is known: a spinner and a bar that keeps moving, never a full one.
    EXPECT_NE(part("explorer.progress")->findChild<ActivityIndicator*>(), nullptr);
    auto* bar = part("explorer.progress")->findChild<IndeterminateBar*>();
    ASSERT_NE(bar, nullptr);
    // The bar's segment must move after 0.3 s of test clock, which proves it animates without a
    // known total.
    const double segmentStart = bar->segmentStart();
    clock().advance(0.3);
    EXPECT_NE(bar->segmentStart(), segmentStart);
    EXPECT_TRUE(shown("explorer.location"));
    EXPECT_EQ(part<ToneLabel>("explorer.location.path")->text(), QStringLiteral("/data/Photos"));
    auto* button = part<QPushButton>("explorer.chooseFolder");
    EXPECT_EQ(button->text(), QStringLiteral("Choose Another Folder"));
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(part<QAbstractButton>("explorer.location.back")->isEnabled());
    EXPECT_FALSE(part<QAbstractButton>("explorer.location.rescan")->isEnabled());
    EXPECT_TRUE(part<QAbstractButton>("explorer.location.reveal")->isEnabled());
    // The item label starts with the last component of the chosen folder.
    EXPECT_EQ(part<ToneLabel>("explorer.progress.item")->text(), QStringLiteral("Photos"));
    EXPECT_EQ(chipLabels("explorer.progress.chips"),
              (std::vector<QString>{QStringLiteral("0 items"), QStringLiteral("Zero KB")}));

    part<QAbstractButton>("explorer.location.reveal")->click();
    EXPECT_EQ(kit.desktop.workspace.revealed, std::vector<std::string>{"/data/Photos"});
}

TEST_F(SpaceExplorerScreenTest, ReportsReachTheCardOncePerFrame) {
    choose("/data");
    for (int i = 1; i <= 50; ++i) {
        // All 50 reports arrive before any frame. The third field carries bytes and the fourth
        // carries items.
        engine->report(0, {"/data", "/data/f" + std::to_string(i), i * 4096, i * 64, 0, 0});
    }
    // Nothing changes before the frame; then the latest report shows.
    EXPECT_EQ(part<ToneLabel>("explorer.progress.item")->text(), QStringLiteral("data"));
    clock().advance(1.0 / 60);
    // Only the latest report shows: 50 × 64 = 3200 items and 50 × 4096 = 204800 bytes, which reads
    // as "205 KB".
    EXPECT_EQ(part<ToneLabel>("explorer.progress.item")->text(), QStringLiteral("f50"));
    EXPECT_EQ(chipLabels("explorer.progress.chips"),
              (std::vector<QString>{QStringLiteral("3200 items"), QStringLiteral("205 KB")}));
}

TEST_F(SpaceExplorerScreenTest, AFolderRowOpensOnClickAndEveryRowRevealsItsItem) {
    measureFolderAndFile();
    ASSERT_TRUE(shown("explorer.result"));
    EXPECT_EQ(part<QLabel>("explorer.result.total")->text(), QStringLiteral("10 KB"));
    EXPECT_EQ(part<StatusChip>("explorer.result.completeness")->spec().label,
              QStringLiteral("Complete"));
    ASSERT_EQ(list()->model()->rowCount(), 2);
    EXPECT_EQ(list()->model()->index(0, 0).data().toString(), QStringLiteral("Movies, 8 KB"));

    // A file row does nothing; its reveal symbol shows it.
    clickRow(1);
    EXPECT_EQ(engine->measurements.count(), 1u);
    clickRow(1, true);
    EXPECT_EQ(kit.desktop.workspace.revealed, std::vector<std::string>{"/data/a.txt"});

    // Revealing a folder does not open it; a click elsewhere on it does.
    clickRow(0, true);
    EXPECT_EQ(engine->measurements.count(), 1u);
    // Clicking the folder row's text opens it. This starts measurement 1 and pushes the folder
    // onto the path.
    clickRow(0);
    ASSERT_EQ(engine->measurements.count(), 2u);
    EXPECT_EQ(engine->folder(1), "/data/Movies");
    EXPECT_EQ(screen->viewModel().path(), (std::vector<std::string>{"/data", "/data/Movies"}));

    // An empty result shows the empty card in place of the list.
    engine->finish(1, StorageScanResult{"/data/Movies", {}, 0, 0, 0, 0, 0});
    EXPECT_TRUE(shown("explorer.result.empty"));
    EXPECT_FALSE(shown("explorer.result.entries"));
    auto* back = part<QAbstractButton>("explorer.location.back");
    EXPECT_TRUE(back->isEnabled());
    // Back measures the parent again as measurement 2.
    back->click();
    EXPECT_EQ(engine->folder(2), "/data");
}

TEST_F(SpaceExplorerScreenTest, RowsOpenAndRevealByTheirActionsAndByReturn) {
    measureFolderAndFile();
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list());
    QAccessibleInterface* file = view->child(1);
    EXPECT_EQ(file->text(QAccessible::Description), QStringLiteral("File"));
    ASSERT_EQ(file->childCount(), 1);
    EXPECT_EQ(file->child(0)->text(QAccessible::Name), QStringLiteral("Show a.txt in Finder"));
    // Pressing the file row itself reveals the file.
    file->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(kit.desktop.workspace.revealed, std::vector<std::string>{"/data/a.txt"});
    QAccessibleInterface* folder = view->child(0);
    // The folder row's first child reveals the folder without opening it, so no measurement
    // starts.
    folder->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(kit.desktop.workspace.revealed,
              (std::vector<std::string>{"/data/a.txt", "/data/Movies"}));
    EXPECT_EQ(engine->measurements.count(), 1u);

    // Return on the file reveals it; on the folder it opens it.
    list()->setFocus();
    list()->setCurrentIndex(list()->model()->index(1, 0));
    // Return on the file reveals it a second time, making three reveals in all.
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(kit.desktop.workspace.revealed.size(), 3u);
    QTest::keyClick(list(), Qt::Key_Up);
    QTest::keyClick(list(), Qt::Key_Return);
    ASSERT_EQ(engine->measurements.count(), 2u);
    EXPECT_EQ(engine->folder(1), "/data/Movies");
}

TEST_F(SpaceExplorerScreenTest, StopShowsTheStoppedCardAndRescanMeasuresAgain) {
    choose("/data");
    part<QPushButton>("explorer.progress.stop")->click();
    EXPECT_TRUE(engine->cancelled(0));
    ASSERT_TRUE(shown("explorer.status"));
    EXPECT_EQ(part<QLabel>("explorer.status.title")->text(), QStringLiteral("Scan stopped"));
    EXPECT_TRUE(part<QAbstractButton>("explorer.location.rescan")->isEnabled());
    // The status card's rescan starts measurement 1 on the same folder and returns to the progress
    // card.
    part<QPushButton>("explorer.status.rescan")->click();
    ASSERT_EQ(engine->measurements.count(), 2u);
    EXPECT_EQ(engine->folder(1), "/data");
    EXPECT_TRUE(shown("explorer.progress"));

    // A symbolic-link error turns the status card from "Scan stopped" into the inspection failure
    // with the path.
    engine->finish(1, StorageExplorerError(StorageExplorerError::Kind::symbolicLink, "/data"));
    EXPECT_EQ(part<QLabel>("explorer.status.title")->text(),
              QStringLiteral("Folder could not be inspected"));
    EXPECT_EQ(part<QLabel>("explorer.status.message")->text(),
              QStringLiteral("Symbolic links cannot be scanned: /data"));
}

TEST_F(SpaceExplorerScreenTest, LeavingTheScreenStopsTheMeasurement) {
    choose("/data");
    screen->hide();
    EXPECT_TRUE(engine->cancelled(0));
    // Hiding cancels measurement 0 and moves the view model to the cancelled phase.
    EXPECT_EQ(screen->viewModel().phase(), SpaceExplorerPhase::cancelled);

    // Gone while measuring: stopped, and its late outcome touches nothing.
    screen->show();
    screen->viewModel().rescanSpaceExplorerFolder();
    delete screen;
    // Nulling the pointer keeps TearDown from deleting the screen again.
    screen = nullptr;
    EXPECT_TRUE(engine->cancelled(1));
    // The late result of the cancelled measurement arrives after the screen is gone. The test only
    // requires that this goes through without touching the deleted screen.
    engine->finish(1, StorageScanResult{"/data", {}, 0, 0, 0, 0, 0});
}

}  // namespace
}  // namespace sorvane::ui
