"""The uninstaller's and the leftovers' dialogs on a fixture home whose files have names full of
markup and control characters: the per-file confirmation names each file as plain text, Return and
Escape on every removal confirmation remove nothing, and the alert about leftovers that could not
be removed names them as plain text."""

import os
import plistlib
import subprocess

import sorvane_window as sw

# The application's related files carry its name; the leftovers belong to no application.
RELATED = {"Tally " + name: "Tally " + shown for name, shown in sw.HOSTILE_NAMES.items()}
SUPPORT = "Library/Application Support"
CACHES = "Library/Caches"


def populate(home):
    contents = os.path.join(home, "Applications", "Tally.app", "Contents")
    os.makedirs(os.path.join(contents, "MacOS"))
    with open(os.path.join(contents, "Info.plist"), "wb") as info:
        plistlib.dump({"CFBundleName": "Tally", "CFBundleIdentifier": "com.example.tally",
                       "CFBundleExecutable": "Tally"}, info)
    with open(os.path.join(contents, "MacOS", "Tally"), "wb") as binary:
        binary.write(b"\0" * 20000)
    for folder, names in ((SUPPORT, RELATED), (CACHES, sw.HOSTILE_NAMES)):
        for name in names:
            os.makedirs(os.path.join(home, folder, name))
            with open(os.path.join(home, folder, name, "data"), "wb") as file:
                file.write(b"d" * 3000)


def click(node):
    """A mouse click in the middle of an element, found by its accessible extents."""
    import pyatspi
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2),
                    str(box.y + box.height // 2), "click", "1"], check=True, env=os.environ)


def cells(listing):
    table = listing.queryTable()
    return [table.getAccessibleAt(row, 0) for row in range(table.nRows)]


def button_starting(window, prefix):
    return window.wait_for(
        lambda: next((name for name in window.names("push button") if name.startswith(prefix)),
                     None), 'a button "%s…"' % prefix)


def test(window):
    home = window.home

    def untouched():
        return all(os.path.isdir(os.path.join(home, folder, name))
                   for folder, names in ((SUPPORT, RELATED), (CACHES, sw.HOSTILE_NAMES))
                   for name in names) and \
            not os.path.exists(os.path.join(home, ".local", "share", "Trash"))

    window.press(window.find("list item", "Uninstaller"))
    window.find("label", "Installed Apps (1)")
    app = window.find_role("table")
    window.wait_for(lambda: [row[0] for row in window.table(app)] == ["Tally"],
                    "the one application")
    window.toggle(app.queryTable().getAccessibleAt(0, 0))
    remove = button_starting(window, "Remove %d files (" % (len(RELATED) + 1))
    window.refuse_by_keys(lambda: window.press(window.find("push button", remove)),
                          "Remove selected app files?", untouched)

    # Each file's own confirmation, reached from its row by the keyboard: the row, then Tab past
    # "Reveal in Finder" to "Remove this file".
    listing = window.find("list", "Related files")
    for name, shown in RELATED.items():
        row = window.wait_for(lambda: next((cell for cell in cells(listing)
                                            if cell.name == shown), None),
                              "the row of %r" % shown)

        def open_confirmation():
            click(row)
            window.wait_for(lambda: window.is_focused(listing), "the list focused")
            window.key("Tab")
            window.key("Tab")
            window.key("space")

        window.refuse_by_keys(open_confirmation, "Remove %s?" % shown, untouched)
    window.screenshot("uninstaller-odd-names")

    # The leftovers: the same names, in a cache folder of no application.
    window.press(window.find("list item", "Leftovers"))
    window.press(window.find("push button", "Scan for Orphans"))
    orphans = window.find("list", "Orphaned files")
    window.wait_for(lambda: sorted(cell.name for cell in cells(orphans)) ==
                    sorted(sw.HOSTILE_NAMES.values()), "the leftovers by their shown names")
    window.press(window.find("push button", "Select All"))
    chosen = "Remove Selected (%d)" % len(sw.HOSTILE_NAMES)
    window.refuse_by_keys(lambda: window.press(window.find("push button", chosen)),
                          "Remove selected leftovers?", untouched)

    # Three go before the removal runs: they fail, and the alert lists their paths as text (it
    # lists three at the most).
    gone = ["<b>BOLDB", "two\nlines", "rtl\u202etxt.exe"]
    for name in gone:
        folder = os.path.join(home, CACHES, name)
        os.remove(os.path.join(folder, "data"))
        os.rmdir(folder)
    window.press(window.find("push button", chosen))
    window.press(window.find("push button", "Remove %d items" % len(sw.HOSTILE_NAMES),
                             root=window.alert("Remove selected leftovers?")))
    failure = window.alert("Some files could not be removed")
    window.screenshot("leftovers-failure")
    lines = "\n".join(window.alert_texts(failure)).split("\n")
    for name in gone:
        path = "%s/%s/%s" % (home, CACHES, sw.HOSTILE_NAMES[name])
        if path not in lines:
            raise sw.Failure("the alert does not show %r: %r" % (path, lines))
    window.press(window.find("push button", "OK", root=failure))


sw.main(test, settings={"Sorvane.OnboardingComplete": True}, populate_home=populate)
