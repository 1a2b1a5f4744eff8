#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

#include "core/FullDiskAccessManager.h"
#include "state/AppLanguage.h"
#include "state/AppState.h"
#include "state/ExternalUninstallRequest.h"
#include "state/StateServices.h"
#include "state/ThemeManager.h"
#include "system/AppleSignIn.h"
#include "system/ApplicationUpdater.h"
#include "system/CredentialStateProvider.h"
#include "system/PerformanceInspector.h"
#include "system/ProtectionAudit.h"
#include "system/SecretStore.h"
#include "system/SystemMonitor.h"
#include "tools/DuplicateFinder.h"
#include "tools/SimilarPhotoFinder.h"
#include "tools/StorageExplorer.h"
#include "uninstall/OrphanRemoval.h"
#include "viewmodel/DesktopServices.h"
#include "viewmodel/OutlivingWork.h"

namespace sorvane {

// The window's composition: everything a screen reaches outside itself, built once at window
// start (by the shell, from the program's SystemContext) and kept until the window closes. A
// screen's view model takes what it needs from here and from nowhere else; tests build the same
// composition over fakes (tests/support/WindowTestKit.h).
//
// It owns what lives as long as the window: the state container (made on the first appState()
// call: the first-run introduction never makes it), the appearance, the one resource monitor
// that the tray and the performance screen share, the sign-in identity (made on first use), the
// keeper of work that outlives its screen and, through its parts, the engines, executors and the
// channel of uninstall requests. Engines that a
// screen uses for one visit (the cask updater, the inspectors, the finders, the explorer) are made
// afresh by the make…() factories; the caller owns them, and a job running on one shares it.
//
// The constructor does nothing slow (no engine runs, nothing is read beyond the appearance
// setting), so the window can show its first frame at once.
// Thread affinity: the main thread. Everything the parts refer to must outlive the composition.
class WindowServices {
public:
    // What the composition is built from: the live builder below fills it with the real engines,
    // the test kit with fakes.
    struct Parts {
        // The state container's services: the system, the main queue, the pool (its background
        // executor), the timers, its engines and the channel of uninstall requests, which the
        // window's hand-over posts to.
        StateServices state;
        // Whether the state container, once made, refreshes the disk figures, probes access,
        // loads the installed applications and arms the scheduler (every normal run).
        bool startStateServices = true;
        // Where the sign-in identity is kept, and who says whether it is still valid.
        SecretStore& secrets;
        CredentialStateProvider& credentials;
        // How the window layer puts an appearance into force.
        ThemeManager::Applier applyAppearance;
        DesktopServices desktop;
    };

    // `owned` keeps alive whatever the parts refer to that nobody else owns; it goes last.
    explicit WindowServices(Parts parts, std::shared_ptr<void> owned = {});
    ~WindowServices();
    WindowServices(const WindowServices&) = delete;
    WindowServices& operator=(const WindowServices&) = delete;

    const SystemContext& context() const { return parts_.state.context; }
    Executor& mainQueue() { return parts_.state.mainQueue; }
    // Engine work off the main thread.
    Executor& pool() { return parts_.state.background; }
    TimerService& timers() { return parts_.state.timers; }
    const DesktopServices& desktop() const { return parts_.desktop; }

    // The one state container, made (and, in a normal run, started) on the first call.
    AppState& appState();
    bool hasAppState() const { return appState_ != nullptr; }
    ThemeManager& theme() { return *theme_; }
    // The in-app language in force since the program started (a choice applies at the next
    // launch).
    AppLanguage language() const { return language_; }
    ExternalUninstallCenter& uninstallRequests() { return parts_.state.uninstallRequests; }
    SystemMonitor& systemMonitor() { return systemMonitor_; }
    // The stored sign-in identity. Reading it from the keyring may be slow (a D-Bus round trip per
    // item, a time-out where no Secret Service answers) or never end (a locked keyring whose
    // unlock prompt the user ignores), so the first request starts the read on the pool and the
    // window shows no identity until then: `ready` runs on the main thread once the identity
    // exists, at once (inside the call) when it already does. A request made while the
    // composition goes away is dropped, and a read still under way is stopped: the program's end
    // never waits for the keyring.
    void requestSignIn(std::function<void(AppleSignIn&)> ready);
    // The window's start holds back the keyring read until its first frame is drawn: the read
    // may start the keyring daemon over D-Bus, and the first picture shows no identity either way.
    // Requests made meanwhile wait; the release starts the read for them.
    void holdSignInRead() { signInReadHeld_ = true; }
    void releaseSignInRead();
    // The identity, once read; null before.
    AppleSignIn* signInIfRead() { return signIn_.get(); }
    OutlivingWork& outlivingWork() { return outlivingWork_; }

    // Engines for one visit of a screen.
    std::shared_ptr<ApplicationUpdater> makeApplicationUpdater();
    std::shared_ptr<PerformanceInspector> makePerformanceInspector();
    std::shared_ptr<ProtectionAudit> makeProtectionAudit();
    std::shared_ptr<DuplicateFinder> makeDuplicateFinder();
    // At most 500 photos after at most 10000 folder entries.
    std::shared_ptr<SimilarPhotoFinder> makeSimilarPhotoFinder();
    std::shared_ptr<StorageExplorer> makeStorageExplorer();
    // Leftovers to the Trash of the system's data folder, and what the user may not move through
    // the cleanup engine's administrator pass.
    std::shared_ptr<OrphanRemoval> makeOrphanRemoval();
    // The Full Disk Access probe, priming, reveal and reset, for the first-run introduction and
    // the permission sheet.
    std::shared_ptr<FullDiskAccessManager> makeFullDiskAccessManager();

private:
    void startSignInRead();

    // Declared first: destroyed after everything that uses it.
    std::shared_ptr<void> owned_;
    Parts parts_;
    std::unique_ptr<ThemeManager> theme_;
    AppLanguage language_;
    SystemMonitor systemMonitor_;
    std::unique_ptr<SecretStore> secretSnapshot_;
    std::unique_ptr<AppleSignIn> signIn_;
    std::vector<std::function<void(AppleSignIn&)>> signInWaiters_;
    bool signInReadHeld_ = false;
    bool signInReadStarted_ = false;
    std::stop_source signInReadStop_;
    // Held by the pool's read of the identity: gone with the composition.
    std::shared_ptr<WindowServices*> self_ = std::make_shared<WindowServices*>(this);
    std::unique_ptr<AppState> appState_;
    OutlivingWork outlivingWork_;
};

// The application's composition over the real engines, the thread pool and the Qt executors and
// timers, with the window kit's desktop services. Every engine is made here but none runs yet.
std::unique_ptr<WindowServices> makeLiveWindowServices(const SystemContext& system,
                                                       DesktopServices desktop,
                                                       ThemeManager::Applier applyAppearance);

}  // namespace sorvane
