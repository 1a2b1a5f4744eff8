#pragma once

#include <QtGlobal>

namespace sorvane::ui {

// Metrics of the similar-photos screen, its group cards and tiles.
struct PhotosMetrics {
    int margin = 24;
    int spacing = 16;
    int maxColumnWidth = 1040;
    qreal cardPadding = 18;
    qreal headerTile = 44;
    qreal headerTileCorner = 12;
    qreal titleSize = 22;
    qreal explainerTile = 64;
    qreal explainerTileCorner = 18;
    int explainerHeight = 300;
    int explainerTextWidth = 520;
    int messageHeight = 220;
    int messageTextWidth = 480;
    int noGroupsHeight = 180;
    qreal headingSize = 17;
    qreal summaryNumberSize = 34;
    int summaryDividerHeight = 50;
    int chipSpacing = 8;
    // Group cards: a grid of tiles 190 to 250 wide, 12 apart.
    int tileMinWidth = 190;
    int tileMaxWidth = 250;
    int tileSpacing = 12;
    int thumbnailHeight = 132;
    qreal tileCorner = 10;
    qreal thumbnailCorner = 8;
    qreal groupTile = 34;
    qreal groupTileCorner = 9;
    qreal photoSymbolSize = 30;
    qreal backgroundOpacity = 0.7;
    qreal placeholderOpacity = 0.08;
};
inline constexpr PhotosMetrics kPhotos{};

}  // namespace sorvane::ui
