"""A window started in a GNOME session, on a machine that has the toolkit's GTK theme (as a desktop
installed with recommended packages does), loads no second toolkit: its process maps no GTK
library and the accessibility tree holds one application of its process. Without a settings portal
on the session bus, "System" shows the desktop's own palette, light, as before."""

import glob
import re

import sorvane_window as sw

GTK_THEMES = glob.glob("/usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so")
GTK = re.compile(r"/lib(gtk|gdk)-3\.so|/libqgtk3\.so|/gio/modules/")


def test(window):
    window.find("list item", "Smart Care")
    with open("/proc/%d/maps" % window.process.pid) as maps:
        loaded = sorted({line.split()[-1] for line in maps if GTK.search(line)})
    assert not loaded, "GTK in the window's process: %s" % loaded
    applications = window.applications_of_process()
    assert len(applications) == 1, [app.name for app in applications]
    assert applications[0].name == "Velvoro", applications[0].name
    window.wait_for(lambda: sw.sidebar_shade(window) == "light", "the desktop's own palette")


if not GTK_THEMES:
    print("SKIPPED: the toolkit's GTK theme (qt6-gtk-platformtheme) is not installed")
    raise SystemExit(77)
sw.main(test, settings={"Sorvane.OnboardingComplete": True},
        environment={"XDG_CURRENT_DESKTOP": "GNOME"})
