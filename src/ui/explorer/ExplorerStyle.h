#pragma once

#include <QtGlobal>

namespace sorvane::ui {

// Metrics of the space explorer screen, its cards and its entry rows.
struct ExplorerMetrics {
    int margin = 24;
    int blockSpacing = 14;

    // Header.
    qreal headerTileSize = 44;
    qreal headerTileCorner = 12;
    int headerSpacing = 12;
    qreal titleSize = 22;
    qreal subtitleSize = 11;

    // Location bar.
    qreal locationPadding = 10;
    int locationSpacing = 10;
    int backButtonSize = 20;
    qreal locationSymbolSize = 14;
    qreal pathSize = 12;
    int locationMinimumGap = 8;

    // Idle and status cards.
    qreal centredCardPadding = 28;
    int centredSpacing = 12;
    qreal idleTileSize = 58;
    qreal idleTileCorner = 16;
    int idleMessageWidth = 420;
    qreal statusTileSize = 54;
    qreal statusTileCorner = 15;
    int statusMessageWidth = 460;
    qreal footnoteSize = 11;

    // Progress card.
    qreal progressPadding = 24;
    int progressSpacing = 16;
    int chipSpacing = 8;

    // Result header.
    qreal resultPadding = 18;
    int resultSpacing = 18;
    qreal totalSize = 28;
    int dividerHeight = 48;

    // Empty card.
    qreal emptyPadding = 24;
    qreal emptyTileSize = 36;
    qreal emptyTileCorner = 10;

    // Entry rows.
    int rowSpacing = 8;
    qreal rowPadding = 12;
    qreal rowGap = 12;
    qreal rowTileSize = 34;
    qreal rowTileCorner = 9;
    qreal nameSize = 13;
    qreal countsSize = 11;
    qreal lineSpacing = 6;
    qreal countsGap = 8;
    qreal warningSize = 11;
    qreal warningGap = 7;
    qreal sizeSlotWidth = 76;
    qreal sizeTextSize = 13;
    qreal chevronSize = 11;
    qreal revealSize = 24;
    qreal revealSymbolSize = 15;
    qreal barHeight = 5;
    // Fixed: of the secondary label colour, which leaves it near the track role of the primary.
    qreal barTrackOpacity = 0.12;
};
inline constexpr ExplorerMetrics kExplorer{};

}  // namespace sorvane::ui
