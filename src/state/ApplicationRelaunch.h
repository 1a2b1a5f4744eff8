#pragma once

#include <functional>

#include "platform/SystemContext.h"

namespace sorvane {

// Starts the running program's executable again through the context's process runner, as a
// detached program in a session of its own, with no arguments (the new instance opens its window)
// and the environment the program started with; once it has started, calls `quit`. Returns false,
// and does not quit, when there is no executable or it could not be started: a language change
// must not end the program without a successor.
bool relaunchApplication(const SystemContext& context, const std::function<void()>& quit);

}  // namespace sorvane
