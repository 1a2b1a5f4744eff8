"""With "System" chosen, the window follows the light or dark preference the desktop publishes
through its settings portal: it opens dark where the desktop prefers dark, and turns light and
dark again, the Settings window with it, as the preference changes while it runs. Judged by the
pixels of the sidebar and of the Settings window."""

from gi.repository import GLib

import sorvane_window as sw

APPEARANCE = "org.freedesktop.appearance"


def settings_shade(window, frame):
    """The Settings window's background, read a little inside its bottom trailing corner."""
    box = frame.queryComponent().getExtents(window._pyatspi.DESKTOP_COORDS)
    return sw.shade(sw.screen_pixel(box.x + box.width - 6, box.y + box.height - 6))


def test(window):
    window.wait_for(lambda: sw.sidebar_shade(window) == "dark", "the window dark from its start")
    assert window.portal.questions == ["ReadAll"], window.portal.questions
    window.screenshot("appearance-desktop-dark")

    window.portal.change(APPEARANCE, "color-scheme", GLib.Variant("u", 2))
    window.wait_for(lambda: sw.sidebar_shade(window) == "light", "the window light")

    window.trigger_menu_item("Velvoro", "Settings…")
    settings = window.wait_for(lambda: next((frame for frame in window.find_all("frame")
                                             if frame.name != "Velvoro"), None),
                               "the Settings window")
    window.wait_for(lambda: settings_shade(window, settings) == "light", "Settings light")
    window.portal.change(APPEARANCE, "color-scheme", GLib.Variant("u", 1))
    window.wait_for(lambda: sw.sidebar_shade(window) == "dark", "the window dark again")
    window.wait_for(lambda: settings_shade(window, settings) == "dark", "Settings dark")
    window.screenshot("appearance-desktop-dark-settings")

    # "No preference": the desktop's own palette, light here as without a portal.
    window.portal.change(APPEARANCE, "color-scheme", GLib.Variant("u", 0))
    window.wait_for(lambda: sw.sidebar_shade(window) == "light", "the desktop's own palette")


sw.main(test, settings={"Sorvane.OnboardingComplete": True},
        portal=lambda: sw.FakePortal({APPEARANCE: {"color-scheme": GLib.Variant("u", 1)}}))
