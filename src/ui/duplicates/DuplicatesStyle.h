#pragma once

#include <QtGlobal>

namespace sorvane::ui {

// Metrics of the duplicate finder screen, its results list and its progress ring.
struct DuplicatesMetrics {
    int margin = 24;
    int spacing = 14;
    qreal headerPadding = 18;
    qreal titleSize = 22;
    qreal panelTitleSize = 18;
    qreal emptyTitleSize = 19;
    int panelSpacing = 15;
    int panelPadding = 24;
    int textWidth = 480;
    int emptyTextWidth = 500;
    int pathWidth = 520;
    // The progress ring.
    qreal ringSize = 104;
    qreal ringWidth = 9;
    qreal ringTrackOpacity = 0.14;  // fixed: the idle picture's track is brand-coloured, not grey
    qreal ringSymbolSize = 25;
    // The idle panel's picture.
    qreal pictureWidth = 116;
    qreal pictureHeight = 100;
    qreal pictureCorner = 24;
    qreal pictureOpacity = 0.09;  // fixed: the idle picture's own brand-coloured tile
    qreal pictureSymbolSize = 44;
    // The results list: rows of cards 14 apart.
    int cardGap = 14;
    int groupRowHeight = 62;
    int fileRowHeight = 46;
    int skippedHeaderHeight = 58;
    int skippedRowHeight = 40;
    qreal rowPadding = 14;
    qreal groupTile = 34;
    qreal groupTileCorner = 9;
    qreal skippedTile = 30;
    qreal skippedTileCorner = 8;
    qreal nameSize = 14;
    qreal fileNameSize = 13;
    qreal captionSize = 11;
    qreal checkboxSize = 15;
    qreal iconSize = 24;
    qreal smallSymbol = 16;
    qreal dividerIndent = 49;
    int rowButtonHeight = 24;
    int rowButtonPadding = 10;
    // The summary tiles.
    qreal summaryTile = 30;
    qreal summaryTileCorner = 8;
    qreal summaryValueSize = 15;
    int summaryDividerHeight = 38;
    int selectionPadding = 14;
};
inline constexpr DuplicatesMetrics kDuplicates{};

}  // namespace sorvane::ui
