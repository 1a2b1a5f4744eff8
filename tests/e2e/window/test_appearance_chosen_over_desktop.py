"""A light or dark appearance chosen in the sidebar is never overridden by the desktop's
preference: with "Light" chosen, the desktop turning dark changes nothing (and the window logs
nothing of it: nothing shows); choosing "System" then takes the desktop's dark at once (so the
change had arrived), and "Dark" stays dark when the desktop turns light. Chosen as a person does,
in the sidebar's menu, and judged by the sidebar's pixels."""

from gi.repository import GLib

import sorvane_window as sw

APPEARANCE = "org.freedesktop.appearance"
INTERFACE = "org.gnome.desktop.interface"
LINE = "The desktop's settings now in force: "


MODES = ["System", "Light", "Dark"]


def choose(window, title):
    """Chooses an appearance in the sidebar's menu as a person does: a click opens the menu (a
    pop-up, which the accessibility tree does not list), the arrow keys go to the entry and
    Return takes it; waits until it is stored."""
    window.click(window.find("push button", "Appearance"))
    for key in ["Down"] * (MODES.index(title) + 1) + ["Return"]:
        window.key(key)
    window.wait_for(lambda: window.settings().get("Sorvane.Appearance") == title.lower(),
                    "%s stored" % title)


def desktop_turns(window, value):
    """The desktop changes its preference and then its animation switch; returns once the window
    has applied the second (its log line), and so heard the first, and has since handled a
    person's click, so that whatever the change would repaint is drawn."""
    window.portal.change(APPEARANCE, "color-scheme", GLib.Variant("u", value))
    animations = not window.portal.settings[INTERFACE]["enable-animations"].unpack()
    window.portal.change(INTERFACE, "enable-animations", GLib.Variant("b", animations))
    motion = "full motion" if animations else "reduced motion"
    window.wait_for(lambda: window.desktop_settings_applied()[-1:] == [LINE + motion],
                    "the change heard")
    sw.answers_clicks(window)


def test(window):
    window.wait_for(lambda: sw.sidebar_shade(window) == "light", "the window light")
    desktop_turns(window, 1)
    assert sw.sidebar_shade(window) == "light", "the desktop's dark overrode the choice"
    # What does not show is not logged.
    applied = window.desktop_settings_applied()
    assert not any("appearance" in line for line in applied), applied
    choose(window, "System")
    window.wait_for(lambda: sw.sidebar_shade(window) == "dark", "the desktop's dark")

    choose(window, "Dark")
    desktop_turns(window, 2)
    assert sw.sidebar_shade(window) == "dark", "the desktop's light overrode the choice"
    choose(window, "System")
    window.wait_for(lambda: sw.sidebar_shade(window) == "light", "the desktop's light")
    assert window.settings().get("Sorvane.Appearance") == "system", window.settings()


sw.main(test, settings={"Sorvane.OnboardingComplete": True, "Sorvane.Appearance": "light"},
        portal=lambda: sw.FakePortal({APPEARANCE: {"color-scheme": GLib.Variant("u", 0)},
                                      INTERFACE: {"enable-animations": GLib.Variant("b", True)}}))
