"""Buttons that open the other platform's places start this desktop's equivalent: on a GNOME
session whose data folders hold a system monitor, the camera page of the settings and a software
centre (fake programs that write down how they were started), "Open Activity Monitor", "Camera"
and "Open App Store Updates" each start the right one with the right arguments, and with the
environment the window was started with (nothing the window chose for itself passes on); a place
with nothing installed for it starts nothing."""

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

# The desktop's data folder and the fake programs.
root = tempfile.mkdtemp(prefix="sorvane-places-")


def lay_desktop():
    os.makedirs(os.path.join(root, "share", "applications"))
    for program, entry in PROGRAMS.items():
        with open(os.path.join(root, "share", "applications", ENTRY_NAMES[program]), "w") as file:
            file.write(entry)
    return sw.RecordingPrograms(root, PROGRAMS)


def test(window):
    window.press(window.find("list item", "Performance"))
    window.press(window.find("push button", "Open Activity Monitor"))
    window.wait_for(lambda: programs.started("gnome-system-monitor") is not None,
                    "the system monitor")
    assert programs.started("gnome-system-monitor") == [], programs.started("gnome-system-monitor")
    started_with = programs.environment("gnome-system-monitor")
    window_started_with = sw.process_environment(window.process.pid)
    assert started_with == window_started_with, sorted(
        set(started_with.items()) ^ set(window_started_with.items()))

    window.press(window.find("list item", "Protection"))
    window.press(window.find("push button", "Camera"))
    window.wait_for(lambda: programs.started("gnome-control-center"), "the settings' camera page")
    assert programs.started("gnome-control-center") == ["camera"]

    window.press(window.find("list item", "App Updates"))
    window.press(window.find("push button", "Open App Store Updates"))
    window.wait_for(lambda: programs.started("gnome-software"), "the software centre")
    assert programs.started("gnome-software") == ["--mode=updates"]

    # Nothing serves the login items here: only a log line.
    window.press(window.find("list item", "Performance"))
    window.press(window.find("push button", "Login Items Settings"))
    window.wait_for(lambda: any("LoginItems-Settings" in line[-1] for line in window.log_lines()
                                if line), "the log line of the login items")
    assert programs.names_started() == sorted(PROGRAMS), programs.names_started()


try:
    programs = lay_desktop()
    sw.main(test, settings={"Sorvane.OnboardingComplete": True},
            environment={"XDG_CURRENT_DESKTOP": "GNOME",
                         "XDG_DATA_DIRS": os.path.join(root, "share"),
                         "PATH": programs.bin + ":/usr/bin:/bin"})
finally:
    shutil.rmtree(root, ignore_errors=True)
