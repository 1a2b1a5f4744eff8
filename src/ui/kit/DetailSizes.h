#pragma once

#include <QSize>

namespace sorvane::ui {

// The window's sizes and the part of it a screen gets: the detail column beside the sidebar.
// The gallery renders every screen at both detail sizes.
inline constexpr QSize kWindowDefaultSize{1120, 740};
inline constexpr QSize kWindowMinimumSize{960, 640};
inline constexpr int kSidebarWidth = 248;
inline constexpr QSize kDetailDefaultSize{kWindowDefaultSize.width() - kSidebarWidth,
                                          kWindowDefaultSize.height()};
inline constexpr QSize kDetailMinimumSize{kWindowMinimumSize.width() - kSidebarWidth,
                                          kWindowMinimumSize.height()};

}  // namespace sorvane::ui
