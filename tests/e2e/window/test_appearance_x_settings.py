"""On XFCE, whose settings daemon publishes the GTK theme as X settings, the window takes the
theme's style with "System" chosen: it opens dark where the settings manager (xsettingsd) names a
dark theme, turns light when the manager's configuration names a light one and is reloaded, and
dark again when a new manager takes over after the old one ended. Judged by the sidebar's pixels."""

import os
import shutil
import signal
import subprocess
import sys
import threading

import sorvane_window as sw

managers = []


class SettingsManager:
    """xsettingsd publishing the theme of its configuration file on the test's display."""

    def __init__(self, config):
        self.process = subprocess.Popen(["xsettingsd", "-c", config], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, text=True)
        self.lines = []
        threading.Thread(target=self._read, daemon=True).start()
        sw._wait(lambda: self.said("Took ownership of selection"), "the settings manager")

    def _read(self):
        for line in self.process.stderr:
            self.lines.append(line)

    def said(self, text):
        return any(text in line for line in self.lines) or self.process.poll() is not None

    def stop(self):
        self.process.terminate()
        self.process.wait()


def name_theme(config, theme):
    with open(config, "w") as file:
        file.write('Net/ThemeName "%s"\n' % theme)


def start_manager(home):
    # The display is up and named in this process's environment by now.
    config = os.path.join(home, "xsettingsd.conf")
    name_theme(config, "Adwaita-dark")
    managers.append(SettingsManager(config))


def test(window):
    try:
        config = os.path.join(window.home, "xsettingsd.conf")
        window.wait_for(lambda: sw.sidebar_shade(window) == "dark", "the dark theme's style")
        # Read before the first frame: no later change of the window's appearance was logged.
        applied = window.desktop_settings_applied()
        assert not applied, applied
        window.screenshot("appearance-x-settings-dark")

        name_theme(config, "Adwaita")
        managers[-1].process.send_signal(signal.SIGHUP)
        window.wait_for(lambda: sw.sidebar_shade(window) == "light", "the light theme's style")

        managers.pop().stop()
        name_theme(config, "Adwaita-Dark")
        managers.append(SettingsManager(config))
        window.wait_for(lambda: sw.sidebar_shade(window) == "dark", "the new manager's theme")
    finally:
        for manager in managers:
            manager.stop()


if shutil.which("xsettingsd") is None:
    print("SKIPPED: xsettingsd gives the virtual display an X settings manager")
    sys.exit(77)
sw.main(test, settings={"Sorvane.OnboardingComplete": True},
        environment={"XDG_CURRENT_DESKTOP": "XFCE"}, populate_home=start_manager)
