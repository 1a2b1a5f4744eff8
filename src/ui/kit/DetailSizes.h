#pragma once

#include <QSize>

namespace sorvane::ui {

// The window's sizes and the part of it a screen gets: the detail column beside the sidebar,
// below the header that shows the screen's title and toolbar. The gallery renders every screen at
// both detail sizes.
inline constexpr QSize kWindowDefaultSize{1120, 740};
inline constexpr QSize kWindowMinimumSize{960, 640};
// The sidebar's ideal width, which it keeps in a window of the minimum size (where a long row is
// cut), and its width in a window of the default size: the widest the column may be, so that the
// rows of every language show whole there.
inline constexpr int kSidebarWidth = 248;
inline constexpr int kSidebarDefaultWidth = 288;
// The hairline between the sidebar and the detail column (the splitter's handle).
inline constexpr int kSidebarDividerWidth = 1;
inline constexpr int kDetailHeaderHeight = 48;
inline constexpr QSize kDetailDefaultSize{
    kWindowDefaultSize.width() - kSidebarDefaultWidth - kSidebarDividerWidth,
    kWindowDefaultSize.height() - kDetailHeaderHeight};
inline constexpr QSize kDetailMinimumSize{
    kWindowMinimumSize.width() - kSidebarWidth - kSidebarDividerWidth,
    kWindowMinimumSize.height() - kDetailHeaderHeight};

}  // namespace sorvane::ui
