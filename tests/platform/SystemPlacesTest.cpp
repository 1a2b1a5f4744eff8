/*
 * Checks the table that maps system-settings addresses to commands on a Linux desktop.
 * placeCandidates finds the candidates for an address, and placeCommand chooses among them using
 * the installed desktop entries and the current desktop name, returning the argument vector to
 * run. The fixture builds a temporary share/applications folder of desktop entries and a bin
 * folder of stub executables. opened() wires both into a DesktopApplications for one desktop name.
 * Expected commands come from command(), which puts the stub's full path in front.
 */
#include "platform/SystemPlaces.h"

#include <gtest/gtest.h>

#include "support/CapturingLog.h"
#include "support/TempDir.h"

namespace sorvane {
namespace {

// Addresses the place table is expected to know; the cases below give each one's equivalent per
// desktop.
constexpr std::string_view kActivityMonitor = "/System/Applications/Utilities/Activity Monitor.app";
constexpr std::string_view kLoginItems =
    "x-apple.systempreferences:com.apple.LoginItems-Settings.extension";
constexpr std::string_view kTimeMachine =
    "x-apple.systempreferences:com.apple.TimeMachine-Settings.extension";
constexpr std::string_view kSecurity = "x-apple.systempreferences:com.apple.preference.security";
constexpr std::string_view kFileVault =
    "x-apple.systempreferences:com.apple.preference.security?FileVault";
constexpr std::string_view kFirewall =
    "x-apple.systempreferences:com.apple.Network-Settings.extension?Firewall";
constexpr std::string_view kSoftwareUpdate =
    "x-apple.systempreferences:com.apple.Software-Update-Settings.extension";
constexpr std::string_view kFullDiskAccess =
    "x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles";
constexpr std::string_view kLocation =
    "x-apple.systempreferences:com.apple.preference.security?Privacy_LocationServices";
constexpr std::string_view kCamera =
    "x-apple.systempreferences:com.apple.preference.security?Privacy_Camera";
constexpr std::string_view kMicrophone =
    "x-apple.systempreferences:com.apple.preference.security?Privacy_Microphone";
constexpr std::string_view kAppStoreUpdates = "macappstore://showUpdatesPage";

// A machine with GNOME's and KDE's applications installed side by side, their entries as the
// distribution ships them.
class SystemPlacesTest : public ::testing::Test {
protected:
    // Every program named by an Exec line below gets an executable stub in dir/bin, the search
    // folder handed to DesktopApplications, so each entry's program can be found there.
    SystemPlacesTest() {
        for (const char* program :
             {"gnome-control-center", "gnome-software", "gnome-system-monitor", "deja-dup",
              "gnome-disks", "gufw", "systemsettings", "plasma-discover", "plasma-systemmonitor"}) {
            test::writeExecutable(dir / ("bin/" + std::string(program)), "#!/bin/sh\n");
        }
        // Settings panels are hidden from menus and limited to GNOME and Unity; the expected
        // results show they are used on GNOME but not on KDE or XFCE, where the camera falls back
        // to systemsettings or to nothing.
        const std::string gnomePanel = "NoDisplay=true\nOnlyShowIn=GNOME;Unity;\n";
        entry("org.gnome.Settings.desktop", "Exec=gnome-control-center\nOnlyShowIn=GNOME;Unity;\n");
        for (const char* panel :
             {"applications", "camera", "location", "microphone", "firmware-security"}) {
            entry("gnome-" + std::string(panel) + "-panel.desktop",
                  "Exec=gnome-control-center " + std::string(panel) + "\n" + gnomePanel);
        }
        entry("org.gnome.Software.desktop",
              "Exec=gnome-software %U\nCategories=GNOME;GTK;System;PackageManager;\n");
        // NotShowIn=KDE keeps this monitor out on KDE, where the expected command is
        // plasma-systemmonitor, while on XFCE it is still the one chosen.
        entry("gnome-system-monitor.desktop",
              "Exec=gnome-system-monitor\nCategories=GNOME;GTK;System;Monitor;\nNotShowIn=KDE;\n");
        entry("org.gnome.DejaDup.desktop", "Exec=deja-dup %u\nCategories=Utility;Archiving;\n");
        entry("org.gnome.DiskUtility.desktop", "Exec=gnome-disks\n");
        entry("gufw.desktop", "Exec=gufw\n");
        entry("systemsettings.desktop", "Exec=systemsettings\nOnlyShowIn=KDE;\n");
        // This entry carries no OnlyShowIn, so the expected results use it on GNOME as well as on
        // KDE.
        entry("kcm_autostart.desktop", "Exec=systemsettings kcm_autostart\nNoDisplay=true\n");
        entry("org.kde.discover.desktop", "Exec=plasma-discover %F\nCategories=Qt;KDE;System;\n");
        entry("org.kde.plasma-systemmonitor.desktop",
              "Exec=plasma-systemmonitor\nCategories=Qt;KDE;System;Monitor;\n");
    }

