#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "platform/TextOrder.h"

namespace sorvane {

// One button of an alert. `defaultAction` answers the Return key, `cancel` the Escape key and a
// dismissal without a button, and Return too where no button is the default action;
// `destructive` marks an action that removes something. A destructive or normal action is never
// the default: only a press of its own confirms it.
struct AlertButton {
    enum class Role { normal, defaultAction, cancel, destructive };
    QString title;
    Role role = Role::normal;
};

// An alert or confirmation: a title, a message (may be empty) and its buttons, in order. Title and
// message are shown as plain text, never as markup, and with the places of the values inserted
// into them (TextWithValues), so that each reads in its own words' direction.
struct AlertRequest {
    QString title;
    QString message;
    std::vector<AlertButton> buttons;
    std::vector<InsertedValue> titleValues = {};
    std::vector<InsertedValue> messageValues = {};
};

// Presents alerts window-modally without blocking the event loop: open() returns at once and
// `answered` runs later, once, on the main thread, with the index of the button the user chose
// (a dismissal counts as the cancel button; -1 when there is none).
// Thread affinity: the main thread.
class DesktopAlerts {
public:
    using Answered = std::function<void(int buttonIndex)>;

    virtual ~DesktopAlerts() = default;
    virtual void open(const AlertRequest& request, Answered answered) = 0;
};

}  // namespace sorvane
