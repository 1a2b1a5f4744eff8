"""The Settings window opened from the menu: launching at login writes the desktop's autostart
entry, which the desktop's own checker accepts, and turning it off takes the entry away again."""

import os
import subprocess

import sorvane_window as sw


def test(window):
    entry = os.path.join(window.home, ".config", "autostart", "sorvane.desktop")
    window.trigger_menu_item("Velvoro", "Settings…")
    switch = window.find("check box", "Launch Velvoro at login")
    assert not window.is_checked(switch), "launching at login is off at first"
    assert not os.path.exists(entry)

    window.toggle(switch)
    window.wait_for(lambda: window.is_checked(switch), "the switch on")
    window.wait_for(lambda: os.path.exists(entry), "the autostart entry written")
    checked = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
    assert checked.returncode == 0 and not checked.stdout.strip(), \
        "desktop-file-validate: %s%s" % (checked.stdout, checked.stderr)
    with open(entry) as file:
        assert "\nExec=" in file.read()
    assert window.settings().get("settings.general.launchAtLogin") is True
    window.screenshot("settings-general-login-on")

    window.toggle(switch)
    window.wait_for(lambda: not window.is_checked(switch), "the switch off")
    window.wait_for(lambda: not os.path.exists(entry), "the autostart entry removed")
    assert window.settings().get("settings.general.launchAtLogin") is False


sw.main(test, settings={"Sorvane.OnboardingComplete": True})
