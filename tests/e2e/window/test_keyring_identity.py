"""A sign-in identity in the user's keyring: the account row shows it, and the window process,
which only read it, has mapped none of the keyring client's libraries."""

import os

import sorvane_window as sw

KEYRING_CLIENT = ("libsecret", "libgio", "sorvane-keyring")


def test(window):
    window.wait_for(lambda: window.find("push button", "Account").description
                    == "Ada Lovelace, ada@example.com", "the identity in the account row")
    with open("/proc/%d/maps" % window.process.pid) as maps:
        mapped = {line.split()[-1] for line in maps if "/" in line}
    client = sorted(path for path in mapped
                    if os.path.basename(path).startswith(KEYRING_CLIENT))
    assert not client, client


sw.main(test, settings={"Sorvane.OnboardingComplete": True},
        keyring_items={"userID": "001.a", "name": "Ada Lovelace", "email": "ada@example.com"})
