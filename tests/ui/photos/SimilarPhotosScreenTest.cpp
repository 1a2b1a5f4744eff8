/*
 * Tests SimilarPhotosScreen with a fake finder whose scans stay open until a test finishes them
 * with a result, while the desktop kit records which paths are revealed. The fixture shows the
 * screen at the default detail size before each test. A test calls scan on the view model, may
 * finish scan 0, then reads buttons, group cards and tiles by object name.
 */
#include "ui/photos/SimilarPhotosScreen.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "support/FakeSimilarPhotoFinder.h"
#include "support/RecordingScreenHost.h"
#include "support/WindowTestKit.h"
#include "ui/kit/DetailSizes.h"
#include "ui/photos/SimilarPhotoGroupCard.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

class SimilarPhotosScreenTest : public test::WidgetTest {
protected:
    // The screen is shown in the constructor, so hiding it in a test is a real transition away
    // from visible.
    SimilarPhotosScreenTest() {
        screen->resize(kDetailDefaultSize);
        screen->show();
    }
    template <class T = QWidget>
    T* part(const char* name) {
        T* found = screen->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    ::sorvane::test::WindowTestKit kit;
    std::shared_ptr<::sorvane::test::FakeSimilarPhotoFinder> finder =
        std::make_shared<::sorvane::test::FakeSimilarPhotoFinder>();
    ::sorvane::test::RecordingScreenHost host;
    // Initialized in-class after kit and finder, which it uses, since members are built in
    // declaration order.
    std::unique_ptr<SimilarPhotosScreen> screen = std::make_unique<SimilarPhotosScreen>(
        host, std::make_unique<SimilarPhotosViewModel>(kit.desktop.services(), finder));
};

TEST_F(SimilarPhotosScreenTest, WhileScanningTheFolderChoiceIsOffAndLeavingStops) {
    // Before any scan, the explainer is present.
    EXPECT_NE(screen->findChild<QWidget*>("photos.explainer"), nullptr);
    EXPECT_EQ(part<QPushButton>("photos.chooseFolder")->text(), QStringLiteral("Choose Folder"));
    screen->viewModel().scan("/home/me/Pictures");
    // During the scan both ways of starting a new one are disabled, while showing the folder stays
    // available and the chooser's label changes.
    EXPECT_FALSE(part<QPushButton>("photos.chooseFolder")->isEnabled());
    EXPECT_FALSE(part<QPushButton>("photos.folder.rescan")->isEnabled());
    EXPECT_TRUE(part<QPushButton>("photos.folder.show")->isEnabled());
    EXPECT_EQ(part<QPushButton>("photos.chooseFolder")->text(),
              QStringLiteral("Choose Another Folder"));
    QTest::mouseClick(part<QPushButton>("photos.folder.show"), Qt::LeftButton);
    EXPECT_EQ(kit.desktop.workspace.revealed, std::vector<std::string>{"/home/me/Pictures"});

    // Hiding the screen cancels the running job and moves the view model to the cancelled phase.
    screen->hide();
    EXPECT_TRUE(finder->scans[0].job->cancelled);
    EXPECT_EQ(screen->viewModel().phase(), SimilarPhotosViewModel::Phase::cancelled);
}

TEST_F(SimilarPhotosScreenTest, ACorruptThumbnailShowsThePhotoSymbolWithItsNameAndSizes) {
    SimilarPhoto photo;
    photo.url = "/home/me/Pictures/broken.jpg";
    photo.size = 1'000'000;
    photo.pixelWidth = 640;
    photo.pixelHeight = 480;
    // These few bytes cannot be turned into an image, so the tile falls back to the photo symbol.
    photo.thumbnailData = {0xFF, 0xD8, 0xFF, 0xE0, 0x00};
    SimilarPhotoScanResult result;
    result.folder = "/home/me/Pictures";
    // One group holds two copies of the photo, and the second gets its own path so the entries
    // differ.
    result.groups = {SimilarPhotoGroup{{photo, photo}, 1.0}};
    result.groups[0].photos[1].url = "/home/me/Pictures/other.jpg";
    screen->viewModel().scan("/home/me/Pictures");
    finder->scans.finish(0, result);

    // Groups are numbered from 1, so the first card is photos.group.1.
    auto* card = part<SimilarPhotoGroupCard>("photos.group.1");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->findChild<QLabel*>("photos.group.title")->text(), QStringLiteral("Group 1"));
    // Two photos of 1,000,000 bytes each total 2,000,000, shown as "2 MB" after a middle dot.
    EXPECT_EQ(card->findChild<QLabel*>("photos.group.subtitle")->text(),
              QStringLiteral("2 photos \u00B7 2 MB"));
    auto* tile = card->findChild<SimilarPhotoTile*>("photos.tile");
    ASSERT_NE(tile, nullptr);
    EXPECT_FALSE(tile->hasThumbnail());
    EXPECT_EQ(tile->findChild<QLabel*>("photos.tile.name")->text(), QStringLiteral("broken.jpg"));
    // Pixel dimensions come first, then the file size, with 1,000,000 bytes shown as 1 MB.
    EXPECT_EQ(tile->findChild<QLabel*>("photos.tile.info")->text(),
              QStringLiteral("640 \u00D7 480  \u00B7  1 MB"));
    auto* reveal = tile->findChild<QPushButton*>("photos.tile.reveal");
    // The accessible name includes the file name, so each reveal button is distinct to assistive
    // tools.
    EXPECT_EQ(reveal->accessibleName(), QStringLiteral("Show broken.jpg in Finder"));
    QTest::mouseClick(reveal, Qt::LeftButton);
    EXPECT_EQ(kit.desktop.workspace.revealed,
              std::vector<std::string>{"/home/me/Pictures/broken.jpg"});
}

// A group card casts a shadow and the blocks above it do not: it still lines up with them by its
// visible edges, at the column's left edge as at its right.
TEST_F(SimilarPhotosScreenTest, GroupCardsLineUpWithTheBlocksAboveThem) {
    SimilarPhoto photo;
    photo.url = "/home/me/Pictures/a.jpg";
    SimilarPhotoScanResult result;
    result.groups = {SimilarPhotoGroup{{photo, photo}, 1.0}};
    screen->viewModel().scan("/home/me/Pictures");
    finder->scans.finish(0, result);
    QApplication::processEvents();

    // Maps each card's layout frame, meaning its visible edges without the shadow, into screen
    // coordinates. A missing card gives an invalid rectangle, which the assertion catches for the
    // summary.
    const auto visible = [this](const char* name) {
        auto* card = part<CardSurface>(name);
        return card ? QRect(card->mapTo(screen.get(), card->layoutFrame().topLeft()),
                            card->layoutFrame().size())
                    : QRect();
    };
    const QRect summary = visible("photos.summary");
    const QRect group = visible("photos.group.1");
    ASSERT_TRUE(summary.isValid());
    EXPECT_EQ(group.left(), summary.left());
    EXPECT_EQ(group.right(), summary.right());
    // The group card must also sit wholly below the summary block.
    EXPECT_GT(group.top(), summary.bottom());
}

}  // namespace
}  // namespace sorvane::ui
