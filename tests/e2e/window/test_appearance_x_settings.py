"""On XFCE, whose settings daemon publishes the GTK theme as X settings, the window takes the
theme's style with "System" chosen: it opens dark where the settings manager (xsettingsd) names a
dark theme, turns light when the manager's configuration names a light one and is reloaded, and
dark again when a new manager takes over after the old one ended. Judged by the sidebar's pixels."""

import os
import shutil
import sys

import sorvane_window as sw

managers = []


def theme(name):
    return ['Net/ThemeName "%s"' % name]


def start_manager(home):
    # The display is up and named in this process's environment by now.
    managers.append(sw.SettingsManager(os.path.join(home, "xsettingsd.conf"),
                                       theme("Adwaita-dark")))


def test(window):
    try:
        window.wait_for(lambda: sw.sidebar_shade(window) == "dark", "the dark theme's style")
        # Read before the first frame: no later change of the window's appearance was logged.
        applied = window.desktop_settings_applied()
        assert not applied, applied
        window.screenshot("appearance-x-settings-dark")

        managers[-1].publish(theme("Adwaita"))
        window.wait_for(lambda: sw.sidebar_shade(window) == "light", "the light theme's style")

        config = managers[-1].config
        managers.pop().stop()
        managers.append(sw.SettingsManager(config, theme("Adwaita-Dark")))
        window.wait_for(lambda: sw.sidebar_shade(window) == "dark", "the new manager's theme")
    finally:
        for manager in managers:
            manager.stop()


if shutil.which("xsettingsd") is None:
    print("SKIPPED: xsettingsd gives the virtual display an X settings manager")
    sys.exit(77)
sw.main(test, settings={"Sorvane.OnboardingComplete": True},
        environment={"XDG_CURRENT_DESKTOP": "XFCE"}, populate_home=start_manager)
