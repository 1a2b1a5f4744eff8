#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Date.h"
#include "platform/DesktopApplications.h"
#include "platform/FileSystem.h"
#include "platform/LogSink.h"
#include "platform/ProcessRunner.h"
#include "platform/SystemPaths.h"
#include "platform/UserDefaults.h"

namespace sorvane {

// Everything an engine may learn about, or do to, the world outside itself: the user's folders,
// the fixed system paths, the settings store, the clock, the log, the process runner and the read
// side of the file system. Built once in main (LiveSystem) and once per test fixture, then handed
// down explicitly. No engine reads the environment, the password database or a process-wide
// instance by itself.
//
// A context is a small value: the folders and paths are copied, the services are referenced and
// must outlive every engine holding the context.
class SystemContext {
public:
    // The user's folders, each absolute and without a trailing "/".
    struct Folders {
        std::string home;
        // This application's configuration folder ($XDG_CONFIG_HOME/sorvane).
        std::string configuration;
        // Where temporary files go ($TMPDIR, else "/tmp").
        std::string temporary;
        // The user's data folder ($XDG_DATA_HOME, else home + "/.local/share"); the Trash is
        // below it.
        std::string data;
        // $TMPDIR exactly as the process received it (often ending in "/"), empty when unset:
        // the related-file search lists it as it stands.
        std::string temporaryFromEnvironment;
    };

    // What the running program knows about itself and the machine it runs on.
    struct Program {
        // The running executable, links resolved; empty when unknown.
        std::string executablePath;
        // The application bundle (a folder whose name ends in ".app") that holds the executable;
        // none when it runs from no bundle. Engines never inspect or change their own bundle.
        std::optional<std::string> bundlePath;
        // Whether the machine runs 64-bit ARM code.
        bool hostIsArm64 = false;
        // The variables the program was started with, in their order. A tool that is not given
        // an environment of its own inherits them.
        std::vector<std::pair<std::string, std::string>> environment;
        // Where the desktop session keeps its applications (the window opens some of them).
        DesktopSession desktop;
    };

    SystemContext(Folders folders, SystemPaths paths, std::vector<std::string> preferredLanguages,
                  UserDefaults& defaults, const Clock& clock, LogSink& log,
                  ProcessRunner& processes, const FileSystem& files, Program program);
    // The same for a program that knows nothing about itself (no executable, no bundle, no
    // environment): what most tests want.
    SystemContext(Folders folders, SystemPaths paths, std::vector<std::string> preferredLanguages,
                  UserDefaults& defaults, const Clock& clock, LogSink& log,
                  ProcessRunner& processes, const FileSystem& files);

    const Folders& folders() const { return folders_; }
    const std::string& home() const { return folders_.home; }
    const SystemPaths& paths() const { return paths_; }
    // The user's preferred languages, most preferred first (BCP 47 tags such as "en" or "pt-BR").
    const std::vector<std::string>& preferredLanguages() const { return preferredLanguages_; }
    const Program& program() const { return program_; }

    UserDefaults& defaults() const { return *defaults_; }
    const Clock& clock() const { return *clock_; }
    LogSink& log() const { return *log_; }
    ProcessRunner& processes() const { return *processes_; }
    const FileSystem& files() const { return *files_; }

    // Copies with one part replaced, for tests and for engines that narrow their view.
    SystemContext withHome(std::string home) const {
        SystemContext copy = *this;
        copy.folders_.home = std::move(home);
        return copy;
    }
    SystemContext withPaths(SystemPaths paths) const {
        SystemContext copy = *this;
        copy.paths_ = std::move(paths);
        return copy;
    }
    SystemContext withProcesses(ProcessRunner& processes) const {
        SystemContext copy = *this;
        copy.processes_ = &processes;
        return copy;
    }
    SystemContext withFiles(const FileSystem& files) const {
        SystemContext copy = *this;
        copy.files_ = &files;
        return copy;
    }

private:
    Folders folders_;
    SystemPaths paths_;
    std::vector<std::string> preferredLanguages_;
    Program program_;
    UserDefaults* defaults_;
    const Clock* clock_;
    LogSink* log_;
    ProcessRunner* processes_;
    const FileSystem* files_;
};

inline SystemContext::SystemContext(Folders folders, SystemPaths paths,
                                    std::vector<std::string> preferredLanguages,
                                    UserDefaults& defaults, const Clock& clock, LogSink& log,
                                    ProcessRunner& processes, const FileSystem& files,
                                    Program program)
    : folders_(std::move(folders)),
      paths_(std::move(paths)),
      preferredLanguages_(std::move(preferredLanguages)),
      program_(std::move(program)),
      defaults_(&defaults),
      clock_(&clock),
      log_(&log),
      processes_(&processes),
      files_(&files) {}

inline SystemContext::SystemContext(Folders folders, SystemPaths paths,
                                    std::vector<std::string> preferredLanguages,
                                    UserDefaults& defaults, const Clock& clock, LogSink& log,
                                    ProcessRunner& processes, const FileSystem& files)
    : SystemContext(std::move(folders), std::move(paths), std::move(preferredLanguages), defaults,
                    clock, log, processes, files, Program{}) {}

}  // namespace sorvane
