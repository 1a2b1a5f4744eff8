"""App Updates with a fake Homebrew in a Mac-like root that reports five outdated casks, three of
them odd (a third-party tap's cask named "user/tap/token", one without an installed version, and
one whose name is full of markup and control characters): a check lists all five; the odd name is
shown as plain text in the confirmation, and Return and Escape on it upgrade nothing; then two are
selected and upgraded after the confirmation, and Homebrew is asked to upgrade exactly once, with
each whole token as an argument of its own; the check that follows shows the other three still
waiting."""

import os

import sorvane_window as sw

# Records every call (one bracketed argument each, a line per call) and answers like Homebrew.
# After an upgrade only the casks that were not upgraded are outdated.
BREW = r"""#!/bin/sh
calls='%(calls)s'
upgraded='%(upgraded)s'
for argument; do printf '[%%s]' "$argument"; done >> "$calls"
echo >> "$calls"
cask() { printf '{"name":"%%s","installed_versions":[%%s],"current_version":"2.0","pinned":false}' "$1" "$2"; }
case "$1" in
outdated)
    if [ -e "$upgraded" ]; then
        printf '{"formulae":[],"casks":[%%s,%%s,%%s]}' "$(cask beta-tool '"1.0"')" "$(cask delta)" \
            "$(cask odd-kit '"1.0"')"
    else
        printf '{"formulae":[],"casks":[%%s,%%s,%%s,%%s,%%s]}' "$(cask alpha-app '"1.0"')" \
            "$(cask beta-tool '"1.0"')" "$(cask user/tap/gamma-kit '"1.0"')" "$(cask delta)" \
            "$(cask odd-kit '"1.0"')"
    fi ;;
info)
    cat <<'JSON'
{"casks":[{"token":"alpha-app","name":["Alpha App"]},{"token":"beta-tool","name":["Beta Tool"]},
{"token":"odd-kit","name":["Odd <b>BOLD</b> &amp; two\nlines \u202eexe"]}]}
JSON
    ;;
upgrade)
    echo "==> Upgrading 1 outdated package:"
    : > "$upgraded" ;;
*)
    echo "Error: Unknown command: $1" >&2
    exit 1 ;;
esac
"""

# The odd cask's name above as the window must show it: its markup as text, its line break and
# direction override as escapes.
ODD = "Odd <b>BOLD</b> &amp; two\\nlines \\u202eexe"

calls = None


def populate(root):
    global calls
    # The test's folder is bound at the same path inside the root, so the record survives it.
    calls = os.path.join(root.folder, "brew-calls")
    root.tool("/opt/homebrew/bin/brew",
              BREW % {"calls": calls, "upgraded": os.path.join(root.folder, "brew-upgraded")})


def recorded():
    if not os.path.exists(calls):
        return []
    with open(calls) as file:
        return file.read().splitlines()


def test(window):
    window.press(window.find("list item", "App Updates"))
    window.press(window.find("push button", "Check for Updates"))

    alpha = window.find("check box", "Select Alpha App")
    window.find("check box", "Select Beta Tool")
    # The tap's cask shows its whole token beside its versions; the other, no version at all.
    gamma = window.find("check box", "Select Gamma Kit")
    window.find("label", "user/tap/gamma-kit  \u00b7  Installed 1.0")
    window.find("check box", "Select Delta")
    window.find("label", "Installed ")
    odd = window.find("check box", "Select " + ODD)
    window.find("push button", "Upgrade 0 Apps")
    offenders = sw.accessibility_offenders(window, window.frame)
    assert not offenders, "\n".join(offenders)
    for box, name in ((alpha, "Alpha App"), (odd, "the odd cask")):
        window.toggle(box)
        window.wait_for(lambda: window.is_checked(box), name + " selected")

    # With the oddly named cask chosen: its name is shown as it is, and only a press of the
    # confirmation's own button upgrades.
    def open_confirmation():
        window.press(window.find("push button", "Upgrade 2 Apps"))

    open_confirmation()
    texts = window.alert_texts(window.alert("Upgrade selected apps?"))
    if not any(ODD + " 1.0 to 2.0" in text for text in texts):
        raise sw.Failure("the confirmation reads %r" % texts)
    window.press(window.find("push button", "Cancel"))
    window.wait_for(lambda: window.find_or_none("label", "Upgrade selected apps?") is None,
                    "the confirmation closed")
    window.refuse_by_keys(open_confirmation, "Upgrade selected apps?",
                          lambda: not any(line.startswith("[upgrade]") for line in recorded()))
    window.toggle(odd)
    window.wait_for(lambda: not window.is_checked(odd), "the odd cask left out")
    window.toggle(gamma)
    window.wait_for(lambda: window.is_checked(gamma), "Gamma Kit selected")
    window.press(window.find("push button", "Upgrade 2 Apps"))

    # The confirmation offers the same title as its action.
    cancel = window.find("push button", "Cancel")
    alert = cancel.parent
    window.screenshot("app-updates-confirmation")
    window.press(window.find("push button", "Upgrade 2 Apps", root=alert))

    window.find("label", "Homebrew updated the 2 selected apps.")
    for name in ("Alpha App", "Gamma Kit"):
        window.wait_for(lambda: window.find_or_none("check box", "Select " + name) is None,
                        "the re-check without " + name)
    window.find("check box", "Select Beta Tool")
    window.find("check box", "Select Delta")
    window.find("check box", "Select " + ODD)
    window.screenshot("app-updates-after-upgrade")

    upgrades = [line for line in recorded() if line.startswith("[upgrade]")]
    if upgrades != ["[upgrade][--cask][--][alpha-app][user/tap/gamma-kit]"]:
        raise sw.Failure("Homebrew's upgrade calls: %r" % upgrades)


sw.main(test, settings={"Sorvane.OnboardingComplete": True}, populate_root=populate)
