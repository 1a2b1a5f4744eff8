#pragma once

#include <string>

namespace sorvane {

// A notification shown to the user at once, outside the window, with the default sound.
struct LocalNotification {
    std::string identifier;  // unique per notification
    std::string title;
    std::string body;
};

// Posts local notifications without asking for permission; whether one is shown is left to the
// desktop's settings. Main thread only.
class LocalNotifier {
public:
    virtual ~LocalNotifier() = default;
    virtual void post(const LocalNotification& notification) = 0;
};

}  // namespace sorvane
