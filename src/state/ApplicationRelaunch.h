#pragma once

#include <functional>

#include "platform/SystemContext.h"

namespace sorvane {

// Starts the running program's executable again, as a process in a session of its own, with no
// arguments (the new instance opens its window) and the environment the program started with;
// once it has started, calls `quit`. Returns false, and does not quit, when there is no executable
// or it could not be started: a language change must not end the program without a successor.
bool relaunchApplication(const SystemContext::Program& program, const std::function<void()>& quit);

}  // namespace sorvane
