#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/ProcessRunner.h"

extern char** environ;

namespace sorvane::test {

// The variables this test process runs with, as the application hands the ones it started with
// to its runner.
inline std::vector<std::pair<std::string, std::string>> processEnvironment() {
    return environmentVariables(environ);
}

// A real runner whose tools inherit this test process's variables.
inline PosixProcessRunner realProcessRunner() { return PosixProcessRunner(processEnvironment()); }

}  // namespace sorvane::test
