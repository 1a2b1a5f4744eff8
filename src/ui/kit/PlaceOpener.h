#pragma once

#include <QUrl>
#include <functional>
#include <string>
#include <vector>

#include "platform/DesktopApplications.h"
#include "platform/LogSink.h"

namespace sorvane::ui {

// Opens the other platform's places that buttons name by address (its settings panes, its
// activity monitor, its application store's updates page) with what stands for each on this
// desktop (platform/SystemPlaces.h): the first of its applications installed, found anew at each
// press. Where nothing here serves the place, or the application does not start, the request is
// logged and nothing else happens: no message is shown.
// Thread affinity: the main thread.
class PlaceOpener {
public:
    // Starts a command line (the program by its absolute path) apart from this process; false when
    // it could not be started.
    using Launcher = std::function<bool(const std::vector<std::string>& command)>;
    static bool startDetached(const std::vector<std::string>& command);

    // The log must outlive the opener.
    PlaceOpener(LogSink& log, DesktopSession session, Launcher launcher = &startDetached);

    // Whether `url` is one of those places; when it is, the place has been opened or logged.
    bool open(const QUrl& url);

private:
    LogSink& log_;
    DesktopSession session_;
    Launcher launcher_;
};

}  // namespace sorvane::ui
