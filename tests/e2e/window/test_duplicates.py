"""The duplicate finder on a fixture folder with planted copies: the folder is chosen in the
toolkit's file dialog, the scan finds the groups; a group's header opens, closes and selects its
copies, and a file's check box and reveal button work, through their accessible actions and from
the keyboard; the extra copies are clicked in the results list and moved to the Trash after the
confirmation (Return and Escape on it move nothing).
The outcome alert, which only informs, leads with the notice symbol (orange), not the question's
(the accent colour). Afterwards they are in the fixture home's Trash with valid .trashinfo files, and every kept copy
and the unique file are in place, byte for byte. A third pair, whose name is full of markup and
control characters, vanishes before the move: the alert that names it shows the name as plain
text."""

import configparser
import os
import subprocess
import urllib.parse

import pyatspi

import sorvane_window as sw

FILES = {
    "a.txt": b"alpha " * 1000,
    "copies/a.txt": b"alpha " * 1000,
    "b.bin": bytes(range(256)) * 50,
    "copies/b.bin": bytes(range(256)) * 50,
    "unique.txt": b"only once",
}
ODD = "<b>BOLDB &amp; <img src=x.png> two\nlines \u202etxt"
ODD_SHOWN = "<b>BOLDB &amp; <img src=x.png> two\\nlines \\u202etxt"
ODD_FILES = {"odd/" + ODD: b"odd " * 500, "odd/copies/" + ODD: b"odd " * 500}


