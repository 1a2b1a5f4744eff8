#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "state/AppState.h"

namespace sorvane::test {

// Records the change signals of one AppState in the order they are emitted, by name (the field's
// name, or "changed"), and lets a probe look at the state at each signal.
class AppStateSignalLog {
public:
    explicit AppStateSignalLog(AppState& state) : state_(state) {
#define SORVANE_WATCH_FIELD(T, name, start) watch(&AppState::name##Changed, #name);
        SORVANE_APP_STATE_FIELDS(SORVANE_WATCH_FIELD)
#undef SORVANE_WATCH_FIELD
        watch(&AppState::changed, "changed");
    }

    // Names in emission order since the last take().
    std::vector<std::string> take() { return std::exchange(names_, {}); }
    const std::vector<std::string>& names() const { return names_; }
    // Called with the signal's name at every signal, after it is recorded.
    std::function<void(const std::string& name)> onSignal;

private:
    void watch(void (AppState::*signal)(), const char* name) {
        QObject::connect(&state_, signal, &context_, [this, name] {
            names_.push_back(name);
            if (onSignal) onSignal(name);
        });
    }

    AppState& state_;
    // Ends the connections when the log goes, whichever of the two goes first.
    QObject context_;
    std::vector<std::string> names_;
};

}  // namespace sorvane::test
