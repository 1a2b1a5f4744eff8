/*
 * Tests the confetti particle generator, the per-frame evaluation of a particle, and the
 * ConfettiView overlay. Batches come from a seeded StandardRandomSource, so every field can be
 * checked against fixed ranges. particleFrame is checked against positions worked out by hand from
 * one particle. The view tests drive the shared test clock with clock().advance and read
 * generation(), start(), particles() and whether the clock is running.
 */
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "ui/design/ConfettiParticles.h"
#include "ui/design/ConfettiView.h"
#include "ui/design/Palette.h"
#include "ui/support/WidgetTestEnvironment.h"

namespace sorvane::ui {
namespace {

using test::WidgetTest;

constexpr double kTwoPi = 2 * std::numbers::pi;

// Both bounds are inclusive, so a value drawn exactly at an end of its range still passes.
bool inRange(double value, double low, double high) { return value >= low && value <= high; }

TEST(ConfettiParticlesTest, RainParticlesStayInTheirRanges) {
    StandardRandomSource random(7);
    const auto batch = makeConfettiBatch(ConfettiMode::rain(), QSizeF(400, 300), random);
    // The view tests expect the same count of 90 from the same mode and the same 400 by 300 size.
    ASSERT_EQ(batch.size(), 90u);
    for (const Particle& p : batch) {
        EXPECT_TRUE(inRange(p.x0, 0, 400));
        EXPECT_TRUE(inRange(p.y0, -60, -10));
        EXPECT_TRUE(inRange(p.vy0, 90, 170));
        EXPECT_TRUE(inRange(p.gravity, 130, 210));
        EXPECT_TRUE(inRange(p.drift, -40, 40));
        EXPECT_TRUE(inRange(p.swayAmp, 8, 26));
        EXPECT_TRUE(inRange(p.swayFreq, 1.4, 3.0));
        EXPECT_TRUE(inRange(p.phase, 0, kTwoPi));
        EXPECT_TRUE(inRange(p.spin, -5, 5));
        EXPECT_TRUE(inRange(p.tumbleSpeed, 2.5, 5.5));
        EXPECT_TRUE(inRange(p.fadeStart, 1.3, 1.9));
        EXPECT_NE(std::find(confettiPalette().begin(), confettiPalette().end(), p.color),
                  confettiPalette().end());
        switch (p.shape) {
            case ConfettiShape::streamer:
                EXPECT_TRUE(inRange(p.size.width(), 5, 8) && inRange(p.size.height(), 11, 16));
                break;
            case ConfettiShape::disc:
                EXPECT_TRUE(p.size.width() == 9 && inRange(p.size.height(), 7, 10));
                break;
            case ConfettiShape::ring:
                EXPECT_TRUE(p.size.width() == 10 && inRange(p.size.height(), 9, 13));
                break;
        }
        // Only the height is checked for being whole here; each shape's width is checked above by
        // range or exact value.
        EXPECT_EQ(p.size.height(), std::floor(p.size.height()));  // whole sizes
    }
}

TEST(ConfettiParticlesTest, BurstParticlesAllStartAtTheOriginAndRiseFirst) {
    StandardRandomSource random(11);
    const auto batch = makeConfettiBatch(ConfettiMode::burst({0.5, 0.5}), QSizeF(400, 300), random);
    for (const Particle& p : batch) {
        EXPECT_EQ(p.x0, 200);
        EXPECT_EQ(p.y0, 150);
        // sin θ × speed − lift with speed ≤ 340 and lift ≥ 140; drift = cos θ × speed.
        EXPECT_TRUE(inRange(p.vy0, -340 - 220, 340 - 140));
        EXPECT_TRUE(inRange(p.drift, -340, 340));
        EXPECT_TRUE(inRange(p.gravity, 240, 340));
        EXPECT_TRUE(inRange(p.swayAmp, 4, 14));
        EXPECT_TRUE(inRange(p.spin, -6, 6));
        EXPECT_TRUE(inRange(p.fadeStart, 1.0, 1.5));
    }
}

TEST(ConfettiParticlesTest, FrameAtAGivenTime) {
    Particle p{};
    p.x0 = 100;
    p.y0 = -20;
    p.vy0 = 100;
    p.gravity = 150;
    p.drift = 10;
    p.swayAmp = 8;
    p.swayFreq = 2;
    p.phase = 0;
    p.spin = 2;
    p.tumbleSpeed = 3;
    p.fadeStart = 1.3;
    p.size = QSizeF(6, 12);
    p.shape = ConfettiShape::streamer;
    const double duration = 2.6;

    const auto early = particleFrame(p, 1.0, 1000, duration);
    ASSERT_TRUE(early);
    // The numbers trace y0 + vy0·t + gravity·t²/2 = -20 + 100 + 75, with x swaying by
    // swayAmp·sin(swayFreq·t + phase) and the angle being spin·t.
    EXPECT_DOUBLE_EQ(early->center.y(), -20 + 100 + 75);
    EXPECT_DOUBLE_EQ(early->center.x(), 100 + 10 + 8 * std::sin(2.0));
    EXPECT_DOUBLE_EQ(early->angle, 2);
    EXPECT_EQ(early->alpha, 1);
    EXPECT_DOUBLE_EQ(early->drawnSize.width(), 6 * (0.25 + 0.75 * std::abs(std::cos(3.0))));
    EXPECT_EQ(early->drawnSize.height(), 12);

    // The alpha stays 1 up to fadeStart and falls to 0.5 at 1.95, halfway from 1.3 to the 2.6 s
    // duration. At 2.57 about 0.023 is left, but at 2.59 only about 0.008.
    EXPECT_EQ(particleFrame(p, 1.3, 1000, duration)->alpha, 1);
    EXPECT_NEAR(particleFrame(p, 1.95, 1000, duration)->alpha, 0.5, 1e-9);
    EXPECT_TRUE(particleFrame(p, 2.57, 1000, duration));
    EXPECT_FALSE(particleFrame(p, 2.59, 1000, duration));  // alpha at or below 0.01
    EXPECT_FALSE(particleFrame(p, 2.61, 1000, duration));  // the batch is over
    // Fallen 40 below a 100-high view at t = 1 (y = 155).
    EXPECT_FALSE(particleFrame(p, 1.0, 115, duration));
    EXPECT_TRUE(particleFrame(p, 1.0, 115.01, duration));

    p.shape = ConfettiShape::disc;
    p.size = QSizeF(9, 8);
    // A disc sized 9 by 8 is drawn as 8 by 8 at t = 0.5, not with the streamer's tumbling width.
    EXPECT_EQ(particleFrame(p, 0.5, 1000, duration)->drawnSize, QSizeF(8, 8));
}

class ConfettiViewTest : public WidgetTest {
protected:
    // Builds an unparented rain view with a 2.6 s duration and a seeded random source, so each
    // test gets the same 90-particle batch at the default 400 by 300 size.
    std::unique_ptr<ConfettiView> makeView(QSize size = {400, 300}) {
        auto view = std::make_unique<ConfettiView>(false, ConfettiMode::rain(), 2.6, nullptr,
                                                   std::make_unique<StandardRandomSource>(3));
        view->resize(size);
        return view;
    }
};

TEST_F(ConfettiViewTest, ClicksPassThroughToTheContentBeneath) {
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Beneath"), &window);
    button->setGeometry(50, 50, 100, 30);
    auto* confetti = new ConfettiView(false, ConfettiMode::rain(), 2.6, &window);
    confetti->setGeometry(0, 0, 400, 300);
    confetti->raise();
    window.resize(400, 300);
    window.show();
    confetti->setTrigger(true);
    // The raised overlay must not take the pointer: over the button childAt finds the button, and
    // over bare window it finds nothing rather than the confetti view.
    EXPECT_EQ(window.childAt(60, 60), button);
    EXPECT_EQ(window.childAt(300, 250), nullptr);
}

TEST_F(ConfettiViewTest, ANewerBatchSurvivesTheCleanUpOfTheOlderOne) {
    auto view = makeView();
    EXPECT_FALSE(clock().isRunning());

    view->setTrigger(true);
    EXPECT_EQ(view->generation(), 1);
    EXPECT_EQ(view->particles().size(), 90u);
    EXPECT_EQ(view->start(), 0.0);
    EXPECT_TRUE(clock().isRunning());

    // A batch is cleaned up 0.1 s after its duration, at 2.7 s for a start at 0. The second batch
    // starting at 1.0 moves that to 3.7 s, and the first batch's clean-up must leave it alone.
    clock().advance(1.0);
    view->setTrigger(false);  // either direction starts a batch
    EXPECT_EQ(view->generation(), 2);
    EXPECT_EQ(view->start(), 1.0);

    clock().advance(1.75);  // 2.75 s: past the first batch's clean-up at 2.7 s
    EXPECT_EQ(view->start(), 1.0);
    EXPECT_EQ(view->particles().size(), 90u);
    EXPECT_TRUE(clock().isRunning());

    clock().advance(0.96);  // 3.71 s: past the second batch's clean-up at 3.7 s
    EXPECT_FALSE(view->start());
    EXPECT_TRUE(view->particles().empty());
    EXPECT_FALSE(clock().isRunning());
}

TEST_F(ConfettiViewTest, NothingStartsUnderReduceMotionOrWithoutWidth) {
    ReduceMotion::setOverride(true);
    auto reduced = makeView();
    reduced->setTrigger(true);
    EXPECT_EQ(reduced->generation(), 0);
    EXPECT_FALSE(clock().isRunning());

    // The override is turned off again so that only the zero width keeps the second view from
    // starting.
    ReduceMotion::setOverride(false);
    auto empty = makeView({0, 300});
    empty->setTrigger(true);
    EXPECT_EQ(empty->generation(), 0);
    EXPECT_FALSE(clock().isRunning());
}

TEST_F(ConfettiViewTest, DestroyingAViewCancelsItsFramesAndCleanUp) {
    auto view = makeView();
    view->setTrigger(true);
    EXPECT_TRUE(clock().isRunning());
    view.reset();
    EXPECT_FALSE(clock().isRunning());
    // Moving past the 2.7 s clean-up time after destruction would run a clean-up still pending for
    // the freed view.
    clock().advance(3);  // the clean-up of the destroyed view must not run
}

}  // namespace
}  // namespace sorvane::ui
