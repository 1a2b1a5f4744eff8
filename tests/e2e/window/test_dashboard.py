"""The dashboard in a Mac-like root: "Scan this Mac", pressed through the accessibility tree,
scans the home and ends in the results; the total the summary names and the categories it lists
are those `sorvane scan --json` finds in the same root. Return and Escape on the cleaning
confirmation delete nothing."""

import decimal
import json
import os

import sorvane_window as sw

FIXTURE = {
    sw.MAC_HOME + "/Library/Caches/com.example.browser/data": 2_400_000,
    sw.MAC_HOME + "/Library/Caches/com.example.player/blob": 800_000,
    sw.MAC_HOME + "/.Trash/old-backup.zip": 1_200_000,
    "/Library/Caches/com.example.updater/package": 500_000,
}


def populate(root):
    for path, size in FIXTURE.items():
        root.file_of_size(path, size)


def byte_count(count):
    """The byte-count text in the file style: decimal units, KB without decimals, MB with one,
    GB and above with two, trailing zeros dropped, halves rounded up."""
    if count == 0:
        return "Zero KB"
    if abs(count) < 1000:
        return "%d byte%s" % (count, "" if abs(count) == 1 else "s")
    units = [("KB", 0), ("MB", 1), ("GB", 2), ("TB", 2), ("PB", 2), ("EB", 2)]
    value = decimal.Decimal(abs(count)) / 1000
    for index, (unit, places) in enumerate(units):
        step = decimal.Decimal(1).scaleb(-places)
        rounded = value.quantize(step, rounding=decimal.ROUND_HALF_UP)
        if rounded >= 1000 and index + 1 < len(units):
            value /= 1000
            continue
        text = format(rounded, "f")
        if "." in text:
            text = text.rstrip("0").rstrip(".")
        return ("-" if count < 0 else "") + text + " " + unit
    raise AssertionError("unreachable")


def summary_line(window):
    for name in window.names("label"):
        if name.endswith(" categories.") or name.endswith(" category."):
            return name
    return None


def test(window):
    scan = window.find("push button", "Scan this Mac")
    window.find("label", "Find space to reclaim.")
    window.screenshot("dashboard-idle")
    window.press(scan)
    window.find("label", "Scan complete")
    summary = window.wait_for(lambda: summary_line(window), "the scan's summary")
    window.screenshot("dashboard-results")
    offenders = sw.accessibility_offenders(window, window.frame)
    assert not offenders, "\n".join(offenders)

    status, out, err = window.root.run(["scan", "--json"], window.environment)
    assert status == 0, err
    rows = json.loads(out)
    total = sum(row["bytes"] for row in rows)
    found = [row["category"] for row in rows if row["bytes"] > 0]
    assert total >= sum(FIXTURE.values()), out
    expected = "%s found across %d categories." % (byte_count(total), len(found))
    assert summary == expected, "the window shows %r, the command line %r" % (summary, expected)
    # One row per category that found something, each with its own check box.
    for category in found:
        window.find("push button", category)
        window.find("check box", category)

    # Only a press of "Clean selected items" deletes: Return and Escape answer Cancel.
    clean = window.wait_for(
        lambda: next((name for name in window.names("push button") if name.startswith("Clean ")),
                     None), "the Clean button")

    def in_place():
        return all(os.path.exists("/proc/%d/root%s" % (window.process.pid, path))
                   for path in FIXTURE)

    def open_confirmation():
        window.press(window.find("push button", clean))

    open_confirmation()
    title = window.wait_for(
        lambda: next((name for name in window.names("label")
                      if name.startswith("Permanently delete ")), None), "the confirmation")
    window.screenshot("dashboard-confirmation")
    window.press(window.find("push button", "Cancel", root=window.alert(title)))
    window.wait_for(lambda: window.find_or_none("label", title) is None, "the confirmation closed")
    window.refuse_by_keys(open_confirmation, title, in_place)
    window.find("push button", clean)
    assert in_place()


sw.main(test, settings={"Sorvane.OnboardingComplete": True}, populate_root=populate)
