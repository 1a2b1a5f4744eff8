#pragma once

#include <string>
#include <vector>

namespace sorvane {

// The command-line mode as a whole process: runs the command of `arguments` (the executable's path
// first) on the process's own standard streams and returns the exit status to end with. It needs
// no display and creates nothing of the window. A reader that closes standard output early ends
// the process the way a filter ends on a closed pipe.
int runCommandLineProcess(const std::vector<std::string>& arguments);

}  // namespace sorvane
