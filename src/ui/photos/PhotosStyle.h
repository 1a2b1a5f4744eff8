#pragma once

#include <QMargins>
#include <QtGlobal>

namespace sorvane::ui {

// Metrics of the similar-photos screen, its group cards and tiles.
struct PhotosMetrics {
    int margin = 24;
    int spacing = 16;
    int maxColumnWidth = 1040;
    qreal cardPadding = 18;
    // The header: its tile (also the "no groups" card's), its row and its two lines.
    qreal headerTile = 44;
    qreal headerTileCorner = 12;
    int headerSpacing = 14;
    int headerLineSpacing = 4;
    // The folder bar.
    qreal folderTile = 24;
    qreal folderTileCorner = 6;
    int folderBarSpacing = 10;
    qreal folderSize = 12;
    qreal explainerTile = 64;
    qreal explainerTileCorner = 18;
    qreal messageTile = 48;
    int explainerHeight = 300;
    int explainerTextWidth = 520;
    int messageHeight = 220;
    int messageTextWidth = 480;
    int noGroupsHeight = 180;
    // Between the parts of a card (a centred column, the progress card, the review note), and
    // between a title and the line below it.
    int blockSpacing = 12;
    int lineSpacing = 2;
    qreal summaryNumberSize = 34;
    int summarySpacing = 16;
    int summaryDividerHeight = 50;
    int chipSpacing = 8;
    int chipRowSpacing = 6;
    qreal noteTile = 30;
    qreal noteTileCorner = 8;
    qreal noteTitleSize = 14;
    // Group cards: a grid of tiles 190 to 250 wide, 12 apart.
    int tileMinWidth = 190;
    int tileMaxWidth = 250;
    int tileSpacing = 12;
    QMargins groupHeaderMargins{16, 14, 16, 14};
    int groupHeaderSpacing = 12;
    qreal groupTitleSize = 14;
    QMargins gridMargins{16, 14, 16, 16};
    int tilePadding = 10;
    int tileLineSpacing = 6;
    qreal tileInfoSize = 10.5;
    qreal tileBorderWidth = 0.5;
    int thumbnailHeight = 132;
    qreal tileCorner = 10;
    qreal thumbnailCorner = 8;
    qreal groupTile = 34;
    qreal groupTileCorner = 9;
    qreal photoSymbolSize = 30;
    qreal backgroundOpacity = 0.7;
};
inline constexpr PhotosMetrics kPhotos{};

}  // namespace sorvane::ui
