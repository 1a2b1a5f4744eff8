#pragma once

#include <QUrl>

#include "platform/DesktopApplications.h"
#include "platform/LogSink.h"
#include "platform/ProcessRunner.h"
#include "platform/Scheduling.h"

namespace sorvane::ui {

// Opens the other platform's places that buttons name by address (its settings panes, its
// activity monitor, its application store's updates page) with what stands for each on this
// desktop (platform/SystemPlaces.h): the first of its applications installed, found anew at each
// press, started apart from this process. Where nothing here serves the place, or the application
// does not start, the request is logged and nothing else happens: no message is shown.
// The desktop entries are read, and the application started, on the background executor: a slow
// or hostile applications folder never holds the window.
// Thread affinity: the main thread.
class PlaceOpener {
public:
    // The log, the runner and the executor must outlive the opener and every task it posted.
    PlaceOpener(LogSink& log, ProcessRunner& processes, Executor& background,
                DesktopSession session);

    // Whether `url` is one of those places; when it is, the place is opened or logged later, on
    // the background executor.
    bool open(const QUrl& url);

private:
    LogSink& log_;
    ProcessRunner& processes_;
    Executor& background_;
    DesktopSession session_;
};

}  // namespace sorvane::ui
