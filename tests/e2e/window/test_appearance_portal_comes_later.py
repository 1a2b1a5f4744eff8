"""A settings portal that starts after the window, as at login, is read as soon as it appears:
with "System" chosen and no portal at start the window opens in the desktop's own palette, turns
dark when a portal that prefers dark takes its name, and follows a portal that is restarted
preferring light. Judged by the sidebar's pixels."""

from gi.repository import GLib

import sorvane_window as sw

APPEARANCE = "org.freedesktop.appearance"


def portal_preferring(value):
    return sw.FakePortal({APPEARANCE: {"color-scheme": GLib.Variant("u", value)}})


def test(window):
    portals = []
    try:
        window.wait_for(lambda: sw.sidebar_shade(window) == "light", "the desktop's own palette")
        portals.append(portal_preferring(1))
        window.wait_for(lambda: sw.sidebar_shade(window) == "dark", "the late portal's dark")
        window.screenshot("appearance-portal-comes-later")

        portals.pop().stop()
        portals.append(portal_preferring(2))
        window.wait_for(lambda: sw.sidebar_shade(window) == "light", "the restarted portal's light")
        assert portals[0].questions == ["ReadAll"], portals[0].questions
    finally:
        for portal in portals:
            portal.stop()


sw.main(test, settings={"Sorvane.OnboardingComplete": True})
