#pragma once

#include <QFont>
#include <QtGlobal>

namespace sorvane::ui {

// Metrics of the category review screen.
struct CategoryReviewMetrics {
    // Header: icon tile, name, description and found totals beside the scan button.
    int headerPadding = 28;
    int headerSpacing = 16;
    int headerTextSpacing = 7;
    qreal iconSize = 48;
    qreal iconCorner = 12;
    qreal titleSize = 26;
    QFont::Weight titleWeight = QFont::DemiBold;
    qreal descriptionSize = 13;
    qreal foundSize = 12;
    QFont::Weight foundWeight = QFont::Medium;
    int largeControlHeight = 30;

    // The line shown while a scan runs.
    int progressSpacing = 12;
    int progressBottom = 16;

    // Filter panel.
    int panelSpacing = 12;
    int panelBottom = 14;
    int menuSpacing = 12;
    int menuLabelSpacing = 6;
    int sizeMenuMaxWidth = 180;
    int ageMenuMaxWidth = 210;
    int orderMenuMaxWidth = 185;

    // Footer.
    int footerSpacing = 16;
    int footerVerticalPadding = 18;
    int footerTextSpacing = 4;
    qreal footerTitleSize = 13;
    QFont::Weight footerTitleWeight = QFont::DemiBold;

    int horizontalPadding = 28;
};
inline constexpr CategoryReviewMetrics kCategoryReview{};

// Metrics of one row of the item list.
struct CleanupRowMetrics {
    qreal horizontalInset = 28;
    qreal verticalPadding = 9;
    qreal spacing = 12;
    qreal iconSize = 18;
    qreal iconFrameWidth = 25;
    qreal textSpacing = 4;
    qreal nameSize = 13;
    QFont::Weight nameWeight = QFont::Medium;
    qreal pathSize = 11;
    // Between the text and what stands at the row's end, at least.
    qreal minimumGap = 12;
    qreal badgeSize = 10;
    QFont::Weight badgeWeight = QFont::Medium;
    qreal badgeHorizontalPadding = 6;
    qreal badgeVerticalPadding = 3;
    qreal dateSize = 11;
    qreal dateWidth = 78;
    qreal sizeSize = 13;
    QFont::Weight sizeWeight = QFont::Medium;
    qreal sizeWidth = 85;
    qreal revealSymbolSize = 14;
    qreal revealWidth = 20;
    qreal separatorWidth = 1;
    // The whole row while the list is disabled.
    qreal disabledOpacity = 0.5;
};
inline constexpr CleanupRowMetrics kCleanupRow{};

}  // namespace sorvane::ui
