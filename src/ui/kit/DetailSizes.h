#pragma once

#include <QSize>

namespace sorvane::ui {

// The window's sizes and the part of it a screen gets: the detail column beside the sidebar,
// below the header that shows the screen's title and toolbar. The gallery renders every screen at
// both detail sizes.
inline constexpr QSize kWindowDefaultSize{1120, 740};
inline constexpr QSize kWindowMinimumSize{960, 640};
inline constexpr int kSidebarWidth = 248;
inline constexpr int kDetailHeaderHeight = 48;
inline constexpr QSize kDetailDefaultSize{kWindowDefaultSize.width() - kSidebarWidth,
                                          kWindowDefaultSize.height() - kDetailHeaderHeight};
inline constexpr QSize kDetailMinimumSize{kWindowMinimumSize.width() - kSidebarWidth,
                                          kWindowMinimumSize.height() - kDetailHeaderHeight};

}  // namespace sorvane::ui
