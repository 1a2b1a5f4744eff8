#pragma once

#include "core/AppInfoFetcher.h"
#include "state/InstalledAppsSource.h"

namespace sorvane {

// The scanning core's installed-application list behind the state container's seam. The fetcher
// must outlive the source.
class EngineInstalledApps final : public InstalledAppsSource {
public:
    explicit EngineInstalledApps(const AppInfoFetcher& fetcher) : fetcher_(fetcher) {}

    std::vector<InstalledApp> fetchInstalledApps() const override {
        return fetcher_.fetchInstalledApps();
    }
    std::optional<InstalledApp> installedApp(const std::string& path) const override {
        return fetcher_.installedApp(path);
    }

private:
    const AppInfoFetcher& fetcher_;
};

}  // namespace sorvane
