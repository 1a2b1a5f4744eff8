"""Every focus stop shows the focus. Tab walks the main window in a Mac-like root whose privacy
folder keeps the access banner up (the dashboard before and after a scan, a category's review,
the uninstaller) and the pages of the Settings window; at each stop the focused element's area
on the screen must differ from the same area just before it took the focus, and the banner's
controls come after the header's toolbar and before the screen below it."""

import pyatspi

import sorvane_window as sw


def populate(root):
    # A privacy gate with nothing readable behind it: access is missing and the banner shows.
    root.dir("/Library/Application Support/com.apple.TCC")
    for name, size in {"com.example.browser": 300000, "com.example.mail": 200000}.items():
        root.file_of_size("%s/Library/Caches/%s/data" % (sw.MAC_HOME, name), size)
    for name in ("Quillnote", "Inkwell"):
        contents = "/Applications/%s.app/Contents" % name
        root.file(contents + "/Info.plist",
                  '<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict>'
                  "<key>CFBundleName</key><string>%s</string>"
                  "<key>CFBundleIdentifier</key><string>com.example.%s</string>"
                  "</dict></plist>\n" % (name, name.lower()))
        root.file_of_size(contents + "/MacOS/" + name, 20000)
    root.file_of_size(sw.MAC_HOME + "/Library/Caches/com.example.quillnote/cache.db", 5000)


def describe(node):
    return '%s "%s"' % (node.getRoleName(), node.name)


def identity(node):
    # Not its height or its place in height: a page scrolls to the control that takes the focus.
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (node.getRoleName(), node.name, box.x, box.width)


def tab_around(window, where, start, unseen):
    """Puts the focus on `start`, then presses Tab until the focus comes back to a stop it has
    passed; returns the stops in order. A stop whose area on the screen the focus left unchanged
    goes into `unseen`."""
    if not window.is_focused(start):
        start.queryComponent().grabFocus()
        window.wait_for(lambda: window.is_focused(start), "the focus on %s" % describe(start))
    stops, seen = [], {identity(start)}
    while True:
        before = window.focused()
        picture = sw.screen_picture()
        window.key("Tab")
        window.wait_for(lambda: window.focused() not in (None, before), "the focus moved on")
        node = window.focused()
        # Reading its extents is a round trip through the window's event loop, which has
        # painted the focus change by then.
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if sw.picture_area(sw.screen_picture(), box) == sw.picture_area(picture, box):
            unseen.append("%s: %s" % (where, describe(node)))
        key = identity(node)
        if key in seen:
            return stops
        seen.add(key)
        stops.append(describe(node))
        assert len(stops) < 120, "%s: Tab never came back round: %s" % (where, stops)


def test(window):
    unseen = []
    smart_care = window.find("list item", "Smart Care")
    window.find("label", "Full Disk Access is off")
    # The window on a bare X server has no input focus until a person clicks into it.
    window.click(smart_care)
    window.wait_for(lambda: window.is_focused(smart_care), "the focus on Smart Care")

    idle = tab_around(window, "dashboard", smart_care, unseen)
    print("dashboard: " + ", ".join(idle))
    # The banner stands above the screen, and the focus reaches it first.
    assert idle.index('push button "Dismiss"') < idle.index('push button "Scan this Mac"'), idle

    window.press(window.find("push button", "Scan this Mac"))
    window.find("label", "Scan complete")
    print("dashboard after a scan: " + ", ".join(tab_around(window, "scanned dashboard",
                                                              smart_care, unseen)))

    window.toggle(window.find("push button", "Cleanup"))
    cache = window.find("list item", "User Cache")
    window.press(cache)
    window.wait_for(lambda: window.is_selected(cache), "User Cache selected")
    window.find("list", "User Cache")
    review = tab_around(window, "review", cache, unseen)
    print("review: " + ", ".join(review))
    assert review.index('push button "Dismiss"') < review.index('push button "Rescan"'), review

    apps = window.find("list item", "Uninstaller")
    window.press(apps)
    window.wait_for(lambda: window.is_selected(apps), "the uninstaller")
    table = window.find_role("table")
    window.wait_for(lambda: window.table(table), "the installed applications")
    window.click(table.queryTable().getAccessibleAt(0, 0))
    window.find("push button", "Select All")
    uninstaller = tab_around(window, "uninstaller", apps, unseen)
    print("uninstaller: " + ", ".join(uninstaller))
    # The column reads from its header (the screen's toolbar) down, over the banner, to the screen.
    assert (uninstaller.index('push button "Refresh"') < uninstaller.index('push button "Dismiss"')
            < uninstaller.index('text "Search apps"')), uninstaller

    window.activate(window.frame)
    window.key("ctrl+comma")
    settings = window.find("frame", "General")
    window.wait_for(lambda: window.is_showing(settings), "the Settings window")
    window.activate(settings)
    # About has nothing to focus; Schedule shows its controls once scheduling is on.
    for page in ("General", "Cleaning", "Schedule"):
        window.click(window.find("page tab", page, root=settings))
        window.wait_for(lambda: settings.name == page, "the %s page" % page)
        if page == "Schedule":
            window.toggle(window.find("check box", "Enable scheduled scanning", root=settings))
            window.find("check box", "Notify on completion", root=settings)
        # The walk starts wherever the first Tab on the page lands.
        window.key("Tab")
        start = window.wait_for(window.focused, "the focus on the %s page" % page)
        print("Settings, %s: %s" % (page, ", ".join(tab_around(window, "Settings " + page, start,
                                                                 unseen))))
    window.key("Escape")
    window.wait_for(lambda: window.find_or_none("frame", "Schedule") is None, "Settings closed")

    assert not unseen, "focus stops that show no focus:\n  " + "\n  ".join(unseen)


sw.main(test, settings={"Sorvane.OnboardingComplete": True}, populate_root=populate)
