"""The review screen of one cleaning category in a Mac-like root: a scan from the screen lists the
category's caches; each row's check box and reveal button work through their accessible actions
and, on the row a person last clicked, by Space and Return; a query narrows the list while the
footer keeps counting the selected items it hides, the confirmation names what it removes and
cancelling it removes nothing, and confirming removes the captured items that are still
selected."""

import os

import sorvane_window as sw

CACHES = {"com.example.browser": 300000, "com.example.mail": 200000,
          "org.example.editor": 100000}


def populate(root):
    for name, size in CACHES.items():
        root.file_of_size("%s/Library/Caches/%s/data" % (sw.MAC_HOME, name), size)


def cache(window, name):
    """The cache folder as the running sorvane sees it inside its root."""
    return "/proc/%d/root%s/Library/Caches/%s" % (window.process.pid, sw.MAC_HOME, name)


def selected_line(window, count):
    """Waits for the footer's "<count> selected · <size>" (sizes are what the disk allocates)."""
    prefix = "%d selected · " % count
    return window.wait_for(
        lambda: next((name for name in window.names("label") if name.startswith(prefix)), None),
        'the footer line "%s…"' % prefix)


def rows_act_on_their_own_item(window, items, files):
    """Leaves every item selected, as the scan chose them."""
    uri = "file://%s/Library/Caches/%%s" % sw.MAC_HOME
    mail, editor = window.rows(items)[1:3]
    box, reveal = window.children(mail)
    assert (box.name, reveal.name) == ("Select com.example.mail",
                                       "Reveal com.example.mail in Finder"), \
        [child.name for child in window.children(mail)]
    # The row's Toggle and its check box's flip the item; its reveal button shows it.
    window.toggle(mail)
    selected_line(window, 2)
    window.wait_for(lambda: not window.is_checked(box), "the mail cache's box cleared")
    window.toggle(box)
    selected_line(window, 3)
    window.wait_for(lambda: window.is_checked(mail), "the mail cache's row checked")
    window.press(reveal)
    window.wait_for(lambda: files.shown == [[uri % "com.example.mail"]], "the mail cache shown")

    # A person clicks the editor's check box; Space and Return then act on that row.
    editor_box = window.children(editor)[0]
    window.click(editor_box)
    selected_line(window, 2)
    window.key("space")
    selected_line(window, 3)
    window.wait_for(lambda: window.is_checked(editor_box), "the editor's box checked again")
    assert window.is_checked(mail), "Space flipped another row"
    window.key("Return")
    window.wait_for(lambda: files.shown[-1:] == [[uri % "org.example.editor"]],
                    "the editor's cache shown")
    assert not sw.accessibility_offenders(window, items), sw.accessibility_offenders(window, items)


def test(window):
    items = sw.scan_cleanup_category(window, "User Cache", 3)
    window.wait_for(lambda: [cells[0] for cells in window.table(items)] ==
                    ["com.example.browser", "com.example.mail", "org.example.editor"],
                    "the caches, largest first")
    selected_line(window, 3)
    window.screenshot("category-review-list")
    files = sw.FakeFileManager()
    try:
        rows_act_on_their_own_item(window, items, files)
    finally:
        files.stop()

    # A query hides two selected items; the footer still counts them.
    search = window.find("text", "Filter cleanup files")
    search.queryEditableText().setTextContents("mail")
    window.find("label", "1 of 3 items shown")
    window.find("label", "Includes 2 selected items hidden by filters.")
    window.wait_for(lambda: [cells[0] for cells in window.table(items)] == ["com.example.mail"],
                    "only the mail cache shown")
    window.screenshot("category-review-filtered")

    # The confirmation names what it would remove, hidden items too; cancelling keeps everything.
    window.press(window.find("push button", "Review removal"))
    window.find("push button", "Permanently remove 3 items")
    window.screenshot("category-review-confirmation")
    window.press(window.find("push button", "Cancel"))
    window.wait_for(lambda: window.find_or_none("push button", "Permanently remove 3 items")
                    is None, "the confirmation closed")
    assert all(os.path.isdir(cache(window, name)) for name in CACHES)

    # Only the visible item deselected, then the rest removed.
    window.press(window.find("push button", "Deselect visible"))
    selected_line(window, 2)
    window.press(window.find("push button", "Clear search"))
    window.find("label", "3 of 3 items shown")
    # A click on the field's magnifying glass leads into it; there Escape empties it.
    search.queryEditableText().setTextContents("mail")
    window.find("label", "1 of 3 items shown")
    window.click(window.find("push button", "Filter cleanup files"))
    window.wait_for(lambda: (window.focused() is not None and
                             window.focused().name == "Filter cleanup files"),
                    "the search field focused")
    window.key("Escape")
    window.find("label", "3 of 3 items shown")
    window.press(window.find("push button", "Review removal"))
    window.press(window.find("push button", "Permanently remove 2 items"))
    window.find("label", "1 of 1 items shown")
    window.wait_for(lambda: not os.path.exists(cache(window, "com.example.browser")) and
                    not os.path.exists(cache(window, "org.example.editor")),
                    "the two selected caches removed")
    assert os.path.isdir(cache(window, "com.example.mail"))
    window.screenshot("category-review-after-removal")


sw.main(test, settings={"Sorvane.OnboardingComplete": True}, populate_root=populate)
