#pragma once

#include <memory>
#include <optional>

#include "platform/LogSink.h"
#include "platform/Scheduling.h"
#include "viewmodel/shell/UninstallHandOver.h"

class QMainWindow;

namespace sorvane::ui {

class SingleInstance;

// How a start of the window meets an instance that already runs, before anything of the window
// exists: a refused hand-over says why on standard error and ends with status 1; a request that
// the running instance took ends with status 0; an instance that listens but does not take it
// within SingleInstanceSocket::kHandOverPatience is reported on standard error with its process
// id, status 1.
// Otherwise (no instance of this user listens) none, and this start opens the window.
std::optional<int> handOverToRunningInstance(const WindowStartRequest& start);

// Once the application object exists: listens on the single-instance socket (its connections
// timed by `timers`, which must outlive it). When another instance began listening meanwhile, the
// request is handed to it as above, `ended` holds the status this start ends with and null is
// returned; when the socket cannot be had at all (no private runtime folder, say), this instance
// runs without it, which is logged once.
std::unique_ptr<SingleInstance> listenAsSingleInstance(const WindowStartRequest& start,
                                                       TimerService& timers, LogSink& log,
                                                       std::optional<int>& ended);

// Brings `window` forward, or another window of the application that shows (the Settings window)
// when it was closed and that one is open; shows it again when no window shows.
void bringWindowForward(QMainWindow& window);

}  // namespace sorvane::ui
