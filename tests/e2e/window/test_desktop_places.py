"""Buttons that open the other platform's places start this desktop's equivalent: on a GNOME
session whose data folders hold a system monitor, the camera page of the settings and a software
centre (fake programs that write down how they were started), "Open Activity Monitor", "Camera"
and "Open App Store Updates" each start the right one with the right arguments; a place with
nothing installed for it starts nothing."""

import os
import shutil
import tempfile

import sorvane_window as sw

PROGRAMS = {
    "gnome-system-monitor": "[Desktop Entry]\nType=Application\nName=System Monitor\n"
                            "Exec=gnome-system-monitor\nCategories=GNOME;GTK;System;Monitor;\n",
    "gnome-control-center": "[Desktop Entry]\nType=Application\nName=Camera\n"
                            "Exec=gnome-control-center camera\nNoDisplay=true\n"
                            "OnlyShowIn=GNOME;\n",
    "gnome-software": "[Desktop Entry]\nType=Application\nName=Software\n"
                      "Exec=gnome-software %U\nCategories=GNOME;GTK;System;PackageManager;\n",
}
ENTRY_NAMES = {"gnome-system-monitor": "gnome-system-monitor.desktop",
               "gnome-control-center": "gnome-camera-panel.desktop",
               "gnome-software": "org.gnome.Software.desktop"}

# The desktop's data and program folders, and where the fake programs write down their start.
desktop = {"root": tempfile.mkdtemp(prefix="sorvane-places-")}


def lay_desktop(root):
    os.makedirs(os.path.join(root, "share", "applications"))
    os.makedirs(os.path.join(root, "bin"))
    os.makedirs(os.path.join(root, "started"))
    for program, entry in PROGRAMS.items():
        with open(os.path.join(root, "share", "applications", ENTRY_NAMES[program]), "w") as file:
            file.write(entry)
        script = os.path.join(root, "bin", program)
        record = os.path.join(root, "started", program)
        with open(script, "w") as file:
            # Written whole, then renamed: the test reads a record only once it is complete.
            file.write('#!/bin/sh\n: > "{0}.part"\n'
                       'for argument in "$@"; do printf "%s\\n" "$argument" >> "{0}.part"; done\n'
                       'mv "{0}.part" "{0}"\n'.format(record))
        os.chmod(script, 0o755)


def started(program):
    path = os.path.join(desktop["root"], "started", program)
    if not os.path.exists(path):
        return None
    with open(path) as file:
        return file.read().splitlines()


def test(window):
    window.press(window.find("list item", "Performance"))
    window.press(window.find("push button", "Open Activity Monitor"))
    window.wait_for(lambda: started("gnome-system-monitor") is not None, "the system monitor")
    assert started("gnome-system-monitor") == [], started("gnome-system-monitor")

    window.press(window.find("list item", "Protection"))
    window.press(window.find("push button", "Camera"))
    window.wait_for(lambda: started("gnome-control-center"), "the settings' camera page")
    assert started("gnome-control-center") == ["camera"], started("gnome-control-center")

    window.press(window.find("list item", "App Updates"))
    window.press(window.find("push button", "Open App Store Updates"))
    window.wait_for(lambda: started("gnome-software"), "the software centre")
    assert started("gnome-software") == ["--mode=updates"], started("gnome-software")

    # Nothing serves the login items here: only a log line.
    window.press(window.find("list item", "Performance"))
    window.press(window.find("push button", "Login Items Settings"))
    window.wait_for(lambda: any("LoginItems-Settings" in line[-1] for line in window.log_lines()
                                if line), "the log line of the login items")
    assert sorted(os.listdir(os.path.join(desktop["root"], "started"))) == sorted(PROGRAMS)


try:
    lay_desktop(desktop["root"])
    sw.main(test, settings={"Sorvane.OnboardingComplete": True},
            environment={"XDG_CURRENT_DESKTOP": "GNOME",
                         "XDG_DATA_DIRS": os.path.join(desktop["root"], "share"),
                         "PATH": os.path.join(desktop["root"], "bin") + ":/usr/bin:/bin"})
finally:
    shutil.rmtree(desktop["root"], ignore_errors=True)
