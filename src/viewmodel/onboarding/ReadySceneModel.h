#pragma once

#include <QObject>
#include <chrono>

#include "platform/Settings.h"
#include "viewmodel/OneShotTimers.h"
#include "viewmodel/ViewModel.h"

namespace sorvane {

// One showing of the introduction's closing page and its welcome confetti, offered once per user
// account: a showing that begins while settings::hasSeenWelcomeConfetti is off carries the
// confetti layer for the whole showing, and 0.35 s after its badge appears the rain starts and
// the flag is stored. Leaving earlier cancels it; the next showing offers it again. A showing that
// begins with the flag set carries no layer.
//
// Made anew for every showing. Published the way viewmodel/ViewModel.h describes.
// Thread affinity: the main thread; the settings and the timer service must outlive the model.
class ReadySceneModel final : public QObject {
    Q_OBJECT

public:
    enum class Field { fireConfetti };
    static constexpr std::chrono::milliseconds kConfettiDelay{350};

    ReadySceneModel(UserDefaults& defaults, TimerService& timers, QObject* parent = nullptr);

    // Decided when the showing began.
    bool carriesConfetti() const { return carriesConfetti_; }
    // The confetti's trigger: turns true once, when the rain starts.
    bool fireConfetti() const { return fireConfetti_; }
    bool hasSeenConfetti() const;

    // The badge came into view / went away.
    void badgeAppeared();
    void badgeDisappeared();

signals:
    void fireConfettiChanged();
    void changed();

private:
    void fireWelcomeConfetti();

    UserDefaults& defaults_;
    OneShotTimers confettiWork_;
    FieldPublisher<ReadySceneModel, Field, 1> publisher_{
        *this, {&ReadySceneModel::fireConfettiChanged}, &ReadySceneModel::changed};
    bool carriesConfetti_;
    bool fireConfetti_ = false;
};

}  // namespace sorvane
