"""The review's dialogs in a Mac-like root whose caches have names full of markup and control
characters: "Remove selected files?" lists them as plain text, Return and Escape on it remove
nothing, and when two of them cannot be removed, "Couldn't clean everything" names them as plain
text too."""

import os
import shutil

import sorvane_window as sw


def populate(root):
    for index, name in enumerate(sw.HOSTILE_NAMES):
        root.file_of_size("%s/Library/Caches/%s/data" % (sw.MAC_HOME, name), 100000 * (index + 1))
    root.dir(sw.MAC_HOME + "/Documents")


def cache(window, name):
    """The cache folder as the running sorvane sees it inside its root."""
    return "/proc/%d/root%s/Library/Caches/%s" % (window.process.pid, sw.MAC_HOME, name)


def test(window):
    count = len(sw.HOSTILE_NAMES)
    items = sw.scan_cleanup_category(window, "User Cache", count)
    window.wait_for(lambda: sorted(cells[0] for cells in window.table(items)) ==
                    sorted(sw.HOSTILE_NAMES.values()), "the caches, by their shown names")

    def open_confirmation():
        window.press(window.find("push button", "Review removal"))

    # Every name on a line of its own, exactly as the list shows it.
    open_confirmation()
    confirmation = window.alert("Remove selected files?")
    window.screenshot("review-confirmation-odd-names")
    lines = "\n".join(window.alert_texts(confirmation)).split("\n")
    for shown in sw.HOSTILE_NAMES.values():
        if shown not in lines:
            raise sw.Failure("the confirmation does not show %r: %r" % (shown, lines))
    window.press(window.find("push button", "Cancel", root=confirmation))
    window.wait_for(lambda: window.find_or_none("label", "Remove selected files?") is None,
                    "the confirmation closed")

    window.refuse_by_keys(open_confirmation, "Remove selected files?",
                          lambda: all(os.path.isdir(cache(window, name))
                                      for name in sw.HOSTILE_NAMES))
    window.find("label", "%d of %d items shown" % (count, count))

    # Two caches become links, which no removal follows: they stay, and the alert names them.
    stay = ["<b>BOLDB", "two\nlines"]
    for name in stay:
        shutil.rmtree(cache(window, name))
        os.symlink(sw.MAC_HOME + "/Documents", cache(window, name))
    open_confirmation()
    window.press(window.find("push button", "Permanently remove %d items" % count,
                             root=window.alert("Remove selected files?")))
    failure = window.alert("Couldn't clean everything")
    window.screenshot("review-cleanup-failure")
    message = next((text for text in window.alert_texts(failure)
                    if text.startswith("Couldn't remove ")), "")
    for name in stay:
        if sw.HOSTILE_NAMES[name] not in message:
            raise sw.Failure("the alert does not show %r: %r" % (sw.HOSTILE_NAMES[name], message))
    window.press(window.find("push button", "OK", root=failure))


sw.main(test, settings={"Sorvane.OnboardingComplete": True}, populate_root=populate)
