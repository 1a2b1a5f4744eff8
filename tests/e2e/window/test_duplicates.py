"""The duplicate finder on a fixture folder with planted copies: the folder is chosen in the
toolkit's file dialog, the scan finds two groups, the two extra copies are selected in the results
list and moved to the Trash after the confirmation. Afterwards they are in the fixture home's
Trash with valid .trashinfo files, and every kept copy and the unique file are in place, byte for
byte."""

import configparser
import os
import subprocess
import urllib.parse

import sorvane_window as sw

FILES = {
    "a.txt": b"alpha " * 1000,
    "copies/a.txt": b"alpha " * 1000,
    "b.bin": bytes(range(256)) * 50,
    "copies/b.bin": bytes(range(256)) * 50,
    "unique.txt": b"only once",
}


def populate(home):
    for name, content in FILES.items():
        path = os.path.join(home, "Dupes", name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as file:
            file.write(content)


def click(node):
    """A mouse click in the middle of an element, found by its accessible extents."""
    import pyatspi
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2),
                    str(box.y + box.height // 2), "click", "1"], check=True, env=os.environ)


def cells(window, listing):
    table = listing.queryTable()
    return [table.getAccessibleAt(row, 0) for row in range(table.nRows)]


def test(window):
    folder = os.path.join(window.home, "Dupes")
    window.press(window.find("list item", "Duplicate Finder"))
    window.press(window.find("push button", "Choose a Folder"))

    # The toolkit's folder dialog: the path typed into its name field, then its confirming button.
    scan = window.find("push button", "Scan Folder")
    dialog = scan
    while dialog.getRoleName() not in ("dialog", "file chooser", "frame"):
        dialog = dialog.parent
    field = window.find_role("text", root=dialog)
    field.queryEditableText().setTextContents(folder)
    window.wait_for(lambda: window.text(field) == folder, "the folder typed")
    window.press(scan)

    listing = window.find("list", "Duplicate groups")
    window.find("label", "Nothing selected")
    rows = cells(window, listing)
    copies = [row for row in rows if row.name.startswith("Select ")]
    assert sorted(row.name for row in copies) == ["Select a.txt", "Select b.bin"], \
        [row.name for row in rows]
    assert len([row for row in rows if row.name.startswith("Protected copy")]) == 2
    window.screenshot("duplicates-results")
    for row in copies:
        click(row)
    window.find("label", "2 selected")

    window.press(window.find("push button", "Move to Trash"))
    confirm = window.find("label", "Move selected duplicates to Trash?")
    alert = confirm
    while alert.getRoleName() not in ("dialog", "alert"):
        alert = alert.parent
    window.press(window.find("push button", "Move to Trash", root=alert))
    window.find("label", "Moved to Trash")
    window.screenshot("duplicates-moved")
    window.press(window.find("push button", "OK"))

    # The kept copies and the unique file are untouched; the copies are in the Trash.
    trash = os.path.join(window.home, ".local", "share", "Trash")
    moved = {}
    for info in os.listdir(os.path.join(trash, "info")):
        parser = configparser.ConfigParser(interpolation=None)
        parser.read(os.path.join(trash, "info", info))
        entry = parser["Trash Info"]
        assert entry["DeletionDate"], info
        original = urllib.parse.unquote(entry["Path"])
        stored = os.path.join(trash, "files", info[:-len(".trashinfo")])
        with open(stored, "rb") as file:
            moved[original] = file.read()
    kept = {}
    for name in FILES:
        path = os.path.join(folder, name)
        if os.path.exists(path):
            with open(path, "rb") as file:
                kept[name] = file.read()
    assert len(moved) == 2, moved.keys()
    for original, content in moved.items():
        name = os.path.relpath(original, folder)
        assert FILES[name] == content, original
    assert set(kept) | {os.path.relpath(p, folder) for p in moved} == set(FILES), kept.keys()
    for name in ("unique.txt",):
        assert kept[name] == FILES[name]
    for name, content in kept.items():
        assert content == FILES[name], name
    # One copy of each pair stays.
    assert {"a.txt", "b.bin"} <= {os.path.basename(n) for n in kept}


sw.main(test, settings={"Sorvane.OnboardingComplete": True}, populate_home=populate)
