"""The uninstaller on a fixture home with two applications: choosing one lists its related files,
all chosen; each file row's "Reveal in Finder" and "Remove this file" work through their
accessible actions, a group opens, closes and is chosen from the keyboard; removing one file on
its own and the rest after the confirmation moves exactly those files into the home's
freedesktop.org Trash, each with its .trashinfo, and the list no longer holds the application."""

import configparser
import os
import plistlib
import urllib.parse

import sorvane_window as sw

IDENTIFIER = "com.example.quillnote"
RELATED = ["Applications/Quillnote.app",
           "Library/Caches/" + IDENTIFIER,
           "Library/Preferences/" + IDENTIFIER + ".plist"]
UNTOUCHED = ["Applications/Inkwell.app/Contents/Info.plist",
             "Library/Caches/com.example.inkwell/cache.db",
             "Documents/notes.txt"]


def bundle(home, name, identifier):
    contents = os.path.join(home, "Applications", name + ".app", "Contents")
    os.makedirs(os.path.join(contents, "MacOS"))
    with open(os.path.join(contents, "Info.plist"), "wb") as info:
        plistlib.dump({"CFBundleName": name, "CFBundleIdentifier": identifier,
                       "CFBundleExecutable": name}, info)
    with open(os.path.join(contents, "MacOS", name), "wb") as binary:
        binary.write(b"\0" * 20000)


def write(home, relative, contents):
    path = os.path.join(home, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as file:
        file.write(contents)


def populate(home):
    bundle(home, "Quillnote", IDENTIFIER)
    bundle(home, "Inkwell", "com.example.inkwell")
    write(home, "Library/Caches/%s/cache.db" % IDENTIFIER, b"c" * 5000)
    write(home, "Library/Preferences/%s.plist" % IDENTIFIER, b"p" * 300)
    write(home, "Library/Caches/com.example.inkwell/cache.db", b"k" * 4000)
    write(home, "Documents/notes.txt", b"mine")


def trashed(home):
    """The original path of every item in the home's Trash, read from its .trashinfo, beside the
    name of the item that holds it."""
    trash = os.path.join(home, ".local", "share", "Trash")
    found = {}
    info_folder = os.path.join(trash, "info")
    for name in os.listdir(info_folder) if os.path.isdir(info_folder) else []:
        assert name.endswith(".trashinfo"), name
        info = configparser.ConfigParser(interpolation=None)
        info.read(os.path.join(info_folder, name), encoding="utf-8")
        entry = info["Trash Info"]
        assert entry["DeletionDate"], name
        item = os.path.join(trash, "files", name[:-len(".trashinfo")])
        assert os.path.lexists(item), "%s has no item in files/" % name
        found[urllib.parse.unquote(entry["Path"])] = item
    return found


def rows_reveal_and_remove_their_file(window, home, files):
    """Reveals the preferences file, then removes it on its own."""
    listing = window.find("list", "Related files")
    prefs = IDENTIFIER + ".plist"
    row = next(row for row in window.rows(listing) if row.name == prefs)
    reveal, remove = window.children(row)
    # Each row's buttons name its file: a screen reader tells them apart from the other rows'.
    assert (reveal.name, remove.name) == ("Reveal %s in Finder" % prefs, "Remove %s" % prefs), \
        [child.name for child in window.children(row)]
    window.press(reveal)
    uri = "file://" + urllib.parse.quote(os.path.join(home, "Library/Preferences", prefs))
    window.wait_for(lambda: files.shown == [[uri]], "the preferences file shown")

    # A group's header from the keyboard: a click closes it, Right opens it, Space unchooses and
    # chooses its files.
    header = next(row for row in window.rows(listing) if row.name == "Caches")
    window.click(header)
    window.wait_for(lambda: not window.is_expanded(header), "the Caches group closed")
    window.key("Right")
    window.wait_for(lambda: window.is_expanded(header), "the Caches group open")
    window.key("space")
    window.wait_for(lambda: window.find_or_none("push button", "Uninstall (2 files)"),
                    "the caches unchosen")
    window.key("space")
    window.find("push button", "Uninstall (3 files)")
    assert not sw.accessibility_offenders(window, listing), \
        sw.accessibility_offenders(window, listing)

    # Its own removal asks first; Cancel keeps the file.
    row = next(row for row in window.rows(listing) if row.name == prefs)
    window.press(window.children(row)[1])
    window.press(window.find("push button", "Cancel"))
    window.wait_for(lambda: window.find_or_none("push button", "Cancel") is None,
                    "the question closed")
    assert os.path.exists(os.path.join(home, "Library/Preferences", prefs))
    row = next(row for row in window.rows(listing) if row.name == prefs)
    window.press(window.children(row)[1])
    window.find("label", "Remove %s?" % prefs)
    window.press(window.find("push button", "Remove"))
    window.wait_for(lambda: not os.path.exists(os.path.join(home, "Library/Preferences", prefs)),
                    "the preferences file removed")


def test(window):
    home = window.home
    window.press(window.find("list item", "Uninstaller"))
    window.find("label", "Installed Apps (2)")
    table = window.find_role("table")
    rows = window.wait_for(lambda: window.table(table) if len(window.table(table)) == 2 else None,
                           "two rows")
    names = [row[0] for row in rows]
    if names != ["Inkwell", "Quillnote"]:
        raise sw.Failure("the rows read %s" % names)

    # Choosing the row searches its files; once found, all of them are chosen.
    cell = table.queryTable().getAccessibleAt(1, 0)
    window.toggle(cell)
    remove = window.wait_for(
        lambda: next((name for name in window.names("push button")
                      if name.startswith("Remove 3 files (")), None),
        "the Remove button for three files")
    window.find("push button", "Uninstall (3 files)")
    window.screenshot("uninstaller-files-found")
    files = sw.FakeFileManager()
    try:
        rows_reveal_and_remove_their_file(window, home, files)
    finally:
        files.stop()

    # The single removal chose only its own file; the other two are chosen again.
    window.press(window.find("push button", "Select All"))
    remove = window.wait_for(
        lambda: next((name for name in window.names("push button")
                      if name.startswith("Remove 2 files (")), None),
        "the Remove button for the two other files")
    window.press(window.find("push button", remove))
    window.press(window.find("push button", "Remove 2 files"))
    window.find("label", "Installed Apps (1)")
    window.find("label", "Select an App")
    window.screenshot("uninstaller-removed")

    in_trash = trashed(home)
    expected = sorted(os.path.join(home, relative) for relative in RELATED)
    if sorted(in_trash) != expected:
        raise sw.Failure("the Trash holds %s, expected %s" % (sorted(in_trash), expected))
    for relative in RELATED:
        if os.path.lexists(os.path.join(home, relative)):
            raise sw.Failure("%s is still in place" % relative)
    for relative in UNTOUCHED:
        if not os.path.exists(os.path.join(home, relative)):
            raise sw.Failure("%s moved" % relative)
    if not os.path.exists(os.path.join(in_trash[expected[0]], "Contents", "Info.plist")):
        raise sw.Failure("the bundle in the Trash lost its content")


sw.main(test, settings={"Sorvane.OnboardingComplete": True}, populate_home=populate)
