"""The main window from the keyboard alone: the sidebar is one Tab stop, Tab reaches the detail
column's first control within three presses through named controls only, and the arrow keys walk
the sidebar's rows and group labels, which open with Space. Space on "Scan this Mac" hands the
focus to "Stop scan", and the scan's end hands it on to the results' control; a focus elsewhere
stays where it is."""

import os

import sorvane_window as sw

# The node cache's tool, asked where its cache is: it answers only once the test lays down the
# gate, so the scan runs until the test lets it end (or Stop ends it).
NPM = """#!/bin/sh
while [ ! -e '%s' ]; do sleep 0.05; done
"""
gate = None


def populate(home):
    global gate
    gate = os.path.join(home, "npm-may-answer")
    tool = os.path.join(home, ".local", "bin", "npm")
    os.makedirs(os.path.dirname(tool))
    with open(tool, "w") as script:
        script.write(NPM % gate)
    os.chmod(tool, 0o755)


def describe(window, node):
    return '%s "%s"' % (node.getRoleName(), node.name) if node else "nothing"


def test(window):
    smart_care = window.find("list item", "Smart Care")
    # The window on a bare X server has no input focus until a person clicks into it.
    window.click(smart_care)
    window.wait_for(lambda: window.is_focused(smart_care), "the focus on Smart Care")

    # Tab from the selected row: every stop on the way is named, and the third reaches the
    # detail column's first control.
    passed = []
    for _ in range(3):
        before = window.focused()
        window.key("Tab")
        window.wait_for(lambda: window.focused() not in (None, before), "the focus moved on")
        focused = window.focused()
        passed.append(describe(window, focused))
        assert focused.name and focused.getRoleName() in sw.CONTROL_ROLES, passed
        assert focused.getRoleName() != "list item", "Tab stayed in the sidebar: %s" % passed
        if focused.name == "Scan this Mac":
            break
    assert passed[-1] == 'push button "Scan this Mac"', passed
    print("Tab: " + ", ".join(passed))
    window.screenshot("keyboard-tab-to-content")

    # Back to the sidebar, onto the row that has its Tab stop.
    for _ in passed:
        window.key("shift+Tab")
    window.wait_for(lambda: window.is_focused(smart_care), "Shift+Tab back on Smart Care")

    # The arrows walk down the rows, the closed group's label, into the group once open.
    photos = window.find("list item", "Similar Photos")
    window.press(photos)
    window.wait_for(lambda: window.is_selected(photos), "Similar Photos selected")
    window.wait_for(lambda: window.is_focused(photos), "the focus on Similar Photos")
    cleanup = window.find("push button", "Cleanup")
    window.key("Down")
    window.wait_for(lambda: window.is_focused(cleanup), "the focus on the Cleanup label")
    assert window.is_selected(photos), "the label took the selection"
    window.key("space")
    window.wait_for(lambda: window.is_checked(cleanup), "Cleanup opened")
    junk = window.find("list item", "System Junk")
    window.key("Down")
    window.wait_for(lambda: window.is_selected(junk) and window.is_focused(junk),
                    "System Junk selected")
    window.find("label", "System Junk")

    # The dashboard's button that goes away hands the focus to the one that takes its place.
    window.press(smart_care)
    window.click(smart_care)
    window.wait_for(lambda: window.is_focused(smart_care), "the focus on Smart Care again")
    for _ in passed:
        window.key("Tab")
    scan = window.find("push button", "Scan this Mac")
    window.wait_for(lambda: window.is_focused(scan), "the focus on Scan this Mac")
    window.key("space")
    focus_on(window, ("Stop scan",), "Space on Scan this Mac")
    window.screenshot("keyboard-scan-started")
    # Stopped: the results (or, stopped early, the idle dashboard) take the focus. The machine's
    # own /tmp may hold something to clean, which puts "Clean …" first.
    window.key("space")
    stopped = focus_on(window, ("Scan again", "Scan this Mac", CLEAN), "Space on Stop scan")
    if stopped.startswith(CLEAN):
        window.key("Tab")
        stopped = focus_on(window, ("Scan again",), "Tab from %s" % stopped)
    window.key("space")
    focus_on(window, ("Stop scan",), "Space on %s" % stopped)
    # The scan ends by itself: its results take the focus from "Stop scan".
    open(gate, "w").close()
    focus_on(window, ("Scan again", CLEAN), "the scan's end")
    window.find("label", "Scan complete")

    # A focus elsewhere stays: the sidebar keeps it through a scan pressed from outside.
    os.remove(gate)
    window.click(smart_care)
    window.wait_for(lambda: window.is_focused(smart_care), "the focus on Smart Care")
    window.press(window.find("push button", "Scan again"))
    window.find("push button", "Stop scan")
    open(gate, "w").close()
    window.find("push button", "Scan again")
    assert window.is_focused(smart_care), describe(window, window.focused())


# The results' "Clean %@" button, whatever size it names.
CLEAN = "Clean "


def focus_on(window, names, after):
    """Waits for the focus to rest on a push button named one of `names` (CLEAN: any name that
    begins so); returns its name."""
    def landed():
        focused = window.focused()
        if focused and focused.getRoleName() == "push button" and any(
                focused.name == name or (name == CLEAN and focused.name.startswith(CLEAN))
                for name in names):
            return focused.name
        return None
    try:
        return window.wait_for(landed, "the focus on %s after %s" % (" or ".join(names), after))
    except sw.Failure:
        raise sw.Failure("after %s the focus is on %s" % (after, describe(window,
                                                                          window.focused())))


sw.main(test, settings={"Sorvane.OnboardingComplete": True}, populate_home=populate)
