#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace sorvane {

// What a folder chooser shows: its title, a line of explanation and the text of its confirming
// button (each may be empty: the chooser's own then), and whether several folders may be chosen.
struct FolderRequest {
    QString title;
    QString message;
    QString prompt;
    bool multiple = false;
};

// A window-modal folder chooser that never blocks the event loop: choose() returns at once and
// `done` runs later, once, on the main thread, with the chosen folders' paths (at most one
// unless the request allows several), or none when the user cancelled.
// Thread affinity: the main thread.
class DesktopFolderChooser {
public:
    using Done = std::function<void(std::vector<std::string> folders)>;

    virtual ~DesktopFolderChooser() = default;
    virtual void choose(const FolderRequest& request, Done done) = 0;
};

}  // namespace sorvane
