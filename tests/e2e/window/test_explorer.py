"""The space explorer on a fixture tree: measure it, walk into a folder and back; every size the
list shows is what du reports for that child."""

import os
import subprocess

import sorvane_window as sw

UNITS = ["KB", "MB", "GB", "TB", "PB", "EB"]


def byte_count(count):
    """The window's byte-count text (file style, decimal units)."""
    if count == 0:
        return "Zero KB"
    if count == 1:
        return "1 byte"
    if count < 1000:
        return "%d bytes" % count
    value = count / 1000.0
    for index, unit in enumerate(UNITS):
        decimals = 0 if index == 0 else (1 if index == 1 else 2)
        rounded = int(value * 10 ** decimals + 0.5) / 10 ** decimals
        if rounded < 1000 or index == len(UNITS) - 1:
            text = ("%.*f" % (decimals, rounded))
            if "." in text:
                text = text.rstrip("0").rstrip(".")
            return "%s %s" % (text, unit)
        value /= 1000.0
    raise AssertionError("unreachable")


def populate(home):
    tree = os.path.join(home, "tree")
    for path, size in [("big/a.bin", 300000), ("big/deep/b.bin", 120000),
                       ("big/deep/c.bin", 7000), ("small/d.txt", 900), ("e.bin", 45000)]:
        full = os.path.join(tree, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "wb") as out:
            out.write(b"\1" * size)
    os.makedirs(os.path.join(tree, "empty"))


def expected_rows(folder):
    rows = []
    for name in sorted(os.listdir(folder)):
        usage = subprocess.run(["du", "-s", "-B1", os.path.join(folder, name)], check=True,
                               capture_output=True, text=True).stdout.split()[0]
        rows.append("%s, %s" % (name, byte_count(int(usage))))
    return sorted(rows)


def entries(window):
    return window.find("list", "Largest items")


def shown_rows(window):
    return sorted(row[0] for row in window.table(entries(window)))


def wait_for_rows(window, folder):
    expected = expected_rows(folder)
    window.wait_for(lambda: shown_rows(window) == expected,
                    "the sizes of %s (%s)" % (folder, expected))


def test(window):
    tree = os.path.join(window.home, "tree")
    window.press(window.find("list item", "Space Explorer"))
    window.press(window.find("push button", "Choose Folder"))

    # The folder chooser: type the folder, confirm.
    dialog = window.find("dialog", "Choose a folder to inspect")
    field = window.find_role("text", root=dialog)
    field.queryEditableText().setTextContents(tree)
    window.press(window.find("push button", "Inspect", root=dialog))

    window.find("label", tree)
    wait_for_rows(window, tree)
    window.screenshot("space-explorer-tree")
    offenders = sw.accessibility_offenders(window, window.frame)
    assert not offenders, "\n".join(offenders)

    big = os.path.join(tree, "big")
    row = [r[0] for r in window.table(entries(window)) if r[0].startswith("big, ")][0]
    window.click(window.find("list item", row, root=entries(window)))
    window.find("label", big)
    wait_for_rows(window, big)
    window.screenshot("space-explorer-subfolder")

    window.press(window.find("push button", "Back"))
    window.find("label", tree)
    wait_for_rows(window, tree)


sw.main(test, settings={"Sorvane.OnboardingComplete": True}, populate_home=populate)
