"""A keyring reader that answers whole and exits, leaving a child that keeps its output open:
the answer is believed (the account row shows the identity) and Quit ends the program."""

import os
import signal

import sorvane_window as sw

READER = "sorvane-keyring-read"
ANSWER = "+5\\n001.a+12\\nAda Lovelace+15\\nada@example.com"


def child_pid_file(root):
    return os.path.join(root.folder, "child.pid")


def populate(root):
    root.program_file(READER, "#!/bin/sh\nsleep 1000000 &\necho $! > '%s'\nprintf '%s'\n"
                      % (child_pid_file(root), ANSWER))


def test(window):
    try:
        window.wait_for(lambda: window.find("push button", "Account").description
                        == "Ada Lovelace, ada@example.com", "the identity in the account row")
        code = window.quit()
        assert code == 0, "sorvane ended with status %d after Quit" % code
    finally:
        # The child is the fake reader's own doing; it goes with the test.
        pid_file = child_pid_file(window.root)
        if os.path.exists(pid_file):
            with open(pid_file) as file:
                try:
                    os.kill(int(file.read()), signal.SIGKILL)
                except (ValueError, ProcessLookupError):
                    pass


sw.main(test, settings={"Sorvane.OnboardingComplete": True}, populate_root=populate, quit=False)
