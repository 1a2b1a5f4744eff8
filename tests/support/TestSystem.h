#pragma once

#include <string>
#include <vector>

#include "platform/Date.h"
#include "platform/FileSystem.h"
#include "platform/SystemContext.h"
#include "platform/UserDefaults.h"
#include "support/CapturingLog.h"
#include "support/ScriptedProcessRunner.h"
#include "support/TempDir.h"

namespace sorvane::test {

// One test's system: a fresh temporary folder with a home ("<tmp>/home", created), configuration,
// data and temporary folders inside it, in-memory settings, a manual clock, a capturing log, a
// scripted process runner and a file system that can be made to fail. The SystemPaths keep their
// real defaults: a test points the ones its engine reads at fixtures (context().withPaths(...) or
// by changing `paths` before calling context()).
// Use `realProcesses` for the few tests that are about starting real programs.
class TestSystem {
public:
    TestSystem() {
        makeDirs(home());
        makeDirs(dir.path() + "/tmp");
    }

    std::string home() const { return dir.path() + "/home"; }
    const std::string& root() const { return dir.path(); }

    SystemContext context() {
        return SystemContext(SystemContext::Folders{home(), dir.path() + "/config",
                                                    dir.path() + "/tmp", dir.path() + "/data"},
                             paths, languages, defaults, clock, log, processes, files);
    }
    // The same, with the real process runner.
    SystemContext contextWithRealProcesses() { return context().withProcesses(realProcesses); }

    TempDir dir;
    SystemPaths paths;
    std::vector<std::string> languages{"en"};
    MemoryDefaults defaults;
    ManualClock clock{dateFromUnixSeconds(1'700'000'000).value()};
    CapturingLog log;
    ScriptedProcessRunner processes;
    PosixProcessRunner realProcesses;
    FaultInjectingFileSystem files{posixFileSystem()};
};

}  // namespace sorvane::test
