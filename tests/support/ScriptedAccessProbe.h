#pragma once

#include <deque>
#include <mutex>

#include "state/FullDiskAccessProbe.h"

namespace sorvane::test {

// A Full Disk Access probe that answers from a script: the scripted answers in order, then the
// standing answer (granted unless changed). Counts its probes.
class ScriptedAccessProbe final : public FullDiskAccessProbe {
public:
    // The answer of every probe after the scripted ones.
    void answer(bool granted) {
        std::lock_guard lock(mutex_);
        standing_ = granted;
    }
    // Answers for the next probes, in order.
    void script(std::initializer_list<bool> answers) {
        std::lock_guard lock(mutex_);
        scripted_.insert(scripted_.end(), answers);
    }
    int probes() const {
        std::lock_guard lock(mutex_);
        return probes_;
    }

    bool hasFullDiskAccess() const override {
        std::lock_guard lock(mutex_);
        ++probes_;
        if (scripted_.empty()) return standing_;
        const bool granted = scripted_.front();
        scripted_.pop_front();
        return granted;
    }

private:
    mutable std::mutex mutex_;
    mutable std::deque<bool> scripted_;
    mutable int probes_ = 0;
    bool standing_ = true;
};

}  // namespace sorvane::test
