"""The main window from the keyboard alone: the sidebar is one Tab stop, Tab reaches the detail
column's first control within three presses through named controls only, and the arrow keys walk
the sidebar's rows and group labels, which open with Space."""

import sorvane_window as sw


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


sw.main(test, settings={"Sorvane.OnboardingComplete": True})