def populate(home):
    for name, content in {**FILES, **ODD_FILES}.items():
        path = os.path.join(home, "Dupes", name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as file:
            file.write(content)


def click(node):
    """A mouse click in the middle of an element, found by its accessible extents."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2),
                    str(box.y + box.height // 2), "click", "1"], check=True, env=os.environ)


# The palette's colours of an alert's symbol: the notice's orange and the question's accent.
NOTICE = (235, 133, 41)
QUESTION = (20, 148, 138)


def symbol_colours(window, alert, title):
    """How many pixels of the alert's symbol, drawn in the square before its title, are near the
    notice's colour and how many near the question's."""
    box = alert.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    text = window.find("label", title, root=alert).queryComponent().getExtents(
        pyatspi.DESKTOP_COORDS)
    side = text.x - box.x
    data = subprocess.run(["import", "-window", "root", "-crop",
                           "%dx%d+%d+%d" % (side, side, box.x, box.y), "-depth", "8", "rgb:-"],
                          capture_output=True, check=True, env=os.environ).stdout
    pixels = [tuple(data[i:i + 3]) for i in range(0, len(data) - 2, 3)]

    def near(colour):
        return sum(max(abs(a - b) for a, b in zip(pixel, colour)) < 24 for pixel in pixels)

    return near(NOTICE), near(QUESTION)


def cells(window, listing):
    table = listing.queryTable()
    return [table.getAccessibleAt(row, 0) for row in range(table.nRows)]


def groups_work_by_action_and_key(window, listing, folder, files):
    """Leaves both groups open and nothing selected."""
    header = cells(window, listing)[0]
    select, chevron = window.children(header)
    assert (select.name, chevron.name) == ("Select copies", "Collapse duplicate group"), \
        [child.name for child in window.children(header)]
    count = len(cells(window, listing))

    # Through the actions a screen reader offers.
    window.press(chevron)
    window.wait_for(lambda: not window.is_expanded(header) and
                    chevron.name == "Expand duplicate group", "the group closed")
    assert len(cells(window, listing)) == count - 2
    window.press(chevron)
    window.wait_for(lambda: window.is_expanded(header), "the group open")
    window.press(select)
    window.find("label", "1 selected")
    window.wait_for(lambda: select.name == "Clear", "the header's button reads Clear")
    window.press(select)
    window.find("label", "Nothing selected")
    rows = cells(window, listing)
    position = next(i for i in (1, 2) if rows[i].name.startswith("Select "))
    copy = rows[position]
    box, reveal = window.children(copy)
    assert box.name == copy.name and reveal.name.startswith("Reveal "), \
        [child.name for child in window.children(copy)]
    window.toggle(box)
    window.find("label", "1 selected")
    window.toggle(box)
    window.find("label", "Nothing selected")
    window.press(reveal)
    name = copy.name[len("Select "):]
    shown = {"file://" + urllib.parse.quote(os.path.join(folder, where, name))
             for where in ("", "copies")}
    window.wait_for(lambda: len(files.shown) == 1 and files.shown[0][0] in shown,
                    "the copy shown in the file manager")

    # From the keyboard, on the header a person clicked.
    window.click(header)
    window.wait_for(lambda: window.is_focused(listing), "the list focused")
    for key, is_open in (("Left", False), ("Right", True), ("Return", False), ("Return", True)):
        window.key(key)
        window.wait_for(lambda: window.is_expanded(header) == is_open,
                        "%s %s the group" % (key, "opened" if is_open else "closed"))
    window.key("space")
    window.find("label", "1 selected")
    window.key("space")
    window.find("label", "Nothing selected")
    # Down to the copy: Space checks it, Return shows it.
    for _ in range(position):
        window.key("Down")
    window.key("space")
    window.find("label", "1 selected")
    window.key("Return")
    window.wait_for(lambda: len(files.shown) == 2 and files.shown[1] == files.shown[0],
                    "the copy shown again")
    window.key("space")
    window.find("label", "Nothing selected")
    assert not sw.accessibility_offenders(window, listing), \
        sw.accessibility_offenders(window, listing)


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
    # The list is there from the start; its rows come with the result.
    def listed():
        rows = cells(window, listing)
        return rows if sum(row.name.startswith("Select ") for row in rows) == 3 else None
    rows = window.wait_for(listed, "the three groups' rows")
    copies = [row for row in rows if row.name.startswith("Select ")]
    assert sorted(row.name for row in copies) == sorted(
        ["Select a.txt", "Select b.bin", "Select " + ODD_SHOWN]), [row.name for row in rows]
    assert len([row for row in rows if row.name.startswith("Protected copy")]) == 3
    window.screenshot("duplicates-results")
    files = sw.FakeFileManager()
    try:
        groups_work_by_action_and_key(window, listing, folder, files)
    finally:
        files.stop()
    rows = cells(window, listing)
    copies = [row for row in rows if row.name.startswith("Select ")]
    # The odd pair, the smallest, is the last group: below the fold until the list scrolls.
    view = listing.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    for row in copies:
        if row.name != "Select " + ODD_SHOWN:
            click(row)
    subprocess.run(["xdotool", "mousemove", str(view.x + view.width // 2),
                    str(view.y + view.height // 2), "click", "--repeat", "10", "5"], check=True,
                   env=os.environ)

    def last_row_shown():
        row = cells(window, listing)[-1]
        box = row.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return row if box.y + box.height <= view.y + view.height else None

    odd = window.wait_for(last_row_shown, "the last group scrolled into view")
    assert odd.name == "Select " + ODD_SHOWN, odd.name
    click(odd)
    window.find("label", "3 selected")

    def untouched():
        return all(os.path.exists(os.path.join(folder, name)) for name in FILES) and \
            not os.path.exists(os.path.join(window.home, ".local", "share", "Trash"))

    window.refuse_by_keys(lambda: window.press(window.find("push button", "Move to Trash")),
                          "Move selected duplicates to Trash?", untouched)
    window.find("label", "3 selected")
    assert untouched()

    # The odd pair goes before the move, so the alert afterwards names it.
    for name in ODD_FILES:
        os.remove(os.path.join(folder, name))
    window.press(window.find("push button", "Move to Trash"))
    confirm = window.find("label", "Move selected duplicates to Trash?")
    alert = confirm
    while alert.getRoleName() not in ("dialog", "alert"):
        alert = alert.parent
    window.press(window.find("push button", "Move to Trash", root=alert))
    outcome = window.alert("Some files were not moved")
    window.screenshot("duplicates-moved")
    def symbol_drawn():
        found = symbol_colours(window, outcome, "Some files were not moved")
        return found if max(found) > 200 else None

    notice, question = window.wait_for(symbol_drawn, "the outcome's symbol drawn")
    if question:
        raise sw.Failure("the outcome alert leads with a question: %d of its symbol's pixels "
                         "in the accent colour, %d in the notice's" % (question, notice))
    ok = window.find("push button", "OK", root=outcome)
    window.wait_for(lambda: window.is_focused(ok) and window.is_default(ok),
                    "OK focused and the default")
    texts = window.alert_texts(outcome)
    if not any(ODD_SHOWN in text for text in texts):
        raise sw.Failure("the alert reads %r" % texts)
    window.press(ok)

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
