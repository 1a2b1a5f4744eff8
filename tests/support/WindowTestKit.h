#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "support/FakeDesktop.h"
#include "support/MemorySecretStore.h"
#include "support/ProcFixture.h"
#include "support/QtPrinting.h"
#include "support/StateTestKit.h"
#include "viewmodel/WindowServices.h"
#include "viewmodel/onboarding/OnboardingViewModel.h"
#include "viewmodel/permission/PermissionSheetViewModel.h"

namespace sorvane::test {

// The window composition over fakes, for view model, widget and gallery code: the state test
// kit's system, executors, timers and engines, recording desktop services, an in-memory secret
// store, a sign-in authority that never answers, a recorded appearance, and the resource
// monitor's counter files in the test's own folder. Per-visit engines come from the
// composition's factories and work on the test system (its scripted process runner, its
// temporary home). Nothing runs until the test says so: settle() runs the pool's and the main
// queue's tasks; state.timers.advance() moves time.
//
// Screen colleagues add the fakes their screens need beside this one.
class WindowTestKit {
public:
    // With `startStateServices`, the state container starts its services when first made.
    explicit WindowTestKit(bool startStateServices = false)
        : procFiles(state.system.root() + "/proc") {
        state.system.paths.resources.procRoot = procFiles.folder();
        StateServices stateServices = state.services();
        // As in the application: the container opens addresses through the window's workspace.
        stateServices.openAddress = [this](const std::string& address) {
            desktop.workspace.openUrl(QUrl(QString::fromStdString(address)));
        };
        services_ = std::make_unique<WindowServices>(WindowServices::Parts{
            .state = std::move(stateServices),
            .startStateServices = startStateServices,
            .secrets = secrets,
            .credentials = credentials,
            .applyAppearance = [this](AppearanceMode mode) { appliedAppearances.push_back(mode); },
            .desktop = desktop.services(),
        });
    }

    WindowServices& services() { return *services_; }
    // The composition's request for the sign-in identity, as the account view model takes it.
    std::function<void(std::function<void(AppleSignIn&)>)> requestSignIn() {
        return [this](std::function<void(AppleSignIn&)> ready) {
            services_->requestSignIn(std::move(ready));
        };
    }
    // The composition's parts as the introduction and the permission sheet take them (the
    // sheet's make the state container when it does not exist yet).
    OnboardingViewModel::Services onboardingServices() {
        return {services_->context(), services_->desktop().workspace, services_->timers(),
                services_->pool(), services_->mainQueue()};
    }
    PermissionSheetViewModel::Services permissionSheetServices() {
        return {services_->appState().permissionCoordinator(),
                services_->desktop().workspace,
                services_->timers(),
                services_->pool(),
                services_->mainQueue(),
                services_->outlivingWork()};
    }
    void settle() { state.settle(); }

    StateTestKit state;
    FakeDesktop desktop;
    MemorySecretStore secrets;
    NoCredentialAuthority credentials;
    std::vector<AppearanceMode> appliedAppearances;
    ProcFixture procFiles;

private:
    // Declared last: goes first.
    std::unique_ptr<WindowServices> services_;
};

}  // namespace sorvane::test
