"""No Secret Service on the session bus: the window shows at once with the account signed out,
and the missing service is logged once."""

import sorvane_window as sw


def test(window):
    account = window.find("push button", "Account")
    window.wait_for(lambda: window.is_showing(account), "the account row shown")
    assert account.description == "Not signed in, No Apple ID linked", account.description
    window.wait_for(lambda: any("Secret Service" in line[-1] for line in window.log_lines()),
                    "the missing Secret Service in the log")
    # The sheet opens and shows no identity.
    window.press(account)
    done = window.find("push button", "Done")
    assert window.is_gone("push button", "Sign out")
    window.press(done)
    window.wait_for(lambda: window.is_gone("push button", "Done"), "the sheet closed")
    lines = [line for line in window.log_lines() if "Secret Service" in line[-1]]
    assert len(lines) == 1, lines


sw.main(test, settings={"Sorvane.OnboardingComplete": True})
