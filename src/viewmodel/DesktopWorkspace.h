#pragma once

#include <QUrl>
#include <string>

namespace sorvane {

// The desktop's file manager and its handlers of addresses. Both calls return at once and report
// nothing: a failure to open is not the screen's concern.
// Thread affinity: the main thread.
class DesktopWorkspace {
public:
    virtual ~DesktopWorkspace() = default;

    // Shows the item at `path` (a file path's bytes) selected in a file-manager window when it
    // exists; otherwise opens its parent folder.
    virtual void revealInFileManager(const std::string& path) = 0;

    // Opens the address with the desktop's handler of its scheme (a web page in the browser, a
    // file or application of a file URL). The other platform's places (its settings panes
    // "x-apple.systempreferences:…", its application store "macappstore:…", its activity
    // monitor's bundle) open this desktop's equivalent where one is installed; otherwise the
    // request is logged and nothing opens.
    virtual void openUrl(const QUrl& url) = 0;
};

}  // namespace sorvane
