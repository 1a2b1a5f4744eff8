#include "state/ApplicationRelaunch.h"

#include <spawn.h>

#include <string>
#include <vector>

namespace sorvane {

bool relaunchApplication(const SystemContext::Program& program, const std::function<void()>& quit) {
    if (program.executablePath.empty()) return false;
    std::vector<std::string> variables;
    for (const auto& [name, value] : program.environment) variables.push_back(name + "=" + value);
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    std::string executable = program.executablePath;
    char* arguments[] = {executable.data(), nullptr};

    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0) return false;
    // Its own session: the new instance must not end with this one's terminal or process group.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    const int error =
        posix_spawn(&pid, executable.c_str(), nullptr, &attributes, arguments, environment.data());
    posix_spawnattr_destroy(&attributes);
    if (error != 0) return false;
    if (quit) quit();
    return true;
}

}  // namespace sorvane
