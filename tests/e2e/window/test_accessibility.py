"""Every control of the window as a screen reader meets it, in a Mac-like root whose privacy gate
withholds Full Disk Access (so the access card's "Set up" and the permission sheet are there):
on every destination, in the account sheet, the permission sheet and the Settings window's four
tabs, every element that takes the focus or offers an action has a name (with its "&" kept), a
role that says what it is and, while enabled, the action a click does. The test lists every
offender."""

import sorvane_window as sw

SETTINGS_TABS = ["General", "Cleaning", "Schedule", "About"]


def populate(root):
    # A privacy folder without a readable database: access counts as not granted.
    root.dir("/Library/Application Support/com.apple.TCC")


def window_of(window, node):
    """The top-level window an element lies in."""
    while node.parent is not None and node.parent.getRoleName() != "application":
        node = node.parent
    return node


def test(window):
    offenders = []

    def check(where, root):
        offenders.extend("%s: %s" % (where, line)
                         for line in sw.accessibility_offenders(window, root))

    for group in ("Cleanup", "Developer Cleanup"):
        header = window.find("push button", group)
        window.toggle(header)
        window.wait_for(lambda: window.is_checked(header), "%s open" % group)
    rows = {node.name: node for node in window.find_all("list item")}
    # The sidebar reads its names as they stand.
    assert "Large & Old Files" in rows, sorted(rows)
    for name in sw.EVERY_DESTINATION:
        window.press(rows[name])
        window.wait_for(lambda: window.is_selected(rows[name]), "%s selected" % name)
        check(name, window.frame)

    window.press(window.find("push button", "Account"))
    done = window.find("push button", "Done")
    check("the account sheet", window_of(window, done))
    window.press(done)
    window.wait_for(lambda: window.find_or_none("push button", "Done") is None,
                    "the account sheet closed")

    window.press(window.find("push button", "Set up"))
    skip = window.find("push button", "Skip for now")
    sheet = window_of(window, skip)
    check("the permission sheet", sheet)
    if window.find_or_none("push button", "Open Settings & reveal Velvoro", root=sheet) is None:
        offenders.append('the permission sheet: no push button "Open Settings & reveal Velvoro"')
    window.press(skip)
    window.wait_for(lambda: window.find_or_none("push button", "Skip for now") is None,
                    "the permission sheet closed")

    window.trigger_menu_item("Velvoro", "Settings…")
    for tab in SETTINGS_TABS:
        node = window.find("page tab", tab)
        window.press(node)
        window.wait_for(lambda: window.is_selected(node), "the Settings tab %s shown" % tab)
        offenders.extend("Settings, %s: %s" % (tab, line)
                         for line in sw.accessibility_offenders(window, window_of(window, node)))

    if offenders:
        raise sw.Failure("%d elements a screen reader cannot use:\n  %s"
                         % (len(offenders), "\n  ".join(offenders)))


sw.main(test, settings={"Sorvane.OnboardingComplete": True}, populate_root=populate)
