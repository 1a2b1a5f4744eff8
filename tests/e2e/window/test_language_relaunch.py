"""Choosing French in the Settings window and relaunching through "Relaunch Now" brings back a
window that speaks French: the sidebar and the dashboard, found by their French names. The new
process starts with the environment the first one was started with, in a GNOME session too."""

import sorvane_window as sw


def test(window):
    first_environment = sw.process_environment(window.process.pid)
    window.trigger_menu_item("Velvoro", "Settings…")
    # The pop-up is named by its label or, as Qt names a combo box, by its current entry.
    language = window.wait_for(lambda: window.find_or_none("combo box", "Language") or
                               window.find_or_none("combo box", "System Default"),
                               "the language choice")
    window.click(language)
    entries = window.find_role("list", root=language)
    window.wait_for(lambda: window.is_showing(entries), "the languages listed")
    # Typing a letter goes to the first entry that begins with it; Return chooses it.
    window.key("F")
    window.key("Return")
    # The choice and the language list are two writes of the store; wait for both.
    window.wait_for(lambda: window.settings().get("settings.general.appLanguage") == "fr" and
                    window.settings().get("AppleLanguages") == ["fr"], "French stored")
    window.screenshot("language-relaunch-settings")
    window.press(window.find("push button", "Relaunch Now"))

    french = window.relaunched()
    try:
        relaunched_environment = sw.process_environment(french.process.pid)
        assert relaunched_environment == first_environment, sorted(
            set(relaunched_environment.items()) ^ set(first_environment.items()))
        for name in ("Soin intelligent", "Résidus", "Désinstallation", "Recherche de doublons"):
            french.find("list item", name)
        french.find("push button", "Analyser ce Mac")
        french.find("label", "Trouvez de l’espace à récupérer.")
        assert french.find_or_none("list item", "Smart Care") is None, "English is gone"
        french.screenshot("language-relaunch-french")
        french.trigger_menu_item("Velvoro", "Quitter Velvoro")
        french.wait_for(lambda: french.process.poll() is not None, "the French instance to end")
    finally:
        french.kill()


sw.main(test, settings={"Sorvane.OnboardingComplete": True}, quit=False,
        environment={"XDG_CURRENT_DESKTOP": "GNOME"})
