/*
 * Reads the process environment once into an Environment, then builds the long-lived services on
 * the heap: the logger, the settings store and the process runner. A SystemContext is built from
 * these services. services_ is declared before context_, so the services exist before the context
 * is constructed from them.
 */
#include "core/LiveSystem.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "core/UniversalBinary.h"
#include "platform/Bundle.h"
#include "platform/Locale.h"
#include "platform/LogSources.h"
#include "platform/Paths.h"

extern char** environ;

namespace sorvane {
namespace {

std::string absoluteOr(const char* value, std::string fallback) {
    // Only absolute values are accepted and normalized. Unset or relative values give the
    // fallback, so TMPDIR="tmp" yields "/tmp".
    if (value && value[0] == '/') return normalizeLexically(value);
    return fallback;
}

std::string runningExecutablePath() {
    char buffer[PATH_MAX];
    // readlink does not null-terminate, so its returned length is used. A failure or an empty
    // result gives an empty path.
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

}  // namespace

struct LiveSystem::Services {
    explicit Services(const Environment& environment)
        : logger(systemClock(), SystemLogWriter(environment.logFile)),
          defaults(defaultsFilePath(environment.configHome + "/sorvane"),
                   [this](const std::string& message) {
                       logger.log(message, LogLevel::error, LogSource::userDefaults);
                   }),
          processes(environment.program.environment) {}
    Logger logger;
    PlistFileDefaults defaults;
    PosixProcessRunner processes;
};

LiveSystem::Environment LiveSystem::readProcessEnvironment() {
    Environment environment;
    environment.home = homeDirectory(std::getenv("HOME"));
    environment.configHome =
        absoluteOr(std::getenv("XDG_CONFIG_HOME"), environment.home + "/.config");
    environment.dataHome = dataHomeFolder(std::getenv("XDG_DATA_HOME"), environment.home);
    environment.temporary = absoluteOr(std::getenv("TMPDIR"), "/tmp");
    // The raw TMPDIR is kept separately, even when it is relative, because `temporary` has been
    // replaced by "/tmp" in that case.
    if (const char* tmp = std::getenv("TMPDIR")) environment.temporaryFromEnvironment = tmp;
    environment.preferredLanguages =
        preferredLanguages([](const char* name) { return std::getenv(name); });
    if (const char* file = std::getenv("SORVANE_LOG_FILE")) environment.logFile = file;
    environment.program.executablePath = runningExecutablePath();
    environment.program.bundlePath = enclosingApplicationBundle(environment.program.executablePath);
    environment.program.hostIsArm64 = hostIsArm64();
    environment.program.environment = environmentVariables(environ);
    environment.program.desktop =
        desktopSession([](const char* name) { return std::getenv(name); }, environment.dataHome);
    return environment;
}

LiveSystem::LiveSystem(Environment environment)
    : services_(std::make_unique<Services>(environment)),
      context_(SystemContext::Folders{environment.home, environment.configHome + "/sorvane",
                                      environment.temporary, environment.dataHome,
                                      environment.temporaryFromEnvironment},
               SystemPaths{}, environment.preferredLanguages, services_->defaults, systemClock(),
               services_->logger, services_->processes, posixFileSystem(),
               std::move(environment.program)) {}

// Defined here, where Services is a complete type, which the unique_ptr needs in order to delete
// it.
LiveSystem::~LiveSystem() = default;

Logger& LiveSystem::logger() const { return services_->logger; }

}  // namespace sorvane
