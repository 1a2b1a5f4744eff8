#pragma once

#include <string>
#include <string_view>

namespace sorvane {

// Where this program's own files are. A program run from its build tree uses the files built with
// it; any other (an installed one) only ever the installed files, whatever exists elsewhere. Both
// places are fixed when the program is built: nothing in the environment moves them, since the
// privileged helper's installed path is what the administrator rights are granted to.

// Whether the running executable (links resolved) lies in the build tree it was built in.
bool runsFromBuildTree();

// The path of the module `fileName` of this program: the build tree's module folder for a program
// run from there, else the installed library folder of the program. A module is loaded through
// the handle its user holds (ProgramModule.h).
std::string programModulePath(std::string_view fileName);

}  // namespace sorvane
