#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Date.h"
#include "platform/FileSystem.h"
#include "platform/SystemContext.h"
#include "platform/UserDefaults.h"
#include "support/CapturingLog.h"
#include "support/ProcessEnvironment.h"
#include "support/ScriptedProcessRunner.h"
#include "support/TempDir.h"

namespace sorvane::test {

// Every fixed folder and tool path of `SystemPaths{}` moved below `root` ("/usr/bin/tmutil"
// becomes root + "/usr/bin/tmutil"), so that an engine can reach nothing of the machine's own.
// A path added to SystemPaths must be added here too.
SystemPaths systemPathsBelow(const std::string& root);

// One test's system: a fresh temporary folder with a home ("<tmp>/home", created), configuration,
// data and temporary folders inside it, in-memory settings, a manual clock, a capturing log, a
// scripted process runner and a file system that can be made to fail. The SystemPaths keep their
// real defaults: a test points the ones its engine reads at fixtures (context().withPaths(...),
// by changing `paths` before calling context(), or all at once with sandboxPaths()).
// Use `realProcesses` for the few tests that are about starting real programs.
class TestSystem {
public:
    TestSystem() {
        makeDirs(home());
        makeDirs(dir.path() + "/tmp");
    }

    std::string home() const { return dir.path() + "/home"; }
    const std::string& root() const { return dir.path(); }
    // Moves every fixed path below "<tmp>/root" and returns that folder (see systemPathsBelow).
    std::string sandboxPaths() {
        const std::string root = dir.path() + "/root";
        makeDirs(root);
        paths = systemPathsBelow(root);
        return root;
    }

    SystemContext context() {
        return SystemContext(
            SystemContext::Folders{home(), dir.path() + "/config", dir.path() + "/tmp",
                                   dir.path() + "/data", temporaryFromEnvironment},
            paths, languages, defaults, clock, log, processes, files, program);
    }
    // The same, with the real process runner.
    SystemContext contextWithRealProcesses() { return context().withProcesses(realProcesses); }

    TempDir dir;
    SystemPaths paths;
    std::vector<std::string> languages{"en"};
    // What $TMPDIR said, as it stands; none by default.
    std::string temporaryFromEnvironment;
    // No bundle, an Intel machine, an empty environment.
    SystemContext::Program program;
    MemoryDefaults defaults;
    ManualClock clock{dateFromUnixSeconds(1'700'000'000).value()};
    CapturingLog log;
    ScriptedProcessRunner processes;
    PosixProcessRunner realProcesses{processEnvironment()};
    FaultInjectingFileSystem files{posixFileSystem()};
};

inline SystemPaths systemPathsBelow(const std::string& root) {
    SystemPaths paths;
    auto below = [&](std::initializer_list<std::string*> list) {
        for (std::string* path : list)
            if (!path->empty()) *path = root + *path;
    };
    auto allBelow = [&](std::initializer_list<std::vector<std::string>*> lists) {
        for (std::vector<std::string>* list : lists)
            for (std::string& path : *list) below({&path});
    };
    DirectoryScanRoots& directories = paths.directoryRoots;
    below({&directories.libraryCaches, &directories.libraryLogs, &directories.privateVarLog,
           &directories.tmp, &directories.privateVarTmp});
    CacheToolPaths& cacheTools = paths.cacheTools;
    allBelow({&cacheTools.brewExecutables, &cacheTools.brewCacheRoots, &cacheTools.nodeToolFolders,
              &cacheTools.dockerExecutables});
    DeveloperToolPaths& developer = paths.developerTools;
    below({&developer.xcodeSelect, &developer.xcrun, &developer.tmutil, &developer.diskutil});
    ApplicationRoots& applications = paths.applicationRoots;
    below({&applications.applications, &applications.systemApplications, &applications.usersShared,
           &applications.system});
    SafetyRoots& safety = paths.safety;
    allBelow({&safety.absoluteDeletionRoots, &safety.applicationFolders, &safety.receiptFolders,
              &safety.launchdJobFolders});
    InspectorTools& inspectors = paths.inspectors;
    below({&paths.privacy.privacyFolder, &paths.privacy.tccutil, &paths.administrator.pkexec,
           &paths.uninstall.systemLibrary, &paths.startup.systemAgents,
           &paths.startup.systemDaemons, &inspectors.tmutil, &inspectors.spctl,
           &inspectors.fdesetup, &inspectors.socketfilterfw, &inspectors.csrutil,
           &inspectors.xprotectApp, &inspectors.xprotectBundle, &paths.resources.procRoot,
           &paths.disk.startupVolume});
    return paths;
}

}  // namespace sorvane::test
