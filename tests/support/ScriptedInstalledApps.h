#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "state/InstalledAppsSource.h"

namespace sorvane::test {

// Installed applications from a script: the list the loader returns, and the applications that a
// lookup by path finds. Counts the list loads.
class ScriptedInstalledApps final : public InstalledAppsSource {
public:
    void setApps(std::vector<InstalledApp> apps) {
        std::lock_guard lock(mutex_);
        apps_ = std::move(apps);
    }
    // What installedApp(path) answers for `path`; other paths give none.
    void setLookup(const std::string& path, InstalledApp app) {
        std::lock_guard lock(mutex_);
        lookup_[path] = std::move(app);
    }
    int loads() const {
        std::lock_guard lock(mutex_);
        return loads_;
    }

    std::vector<InstalledApp> fetchInstalledApps() const override {
        std::lock_guard lock(mutex_);
        ++loads_;
        return apps_;
    }
    std::optional<InstalledApp> installedApp(const std::string& path) const override {
        std::lock_guard lock(mutex_);
        auto found = lookup_.find(path);
        if (found == lookup_.end()) return std::nullopt;
        return found->second;
    }

private:
    mutable std::mutex mutex_;
    std::vector<InstalledApp> apps_;
    std::map<std::string, InstalledApp> lookup_;
    mutable int loads_ = 0;
};

}  // namespace sorvane::test
