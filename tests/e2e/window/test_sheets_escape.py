"""Escape closes the sheets: the account sheet, and the Full Disk Access sheet (inside a Mac-like
root whose privacy folder keeps access from being granted), which then drops its request and is
closed the same way by "Skip for now"."""

import sorvane_window as sw


def populate(root):
    # A privacy gate with nothing readable behind it: access is missing.
    root.dir("/Library/Application Support/com.apple.TCC")


def sheet_closed(window, title):
    return window.is_gone("dialog", title)


def test(window):
    window.find("list item", "Smart Care")

    # The account sheet.
    window.press(window.find("push button", "Account"))
    account = window.find("dialog", "Account")
    window.activate(account)
    window.key("Escape")
    window.wait_for(lambda: sheet_closed(window, "Account"), "the account sheet closed by Escape")

    # The Full Disk Access sheet, opened from the banner.
    set_up = window.find("push button", "Set up")
    for close in ("Escape", "Skip for now"):
        window.press(set_up)
        sheet = window.find("dialog", "Grant Full Disk Access")
        window.wait_for(lambda: window.is_showing(sheet), "the permission sheet")
        if close == "Escape":
            window.screenshot("permission-sheet-before-escape")
            window.activate(sheet)
            window.key("Escape")
        else:
            window.press(window.find("push button", "Skip for now", root=sheet))
        window.wait_for(lambda: sheet_closed(window, "Grant Full Disk Access"),
                        "the permission sheet closed by %s" % close)
        # The request is dropped: the banner still offers it.
        window.wait_for(lambda: window.is_showing(set_up), "the banner again")


sw.main(test, settings={"Sorvane.OnboardingComplete": True}, populate_root=populate)
