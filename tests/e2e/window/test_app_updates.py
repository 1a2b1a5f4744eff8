"""App Updates with a fake Homebrew in a Mac-like root that reports two outdated casks: a check
lists both, one is selected and upgraded after the confirmation, and Homebrew is asked to upgrade
exactly once, with that token as an argument of its own; the check that follows shows the other
one still waiting."""

import os

import sorvane_window as sw

# Records every call (one bracketed argument each, a line per call) and answers like Homebrew.
# After an upgrade only the cask that was not upgraded is outdated.
BREW = r"""#!/bin/sh
calls='%(calls)s'
upgraded='%(upgraded)s'
for argument; do printf '[%%s]' "$argument"; done >> "$calls"
echo >> "$calls"
cask() { printf '{"name":"%%s","installed_versions":["1.0"],"current_version":"2.0","pinned":false}' "$1"; }
case "$1" in
outdated)
    if [ -e "$upgraded" ]; then
        printf '{"formulae":[],"casks":[%%s]}' "$(cask beta-tool)"
    else
        printf '{"formulae":[],"casks":[%%s,%%s]}' "$(cask alpha-app)" "$(cask beta-tool)"
    fi ;;
info)
    printf '{"casks":[{"token":"alpha-app","name":["Alpha App"]},{"token":"beta-tool","name":["Beta Tool"]}]}' ;;
upgrade)
    echo "==> Upgrading 1 outdated package:"
    : > "$upgraded" ;;
*)
    echo "Error: Unknown command: $1" >&2
    exit 1 ;;
esac
"""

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

    alpha = window.find("check box", "Select Alpha App", timeout=30)
    window.find("check box", "Select Beta Tool")
    window.find("push button", "Upgrade 0 Apps")
    offenders = sw.accessibility_offenders(window, window.frame)
    assert not offenders, "\n".join(offenders)
    window.toggle(alpha)
    window.wait_for(lambda: window.is_checked(alpha), "Alpha App selected")
    window.press(window.find("push button", "Upgrade 1 App"))

    # The confirmation names the one app and offers the same title as its action.
    cancel = window.find("push button", "Cancel")
    alert = cancel.parent
    window.screenshot("app-updates-confirmation")
    window.press(window.find("push button", "Upgrade 1 App", root=alert))

    window.find("label", "Homebrew updated the selected app.", timeout=30)
    window.wait_for(lambda: window.find_or_none("check box", "Select Alpha App") is None,
                    "the re-check without Alpha App")
    window.find("check box", "Select Beta Tool")
    window.screenshot("app-updates-after-upgrade")

    upgrades = [line for line in recorded() if line.startswith("[upgrade]")]
    if upgrades != ["[upgrade][--cask][--][alpha-app]"]:
        raise sw.Failure("Homebrew's upgrade calls: %r" % upgrades)


sw.main(test, settings={"Sorvane.OnboardingComplete": True}, populate_root=populate)
