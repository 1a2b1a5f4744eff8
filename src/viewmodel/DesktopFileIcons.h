#pragma once

#include <QIcon>
#include <string>

namespace sorvane {

// The icons the desktop shows for files and folders. Thread affinity: the main thread.
class DesktopFileIcons {
public:
    virtual ~DesktopFileIcons() = default;
    // The icon of the item at `path` (a file path's bytes), by its type; a generic file icon
    // when the item cannot be read.
    virtual QIcon icon(const std::string& path) = 0;
};

}  // namespace sorvane
