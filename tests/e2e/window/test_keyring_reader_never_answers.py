"""A keyring read that never ends (a locked keyring whose unlock prompt the user ignores): the
window shows no identity meanwhile, and Quit ends the program and the reader's process with it,
so that the next start finds no instance left running."""

import os

import sorvane_window as sw

READER = "sorvane-keyring-read"


def reader_pid_file(root):
    return os.path.join(root.folder, "reader.pid")


def populate(root):
    root.program_file(READER, "#!/bin/sh\necho $$ > '%s'\nexec sleep 1000000\n"
                      % reader_pid_file(root))


def test(window):
    pid_file = reader_pid_file(window.root)
    window.wait_for(lambda: os.path.exists(pid_file) and os.path.getsize(pid_file) > 0,
                    "the keyring reader started")
    with open(pid_file) as file:
        reader = int(file.read())
    account = window.find("push button", "Account")
    assert account.description == "Not signed in, No Apple ID linked", account.description
    code = window.quit()
    assert code == 0, "sorvane ended with status %d after Quit" % code
    window.wait_for(lambda: sw.process_ended(reader), "the reader ended with the program")


sw.main(test, settings={"Sorvane.OnboardingComplete": True}, populate_root=populate, quit=False)
