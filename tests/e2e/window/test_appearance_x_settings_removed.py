"""X settings that the settings manager stops publishing stop being in force. On XFCE, a manager
(xsettingsd) that starts after the window with a serif interface font and animations off turns
the window's text serif; reloaded with a table that holds only the theme (SIGHUP), the window's
text is in the font it started with again; serif once more, the manager then ends, and the
window's own font comes back. Judged by the pixels of the screen's title."""

import os
import shutil
import sys

import sorvane_window as sw

SERIF = ['Net/ThemeName "Adwaita"', 'Gtk/FontName "DejaVu Serif 11"', "Gtk/EnableAnimations 0"]
THEME_ONLY = ['Net/ThemeName "Adwaita"']


def test(window):
    manager = None
    try:
        title = window.find("label", "Smart Care")
        box = title.queryComponent().getExtents(window._pyatspi.DESKTOP_COORDS)

        def shown():
            return sw.picture_area(sw.screen_picture(), box)

        # The window's own font, before any settings manager runs.
        window.wait_for(lambda: window.is_showing(title), "the title")
        start = shown()
        manager = sw.SettingsManager(os.path.join(window.home, "xsettingsd.conf"), SERIF)
        window.wait_for(lambda: shown() != start, "the serif title")
        window.screenshot("appearance-x-settings-serif")

        manager.publish(THEME_ONLY)
        window.wait_for(lambda: shown() == start, "the title in the window's own font")

        manager.publish(SERIF)
        window.wait_for(lambda: shown() != start, "the serif title again")
        manager.stop()
        manager = None
        window.wait_for(lambda: shown() == start, "the window's own font after the manager ended")
        applied = window.desktop_settings_applied()
        assert applied[-1].endswith("full motion, the window's own interface font family"), \
            applied
    finally:
        if manager:
            manager.stop()


if shutil.which("xsettingsd") is None:
    print("SKIPPED: xsettingsd gives the virtual display an X settings manager")
    sys.exit(77)
sw.main(test, settings={"Sorvane.OnboardingComplete": True},
        environment={"XDG_CURRENT_DESKTOP": "XFCE"})
