#include "platform/SystemPlaces.h"

#include <utility>

#include "platform/AsciiText.h"

namespace sorvane {
namespace {

using Candidates = std::vector<PlaceCandidate>;

PlaceCandidate entry(std::string id, std::vector<std::string> arguments = {}) {
    return {PlaceCandidate::Kind::id, {std::move(id)}, std::move(arguments)};
}

PlaceCandidate listedUnder(std::vector<std::string> categories) {
    return {PlaceCandidate::Kind::categories, std::move(categories), {}};
}

Candidates joined(Candidates first, const Candidates& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

struct Place {
    std::string_view address;
    Candidates candidates;
};

const std::vector<Place>& places() {
    // The desktop's settings application itself, for a pane it has no page of its own for.
    static const Candidates settings = {
        entry("org.gnome.Settings.desktop"),    entry("systemsettings.desktop"),
        entry("xfce-settings-manager.desktop"), entry("matecc.desktop"),
        entry("cinnamon-settings.desktop"),     entry("lxqt-config.desktop"),
    };
    // The software centre at its updates page, or the package manager.
    static const Candidates updates = {
        entry("org.gnome.Software.desktop", {"--mode=updates"}),
        entry("org.kde.discover.desktop", {"--mode", "update"}),
        listedUnder({"PackageManager"}),
    };
    static const std::vector<Place> table = {
        // "Open Activity Monitor": the system monitor.
        {"/System/Applications/Utilities/Activity Monitor.app",
         {listedUnder({"System", "Monitor"})}},
        // "Login Items Settings": the programs started at login.
        {"x-apple.systempreferences:com.apple.LoginItems-Settings.extension",
         {entry("kcm_autostart.desktop"), entry("xfce-session-settings.desktop"),
          entry("mate-session-properties.desktop"), entry("lxqt-config-session.desktop"),
          entry("cinnamon-settings-startup.desktop"), entry("org.gnome.tweaks.desktop")}},
        // "Time Machine Settings": the system snapshots or the backup tool.
        {"x-apple.systempreferences:com.apple.TimeMachine-Settings.extension",
         {entry("timeshift-gtk.desktop"), entry("org.gnome.DejaDup.desktop"),
          entry("backintime-qt.desktop"), entry("org.kde.kbackup.desktop")}},
        // The protection rows: "Security Settings", "FileVault Settings", "Firewall Settings",
        // "Software Update".
        {"x-apple.systempreferences:com.apple.preference.security",
         joined({entry("gnome-firmware-security-panel.desktop")}, settings)},
        {"x-apple.systempreferences:com.apple.preference.security?FileVault",
         {entry("org.gnome.DiskUtility.desktop"), entry("org.kde.partitionmanager.desktop")}},
        {"x-apple.systempreferences:com.apple.Network-Settings.extension?Firewall",
         {entry("kcm_firewall.desktop"), entry("gufw.desktop"), entry("firewall-config.desktop")}},
        {"x-apple.systempreferences:com.apple.Software-Update-Settings.extension", updates},
        // The permission buttons, and the permission sheet's and the introduction's settings
        // buttons ("Full Disk Access": the applications' permissions).
        {"x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles",
         joined({entry("gnome-applications-panel.desktop")}, settings)},
        {"x-apple.systempreferences:com.apple.preference.security?Privacy_LocationServices",
         joined({entry("gnome-location-panel.desktop")}, settings)},
        {"x-apple.systempreferences:com.apple.preference.security?Privacy_Camera",
         joined({entry("gnome-camera-panel.desktop")}, settings)},
        {"x-apple.systempreferences:com.apple.preference.security?Privacy_Microphone",
         joined({entry("gnome-microphone-panel.desktop")}, settings)},
        // "Open App Store Updates".
        {"macappstore://showUpdatesPage", updates},
    };
    return table;
}

}  // namespace

const std::vector<PlaceCandidate>* placeCandidates(std::string_view address) {
    // Without regard to case: an address's scheme and host have none
    // ("macappstore://showUpdatesPage" arrives with its host lower-cased), and no two places differ
    // only in case.
    const std::string key = asciiLowercased(address);
    for (const Place& place : places()) {
        if (asciiLowercased(place.address) == key) return &place.candidates;
    }
    return nullptr;
}

std::optional<std::vector<std::string>> placeCommand(const std::vector<PlaceCandidate>& candidates,
                                                     const DesktopApplications& applications) {
    // The running desktop's own applications before those of other desktops installed beside it.
    for (bool ownOnly : {true, false}) {
        for (const PlaceCandidate& candidate : candidates) {
            const bool byId = candidate.kind == PlaceCandidate::Kind::id;
            if (ownOnly && byId && !applications.isDesktopsOwn(candidate.names.front())) continue;
            std::optional<std::vector<std::string>> command =
                byId ? applications.commandFor(candidate.names.front(), candidate.arguments)
                     : applications.commandForCategories(candidate.names, ownOnly);
            if (command) return command;
        }
    }
    return std::nullopt;
}

}  // namespace sorvane
