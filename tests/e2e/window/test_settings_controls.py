"""The Settings window as a person and a screen reader use it: Ctrl+, opens it as a window of its
own; a switch clicked with the mouse is drawn in its new state; the tabs are page tabs whose action
shows their page; Tab into the search sensitivities lands on the chosen one and the next Tab
leaves them; a search-sensitivity radio button and a stepper store their value through their
action and through the keyboard; Escape and Ctrl+W close the window."""

import subprocess

import pyatspi

import sorvane_window as sw


def screen_line(x, y, width):
    """One line of the screen's pixels, as (r, g, b) from left to right."""
    data = subprocess.run(["import", "-window", "root", "-crop", "%dx1+%d+%d" % (width, x, y),
                           "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    return [tuple(data[i:i + 3]) for i in range(0, 3 * width, 3)]


def drawn_knob(switch):
    """Where the switch's knob is drawn, read from the screen: "off" (the leading half of its
    track), "on" (the trailing half) or None. The switch draws its track at the trailing end of
    its row (the check box's own extents cover only its title), on the row's background, a few
    points in from the row's edge."""
    row = switch.parent.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    span, edge = 80, 6
    line = screen_line(row.x + row.width - edge - span, row.y + row.height // 2, span)
    background = line[0]
    track = [x for x, pixel in enumerate(line)
             if max(abs(a - b) for a, b in zip(pixel, background)) > 12]
    if not track:
        return None
    knob = [x for x in range(track[0], track[-1] + 1) if min(line[x]) > 245]
    if not knob:
        return None
    middle = (track[0] + track[-1]) / 2
    knob_middle = (knob[0] + knob[-1]) / 2
    if abs(knob_middle - middle) < 3:
        return None
    return "off" if knob_middle < middle else "on"


def click(switch):
    """A click of the mouse on the switch, in the middle of its row."""
    row = switch.parent.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(row.x + row.width // 2),
                    str(row.y + row.height // 2), "click", "1"], check=True)


def focus_and_key(window, element, keys):
    """Sends keys to an element of the active window, with the focus on it."""
    element.queryComponent().grabFocus()
    window.wait_for(lambda: element.getState().contains(pyatspi.STATE_FOCUSED),
                    "%s focused" % element.name)
    window.key(keys)


def test(window):
    window.find("list item", "Smart Care")
    window.activate(window.frame)
    window.key("ctrl+comma")
    settings = window.find("frame", "General")
    window.wait_for(lambda: window.is_showing(settings), "the Settings window")
    window.activate(settings)
    # A window of its own beside the main window, not a part of it.
    assert settings.parent.getRole() == pyatspi.ROLE_APPLICATION, settings.parent.getRoleName()

    # A mouse click moves the knob, and the picture shows it.
    login = window.find("check box", "Launch Velvoro at login", root=settings)
    window.wait_for(lambda: drawn_knob(login) == "off", "the switch drawn off")
    click(login)
    window.wait_for(lambda: window.settings().get("settings.general.launchAtLogin") is True,
                    "the switch stored on")
    window.wait_for(lambda: drawn_knob(login) == "on", "the switch drawn on after the click")
    window.screenshot("settings-switch-clicked-on")
    click(login)
    window.wait_for(lambda: drawn_knob(login) == "off", "the switch drawn off again")
    assert window.settings().get("settings.general.launchAtLogin") is False

    # The choices are one Tab stop, on the chosen one, from either side.
    choices = {name: window.find("radio button", name, root=settings)
               for name in ("Strict", "Enhanced", "Deep")}
    assert window.is_checked(choices["Enhanced"])
    focus_and_key(window, login, "Tab")
    window.wait_for(lambda: window.focused() not in (None, login), "the focus moved on")
    assert window.is_focused(choices["Enhanced"]), window.focused().name
    window.key("Tab")
    window.wait_for(lambda: window.focused() not in (None, choices["Enhanced"]),
                    "the focus moved on")
    assert window.focused().getRoleName() != "radio button", window.focused().name
    window.key("shift+Tab")
    window.wait_for(lambda: (node := window.focused()) is not None and
                    node.getRoleName() == "radio button", "the focus back on the choices")
    assert window.is_focused(choices["Enhanced"]), window.focused().name

    # A radio button: its action and the arrow keys store the choice.
    strict = choices["Strict"]
    window.toggle(strict)
    window.wait_for(lambda: window.settings().get("settings.general.searchSensitivity") ==
                    "Strict", "Strict stored by the action")
    focus_and_key(window, strict, "Down")
    window.wait_for(lambda: window.settings().get("settings.general.searchSensitivity") ==
                    "Enhanced", "Enhanced stored by the Down key")

    # The tabs are page tabs: the arrow keys on the focused tab show the next page, and so does
    # a tab's action.
    tabs = {name: window.find("page tab", name, root=settings)
            for name in ("General", "Cleaning", "Schedule", "About")}
    assert window.is_selected(tabs["General"])
    focus_and_key(window, tabs["General"], "Right")
    window.wait_for(lambda: settings.name == "Cleaning", "the Cleaning page by the Right key")
    hidden = window.find("check box", "Skip hidden files during scan", root=settings)
    window.wait_for(lambda: window.is_showing(hidden), "the Cleaning page shown")
    assert window.is_selected(tabs["Cleaning"]) and not window.is_selected(tabs["General"])
    window.press(tabs["Schedule"])
    window.wait_for(lambda: settings.name == "Schedule", "the Schedule page by the action")
    window.wait_for(lambda: window.is_selected(tabs["Schedule"]), "the Schedule tab selected")
    window.find("check box", "Enable scheduled scanning", root=settings)
    window.press(tabs["Cleaning"])
    window.wait_for(lambda: settings.name == "Cleaning", "the Cleaning page again")

    # A stepper is a spin button: Increase and Decrease, and the Up and Down keys.
    threshold = window.find("spin button", "Minimum size: 100 MB", root=settings)
    assert threshold.queryValue().currentValue == 100
    window.act(threshold, "increase")
    window.wait_for(lambda: window.settings().get("settings.cleaning.largeFileThreshold") == 110,
                    "110 MB stored by the action")
    assert threshold.name == "Minimum size: 110 MB", threshold.name
    focus_and_key(window, threshold, "Up")
    window.wait_for(lambda: window.settings().get("settings.cleaning.largeFileThreshold") == 120,
                    "120 MB stored by the Up key")
    months = window.find("spin button", "Files older than: 12 months", root=settings)
    window.act(months, "decrease")
    window.wait_for(lambda: window.settings().get("settings.cleaning.oldFileMonths") == 11,
                    "11 months stored by the action")
    focus_and_key(window, months, "Down")
    window.wait_for(lambda: window.settings().get("settings.cleaning.oldFileMonths") == 10,
                    "10 months stored by the Down key")
    window.screenshot("settings-cleaning-steppers")

    # Escape closes the window; Ctrl+, opens a new one, which Ctrl+W closes.
    focus_and_key(window, threshold, "Escape")
    window.wait_for(lambda: window.find_or_none("frame", "Cleaning") is None,
                    "the Settings window closed by Escape")
    assert window.is_showing(window.frame)
    window.activate(window.frame)
    window.key("ctrl+comma")
    settings = window.find("frame", "General")
    window.activate(settings)
    focus_and_key(window, window.find("radio button", "Deep", root=settings), "ctrl+w")
    window.wait_for(lambda: window.find_or_none("frame", "General") is None,
                    "the Settings window closed by Ctrl+W")


sw.main(test, settings={"Sorvane.OnboardingComplete": True})
