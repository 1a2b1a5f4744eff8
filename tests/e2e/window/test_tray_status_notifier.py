"""With the system monitor setting on and no tray when the window opens, a tray on the session
bus that starts later, as at login, gets the window's icon: a StatusNotifierWatcher, then a panel
that shows its items (an SNI host) registering with it, both started after the first frame. A
panel that restarts with a watcher of its own gets the icon again. Judged by the watcher's list
of registered items."""

import shutil
import subprocess
import sys

from gi.repository import GLib

import sorvane_window as sw

WATCHER = "org.kde.StatusNotifierWatcher"


class Program:
    """A program of the desktop's (a watcher, a panel) for as long as it runs."""

    def __init__(self, command):
        self.process = subprocess.Popen(command, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)

    def stop(self):
        self.process.terminate()
        self.process.wait()


def watcher_property(name):
    reply = sw.bus_call(WATCHER, "/StatusNotifierWatcher", "org.freedesktop.DBus.Properties",
                        "Get", GLib.Variant("(ss)", (WATCHER, name)))
    return reply[0] if reply else None


def window_item_registered(window):
    """Whether an item of the window's process is among the watcher's registered items (each
    a bus name, maybe followed by an object path)."""
    items = watcher_property("RegisteredStatusNotifierItems") or []
    return any(sw.bus_name_process(item.split("/")[0]) == window.process.pid for item in items)


def test(window):
    programs = []
    try:
        window.find("list item", "Smart Care")
        window.wait_for(lambda: any("no system tray" in line[-1] for line in window.log_lines()),
                        "the first frame without a tray")
        programs.append(Program(["status-notifier-watcher"]))
        window.wait_for(lambda: sw.bus_name_process(WATCHER), "the watcher")
        programs.append(Program(["gtk-sni-tray-standalone", "--bottom"]))
        window.wait_for(lambda: watcher_property("IsStatusNotifierHostRegistered"), "the host")
        window.wait_for(lambda: window_item_registered(window), "the icon with the watcher")

        # The panel restarts, this time with a watcher of its own.
        while programs:
            programs.pop().stop()
        window.wait_for(lambda: not sw.bus_name_process(WATCHER), "the watcher gone")
        programs.append(Program(["gtk-sni-tray-standalone", "--bottom", "--watcher"]))
        window.wait_for(lambda: window_item_registered(window), "the icon with the new watcher")
    finally:
        for program in programs:
            program.stop()


for needed in ("status-notifier-watcher", "gtk-sni-tray-standalone"):
    if shutil.which(needed) is None:
        print("SKIPPED: %s gives the test's session bus a tray (a watcher and a panel)" % needed)
        sys.exit(77)
sw.main(test, settings={"Sorvane.OnboardingComplete": True,
                        "settings.general.menuBarMonitor": True})
