"""The Settings window opened from the menu: launching at login writes the desktop's autostart
entry, which the desktop's own checker accepts, and turning it off takes the entry away again.
A tab chosen by a click keeps the tabs, drawn at the top, first in the Tab order: Tab goes from
the chosen tab to its page's first control, and Shift+Tab back."""

import os
import subprocess

import sorvane_window as sw


def describe(node):
    return '%s "%s"' % (node.getRoleName(), node.name) if node else "nothing"


def tab(window, keys):
    before = window.focused()
    window.key(keys)
    window.wait_for(lambda: window.focused() not in (None, before), "the focus moved on")
    return describe(window.focused())


def tabs_come_first(window):
    settings = window.find("frame", "General")
    window.activate(settings)
    window.click(window.find("page tab", "Cleaning", root=settings))
    window.find("frame", "Cleaning")
    window.find("check box", "Skip hidden files during scan")
    assert tab(window, "Tab") == 'check box "Skip hidden files during scan"', \
        describe(window.focused())
    assert tab(window, "shift+Tab") == 'page tab "Cleaning"', describe(window.focused())
    window.screenshot("settings-tab-order")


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

    tabs_come_first(window)


sw.main(test, settings={"Sorvane.OnboardingComplete": True})
