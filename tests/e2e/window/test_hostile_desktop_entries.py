"""Whatever lies among the desktop's entries, the buttons that open the other platform's places
keep the window answering: with a FIFO (no writer ever comes), a link to /dev/zero, a link to
itself and folder links that lead back up, both in the data folder of XDG_DATA_DIRS and in the
home's applications folder, "Open Activity Monitor" and "Camera" still start the system monitor
and the settings' camera page, the window answers the presses that follow, and each of those is
skipped with a log line."""

import os
import shutil
import tempfile

import sorvane_window as sw

ENTRIES = {
    "gnome-system-monitor.desktop": "[Desktop Entry]\nType=Application\nName=System Monitor\n"
                                    "Exec=gnome-system-monitor\n"
                                    "Categories=GNOME;GTK;System;Monitor;\n",
    "gnome-camera-panel.desktop": "[Desktop Entry]\nType=Application\nName=Camera\n"
                                  "Exec=gnome-control-center camera\nNoDisplay=true\n"
                                  "OnlyShowIn=GNOME;\n",
}

# The desktop's data folder and the fake programs.
root = tempfile.mkdtemp(prefix="sorvane-hostile-entries-")
# The paths that must be skipped, each with a log line.
hostile = []


def lay_hostile(applications, prefix):
    """A FIFO and a link to /dev/zero named as entries, an entry that is a link to itself, six
    links to the folder itself and, in a sub-folder, one to the folder above it."""
    os.makedirs(os.path.join(applications, "sub"))
    os.mkfifo(os.path.join(applications, prefix + "fifo.desktop"))
    os.symlink("/dev/zero", os.path.join(applications, prefix + "zero.desktop"))
    os.symlink(prefix + "self.desktop", os.path.join(applications, prefix + "self.desktop"))
    os.symlink("..", os.path.join(applications, "sub", "up"))
    loops = ["loop%d" % number for number in range(6)]
    for loop in loops:
        os.symlink(".", os.path.join(applications, loop))
    hostile.extend(os.path.join(applications, name) for name in
                   [prefix + "fifo.desktop", prefix + "zero.desktop", prefix + "self.desktop",
                    "sub/up"] + loops)


def lay_desktop():
    applications = os.path.join(root, "share", "applications")
    lay_hostile(applications, "system-")
    for name, entry in ENTRIES.items():
        with open(os.path.join(applications, name), "w") as file:
            file.write(entry)
    return sw.RecordingPrograms(root, ["gnome-system-monitor", "gnome-control-center"])


def skipped(window):
    """The paths the log says were skipped among the desktop entries."""
    prefix = "Skipped the desktop entries at "
    return {line[2][len(prefix):].rsplit(": ", 1)[0] for line in window.log_lines()
            if len(line) == 3 and line[2].startswith(prefix)}


def test(window):
    performance = window.find("list item", "Performance")
    window.press(performance)
    window.press(window.find("push button", "Open Activity Monitor"))
    window.wait_for(lambda: programs.started("gnome-system-monitor") is not None,
                    "the system monitor")

    window.press(window.find("list item", "Protection"))
    window.press(window.find("push button", "Camera"))
    window.wait_for(lambda: programs.started("gnome-control-center"), "the settings' camera page")
    assert programs.started("gnome-control-center") == ["camera"]

    # The window still answers: a press moves the selection back, read from the tree.
    window.press(performance)
    window.wait_for(lambda: window.is_selected(performance), "Performance selected again")
    window.find("push button", "Open Activity Monitor")
    window.wait_for(lambda: skipped(window) >= set(hostile),
                    "a log line for each of %s" % hostile)


try:
    programs = lay_desktop()
    sw.main(test, settings={"Sorvane.OnboardingComplete": True},
            populate_home=lambda home: lay_hostile(
                os.path.join(home, ".local", "share", "applications"), "home-"),
            environment={"XDG_CURRENT_DESKTOP": "GNOME",
                         "XDG_DATA_DIRS": os.path.join(root, "share"),
                         "PATH": programs.bin + ":/usr/bin:/bin"})
finally:
    shutil.rmtree(root, ignore_errors=True)
