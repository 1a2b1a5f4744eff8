#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/SystemContext.h"

namespace sorvane {

// Turns launching at login on or off. Synchronous and quick (a small file); main thread.
class LoginItemService {
public:
    virtual ~LoginItemService() = default;
    // None on success, else the failure's description.
    virtual std::optional<std::string> setEnabled(bool enabled) = 0;
};

// The running program's autostart entry in the desktop's configuration folder.
class AutostartLoginItem final : public LoginItemService {
public:
    // The context must outlive the service.
    explicit AutostartLoginItem(const SystemContext& system) : system_(system) {}
    std::optional<std::string> setEnabled(bool enabled) override;

private:
    const SystemContext& system_;
};

// Starts the program again for a language change. Main thread.
class ProgramRelauncher {
public:
    virtual ~ProgramRelauncher() = default;
    // Starts a new instance and, once it runs, calls `quit`; none then. When nothing could be
    // started it does not quit and returns the failure's description.
    virtual std::optional<std::string> relaunch(const std::function<void()>& quit) = 0;
};

// The running executable, started again with the environment the program started with.
class ExecutableRelauncher final : public ProgramRelauncher {
public:
    // The context must outlive the relauncher.
    explicit ExecutableRelauncher(const SystemContext& system) : system_(system) {}
    std::optional<std::string> relaunch(const std::function<void()>& quit) override;

private:
    const SystemContext& system_;
};

// What the Settings window asks of the application around it; each may be empty.
struct SettingsHooks {
    // The menu-bar monitor setting changed: create or remove the monitor as it now says.
    std::function<void()> menuBarMonitorChanged = {};
    // Before a relaunch: give up what only one instance may hold (the single-instance socket), so
    // that the new instance can take it.
    std::function<void()> releaseSingleInstance = {};
    // After a relaunch that started nothing: this instance goes on, so it takes that back.
    std::function<void()> reclaimSingleInstance = {};
    // Ends this instance once its successor runs.
    std::function<void()> quit = {};
};

}  // namespace sorvane
