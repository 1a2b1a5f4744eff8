/*
 * Runs the one-time welcome confetti for a showing. The constructor fixes whether this showing
 * carries the confetti layer. The badge appearing schedules the rain after kConfettiDelay, and the
 * badge disappearing cancels it. Firing stores the seen flag, then publishes the trigger.
 */
#include "viewmodel/onboarding/ReadySceneModel.h"

namespace sorvane {

ReadySceneModel::ReadySceneModel(UserDefaults& defaults, TimerService& timers, QObject* parent)
    : QObject(parent),
      defaults_(defaults),
      confettiWork_(timers),
      carriesConfetti_(!hasSeenConfetti()) {}

bool ReadySceneModel::hasSeenConfetti() const {
    return settings::hasSeenWelcomeConfetti.read(defaults_);
}

void ReadySceneModel::badgeAppeared() {
    // The flag is read again on each appearance, so once the rain has fired, a later appearance
    // schedules nothing.
    if (hasSeenConfetti()) return;
    // Cancelling first makes a repeated appearance restart the 350 ms delay instead of leaving two
    // pending firings.
    confettiWork_.cancelAll();
    confettiWork_.schedule(kConfettiDelay, [this] { fireWelcomeConfetti(); });
}

void ReadySceneModel::badgeDisappeared() { confettiWork_.cancelAll(); }

void ReadySceneModel::fireWelcomeConfetti() {
    settings::hasSeenWelcomeConfetti.write(defaults_, true);
    publisher_.assign(fireConfetti_, true, Field::fireConfetti);
}

}  // namespace sorvane
