#pragma once

#include "viewmodel/DesktopAlerts.h"
#include "viewmodel/DesktopClipboard.h"
#include "viewmodel/DesktopFileIcons.h"
#include "viewmodel/DesktopFolderChooser.h"
#include "viewmodel/DesktopWorkspace.h"

namespace sorvane {

// The desktop services screens call, as one bundle of references: the real ones of the window
// kit in the application, recording fakes in tests. Each must outlive the window.
struct DesktopServices {
    DesktopWorkspace& workspace;
    DesktopFolderChooser& folderChooser;
    DesktopAlerts& alerts;
    DesktopClipboard& clipboard;
    DesktopFileIcons& fileIcons;
};

}  // namespace sorvane
