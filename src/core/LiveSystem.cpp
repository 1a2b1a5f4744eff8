#include "core/LiveSystem.h"

#include <cstdlib>

#include "platform/Locale.h"
#include "platform/Paths.h"

namespace sorvane {
namespace {

std::string absoluteOr(const char* value, std::string fallback) {
    if (value && value[0] == '/') return normalizeLexically(value);
    return fallback;
}

}  // namespace

struct LiveSystem::Services {
    explicit Services(const Environment& environment)
        : defaults(environment.configHome + "/sorvane/com.sorvane.app.plist") {}
    PlistFileDefaults defaults;
    PosixProcessRunner processes;
};

LiveSystem::Environment LiveSystem::readProcessEnvironment() {
    Environment environment;
    environment.home = currentHomeDirectory();
    environment.configHome =
        absoluteOr(std::getenv("XDG_CONFIG_HOME"), environment.home + "/.config");
    environment.dataHome =
        absoluteOr(std::getenv("XDG_DATA_HOME"), environment.home + "/.local/share");
    environment.temporary = absoluteOr(std::getenv("TMPDIR"), "/tmp");
    environment.preferredLanguages = preferredLanguages();
    if (const char* file = std::getenv("SORVANE_LOG_FILE")) environment.logFile = file;
    return environment;
}

LiveSystem::LiveSystem(Environment environment)
    : services_(std::make_unique<Services>(environment)),
      context_(SystemContext::Folders{environment.home, environment.configHome + "/sorvane",
                                      environment.temporary, environment.dataHome},
               SystemPaths{}, environment.preferredLanguages, services_->defaults, systemClock(),
               Logger::shared(), services_->processes, posixFileSystem()) {}

LiveSystem::~LiveSystem() = default;

Logger& LiveSystem::logger() const { return Logger::shared(); }

}  // namespace sorvane
