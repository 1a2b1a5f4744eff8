#pragma once

#include <string>
#include <vector>

#include "state/CompletionFeedback.h"
#include "state/LocalNotifier.h"

namespace sorvane::test {

// Keeps every notification posted, in order.
class RecordingNotifier final : public LocalNotifier {
public:
    void post(const LocalNotification& notification) override { posted.push_back(notification); }
    std::vector<LocalNotification> posted;
};

// Keeps every feedback given, in order: "haptic", or "sound:" followed by the sound's name.
class RecordingFeedback final : public CompletionFeedback {
public:
    void performHapticFeedback() override { events.push_back("haptic"); }
    void playSound(std::string_view name) override {
        events.push_back("sound:" + std::string(name));
    }
    std::vector<std::string> events;
};

}  // namespace sorvane::test
