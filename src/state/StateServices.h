#pragma once

#include <functional>
#include <string>

#include "core/Locations.h"
#include "platform/Scheduling.h"
#include "platform/SystemContext.h"
#include "state/AppFileTrasher.h"
#include "state/CleanupService.h"
#include "state/CompletionFeedback.h"
#include "state/ExternalUninstallRequest.h"
#include "state/FullDiskAccessProbe.h"
#include "state/InstalledAppsSource.h"
#include "state/LocalNotifier.h"
#include "state/RelatedFileSearch.h"
#include "state/ScanService.h"

namespace sorvane {

// Everything the state container reaches outside itself, handed in once when it is built: the
// system (home, settings, clock, log), where work runs (the main thread's queue, a pool for work
// that must stay off it, timers on the main thread) and the engines and desktop services behind
// small interfaces. The application passes the real ones (the window composition); tests pass the
// fakes of the test kit. Every referenced object must outlive the container and any work it
// started.
struct StateServices {
    SystemContext context;
    // Runs each task in a later turn of the main thread, one at a time, in the order posted.
    Executor& mainQueue;
    // Runs detached work off the main thread.
    Executor& background;
    // Delivers on the main thread.
    TimerService& timers;
    ScanService& scanner;
    CleanupService& cleaner;
    RelatedFileSearch& relatedFiles;
    FullDiskAccessProbe& accessProbe;
    InstalledAppsSource& installedApps;
    LocalNotifier& notifier;
    CompletionFeedback& feedback;
    // Builds the uninstaller's search folders anew at each call (Locations(context) in the
    // application); may be called on any thread.
    std::function<Locations()> locations;
    // The Trash step of the related-file removal.
    AppFileTrasher& trasher;
    // Uninstall requests from outside the window, also those that came before the container.
    ExternalUninstallCenter& uninstallRequests;
    // Hands an address to the desktop to open (the system's settings panes): the window's
    // workspace in the application. Main thread.
    std::function<void(const std::string& address)> openAddress;
};

}  // namespace sorvane
