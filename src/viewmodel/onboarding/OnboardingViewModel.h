#pragma once

#include <QObject>
#include <chrono>
#include <memory>

#include "platform/SystemContext.h"
#include "viewmodel/OneShotTimers.h"
#include "viewmodel/ViewModel.h"
#include "viewmodel/onboarding/FullDiskAccessDemo.h"
#include "viewmodel/onboarding/OnboardingPresenter.h"
#include "viewmodel/onboarding/ReadySceneModel.h"
#include "viewmodel/permission/FullDiskAccessService.h"

namespace sorvane {

// The first-run introduction: four pages shown one at a time, the moves between them, the watch
// for the Full Disk Access grant and completion.
//
// - Pages change only through advance(): a step past either end does nothing; otherwise the page
//   and the direction of the move are published together.
// - Access: when the introduction is first shown it starts the background reads that make the
//   system list the application and probes once; from then on a 1.0 s tick probes again while the
//   permission page is current. A probe that finds access on that page moves on to the closing
//   page 0.8 s later (one pending move at a time; it does nothing when the page has changed
//   meanwhile). Probes run on the main thread: on this desktop they only look whether the
//   system's privacy folder exists.
// - Completion ("Skip", "Start") stores settings::onboardingComplete as true, once, and tells
//   the window through completed(); it starts no scan and no service. Nothing else is stored, so
//   an introduction closed early starts over at the welcome page.
// - The privacy reset waits for its tool on the pool; the reads follow when it is over.
//
// Built without the state container. Published the way viewmodel/ViewModel.h describes.
// Thread affinity: the main thread; the services must outlive the view model.
class OnboardingViewModel final : public QObject {
    Q_OBJECT

public:
    enum class Field { page, direction, hasFda, hasOpenedSettings };
    static constexpr std::chrono::milliseconds kPollInterval{1000};
    static constexpr std::chrono::milliseconds kAutoAdvanceDelay{800};
    static constexpr std::chrono::milliseconds kRevealDelay{500};

    // What the introduction reaches beside the access service: the program's location and the
    // settings, the settings address, its timers, and the pool and main queue of its probes.
    struct Services {
        const SystemContext& system;
        DesktopWorkspace& workspace;
        TimerService& timers;
        Executor& pool;
        Executor& mainQueue;
    };

    OnboardingViewModel(Services services, std::shared_ptr<FullDiskAccessService> access,
                        QObject* parent = nullptr);
    ~OnboardingViewModel() override;

    OnboardingPage page() const { return page_; }
    // +1 after a move forward, -1 after a move back.
    int direction() const { return direction_; }
    // The latest probe's answer.
    bool hasFda() const { return hasFda_; }
    bool hasOpenedSettings() const { return hasOpenedSettings_; }
    bool autoAdvanceScheduled() const { return autoAdvanceScheduled_; }
    // Where the running application lies, for the drag tile (bytes).
    const std::string& applicationPath() const;

    BottomBarPresentation bottomBar() const { return presentBottomBar(page_); }
    PermissionPagePresentation permissionPage() const {
        return presentPermissionPage(hasFda_, hasOpenedSettings_);
    }
    ReadyPresentation readyPage() const { return presentReadyPage(hasFda_); }

    // The introduction came into view; only the first time counts.
    void appeared();
    // Moves by `step` pages.
    void advance(int step);
    // Runs a bar button's action.
    void perform(BarAction action);
    void completeOnboarding();
    // The permission page's main button: the settings address, then the application's location
    // 0.5 s later.
    void openSettingsFromOnboarding();
    // "Reveal app again".
    void revealAppInFinder();
    // "Reset permissions": clears the privacy entry, then reads the protected locations again;
    // the page itself changes only with the next probe.
    void resetPermissions();

    // Each showing of the permission and closing pages makes its own.
    std::unique_ptr<FullDiskAccessDemo> makeDemo();
    std::unique_ptr<ReadySceneModel> makeReadyScene();

signals:
    void pageChanged();
    void directionChanged();
    void hasFdaChanged();
    void hasOpenedSettingsChanged();
    void changed();
    // settings::onboardingComplete was stored: the window shows the main window now.
    void completed();

private:
    void setPage(int rawValue);
    void checkFullDiskAccess();
    void pollAccessOnTimer();
    void autoAdvanceFromPermission();

    Services services_;
    std::shared_ptr<FullDiskAccessService> access_;
    FieldPublisher<OnboardingViewModel, Field, 4> publisher_{
        *this,
        {&OnboardingViewModel::pageChanged, &OnboardingViewModel::directionChanged,
         &OnboardingViewModel::hasFdaChanged, &OnboardingViewModel::hasOpenedSettingsChanged},
        &OnboardingViewModel::changed};
    OnboardingPage page_ = OnboardingPage::welcome;
    int direction_ = 1;
    bool hasFda_ = false;
    bool hasOpenedSettings_ = false;
    bool autoAdvanceScheduled_ = false;
    bool isComplete_ = false;
    bool appeared_ = false;
    std::unique_ptr<TimerHandle> pollTimer_;
    OneShotTimers later_;
};

}  // namespace sorvane
