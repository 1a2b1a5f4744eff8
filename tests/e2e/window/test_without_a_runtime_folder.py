"""A start without XDG_RUNTIME_DIR: the window opens, the missing runtime folder is logged once by
the program itself, and nothing about it reaches the terminal."""

import sorvane_window as sw


def test(window):
    window.wait_for(lambda: any("single-instance socket" in line[-1] for line in window.log_lines()),
                    "the missing runtime folder in the log")
    lines = [line for line in window.log_lines() if "XDG_RUNTIME_DIR" in line[-1]]
    assert len(lines) == 1, lines
    assert "XDG_RUNTIME_DIR" not in window.output(), window.output()


sw.main(test, settings={"Sorvane.OnboardingComplete": True},
        environment={"XDG_RUNTIME_DIR": None})
