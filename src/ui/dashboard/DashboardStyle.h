#pragma once

#include <QFont>

namespace sorvane::ui {

// The dashboard's sizes (design units), font sizes and weights, per part of the screen.

struct DashboardPageMetrics {
    // The page column: at most this wide (insets included), centred.
    int columnMaximumWidth = 1180;
    int columnInsetHorizontal = 28;
    int columnInsetVertical = 24;
    int sectionSpacing = 20;
    // Room around each part of the column for the cards' shadows, which a card's parent must
    // give it (a child is neither placed nor drawn outside its parent): the column's insets and
    // spacing are smaller by as much, so the parts' edges stay where they belong.
    int cardAllowance = 10;
    // Page header.
    int headerSpacing = 16;
    int headerMinimumGap = 20;
    int titleSpacing = 5;
    int trailingSpacing = 7;
    qreal titleSize = 28;
    QFont::Weight titleWeight = QFont::DemiBold;
    qreal titleTracking = -0.45;
    qreal subtitleSize = 13;
    qreal lastActivitySize = 10.5;
    // Section header rows ("Tools", "Found so far", "Cleanup plan").
    qreal sectionTitleSize = 16;
    QFont::Weight sectionTitleWeight = QFont::DemiBold;
    qreal sectionSubtitleSize = 10.5;
};
inline constexpr DashboardPageMetrics kDashboardPage{};

struct DashboardIdleMetrics {
    int rowHeight = 246;
    int rowSpacing = 14;
    // Hero card.
    qreal heroPadding = 24;
    int heroSpacing = 18;
    qreal heroTileSize = 38;
    qreal heroTileCorner = 10;
    qreal areasSize = 11;
    QFont::Weight areasWeight = QFont::Medium;
    int heroTextSpacing = 8;
    qreal heroTitleSize = 25;
    QFont::Weight heroTitleWeight = QFont::DemiBold;
    qreal heroTitleTracking = -0.35;
    qreal heroBodySize = 13;
    int heroActionSpacing = 12;
    qreal privacySize = 11.5;
    QFont::Weight privacyWeight = QFont::Medium;
    int privacySymbolSpacing = 5;
    // Disk card.
    qreal diskPadding = 22;
    int diskSpacing = 16;
    int diskTitleSpacing = 3;
    qreal diskTitleSize = 15;
    QFont::Weight diskTitleWeight = QFont::DemiBold;
    qreal diskAvailableSize = 11.5;
    qreal refreshSymbolSize = 13;
    int donutSide = 108;
    qreal donutLineWidth = 13;
    double donutGap = 0.008;
    qreal percentSize = 24;
    QFont::Weight percentWeight = QFont::DemiBold;
    qreal usedCaptionSize = 8.5;
    QFont::Weight usedCaptionWeight = QFont::DemiBold;
    qreal usedCaptionTracking = 0.8;
    int legendSpacing = 12;
    int legendRowSpacing = 8;
    qreal legendDot = 7;
    qreal legendSize = 11;
    QFont::Weight legendValueWeight = QFont::DemiBold;
    // Tools grid.
    qreal toolMinimumWidth = 210;
    qreal toolMaximumWidth = 280;
    int toolSpacing = 14;
};
inline constexpr DashboardIdleMetrics kDashboardIdle{};

struct ToolCardMetrics {
    qreal padding = 16;
    qreal corner = 14;
    int spacing = 12;
    int minimumContentHeight = 46;
    qreal tileSize = 36;
    qreal tileCorner = 10;
    int textSpacing = 3;
    qreal titleSize = 13.5;
    QFont::Weight titleWeight = QFont::DemiBold;
    qreal detailSize = 10.5;
    int detailLines = 2;
    int chevronGap = 5;
    qreal chevronSize = 9;
};
inline constexpr ToolCardMetrics kToolCard{};

struct CategoryRowMetrics {
    int paddingHorizontal = 16;
    int paddingVertical = 11;
    int spacing = 12;
    qreal tileSize = 30;
    qreal tileCorner = 8;
    int textSpacing = 2;
    // The platform's default spacing between the row's text, size and chevron.
    int bodySpacing = 8;
    // The body reaches this far past its texts into the row's padding, room for its focus ring.
    int bodyInset = 6;
    qreal nameSize = 13;
    QFont::Weight nameWeight = QFont::DemiBold;
    qreal countSize = 10.5;
    qreal sizeSize = 12.5;
    QFont::Weight sizeWeight = QFont::DemiBold;
    qreal chevronSize = 9;
    // The divider after a row starts this far from the list's leading edge.
    int dividerInset = 58;
};
inline constexpr CategoryRowMetrics kCategoryRow{};

struct ScanPathTickerMetrics {
    int spacing = 6;
    qreal textSize = 10.5;
    qreal symbolSize = 10;
    int maximumWidth = 520;
};
inline constexpr ScanPathTickerMetrics kScanPathTicker{};

struct DashboardBlockMetrics {
    // Scanning.
    qreal scanPadding = 28;
    int scanSpacing = 34;
    int scanGaugeFrame = 164;
    int scanTextSpacing = 12;
    qreal scanTitleSize = 25;
    QFont::Weight scanTitleWeight = QFont::DemiBold;
    qreal scanTitleTracking = -0.35;
    qreal scanCategorySize = 13;
    QFont::Weight scanCategoryWeight = QFont::Medium;
    int scanProgressMaximumWidth = 480;
    int stopSpacing = 10;
    qreal stopNoteSize = 10.5;
    // Results summary.
    qreal summaryPadding = 24;
    int summarySpacing = 24;
    qreal summaryTileSize = 52;
    qreal summaryTileCorner = 14;
    int summaryTextSpacing = 5;
    qreal summaryTitleSize = 23;
    QFont::Weight summaryTitleWeight = QFont::DemiBold;
    qreal summaryTitleTracking = -0.3;
    qreal summaryTextSize = 12.5;
    int selectedSpacing = 2;
    qreal selectedCaptionSize = 10.5;
    qreal selectedSize = 26;
    QFont::Weight selectedWeight = QFont::DemiBold;
    int actionsSpacing = 8;
    // Empty results.
    qreal emptyPadding = 28;
    int emptySpacing = 18;
    qreal emptyMedal = 72;
    int emptyTextSpacing = 5;
    qreal emptyTitleSize = 18;
    QFont::Weight emptyTitleWeight = QFont::DemiBold;
    qreal emptyTextSize = 12.5;
    // Cleaning.
    qreal cleanPadding = 34;
    int cleanSpacing = 22;
    int cleanMinimumHeight = 380;
    int cleanGaugeFrame = 170;
    int cleanTextSpacing = 6;
    qreal cleanTitleSize = 24;
    QFont::Weight cleanTitleWeight = QFont::DemiBold;
    qreal cleanTextSize = 12.5;
    int cleanProgressMaximumWidth = 460;
    // Completion.
    qreal completionPadding = 38;
    int completionSpacing = 34;
    int completionMinimumHeight = 320;
    qreal completionMedal = 126;
    int completionTextSpacing = 9;
    qreal completionTitleSize = 25;
    QFont::Weight completionTitleWeight = QFont::DemiBold;
    qreal reclaimedSize = 38;
    QFont::Weight reclaimedWeight = QFont::DemiBold;
    qreal reclaimedCaptionSize = 12.5;
    qreal errorSize = 12;
    int errorLines = 3;
    int doneExtraSpace = 5;
};
inline constexpr DashboardBlockMetrics kDashboardBlock{};

}  // namespace sorvane::ui
