"""Where the keyboard used to be caught: the uninstaller's table of applications is one Tab stop
whose arrow keys choose the application, as a click does, and Tab leaves it at once for the chosen
application's files; Escape on the open language list closes the list and leaves the Settings
window open, the language as it was."""

import os
import plistlib

import sorvane_window as sw


def populate(home):
    for name in ("Inkwell", "Quillnote"):
        contents = os.path.join(home, "Applications", name + ".app", "Contents")
        os.makedirs(os.path.join(contents, "MacOS"))
        with open(os.path.join(contents, "Info.plist"), "wb") as info:
            plistlib.dump({"CFBundleName": name, "CFBundleIdentifier": "com.example." +
                           name.lower(), "CFBundleExecutable": name}, info)
        with open(os.path.join(contents, "MacOS", name), "wb") as binary:
            binary.write(b"\0" * 20000)


def describe(node):
    return '%s "%s"' % (node.getRoleName(), node.name) if node else "nothing"


def test(window):
    apps = window.find("list item", "Uninstaller")
    window.press(apps)
    window.wait_for(lambda: window.is_selected(apps), "the uninstaller")
    table = window.find_role("table")
    window.wait_for(lambda: len(window.table(table)) == 2, "both applications listed")
    first, second = (row[0] for row in window.table(table))
    assert (first, second) == ("Inkwell", "Quillnote"), (first, second)

    # A click chooses the first application and gives the table the focus.
    cells = table.queryTable()
    window.click(cells.getAccessibleAt(0, 0))
    window.find("label", first)
    window.wait_for(lambda: window.is_focused(table), "the focus on the table")

    # Down chooses the next application, row and all, as a click would.
    window.key("Down")
    window.find("label", second)
    window.wait_for(lambda: all(window.is_selected(cells.getAccessibleAt(1, column))
                                for column in range(cells.nColumns)), "the second row chosen")
    assert not window.is_selected(cells.getAccessibleAt(0, 0))

    # One Tab leaves the table for the chosen application's files; the choice stays.
    window.key("Tab")
    window.wait_for(lambda: window.focused() not in (None, table),
                    "the focus out of the table, now on %s" % describe(window.focused()))
    assert window.focused().name == "Related files", describe(window.focused())
    assert window.is_selected(cells.getAccessibleAt(1, 0))
    window.find("label", second)

    # Escape on the open language list closes the list, not the Settings window.
    window.activate(window.frame)
    window.key("ctrl+comma")
    settings = window.find("frame", "General")
    window.activate(settings)
    language = window.find("combo box", "System Default", root=settings)
    entries = window.find_role("list", root=language)
    stored = window.settings()
    window.click(language)
    window.wait_for(lambda: window.is_showing(entries), "the language list open")
    window.screenshot("language-list-open")
    window.key("Escape")
    window.wait_for(lambda: not window.is_showing(entries), "the language list closed")
    assert window.is_showing(settings), "Escape closed the Settings window"
    assert language.name == "System Default", language.name
    assert window.settings() == stored, window.settings()


sw.main(test, settings={"Sorvane.OnboardingComplete": True}, populate_home=populate)
