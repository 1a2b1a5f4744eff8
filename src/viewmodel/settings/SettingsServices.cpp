/*
 * Implements the two settings services on top of the system context: the login item writes or
 * removes an autostart entry in the desktop's configuration folder, and the relauncher starts the
 * executable again. Both turn a failure into text for the window and return none on success.
 */
#include "viewmodel/settings/SettingsServices.h"

#include "platform/AutostartEntry.h"
#include "state/ApplicationRelaunch.h"

namespace sorvane {
namespace {

// The desktop's configuration folder: the program's own configuration folder lies directly in it.
std::string configurationHome(const SystemContext& system) {
    // Takes the folder above the program's own, e.g. "/home/u/.config/app" gives
    // "/home/u/.config"; a path with no slash, or whose only slash is the first character, gives
    // "/".
    const std::string& own = system.folders().configuration;
    const size_t slash = own.find_last_of('/');
    return slash == std::string::npos || slash == 0 ? std::string("/") : own.substr(0, slash);
}

}  // namespace

std::optional<std::string> AutostartLoginItem::setEnabled(bool enabled) {
    const std::string home = configurationHome(system_);
    // Enabling points the entry at the running executable; a failed status becomes its message.
    const Status status = enabled ? installAutostartEntry(home, system_.program().executablePath)
                                  : removeAutostartEntry(home);
    if (status.ok()) return std::nullopt;
    return status.message();
}

std::optional<std::string> ExecutableRelauncher::relaunch(const std::function<void()>& quit) {
    const std::string& executable = system_.program().executablePath;
    // Success returns before the path is looked at; the empty-path check only picks the failure's
    // wording.
    if (relaunchApplication(system_, quit)) return std::nullopt;
    if (executable.empty()) return std::string("The program's own path is unknown");
    return "Cannot start " + executable;
}

}  // namespace sorvane
