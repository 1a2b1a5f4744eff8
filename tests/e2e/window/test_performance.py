"""Local snapshots on the performance screen in a Mac-like root, with a fake tmutil that lists one
snapshot and fails to delete it: Return and Escape on "Delete local snapshot?" delete nothing (the
tool is never asked), and the failure that follows a press of "Delete Snapshot" shows the tool's
error output, markup and control characters included, as plain text."""

import os

import sorvane_window as sw

SNAPSHOT = "com.apple.TimeMachine.2024-03-04-050607.local"
# What the tool writes on failure, and the alert's message for it: the markup as text, the line
# break and the direction override as escapes.
ERROR = "Tally <b>BOLDB</b> &amp; <img src=x.png> two\nlines \u202etxt"
SHOWN = ("tmutil deletelocalsnapshots exited with status 1: "
         "Tally <b>BOLDB</b> &amp; <img src=x.png> two\\nlines \\u202etxt")

# Records every call (one bracketed argument each, a line per call).
TMUTIL = r"""#!/bin/sh
for argument; do printf '[%%s]' "$argument"; done >> '%(calls)s'
echo >> '%(calls)s'
case "$1" in
listlocalsnapshots)
    echo "Snapshots for disk /:"
    echo "%(snapshot)s" ;;
deletelocalsnapshots)
    cat '%(error)s' >&2
    exit 1 ;;
esac
"""

calls = None


def populate(root):
    global calls
    # The test's folder is bound at the same path inside the root.
    calls = os.path.join(root.folder, "tmutil-calls")
    error = os.path.join(root.folder, "tmutil-error")
    with open(error, "w", encoding="utf-8") as file:
        file.write(ERROR + "\n")
    root.tool("/usr/bin/tmutil", TMUTIL % {"calls": calls, "error": error, "snapshot": SNAPSHOT})


def deletions():
    if not os.path.exists(calls):
        return []
    with open(calls) as file:
        return [line for line in file.read().splitlines() if line.startswith("[deletelocal")]


def test(window):
    window.press(window.find("list item", "Performance"))
    delete = window.find("push button", "Delete")
    window.refuse_by_keys(lambda: window.press(delete), "Delete local snapshot?",
                          lambda: deletions() == [])

    window.press(delete)
    confirmation = window.alert("Delete local snapshot?")
    window.screenshot("performance-snapshot-confirmation")
    window.press(window.find("push button", "Delete Snapshot", root=confirmation))
    failure = window.alert("Snapshot could not be deleted")
    window.screenshot("performance-snapshot-failure")
    texts = window.alert_texts(failure)
    if SHOWN not in texts:
        raise sw.Failure("the alert reads %r" % texts)
    window.press(window.find("push button", "OK", root=failure))
    assert deletions() == ["[deletelocalsnapshots][2024-03-04-050607]"], deletions()


sw.main(test, settings={"Sorvane.OnboardingComplete": True}, populate_root=populate)
