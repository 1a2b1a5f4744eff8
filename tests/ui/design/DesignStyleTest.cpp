/*
 * Checks two things about the application's DesignStyle. Showing a main window with a menu bar
 * must not pull any image-format plugin into the process, which imageFormatPluginLoaded detects by
 * scanning the process's memory mappings. The toolbar extension icons must match Fusion's pixel
 * for pixel at 16 and 32 px and at scales 1 and 2. The first test relies on test::WidgetTest
 * having installed DesignStyle as the application style.
 */
#include "ui/design/DesignStyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <fstream>
#include <memory>
#include <string>

#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

// Whether a plugin of the toolkit's image readers is loaded in this process.
bool imageFormatPluginLoaded() {
    // Reads the Linux list of files mapped into this process. If the file cannot be opened,
    // getline fails at once and the function reports false.
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("/imageformats/") != std::string::npos) return true;
    return false;
}

class DesignStyleTest : public test::WidgetTest {};

TEST_F(DesignStyleTest, AMenuBarLoadsNoImagePluginBeforeItsOverflowButtonIsDrawn) {
    ASSERT_TRUE(qobject_cast<DesignStyle*>(QApplication::style()));
    // The mappings cover the whole process, so a plugin loaded by any earlier test would make the
    // final check fail whatever this window does.
    if (imageFormatPluginLoaded()) GTEST_SKIP() << "an earlier test of this process read images";
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.resize(400, 300);
    window.show();
    // Handles the pending show and paint events, so the menu bar has been laid out and drawn
    // before the mappings are checked.
    QApplication::processEvents();
    EXPECT_FALSE(imageFormatPluginLoaded());
}

// Read when drawn, the toolbar extension icons are Fusion's own, at every size and scale.
TEST_F(DesignStyleTest, TheToolbarExtensionIconsDrawFusionsImages) {
    // The style is owned here, and the factory hands its result to the caller.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const DesignStyle style;
    for (QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon ours = style.standardIcon(which);
        const QIcon theirs = fusion->standardIcon(which);
        EXPECT_FALSE(ours.isNull());
        // The icons must offer the same sizes as Fusion's, not merely draw alike at the sizes
        // sampled below.
        EXPECT_EQ(ours.availableSizes(), theirs.availableSizes());
        for (int extent : {16, 32})
            for (qreal scale : {1.0, 2.0}) {
                const QPixmap drawn = ours.pixmap(QSize(extent, extent), scale);
                const QPixmap expected = theirs.pixmap(QSize(extent, extent), scale);
                EXPECT_EQ(drawn.toImage(), expected.toImage())
                    << which << " at " << extent << " px, scale " << scale;
                // Comparing the ratio as well catches a pixmap with the same pixels but tagged
                // with a different scale.
                EXPECT_EQ(drawn.devicePixelRatio(), expected.devicePixelRatio())
                    << which << " at " << extent << " px, scale " << scale;
            }
    }
}

}  // namespace
}  // namespace sorvane::ui
