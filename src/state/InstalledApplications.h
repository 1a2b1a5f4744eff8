#pragma once

#include <optional>
#include <string>

#include "state/AppStateStore.h"
#include "state/RelatedFileRuns.h"
#include "state/StateServices.h"

namespace sorvane {

// Installed applications and external uninstall requests: the application list is loaded off the
// main thread and replaces the old one as a whole; a request from outside the window selects its
// application and starts its related-file search, whether it came before or after the container.
// Thread affinity: the main thread. Everything handed in must outlive it.
class InstalledApplications {
public:
    InstalledApplications(AppStateStore& store, StateServices& services,
                          RelatedFileRuns& relatedFiles)
        : store_(store), services_(services), relatedFiles_(relatedFiles) {}

    // Sets isLoadingApps and loads the installed applications off the main thread; the list
    // replaces the old one when it arrives (a selected application stays selected).
    void loadInstalledApps();
    // One "Sorvane.ExternalUninstall" notification: its path, or none when it carried no path
    // text (the pending path is taken then). Clears the pending path in every case and presents
    // the request in a later turn.
    void handleExternalUninstallNotification(const std::optional<std::string>& path);
    // Selects the listed application whose standardized path equals the request's, or looks the
    // bundle up off the main thread; a path that names no acceptable application is logged and
    // changes nothing.
    void presentExternalUninstall(const std::string& appPath);
    // Selects the application, marks it for the main window and starts its related-file search.
    void selectExternalApp(const InstalledApp& app);

private:
    AppStateStore& store_;
    StateServices& services_;
    RelatedFileRuns& relatedFiles_;
};

}  // namespace sorvane
