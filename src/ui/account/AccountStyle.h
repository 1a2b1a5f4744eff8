#pragma once

namespace sorvane::ui {

// The account row of the sidebar and its sheet.
struct AccountStyle {
    qreal rowSymbolSize = 15;
    int rowSpacing = 9;
    int rowLineSpacing = 1;
    int rowInsetHorizontal = 10;
    int rowInsetVertical = 8;
    qreal rowCorner = 10;
    qreal rowTitleSize = 11.5;
    qreal rowSubtitleSize = 9.5;
    int sheetWidth = 440;
    int sheetMargin = 24;
    int sheetSpacing = 16;
    qreal sheetSymbolSize = 34;
    int sheetIdentitySpacing = 12;
    // More than the longest e-mail address needs at the sheet's width.
    int sheetEmailMaximumLines = 12;
};
inline constexpr AccountStyle kAccount{};

}  // namespace sorvane::ui
