/*
 * Keeps the last table of settings from each source, merges them into a DesktopLook and applies
 * the difference. publish replaces a source's table and change overlays onto it; both then call
 * applyWhenDue. Until follow() sets theme_, applyWhenDue applies at once; after that, one
 * kGathering timer at a time collects every change. apply rebuilds the look from all sources,
 * hands the old and new looks to the interface applier, tells the theme about a new scheme and
 * logs what can be seen.
 */
#include "ui/kit/DesktopSettingsFollower.h"

#include <string>
#include <vector>

#include "platform/AsciiText.h"

namespace sorvane::ui {
namespace {

constexpr std::string_view kFollowerLogSource = "DesktopSettings";

// ColorPreference::none, and any value the switch does not list, reads as the desktop's own
// palette.
std::string schemeText(ColorPreference scheme) {
    switch (scheme) {
        case ColorPreference::dark:
            return "the dark appearance";
        case ColorPreference::light:
            return "the light appearance";
        case ColorPreference::none:
            break;
    }
    return "the desktop's own palette";
}

// What changed on screen from `before` to `after`, one phrase each; the appearance only where it
// shows.
std::vector<std::string> shownChanges(const DesktopLook& before, const DesktopLook& after,
                                      bool schemeShows) {
    std::vector<std::string> changes;
    // The scheme is named only when it shows, that is, while the theme follows the system.
    if (schemeShows && after.scheme != before.scheme) changes.push_back(schemeText(after.scheme));
    if (after.reduceMotion != before.reduceMotion)
        changes.push_back(after.reduceMotion ? "reduced motion" : "full motion");
    // A key the desktop no longer gives goes back to the window's own value.
    if (after.fontFamily != before.fontFamily)
        changes.push_back(after.fontFamily.empty()
                              ? std::string("the window's own interface font family")
                              : "the interface font family \"" + after.fontFamily + "\"");
    if (after.iconTheme != before.iconTheme)
        changes.push_back(after.iconTheme.empty() ? std::string("the window's own icon theme")
                                                  : "the icon theme \"" + after.iconTheme + "\"");
    if (after.doubleClickInterval != before.doubleClickInterval)
        changes.push_back(after.doubleClickInterval
                              ? "a double-click interval of " +
                                    std::to_string(*after.doubleClickInterval) + " ms"
                              : std::string("the toolkit's own double-click interval"));
    if (after.cursorFlashTime != before.cursorFlashTime)
        changes.push_back(!after.cursorFlashTime ? std::string("the toolkit's own cursor blink")
                          : *after.cursorFlashTime == 0
                              ? std::string("no cursor blinking")
                              : "a cursor blink of " + std::to_string(*after.cursorFlashTime) +
                                    " ms");
    if (after.dragDistance != before.dragDistance)
        changes.push_back(after.dragDistance ? "a drag distance of " +
                                                   std::to_string(*after.dragDistance) + " pixels"
                                             : std::string("the toolkit's own drag distance"));
    return changes;
}

}  // namespace

DesktopSettingsFollower::DesktopSettingsFollower(DesktopKind kind, bool interfaceSettings,
                                                 TimerService& timers, LogSink& log,
                                                 InterfaceApplier applyInterface)
    : kind_(kind),
      interfaceSettings_(interfaceSettings),
      timers_(timers),
      log_(log),
      applyInterface_(std::move(applyInterface)) {}

void DesktopSettingsFollower::publish(Source source, const DesktopSettings& table) {
    DesktopSettings& last = held(source);
    last = replaced(last, table);
    applyWhenDue();
}

void DesktopSettingsFollower::change(Source source, const DesktopSettings& changed) {
    DesktopSettings& last = held(source);
    last = overlaid(last, changed);
    applyWhenDue();
}

// gtkFiles, and any value the switch does not list, map to the GTK files table.
DesktopSettings& DesktopSettingsFollower::held(Source source) {
    switch (source) {
        case Source::portal:
            return sources_.portal;
        case Source::xsettings:
            return sources_.xsettings;
        case Source::gtkFiles:
            break;
    }
    return sources_.gtkFiles;
}

void DesktopSettingsFollower::applyWhenDue() {
    if (!theme_) {
        apply();
    } else if (!pending_) {
        pending_ = timers_.scheduleOnce(kGathering, [this] {
            // A change from here on waits for a frame of its own.
            pending_.reset();
            apply();
        });
    }
}

// Nothing is applied here; the next publish or change is the first to be gathered.
void DesktopSettingsFollower::follow(ThemeManager& theme) { theme_ = &theme; }

std::optional<ColorScheme> DesktopSettingsFollower::colorScheme() const {
    switch (look_.scheme) {
        case ColorPreference::dark:
            return ColorScheme::dark;
        case ColorPreference::light:
            return ColorScheme::light;
        case ColorPreference::none:
            break;
    }
    return std::nullopt;
}

void DesktopSettingsFollower::apply() {
    const DesktopLook before = look_;
    look_ = desktopLook(kind_, interfaceSettings_, sources_);
    // An unchanged look calls no applier, notifies no theme and writes no log.
    if (look_ == before) return;
    // The interface applier runs even before follow(), so that settings published before the first
    // window still take effect.
    if (applyInterface_) applyInterface_(before, look_);
    if (!theme_) return;
    if (look_.scheme != before.scheme) theme_->desktopAppearanceChanged();
    const std::vector<std::string> changes =
        shownChanges(before, look_, theme_->mode() == AppearanceMode::system);
    if (!changes.empty()) {
        log_.log("The desktop's settings now in force: " + joinedText(changes, ", "),
                 LogLevel::info, kFollowerLogSource);
    }
}

}  // namespace sorvane::ui
