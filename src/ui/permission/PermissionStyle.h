#pragma once

#include <QtGlobal>

#include "ui/design/Metrics.h"

namespace sorvane::ui {

// The application drag tile: its tile, icon and how hovering changes them.
struct DragHandleMetrics {
    qreal tileSide = 84;
    qreal tileCorner = 14;
    qreal iconSide = 56;
    qreal fallbackSymbolSize = 36;
    int spacing = 8;
    int lineSpacing = 1;
    qreal nameSize = 12;
    qreal hintSize = 10.5;
    int margin = 4;
    double hoverDuration = 0.18;
    // Not hovering, then hovering. Fixed, not roles: a drop target reads a shade stronger than a
    // quiet tile, and its dashed border than a hairline.
    qreal fillOpacity = 0.06;
    qreal hoverFillOpacity = 0.10;
    qreal borderOpacity = 0.10;
    qreal borderWidth = 0.5;
    qreal dash = 3;
    qreal hoverBorderOpacity = 0.60;
    qreal hoverBorderWidth = 1.5;
    qreal hoverIconScale = 1.04;
    ShadowMetrics iconShadow{0.08, 4, 1};
    ShadowMetrics hoverIconShadow{0.18, 8, 3};
    qreal iconShadowCorner = 12;
};
inline constexpr DragHandleMetrics kDragHandle{};

// The permission sheet.
struct PermissionSheetMetrics {
    int width = 540;
    int padding = 22;
    int sectionSpacing = 16;
    // Header.
    qreal badgeSide = 40;
    qreal badgeFillOpacity = 0.14;  // fixed: the state badge heads the sheet, over a control
    qreal badgeSymbolSize = 20;
    qreal headlineSize = 15;
    qreal subtitleSize = 12;
    int headerSpacing = 12;
    qreal entranceOffset = 6;
    double entranceDuration = 0.4;
    // Guide.
    int dividerMaxHeight = 110;
    int rowSpacing = 18;
    qreal hintSize = 11;
    qreal stepsCorner = 10;
    int stepsPadding = 12;
    qreal stepBadgeSide = 20;
    qreal stepNumberSize = 11;
    qreal stepTitleSize = 12;
    qreal stepDetailSize = 11;
    // Status line and its dot.
    qreal dotSide = 6;
    qreal ringSide = 10;
    qreal ringOpacity = 0.30;
    double pulseDuration = 1.4;
    qreal pulseLowScale = 0.8;
    qreal pulseHighScale = 1.4;
    qreal pulseLowOpacity = 0.4;
    qreal statusSize = 11.5;
    // Advanced help.
    double helpDuration = 0.25;
    qreal captionSize = 11;
    qreal tileIconSide = 30;
    qreal tileIconCorner = 7;
    qreal tileTitleSize = 12;
    qreal tileSubtitleSize = 10.5;
    int tilePadding = 10;
    qreal tileCorner = 10;
    // Blocked paths.
    qreal pathSize = 11;
    // Granted body.
    qreal medalSize = 72;
    qreal grantedTitleSize = 15;
    qreal grantedDetailSize = 12;
    qreal grantedStartScale = 0.9;
    Spring stateSpring{0.4, 0.8};
};
inline constexpr PermissionSheetMetrics kPermissionSheet{};

}  // namespace sorvane::ui