    // Every entry gets the group header, Type and a Name equal to its file id, so only the keys
    // passed in differ between entries.
    void entry(const std::string& id, const std::string& keys) {
        test::writeFile(dir / ("share/applications/" + id),
                        "[Desktop Entry]\nType=Application\nName=" + id + "\n" + keys);
    }

    // A null candidate list records a failure and yields nullopt, which lets the loop go on with
    // the remaining cases. DesktopApplications gets the data folder, the single desktop name, the
    // stub folder and the capturing log.
    std::optional<std::vector<std::string>> opened(std::string_view address,
                                                   const std::string& desktop) {
        const std::vector<PlaceCandidate>* candidates = placeCandidates(address);
        if (!candidates) {
            ADD_FAILURE() << address << " is not a place";
            return std::nullopt;
        }
        return placeCommand(
            *candidates,
            DesktopApplications({{dir / "share"}, {desktop}, {dir / "bin"}}, log, "test"));
    }

    // Only the first argument becomes a path: {"gnome-software", "--mode=updates"} becomes
    // {dir/bin/gnome-software, "--mode=updates"}. The vector must not be empty, since front() is
    // taken.
    std::vector<std::string> command(std::vector<std::string> arguments) {
        arguments.front() = dir / ("bin/" + arguments.front());
        return arguments;
    }

    test::TempDir dir;
    test::CapturingLog log;
};

TEST_F(SystemPlacesTest, EveryButtonOpensThisDesktopsEquivalentWhereOneIsInstalled) {
    const struct {
        std::string_view address;
        std::string desktop;
        std::optional<std::vector<std::string>> opens;
    } cases[] = {
        {kActivityMonitor, "GNOME", command({"gnome-system-monitor"})},
        {kTimeMachine, "GNOME", command({"deja-dup"})},
        {kSecurity, "GNOME", command({"gnome-control-center", "firmware-security"})},
        {kFileVault, "GNOME", command({"gnome-disks"})},
        {kFirewall, "GNOME", command({"gufw"})},
        {kSoftwareUpdate, "GNOME", command({"gnome-software", "--mode=updates"})},
        {kFullDiskAccess, "GNOME", command({"gnome-control-center", "applications"})},
        {kLocation, "GNOME", command({"gnome-control-center", "location"})},
        {kCamera, "GNOME", command({"gnome-control-center", "camera"})},
        {kMicrophone, "GNOME", command({"gnome-control-center", "microphone"})},
        {kAppStoreUpdates, "GNOME", command({"gnome-software", "--mode=updates"})},
        // Only KDE's settings of the programs started at login are installed; they serve here too.
        {kLoginItems, "GNOME", command({"systemsettings", "kcm_autostart"})},

        {kActivityMonitor, "KDE", command({"plasma-systemmonitor"})},
        {kLoginItems, "KDE", command({"systemsettings", "kcm_autostart"})},
        {kAppStoreUpdates, "KDE", command({"plasma-discover", "--mode", "update"})},
        // No page of its own: the settings application itself.
        {kCamera, "KDE", command({"systemsettings"})},
        {kTimeMachine, "KDE", command({"deja-dup"})},

        // A desktop without GNOME's or KDE's settings.
        {kCamera, "XFCE", std::nullopt},
        {kActivityMonitor, "XFCE", command({"gnome-system-monitor"})},
        {kAppStoreUpdates, "XFCE", command({"gnome-software", "--mode=updates"})},
    };
    // The address and the desktop are both streamed, so a failing case names the pair that broke.
    for (const auto& c : cases) {
        EXPECT_EQ(opened(c.address, c.desktop), c.opens) << c.address << " on " << c.desktop;
    }
}

TEST_F(SystemPlacesTest, OtherAddressesAreNoPlaces) {
    // Near misses of known addresses, an unrelated link and an empty string must all give nullptr,
    // not an empty candidate list.
    for (std::string_view address :
         {"https://support.example.com/guide", "x-apple.systempreferences:com.apple.Other",
          "/System/Applications/Utilities/Terminal.app", ""}) {
        EXPECT_EQ(placeCandidates(address), nullptr) << address;
    }
}

}  // namespace
}  // namespace sorvane
