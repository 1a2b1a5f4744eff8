#pragma once

namespace sorvane::test {

// The command-line usage text, byte for byte, as the in-process and end-to-end tests expect it.
inline constexpr const char* kExpectedUsage =
    "Sorvane CLI\n"
    "\n"
    "Usage: sorvane <command> [options]\n"
    "\n"
    "Commands:\n"
    "  scan                    Scan all categories\n"
    "  scan --category <name>  Scan a specific category\n"
    "  scan --json             Output as JSON\n"
    "  disk-info               Show disk usage\n"
    "  list                    List installed apps\n"
    "  version                 Show version\n"
    "  help                    Show this help\n"
    "\n"
    "Categories:\n"
    "  System Junk, User Cache, AI Apps, Mail Files, Trash Bins, Large & Old Files, Xcode Junk, "
    "Brew Cache, Node Cache, Docker Cache\n";

}  // namespace sorvane::test
