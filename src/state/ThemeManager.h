#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "platform/UserDefaults.h"
#include "state/AppearanceMode.h"

namespace sorvane {

// The application's appearance setting: the text stored under "Sorvane.Appearance" ("system" when
// absent) and its application to the running program. What applying means (the window style and
// its light and dark palettes, or the desktop's own palette) belongs to the window layer, which
// hands it in: the state library holds no palette.
//
// The application creates one at start-up, before its first window, so the stored appearance is
// in force when the window appears. Main thread only; the settings store must outlive it.
class ThemeManager final : public QObject {
    Q_OBJECT

public:
    using Applier = std::function<void(AppearanceMode)>;

    static constexpr std::string_view kAppearanceKey = "Sorvane.Appearance";

    // Applies the stored appearance at once.
    ThemeManager(UserDefaults& defaults, Applier apply, QObject* parent = nullptr);

    // The stored text as it stands, also when it names no mode; "system" when absent.
    std::string rawValue() const;
    // Stores the mode, tells the observers (changed()) and applies it.
    void choose(AppearanceMode mode);
    // Applies the stored appearance: "light" and "dark" as named, "system" and any other text
    // follow the desktop (the stored text is left as it is).
    void applyAppearance();

signals:
    void changed();

private:
    UserDefaults& defaults_;
    Applier apply_;
};

}  // namespace sorvane
