#pragma once

#include <QSize>
#include <QtGlobal>
#include <array>

#include "ui/design/Metrics.h"
#include "ui/design/Motion.h"

namespace sorvane::ui {

// The introduction's frame: its size, backdrop, bottom bar, page dots and page moves.
struct OnboardingFlowMetrics {
    QSize size{680, 560};
    // The glow in the top trailing corner: the tint at this opacity out to the inner radius,
    // fading to nothing at the outer one, moved left by `glowShift` per page.
    qreal glowOpacity = 0.18;  // fixed: fades out over the whole page, a step under a tile's glow
    qreal glowInnerRadius = 60;
    qreal glowOuterRadius = 520;
    qreal glowShift = 30;
    double glowDuration = 0.8;
    int barHeight = 64;
    int barPadding = 24;
    qreal dotHeight = 6;
    qreal dotWidth = 6;
    qreal currentDotWidth = 18;
    qreal dotSpacing = 6;
    qreal dotOpacity = 0.15;
    qreal currentDotOpacity = 0.75;
    Spring dotSpring{0.35, 0.85};
    Spring pageSpring{0.45, 0.85};
    qreal pageSlide = 48;
    qreal pageStartScale = 0.98;
    double revealBaseDelay = 0.07;
    int pageMargin = 40;
    int contentSpacing = 18;
};
inline constexpr OnboardingFlowMetrics kOnboardingFlow{};

// The four pages.
struct OnboardingSceneMetrics {
    // Welcome.
    qreal heroSide = 120;
    qreal heroCorner = 26;
    ShadowMetrics heroShadow{0.14, 18, 6};
    qreal heroSymbolSize = 72;
    qreal bob = 4;
    double bobHalfPeriod = 2.4;
    qreal titleSize = 26;
    qreal textSize = 14;
    qreal taglineSize = 11.5;
    // Mission.
    qreal headerTitleSize = 22;
    qreal featureTileSide = 36;
    qreal featureTileCorner = 9;
    qreal featureFillOpacity = 0.04;  // fixed: a shade over the faint role, on the page's glow
    qreal featureCorner = 12;
    int featurePadding = 14;
    int featureWidth = 460;
    qreal featureTitleSize = 13.5;
    qreal featureBodySize = 12;
    // Permission.
    qreal grantedLabelSize = 13;
    qreal grantedStartScale = 0.9;
    double grantedDuration = 0.3;
    double openedDuration = 0.25;
    int dividerHeight = 96;
    qreal hintSize = 11;
    int actionWidth = 300;
    // Ready.
    qreal badgeSide = 110;
    qreal badgeSymbolSize = 48;
    qreal bounceScale = 1.05;
    Spring bounceSpring{0.5, 0.55};
    double confettiDuration = 2.6;
};
inline constexpr OnboardingSceneMetrics kOnboardingScene{};

// The picture of the access list.
struct DemoMetrics {
    qreal width = 340;
    qreal corner = 12;
    qreal titleBarHeight = 30;
    qreal windowDot = 9;
    // The window's close, minimise and zoom dots (sRGB).
    std::array<std::array<float, 3>, 3> windowDotColors{
        {{1.0f, 0.36f, 0.34f}, {1.0f, 0.78f, 0.27f}, {0.31f, 0.78f, 0.36f}}};
    qreal windowDotSpacing = 6;
    qreal titleSize = 11.5;
    qreal rowHeight = 36;
    qreal rowPadding = 12;
    qreal iconSide = 22;
    qreal iconCorner = 6;
    qreal iconSymbolSize = 12;
    // Fixed, not roles: the rows, highlight and switch copy the look of the system settings list.
    qreal ownIconFillOpacity = 0.16;
    qreal otherIconFillOpacity = 0.08;
    qreal nameSize = 12.5;
    qreal highlightOpacity = 0.10;
    qreal highlightInset = 4;
    qreal highlightCorner = 7;
    double highlightDuration = 0.35;
    qreal checkSize = 14;
    qreal switchWidth = 30;
    qreal switchHeight = 18;
    qreal switchOffOpacity = 0.30;
    qreal knobInset = 2;
    ShadowMetrics knobShadow{0.18, 2, 1};
    Spring switchSpring{0.35, 0.78};
    qreal borderWidth = 0.5;
    ShadowMetrics shadow{0.08, 12, 4};
    qreal captionSize = 11;
    qreal captionSpacing = 10;
};
inline constexpr DemoMetrics kDemo{};

}  // namespace sorvane::ui
