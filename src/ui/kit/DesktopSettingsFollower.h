#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "platform/DesktopSettings.h"
#include "platform/LogSink.h"
#include "platform/Scheduling.h"
#include "state/ThemeManager.h"
#include "ui/design/Theme.h"

namespace sorvane::ui {

// Keeps the window in step with the desktop's settings, whichever source publishes them and
// whenever: holds what each source published last, merges them (desktopLook) and puts the
// result into force. Before the first window everything a source publishes is put into force at
// once; afterwards changes are gathered for one frame and applied together, with their last
// values, so that a burst of them costs one application. Only a real difference is applied,
// with one line in the log naming what changed on screen (a change of the desktop's appearance
// while the user chose Light or Dark shows nothing, and is not logged).
//
// Main thread only; the timer service, the log and the theme manager must outlive it.
class DesktopSettingsFollower {
public:
    enum class Source { portal, xsettings, gtkFiles };
    // Puts the interface part of a change into force (desktopInterfaceApplier() in the window).
    using InterfaceApplier =
        std::function<void(const DesktopLook& before, const DesktopLook& after)>;

    // How long changes are gathered before they are applied: about one frame.
    static constexpr std::chrono::milliseconds kGathering{16};

    // `interfaceSettings`: whether the font, icon theme and pointer timings are taken from the
    // desktop (where nothing else of the desktop's reaches the toolkit).
    DesktopSettingsFollower(DesktopKind kind, bool interfaceSettings, TimerService& timers,
                            LogSink& log, InterfaceApplier applyInterface);
    DesktopSettingsFollower(const DesktopSettingsFollower&) = delete;
    DesktopSettingsFollower& operator=(const DesktopSettingsFollower&) = delete;

    // The whole table `source` publishes now (the X settings manager's property replaced, the
    // portal's answer, GTK's files read), in place of its last one: a key it no longer holds
    // falls back to the sources below it, else to the window's own default; one it holds with a
    // value of the wrong type keeps the last valid one.
    void publish(Source source, const DesktopSettings& table);
    // One change `source` signals, over what it published before.
    void change(Source source, const DesktopSettings& changed);
    // From now on the appearance of the desktop reaches `theme` (which shows it while the user
    // follows the desktop), and changes are gathered for a frame and logged.
    void follow(ThemeManager& theme);

    // What is in force.
    const DesktopLook& look() const { return look_; }
    // The appearance the desktop asks for, none for its own palette.
    std::optional<ColorScheme> colorScheme() const;

private:
    DesktopSettings& held(Source source);
    // Applies what the sources hold now: at once before the first window, else after a frame.
    void applyWhenDue();
    void apply();

    DesktopKind kind_;
    bool interfaceSettings_;
    TimerService& timers_;
    LogSink& log_;
    InterfaceApplier applyInterface_;
    ThemeManager* theme_ = nullptr;
    DesktopSources sources_;
    DesktopLook look_;
    std::unique_ptr<TimerHandle> pending_;
};

}  // namespace sorvane::ui
