// The tray popover's own surface: its edge shows as a hairline on any backdrop, in both
// appearances, and a translucent popover casts a shadow into the room it leaves around itself.

#include "ui/monitor/MonitorPopover.h"

#include <gtest/gtest.h>

#include <QImage>

#include "support/WindowTestKit.h"
#include "ui/design/Theme.h"
#include "viewmodel/monitor/MenuBarMonitorViewModel.h"

namespace sorvane::ui {
namespace {

// What the popover paints by itself, on a clear image (no window background behind it).
QImage paintedAlone(MonitorPopover& popover) {
    popover.adjustSize();
    QImage image(popover.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    popover.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

int distance(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue()), std::abs(a.alpha() - b.alpha())});
}

QColor over(const QColor& top, const QColor& bottom) {
    const qreal a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + bottom.redF() * (1 - a),
                            top.greenF() * a + bottom.greenF() * (1 - a),
                            top.blueF() * a + bottom.blueF() * (1 - a));
}

TEST(MonitorPopoverTest, ItsEdgeIsAHairlineOverTheWindowColourInBothAppearances) {
    test::WindowTestKit kit;
    MenuBarMonitorViewModel viewModel(kit.services().systemMonitor(), kit.services().mainQueue());
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        for (const bool translucent : {false, true}) {
            SCOPED_TRACE(::testing::Message() << (scheme == ColorScheme::dark ? "dark" : "light")
                                              << (translucent ? " translucent" : " opaque"));
            MonitorPopover popover(viewModel);
            popover.setPalette(designPalette(scheme));
            popover.setTranslucent(translucent);
            const QImage image = paintedAlone(popover);
            const SchemeColors& colors = schemeColors(scheme);
            const QRect surface = popover.surfaceRect();
            const int middle = surface.center().y();

            EXPECT_LE(distance(image.pixelColor(surface.left(), middle),
                               over(colors.controlBorder, colors.windowBackground)),
                      2);
            EXPECT_LE(distance(image.pixelColor(surface.right(), middle),
                               over(colors.controlBorder, colors.windowBackground)),
                      2);
            EXPECT_LE(
                distance(image.pixelColor(surface.left() + 2, middle), colors.windowBackground), 1);
            // The corner is rounded off: nothing painted there but, at most, shadow.
            EXPECT_LT(qAlpha(image.pixel(surface.topLeft())), 128);

            if (translucent) {
                ASSERT_GT(surface.left(), 2);
                const int belowShadow =
                    qAlpha(image.pixel(surface.center().x(), surface.bottom() + 3));
                EXPECT_GT(belowShadow, 0);
                EXPECT_LT(belowShadow, 128);
                EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
            } else {
                EXPECT_EQ(surface, popover.rect());
            }
        }
    }
}

}  // namespace
}  // namespace sorvane::ui
