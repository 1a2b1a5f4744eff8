#pragma once

#include <string>

#include "cleanup/ManagedActions.h"

namespace sorvane::test {

// Managed-action tools that do not exist inside `folder`: fixtures use them so that no test ever
// starts a tool of the machine (it has a real docker).
inline ManagedActionTools missingManagedTools(const std::string& folder) {
    ManagedActionTools tools;
    tools.docker = {folder + "/no-docker"};
    tools.developer.xcodeSelect = folder + "/no-xcode-select";
    tools.developer.xcrun = folder + "/no-xcrun";
    tools.developer.diskutil = folder + "/no-diskutil";
    return tools;
}

}  // namespace sorvane::test
