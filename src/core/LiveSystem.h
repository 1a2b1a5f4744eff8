#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Logger.h"
#include "platform/SystemContext.h"

namespace sorvane {

// The real system for one process: reads the process environment once, owns the settings store,
// the application log and the process runner, and hands out the SystemContext every engine is
// built from. Created once in main; must outlive every engine.
class LiveSystem {
public:
    // What is read from the environment and about the program, once, at start.
    struct Environment {
        std::string home;        // $HOME when absolute, else the password database
        std::string configHome;  // $XDG_CONFIG_HOME when absolute, else home/.config
        std::string dataHome;    // $XDG_DATA_HOME when absolute, else home/.local/share
        std::string temporary;   // $TMPDIR when absolute, else /tmp
        std::string temporaryFromEnvironment;  // $TMPDIR as it stands, or empty
        std::vector<std::string> preferredLanguages;
        std::string logFile;  // $SORVANE_LOG_FILE, or empty
        SystemContext::Program program;
    };
    static Environment readProcessEnvironment();

    explicit LiveSystem(Environment environment = readProcessEnvironment());
    ~LiveSystem();
    LiveSystem(const LiveSystem&) = delete;
    LiveSystem& operator=(const LiveSystem&) = delete;

    const SystemContext& context() const { return context_; }
    Logger& logger() const;

private:
    struct Services;
    std::unique_ptr<Services> services_;
    SystemContext context_;
};

}  // namespace sorvane
