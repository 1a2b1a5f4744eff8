/*
 * Tests the design's colour and motion building blocks. It checks the brand colour and light/dark
 * palettes, the brand gradient's alpha fade inside a filled shape, and the spring and easing
 * curves. It also checks AnimatedValue, whose animateTo takes a target, a timing, the current time
 * and an optional delay, and whose value and isAnimating are read at an explicit time.
 */
#include <QImage>
#include <QPainter>
#include <cmath>

#include "ui/design/AnimatedValue.h"
#include "ui/design/Easing.h"
#include "ui/design/Motion.h"
#include "ui/design/Palette.h"
#include "ui/design/Shapes.h"
#include "ui/design/Theme.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

using test::WidgetTest;

TEST(PaletteTest, AccentIsTheBrandColourAndSchemesAreToldApart) {
    // Compares addresses: accent must be the very same colour object as brand, not an equal copy.
    EXPECT_EQ(&Palette::accent(), &Palette::brand());
    EXPECT_NEAR(Palette::brand().redF(), 0.08, 1e-4);
    EXPECT_NEAR(Palette::brand().greenF(), 0.58, 1e-4);
    EXPECT_NEAR(Palette::brand().blueF(), 0.54, 1e-4);
    EXPECT_EQ(Palette::brand().alphaF(), 1.0);
    EXPECT_NE(designPalette(ColorScheme::dark).color(QPalette::Window),
              designPalette(ColorScheme::light).color(QPalette::Window));
    // colorScheme must recover the scheme that designPalette was built from.
    EXPECT_EQ(colorScheme(designPalette(ColorScheme::dark)), ColorScheme::dark);
    EXPECT_EQ(colorScheme(designPalette(ColorScheme::light)), ColorScheme::light);
}

TEST_F(WidgetTest, BrandGradientFadesAlphaDownTheFilledShapeWhateverItsPosition) {
    // A 100-high capsule placed away from the origin: the fade follows the shape's own bounds.
    QImage image(60, 140, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        // The capsule spans y 20 to 120, so the gradient is measured against the shape's bounds,
        // not against the image.
        painter.fillPath(capsule(QRectF(10, 20, 40, 100)), QBrush(Palette::brandGradient()));
    }
    struct Case {
        int y;
        double alpha;
    };
    // Alpha fades from 1 at the top row (y 20) through about 0.93 at the middle (y 70) to about
    // 0.86 at the bottom row (y 119). The red and green channels stay the brand's.
    for (const Case& c : {Case{20, 1.0}, Case{70, 0.93}, Case{119, 0.86}}) {
        const QColor pixel = image.pixelColor(30, c.y);
        EXPECT_NEAR(pixel.alphaF(), c.alpha, 0.01) << "y " << c.y;
        EXPECT_NEAR(pixel.redF(), Palette::brand().redF(), 0.01) << "y " << c.y;
        EXPECT_NEAR(pixel.greenF(), Palette::brand().greenF(), 0.01) << "y " << c.y;
    }
}

TEST(EasingTest, BothSpringsOvershootThenSettleAndTheSmoothOneSettlesLater) {
    for (const Spring& spring : {Motion::snappy, Motion::smooth}) {
        double peak = 0;
        // Samples the first 2 s every millisecond to find the highest point the spring reaches.
        for (double t = 0; t < 2; t += 0.001) peak = std::max(peak, springProgress(spring, t));
        EXPECT_GT(peak, 1.0) << spring.response;
        EXPECT_LT(peak, 1.02) << spring.response;  // a slight overshoot, not a wobble
        const double settle = springSettleTime(spring);
        // From springSettleTime onward, and for a further second, progress must stay within 0.001
        // of 1.
        for (double t = settle; t < settle + 1; t += 0.01) {
            EXPECT_NEAR(springProgress(spring, t), 1.0, 0.001) << spring.response << " t " << t;
        }
        EXPECT_EQ(springProgress(spring, 0), 0.0);
    }
    EXPECT_GT(springSettleTime(Motion::smooth), springSettleTime(Motion::snappy));
}

TEST(EasingTest, CurvesRunFromZeroToOneAndEaseOutLeadsLinear) {
    for (auto curve : {&easeOut, &easeInOut}) {
        EXPECT_EQ(curve(0), 0.0);
        EXPECT_EQ(curve(1), 1.0);
        double previous = 0;
        // Checks that each curve never falls between samples 0.05 apart.
        for (double x = 0.05; x <= 1; x += 0.05) {
            EXPECT_GE(curve(x), previous);
            previous = curve(x);
        }
    }
    EXPECT_GT(easeOut(0.25), 0.25);
    EXPECT_NEAR(easeInOut(0.5), 0.5, 1e-6);
    // timingProgress clamps: a negative time gives 0, and a time equal to the duration gives 1.
    EXPECT_EQ(timingProgress(Timing::easeOut(0.5), -1), 0.0);
    EXPECT_EQ(timingProgress(Timing::easeOut(0.5), 0.5), 1.0);
}

TEST(AnimatedValueTest, RetargetingContinuesFromTheValueShownAndIdleMeansTheEnd) {
    AnimatedValue value(0);
    value.animateTo(100, Timing::linear(1), 10);
    EXPECT_EQ(value.value(10), 0);
    // Linear over 1 s from 0 to 100, started at 10, so the value is halfway at 10.5.
    EXPECT_DOUBLE_EQ(value.value(10.5), 50);
    // Retargets mid-flight. The new 1 s animation starts from the 50 shown, so at 11 it is halfway
    // to 0, giving 25.
    value.animateTo(0, Timing::linear(1), 10.5);
    EXPECT_DOUBLE_EQ(value.value(10.5), 50);  // no jump
    EXPECT_DOUBLE_EQ(value.value(11), 25);
    EXPECT_TRUE(value.isAnimating(11.4));
    // The retargeted animation ends at 10.5 + 1 = 11.5. After that, the value is the target.
    EXPECT_FALSE(value.isAnimating(11.5));
    EXPECT_EQ(value.value(99), 0);

    // With a 0.16 s delay the ease-out runs from 100.16 to 100.44. Before it starts, the value
    // holds at 0, yet the animation already counts as running.
    value.animateTo(1, Timing::easeOut(0.28), 100, 0.16);  // delayed start
    EXPECT_EQ(value.value(100.15), 0);
    EXPECT_TRUE(value.isAnimating(100.15));
    EXPECT_TRUE(value.isAnimating(100.43));
    EXPECT_EQ(value.value(100.44), 1);
}

}  // namespace
}  // namespace sorvane::ui
