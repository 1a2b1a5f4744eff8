#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace sorvane {

// The resource monitor's figures that the tray item and its popover show.
struct MonitorFigures {
    // Fraction of processor time in use, 0 to 1.
    double cpuUsage = 0;
    // Bytes.
    int64_t memoryUsed = 0;
    int64_t memoryTotal = 0;
    // Used ÷ total as the monitor gives them (not clamped).
    double memoryFraction = 0;
    int64_t diskUsed = 0;
    int64_t diskTotal = 0;
    double diskFraction = 0;
};

// One meter of the popover. `tint` names the design palette's colour of its bar.
struct MonitorMeter {
    enum class Tint { blue, purple, green };

    QString title;
    Tint tint = Tint::blue;
    // How full the bar is; meaningful in 0…1, not clamped here (the bar clamps).
    double fraction = 0;
    QString detail;

    friend bool operator==(const MonitorMeter&, const MonitorMeter&) = default;
};

// The tray item's title: a space, the processor share in percent, "%" (" 13%" for 0.125).
QString monitorStatusTitle(double cpuUsage);

// The popover's meters, in order: "CPU" (the share in percent), "Memory" and "Disk" (used " / "
// total, both in the memory style).
std::array<MonitorMeter, 3> monitorMeters(const MonitorFigures& figures);

// The fixed texts of the tray item and its popover.
namespace MonitorTexts {
// The popover's title and accessible name; the tray item's tooltip begins with it.
QString title();
QString openApplication();
QString quitApplication();
}  // namespace MonitorTexts

}  // namespace sorvane
