#pragma once

#include <QFont>

#include "ui/design/FocusRing.h"
#include "ui/design/Metrics.h"
#include "ui/kit/DetailSizes.h"

namespace sorvane::ui {

// The metrics of the main window around its screens: the sidebar, its rows and footer, the
// header of the detail column and the Full Disk Access banner.
struct SidebarStyle {
    int minimumWidth = 232;
    int idealWidth = kSidebarWidth;
    int maximumWidth = 288;
    // In a window of the default size; a smaller window takes from the sidebar what the detail
    // column needs, down to the ideal width.
    int defaultWidth = kSidebarDefaultWidth;
    // The product's name above the list, as high as the detail column's header.
    qreal titleSize = 13;
    int listTopMargin = 4;
    int listBottomMargin = 8;
    // Section headers: upper-cased, small, spaced.
    qreal sectionTitleSize = 10;
    qreal sectionTitleTracking = 0.7;
    int sectionTitleTopMargin = 12;
    int sectionTitleBottomMargin = 4;
    int sectionTitleInset = 14;
    // Rows: the list's insets around each row, then the row itself.
    int rowInsetVertical = 1;
    int rowInsetHorizontal = 12;
    int rowMinimumHeight = 34;
    qreal rowCorner = 9;
    qreal rowPadding = 7;
    qreal rowSpacing = 9;
    qreal tileSize = 24;
    qreal tileCorner = 7;
    qreal labelSize = 12.5;
    qreal darkLabelOpacity = 0.91;   // of white
    qreal lightLabelOpacity = 0.84;  // of black
    qreal barWidth = 2.5;
    qreal barHeight = 18;
    qreal barInset = 2;
    qreal badgeMinimumGap = 5;
    qreal badgeSize = 9.5;
    qreal badgePaddingHorizontal = 6;
    qreal badgePaddingVertical = 2;
    qreal disclosureSize = 9;
    // The hairline at the trailing edge.
    qreal edgeWidth = 0.5;
    qreal edgeOpacity = 0.07;  // fixed: a touch under the hairline role along the full height
    // The footer: a stack on the regular material with a divider on top.
    int footerSpacing = 8;
    int footerMargin = 10;
    qreal panelCorner = 10;
    int panelPaddingHorizontal = 10;
    int panelPaddingVertical = 8;
    qreal dotSize = 7;
    qreal cardTitleSize = 11.5;
    qreal cardSubtitleSize = 10;
    int appearanceMinimumHeight = 26;
    qreal appearanceSymbolSize = 12;
    qreal appearanceTextSize = 11.5;
};
inline constexpr SidebarStyle kSidebar{};

// The footer's appearance menu: rounded as a row; held down, as under the pointer.
inline constexpr ToolButtonMetrics kAppearanceButton{
    .cornerRadius = kSidebar.rowCorner, .pressedFill = std::nullopt, .ringWidth = kFocusRing.width};

struct DetailStyle {
    // The row over the detail column with the screen's title and its toolbar.
    int headerHeight = kDetailHeaderHeight;
    int headerMarginHorizontal = 20;
    qreal titleSize = 15;
    int toolbarSpacing = 6;
    // A newly selected screen fades in and rises into place.
    qreal enterOffset = 6;
    double enterDuration = 0.18;
};
inline constexpr DetailStyle kDetail{};

struct BannerStyle {
    int marginHorizontal = 20;
    int marginTop = 4;
    int marginBottom = 8;
    int paddingHorizontal = 12;
    int paddingVertical = 10;
    int spacing = 12;
    qreal corner = 12;
    qreal tileSize = 32;
    qreal tileCorner = 8;
    // Fixed, not roles: the warning's orange panel stands out a shade over a card's faint tint,
    // with a firmer edge.
    qreal fillOpacity = 0.075;
    qreal edgeOpacity = 0.18;
    qreal edgeWidth = 0.5;
    qreal titleSize = 13;
    qreal lineSize = 11.5;
    qreal closeSize = 11;
    int closeSide = 22;
};
inline constexpr BannerStyle kBanner{};

}  // namespace sorvane::ui
