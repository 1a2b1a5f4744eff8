"""A sheet opened from the keyboard shows where its focus landed at once. In a Mac-like root whose
privacy folder keeps Full Disk Access missing, Tab reaches "Set up" and Space opens the permission
sheet: its focused button, "Open Settings & reveal Velvoro", must look as it does once Tab has come
round to it again (ringed), not as it does while the focus is elsewhere. The desktop asks for no
animations, so that the sheet shows its end state as it opens."""

from gi.repository import GLib

import pyatspi

import sorvane_window as sw

OPEN_SETTINGS = "Open Settings & reveal Velvoro"


def populate(root):
    # A privacy gate with nothing readable behind it: access is missing.
    root.dir("/Library/Application Support/com.apple.TCC")


def tab_to(window, role, name, stops=120):
    """Presses Tab until the element of this role and name holds the focus; returns it."""
    for _ in range(stops):
        node = window.focused()
        if node is not None and node.getRoleName() == role and node.name == name:
            return node
        window.key("Tab")
        window.wait_for(lambda: window.focused() not in (None, node), "the focus moved on")
    raise sw.Failure("Tab never reached %s \"%s\"" % (role, name))


def looks(node):
    """What the screen shows where `node` is."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return sw.picture_area(sw.screen_picture(), box)


def test(window):
    smart_care = window.find("list item", "Smart Care")
    window.find("label", "Full Disk Access is off")
    # The window on a bare X server has no input focus until a person clicks into it.
    window.click(smart_care)
    window.wait_for(lambda: window.is_focused(smart_care), "the focus on Smart Care")

    tab_to(window, "push button", "Set up")
    window.key("space")
    sheet = window.find("dialog", "Grant Full Disk Access")
    window.wait_for(lambda: window.is_showing(sheet), "the permission sheet")
    button = window.find("push button", OPEN_SETTINGS, root=sheet)
    window.wait_for(lambda: window.is_focused(button), "the focus on %s" % OPEN_SETTINGS)
    # Reading its extents is a round trip through the window's event loop, which has painted the
    # sheet by then.
    opened = looks(button)
    window.screenshot("permission-sheet-opened-by-keyboard")

    window.key("Tab")
    window.wait_for(lambda: not window.is_focused(button), "the focus off %s" % OPEN_SETTINGS)
    elsewhere = looks(button)
    tab_to(window, "push button", OPEN_SETTINGS)
    ringed = looks(button)

    assert ringed != elsewhere, "Tab back to %s shows no focus on it" % OPEN_SETTINGS
    assert opened == ringed, "the sheet opened from the keyboard shows no focus on %s" % (
        OPEN_SETTINGS)


sw.main(test, settings={"Sorvane.OnboardingComplete": True}, populate_root=populate,
        portal=lambda: sw.FakePortal(
            {"org.gnome.desktop.interface": {"enable-animations": GLib.Variant("b", False)}}))
