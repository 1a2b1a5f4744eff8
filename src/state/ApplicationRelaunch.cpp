/*
 * Relaunches the program through the detached process runner, quitting only once the launch has
 * succeeded.
 */
#include "state/ApplicationRelaunch.h"

namespace sorvane {

bool relaunchApplication(const SystemContext& context, const std::function<void()>& quit) {
    const SystemContext::Program& program = context.program();
    if (program.executablePath.empty()) return false;
    DetachedLaunch launch;
    launch.executable = program.executablePath;
    launch.environment = program.environment;
    launch.inheritEnvironment = false;
    // A nonzero result counts as failure, so this instance keeps running.
    if (context.processes().launchDetached(launch) != 0) return false;
    if (quit) quit();
    return true;
}

}  // namespace sorvane
