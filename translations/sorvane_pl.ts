<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Account</name>
    <message>
        <source>Not signed in</source>
        <translation>Nie zalogowano</translation>
    </message>
    <message>
        <source>No Apple ID linked</source>
        <translation>Brak powiązanego Apple ID</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message numerus="yes">
        <source>%lld item(s) need Full Disk Access to remove. Tap Grant Access to fix in one step.</source>
        <translation>
            <numerusform>%lld element wymaga pełnego dostępu do dysku, aby go usunąć. Stuknij Przyznaj dostęp, aby naprawić to w jednym kroku.</numerusform>
            <numerusform>%lld elementy wymagają pełnego dostępu do dysku, aby je usunąć. Stuknij Przyznaj dostęp, aby naprawić to w jednym kroku.</numerusform>
            <numerusform>%lld elementów wymaga pełnego dostępu do dysku, aby je usunąć. Stuknij Przyznaj dostęp, aby naprawić to w jednym kroku.</numerusform>
        </translation>
    </message>
    <message>
        <source> and %lld more</source>
        <translation> i jeszcze %lld</translation>
    </message>
    <message numerus="yes">
        <source>Refused to delete %1 protected item(s) (home credential directory or similar).</source>
        <translation>
            <numerusform>Odmówiono usunięcia %1 chronionego elementu (folder danych uwierzytelniających w katalogu domowym lub podobny).</numerusform>
            <numerusform>Odmówiono usunięcia %1 chronionych elementów (folder danych uwierzytelniających w katalogu domowym lub podobny).</numerusform>
            <numerusform>Odmówiono usunięcia %1 chronionych elementów (folder danych uwierzytelniających w katalogu domowym lub podobny).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 plik</translation>
    </message>
    <message numerus="yes">
        <source>%1 files</source>
        <translation>
            <numerusform>%1 plik</numerusform>
            <numerusform>%1 pliki</numerusform>
            <numerusform>%1 plików</numerusform>
        </translation>
    </message>
    <message>
        <source>Some selected files</source>
        <translation>Niektóre wybrane pliki</translation>
    </message>
    <message>
        <source>%1 could not be removed because Velvoro does not have Full Disk Access. Grant Full Disk Access in System Settings, then try again.</source>
        <translation>Nie można usunąć (%1), ponieważ Velvoro nie ma pełnego dostępu do dysku. Przyznaj pełny dostęp do dysku w Ustawieniach systemowych i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1 could not be removed with administrator privileges. The items may have changed or macOS denied access.</source>
        <translation>Nie można usunąć (%1) z uprawnieniami administratora. Elementy mogły się zmienić albo macOS odmówił dostępu.</translation>
    </message>
    <message>
        <source>%1 could not be removed. Check that the items still exist and are not in use.</source>
        <translation>Nie można usunąć (%1). Sprawdź, czy elementy nadal istnieją i nie są używane.</translation>
    </message>
    <message>
        <source>Administrator removal failed: %1</source>
        <translation>Usuwanie jako administrator nie powiodło się: %1</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Przygotowywanie...</translation>
    </message>
    <message>
        <source>Found %@ of junk files.</source>
        <translation>Znaleziono %@ zbędnych plików.</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove %@%@. They may be in use or protected by the system.</source>
        <translation>Nie można usunąć: %@%@. Mogą być w użyciu lub chronione przez system.</translation>
    </message>
    <message>
        <source>Grant Full Disk Access</source>
        <translation>Przyznaj pełny dostęp do dysku</translation>
    </message>
    <message numerus="yes">
        <source>%1 item(s) need Full Disk Access</source>
        <translation>
            <numerusform>%1 element wymaga pełnego dostępu do dysku</numerusform>
            <numerusform>%1 elementy wymagają pełnego dostępu do dysku</numerusform>
            <numerusform>%1 elementów wymaga pełnego dostępu do dysku</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Uninstalling %1: %2 file(s) need Full Disk Access</source>
        <translation>
            <numerusform>Odinstalowywanie %1: %2 plik wymaga pełnego dostępu do dysku</numerusform>
            <numerusform>Odinstalowywanie %1: %2 pliki wymagają pełnego dostępu do dysku</numerusform>
            <numerusform>Odinstalowywanie %1: %2 plików wymaga pełnego dostępu do dysku</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleaningCategory</name>
    <message>
        <source>Smart Scan</source>
        <translation>Inteligentne skanowanie</translation>
    </message>
    <message>
        <source>Scan everything at once</source>
        <translation>Skanuj wszystko naraz</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>Śmieci systemowe</translation>
    </message>
    <message>
        <source>System caches, logs, and temporary files</source>
        <translation>Pamięć podręczna, dzienniki i pliki tymczasowe systemu</translation>
    </message>
    <message>
        <source>User Cache</source>
        <translation>Cache użytkownika</translation>
    </message>
    <message>
        <source>Application caches and browser data</source>
        <translation>Pamięć podręczna aplikacji i dane przeglądarek</translation>
    </message>
    <message>
        <source>AI Apps</source>
        <translation>Aplikacje AI</translation>
    </message>
    <message>
        <source>Local AI app logs, caches, and optional history</source>
        <translation>Dzienniki, pamięć podręczna i opcjonalna historia lokalnych aplikacji AI</translation>
    </message>
    <message>
        <source>Mail Files</source>
        <translation>Pliki Poczty</translation>
    </message>
    <message>
        <source>Downloaded mail attachments</source>
        <translation>Pobrane załączniki Poczty</translation>
    </message>
    <message>
        <source>Trash Bins</source>
        <translation>Kosze</translation>
    </message>
    <message>
        <source>Files in your Trash</source>
        <translation>Pliki w Koszu</translation>
    </message>
    <message>
        <source>Large &amp; Old Files</source>
        <translation>Duże i stare pliki</translation>
    </message>
    <message>
        <source>Files over 100 MB or older than 1 year</source>
        <translation>Pliki powyżej 100 MB lub starsze niż rok</translation>
    </message>
    <message>
        <source>Purgeable Space</source>
        <translation>Miejsce do odzyskania</translation>
    </message>
    <message>
        <source>Reserved by macOS - freed automatically when space is needed</source>
        <translation>Zarezerwowane przez macOS – zwalniane automatycznie, gdy brakuje miejsca</translation>
    </message>
    <message>
        <source>Xcode Junk</source>
        <translation>Śmieci Xcode</translation>
    </message>
    <message>
        <source>Derived data, archives, and simulator runtimes</source>
        <translation>Dane pochodne, archiwa i środowiska symulatorów</translation>
    </message>
    <message>
        <source>Brew Cache</source>
        <translation>Pamięć podręczna Brew</translation>
    </message>
    <message>
        <source>Homebrew download cache</source>
        <translation>Pamięć podręczna pobrań Homebrew</translation>
    </message>
    <message>
        <source>Node Cache</source>
        <translation>Pamięć podręczna Node</translation>
    </message>
    <message>
        <source>npm, yarn, and pnpm download caches</source>
        <translation>Pamięć podręczna pobrań npm, yarn i pnpm</translation>
    </message>
    <message>
        <source>Docker Cache</source>
        <translation>Pamięć podręczna Dockera</translation>
    </message>
    <message>
        <source>Docker images, containers, and build cache</source>
        <translation>Obrazy, kontenery i pamięć podręczna kompilacji Dockera</translation>
    </message>
    <message>
        <source>Universal Binaries</source>
        <translation>Pliki uniwersalne</translation>
    </message>
    <message>
        <source>Unused CPU architecture slices in app binaries</source>
        <translation>Nieużywane architektury procesora w plikach aplikacji</translation>
    </message>
    <message>
        <source>Language Files</source>
        <translation>Pliki językowe</translation>
    </message>
    <message>
        <source>Unused app localizations</source>
        <translation>Nieużywane lokalizacje aplikacji</translation>
    </message>
</context>
<context>
    <name>Dashboard</name>
    <message>
        <source>Checking your Mac. Nothing is removed during a scan.</source>
        <translation>Sprawdzanie Maca. Podczas skanowania nic nie jest usuwane.</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Skanowanie</translation>
    </message>
    <message>
        <source>Removing the items you selected.</source>
        <translation>Usuwanie wybranych elementów.</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Czyszczenie</translation>
    </message>
    <message>
        <source>A clear view of reclaimable storage and the tools that manage it.</source>
        <translation>Przejrzysty widok odzyskiwalnego miejsca i narzędzi do zarządzania nim.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Limited access</source>
        <translation>Ograniczony dostęp</translation>
    </message>
    <message>
        <source>The scan stopped. Available results are ready to review.</source>
        <translation>Skanowanie zatrzymano. Dostępne wyniki są gotowe do przejrzenia.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Review the results and choose exactly what to remove.</source>
        <translation>Przejrzyj wyniki i wybierz dokładnie, co usunąć.</translation>
    </message>
    <message>
        <source>Review ready</source>
        <translation>Gotowe do przejrzenia</translation>
    </message>
    <message>
        <source>Cleanup finished and disk information is refreshing.</source>
        <translation>Czyszczenie zakończone, odświeżanie informacji o dysku.</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Wymaga uwagi</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>No scan run yet</source>
        <translation>Nie wykonano jeszcze skanowania</translation>
    </message>
    <message>
        <source>Last activity: %@</source>
        <translation>Ostatnia aktywność: %@</translation>
    </message>
    <message>
        <source>Permanently delete %@?</source>
        <translation>Usunąć na stałe %@?</translation>
    </message>
    <message>
        <source>%lld selected items will be permanently deleted. Review the list before continuing.</source>
        <translation>Zaznaczone elementy (%lld) zostaną usunięte na stałe. Przejrzyj listę przed kontynuacją.</translation>
    </message>
    <message>
        <source>%lld areas</source>
        <translation>Obszary: %lld</translation>
    </message>
    <message>
        <source>%@ available</source>
        <translation>Dostępne: %@</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>Eksplorator miejsca</translation>
    </message>
    <message>
        <source>Find what uses the most disk space</source>
        <translation>Znajdź, co zajmuje najwięcej miejsca</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>Wyszukiwarka duplikatów</translation>
    </message>
    <message>
        <source>Review matching files side by side</source>
        <translation>Porównuj pasujące pliki obok siebie</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>Podobne zdjęcia</translation>
    </message>
    <message>
        <source>Compare visually similar photos</source>
        <translation>Porównuj wizualnie podobne zdjęcia</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>Dezinstalator</translation>
    </message>
    <message>
        <source>Remove apps and their related files</source>
        <translation>Usuwaj aplikacje razem z powiązanymi plikami</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>Uaktualnienia aplikacji</translation>
    </message>
    <message>
        <source>Check installed apps for new versions</source>
        <translation>Sprawdź aktualizacje aplikacji</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Ochrona</translation>
    </message>
    <message>
        <source>Review built-in privacy and safety checks</source>
        <translation>Sprawdź prywatność i bezpieczeństwo</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Wydajność</translation>
    </message>
    <message>
        <source>Inspect memory and background activity</source>
        <translation>Sprawdź pamięć i aktywność w tle</translation>
    </message>
    <message>
        <source>%lld of %lld selected</source>
        <translation>Zaznaczone: %lld z %lld</translation>
    </message>
    <message>
        <source>No reclaimable items were found before the scan stopped.</source>
        <translation>Przed zatrzymaniem skanowania nie znaleziono elementów do odzyskania.</translation>
    </message>
    <message>
        <source>No reclaimable items were found in the areas checked.</source>
        <translation>W sprawdzonych obszarach nie znaleziono elementów do odzyskania.</translation>
    </message>
    <message>
        <source>%@ found before the scan stopped. Results may be incomplete.</source>
        <translation>Znaleziono %@ przed zatrzymaniem skanowania. Wyniki mogą być niepełne.</translation>
    </message>
    <message>
        <source>%@ found across %lld categories.</source>
        <translation>Znaleziono %@ w kategoriach:&#xa0;%lld.</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>Skanowanie zatrzymane</translation>
    </message>
    <message>
        <source>Scan complete</source>
        <translation>Skanowanie zakończone</translation>
    </message>
    <message>
        <source>Clean %@</source>
        <translation>Wyczyść %@</translation>
    </message>
    <message>
        <source>Partial results</source>
        <translation>Wyniki częściowe</translation>
    </message>
    <message>
        <source>Cleanup plan</source>
        <translation>Plan czyszczenia</translation>
    </message>
    <message>
        <source>No results yet</source>
        <translation>Brak wyników</translation>
    </message>
    <message>
        <source>Nothing to clean</source>
        <translation>Nic do wyczyszczenia</translation>
    </message>
    <message>
        <source>Run the scan again when you are ready to check every area.</source>
        <translation>Uruchom skanowanie ponownie, gdy zechcesz sprawdzić wszystkie obszary.</translation>
    </message>
    <message>
        <source>Velvoro did not find removable items in the selected scan areas.</source>
        <translation>Velvoro nie znalazł elementów do usunięcia w wybranych obszarach skanowania.</translation>
    </message>
    <message>
        <source>Some items need attention</source>
        <translation>Niektóre elementy wymagają uwagi</translation>
    </message>
    <message>
        <source>Cleanup complete</source>
        <translation>Czyszczenie zakończone</translation>
    </message>
    <message>
        <source>Preparing the next area…</source>
        <translation>Przygotowywanie następnego obszaru…</translation>
    </message>
    <message>
        <source>Clean selected items</source>
        <translation>Wyczyść zaznaczone elementy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Smart Care</source>
        <translation>Sprytna opieka</translation>
    </message>
    <message>
        <source>SCANNING</source>
        <translation>SKANOWANIE</translation>
    </message>
    <message>
        <source>Found so far</source>
        <translation>Znaleziono dotąd</translation>
    </message>
    <message>
        <source>Scanning your Mac</source>
        <translation>Skanowanie Maca</translation>
    </message>
    <message>
        <source>Stop scan</source>
        <translation>Zatrzymaj skanowanie</translation>
    </message>
    <message>
        <source>Stopping keeps the results found so far.</source>
        <translation>Zatrzymanie zachowuje wyniki znalezione do tej pory.</translation>
    </message>
    <message>
        <source>Current scan path</source>
        <translation>Bieżąca ścieżka skanowania</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Zaznaczone</translation>
    </message>
    <message>
        <source>Scan again</source>
        <translation>Skanuj ponownie</translation>
    </message>
    <message>
        <source>CLEANING</source>
        <translation>CZYSZCZENIE</translation>
    </message>
    <message>
        <source>Cleaning selected items</source>
        <translation>Czyszczenie wybranych elementów</translation>
    </message>
    <message>
        <source>Keep Velvoro open until this pass finishes.</source>
        <translation>Nie zamykaj Velvoro, dopóki ten etap się nie zakończy.</translation>
    </message>
    <message>
        <source>reclaimed</source>
        <translation>odzyskano</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Find space to reclaim.</source>
        <translation>Znajdź miejsce do odzyskania.</translation>
    </message>
    <message>
        <source>Velvoro checks caches, logs, developer data, downloads, and Trash. You review the result before anything is removed.</source>
        <translation>Velvoro sprawdza pamięć podręczną, dzienniki, dane programistyczne, pobrane pliki i Kosz. Przeglądasz wynik, zanim cokolwiek zostanie usunięte.</translation>
    </message>
    <message>
        <source>Scan this Mac</source>
        <translation>Skanuj tego Maca</translation>
    </message>
    <message>
        <source>Local and private</source>
        <translation>Lokalnie i prywatnie</translation>
    </message>
    <message>
        <source>Mac storage</source>
        <translation>Pamięć Maca</translation>
    </message>
    <message>
        <source>Refresh disk information</source>
        <translation>Odśwież informacje o dysku</translation>
    </message>
    <message>
        <source>USED</source>
        <translation>ZAJĘTE</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
</context>
<context>
    <name>Design</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 procent</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Wyczyść wyszukiwanie</translation>
    </message>
</context>
<context>
    <name>Duplicates</name>
    <message>
        <source>Exact-match cleanup with a protected copy in every group</source>
        <translation>Czyszczenie identycznych kopii z chronioną kopią w każdej grupie</translation>
    </message>
    <message>
        <source>Inspected %1 files in %2. %3</source>
        <translation>Sprawdzone pliki: %1 w %2. %3</translation>
    </message>
    <message>
        <source>Verifying possible matches</source>
        <translation>Weryfikowanie możliwych dopasowań</translation>
    </message>
    <message>
        <source>Looking through files</source>
        <translation>Przeglądanie plików</translation>
    </message>
    <message>
        <source>Symbolic link</source>
        <translation>Dowiązanie symboliczne</translation>
    </message>
    <message>
        <source>Package contents</source>
        <translation>Zawartość pakietu</translation>
    </message>
    <message>
        <source>Cloud-only file</source>
        <translation>Plik tylko w chmurze</translation>
    </message>
    <message>
        <source>Hard-linked copy</source>
        <translation>Kopia z dowiązaniem twardym</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Brak dostępu</translation>
    </message>
    <message>
        <source>Changed during scan</source>
        <translation>Zmieniony podczas skanowania</translation>
    </message>
    <message>
        <source>Could not read</source>
        <translation>Nie można odczytać</translation>
    </message>
    <message>
        <source>%1 exact copies · %2 each</source>
        <translation>Identyczne kopie: %1 · po %2</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Nic nie zaznaczono</translation>
    </message>
    <message>
        <source>Select the extra copies you want to review</source>
        <translation>Zaznacz nadmiarowe kopie, które chcesz przejrzeć</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>Zaznaczone: %1</translation>
    </message>
    <message>
        <source>%1 will move to Trash</source>
        <translation>Do Kosza trafi: %1</translation>
    </message>
    <message>
        <source>%1 files totaling %2 will be moved to Trash. The protected copy in every group stays in place.</source>
        <translation>Pliki (%1, łącznie %2) zostaną przeniesione do Kosza. Chroniona kopia w każdej grupie pozostaje na miejscu.</translation>
    </message>
    <message>
        <source>Nothing was moved</source>
        <translation>Nic nie przeniesiono</translation>
    </message>
    <message>
        <source>Some files were not moved</source>
        <translation>Niektórych plików nie przeniesiono</translation>
    </message>
    <message>
        <source>Moved to Trash</source>
        <translation>Przeniesiono do Kosza</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Pokaż w Finderze</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Select copies</source>
        <translation>Zaznacz kopie</translation>
    </message>
    <message>
        <source>Collapse duplicate group</source>
        <translation>Zwiń grupę duplikatów</translation>
    </message>
    <message>
        <source>Expand duplicate group</source>
        <translation>Rozwiń grupę duplikatów</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Zaznacz %1</translation>
    </message>
    <message>
        <source>Protected copy</source>
        <translation>Chroniona kopia</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>Pokaż %1 w Finderze</translation>
    </message>
    <message>
        <source>Skipped items</source>
        <translation>Pominięte elementy</translation>
    </message>
    <message>
        <source>%1 unsafe or unavailable items were not scanned</source>
        <translation>Niezeskanowane elementy niebezpieczne lub niedostępne: %1</translation>
    </message>
    <message>
        <source>Reveal skipped item in Finder</source>
        <translation>Pokaż pominięty element w Finderze</translation>
    </message>
    <message>
        <source>Scan Another Folder</source>
        <translation>Skanuj inny folder</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Choose a folder to check for duplicate files</source>
        <translation>Wybierz folder do sprawdzenia pod kątem duplikatów</translation>
    </message>
    <message>
        <source>Velvoro reads the selected folder and does not change anything during a scan.</source>
        <translation>Velvoro odczytuje wybrany folder i niczego nie zmienia podczas skanowania.</translation>
    </message>
    <message>
        <source>Scan Folder</source>
        <translation>Skanuj folder</translation>
    </message>
    <message>
        <source>Move selected duplicates to Trash?</source>
        <translation>Przenieść wybrane duplikaty do Kosza?</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Przenieś do Kosza</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>Wyszukiwarka duplikatów</translation>
    </message>
    <message>
        <source>Stops scanning without changing any files</source>
        <translation>Zatrzymuje skanowanie bez zmieniania plików</translation>
    </message>
    <message>
        <source>Opens a folder picker</source>
        <translation>Otwiera okno wyboru folderu</translation>
    </message>
    <message>
        <source>Find copies that are exactly the same</source>
        <translation>Znajdź kopie, które są dokładnie takie same</translation>
    </message>
    <message>
        <source>Choose a folder. Velvoro compares file sizes first, then verifies matching files byte for byte. Nothing is selected or removed automatically.</source>
        <translation>Wybierz folder. Velvoro najpierw porównuje rozmiary plików, a potem sprawdza pasujące pliki bajt po bajcie. Nic nie jest zaznaczane ani usuwane automatycznie.</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Scan could not finish</source>
        <translation>Nie udało się dokończyć skanowania</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>Wybierz inny folder</translation>
    </message>
    <message>
        <source>No exact duplicates found</source>
        <translation>Nie znaleziono identycznych duplikatów</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Skanuj ponownie</translation>
    </message>
    <message>
        <source>Duplicate groups</source>
        <translation>Grupy duplikatów</translation>
    </message>
    <message>
        <source>Matching files</source>
        <translation>Pasujące pliki</translation>
    </message>
    <message>
        <source>Available to review</source>
        <translation>Do przejrzenia</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Skanuj ponownie</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Wyczyść zaznaczenie</translation>
    </message>
    <message>
        <source>Shows a confirmation before moving the selected copies</source>
        <translation>Wyświetla potwierdzenie przed przeniesieniem zaznaczonych kopii</translation>
    </message>
</context>
<context>
    <name>Explorer</name>
    <message>
        <source>Preparing scan</source>
        <translation>Przygotowywanie skanowania</translation>
    </message>
    <message numerus="yes">
        <source> items</source>
        <translation>
            <numerusform> element</numerusform>
            <numerusform> elementy</numerusform>
            <numerusform> elementów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> skipped</source>
        <translation>
            <numerusform> pominięty</numerusform>
            <numerusform> pominięte</numerusform>
            <numerusform> pominiętych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> inaccessible</source>
        <translation>
            <numerusform> niedostępny</numerusform>
            <numerusform> niedostępne</numerusform>
            <numerusform> niedostępnych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> files</source>
        <translation>
            <numerusform> plik</numerusform>
            <numerusform> pliki</numerusform>
            <numerusform> plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> folders</source>
        <translation>
            <numerusform> folder</numerusform>
            <numerusform> foldery</numerusform>
            <numerusform> folderów</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Partial result</source>
        <translation>Wynik częściowy</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>Wybierz inny folder</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>Skanowanie zatrzymane</translation>
    </message>
    <message>
        <source>No files were changed. Rescan this folder when you are ready.</source>
        <translation>Żadne pliki nie zostały zmienione. Przeskanuj ten folder ponownie, gdy zechcesz.</translation>
    </message>
    <message>
        <source>Folder could not be inspected</source>
        <translation>Nie można sprawdzić folderu</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>Pakiet</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message numerus="yes">
        <source>%1 skipped</source>
        <translation>
            <numerusform>%1 pominięty</numerusform>
            <numerusform>%1 pominięte</numerusform>
            <numerusform>%1 pominiętych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 inaccessible</source>
        <translation>
            <numerusform>%1 niedostępny</numerusform>
            <numerusform>%1 niedostępne</numerusform>
            <numerusform>%1 niedostępnych</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Show %1 in Finder</source>
        <translation>Pokaż %1 w Finderze</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>Eksplorator miejsca</translation>
    </message>
    <message>
        <source>Inspect a folder by allocated disk space. Your files are never changed.</source>
        <translation>Sprawdź folder według przydzielonego miejsca na dysku. Twoje pliki nigdy nie są zmieniane.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Pokaż w Finderze</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Skanuj ponownie</translation>
    </message>
    <message>
        <source>Choose where to look</source>
        <translation>Wybierz, gdzie szukać</translation>
    </message>
    <message>
        <source>Select any folder to see which files and subfolders occupy the most disk space.</source>
        <translation>Wybierz dowolny folder, aby zobaczyć, które pliki i podfoldery zajmują najwięcej miejsca.</translation>
    </message>
    <message>
        <source>Symbolic links and cloud-only items are excluded.</source>
        <translation>Dowiązania symboliczne i elementy tylko w chmurze są wykluczone.</translation>
    </message>
    <message>
        <source>Measuring allocated space</source>
        <translation>Mierzenie przydzielonego miejsca</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>allocated in this folder</source>
        <translation>przydzielono w tym folderze</translation>
    </message>
    <message>
        <source>No measurable items</source>
        <translation>Brak elementów do zmierzenia</translation>
    </message>
    <message>
        <source>This folder is empty or its contents were excluded from the scan.</source>
        <translation>Ten folder jest pusty lub jego zawartość wykluczono ze skanowania.</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>Największe elementy</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Some contents were skipped or inaccessible</source>
        <translation>Część zawartości pominięto lub jest niedostępna</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>CPU</source>
        <translation>Procesor</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Pamięć</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Dysk</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>Monitor systemu</translation>
    </message>
    <message>
        <source>Open Velvoro</source>
        <translation>Otwórz Velvoro</translation>
    </message>
    <message>
        <source>Quit Velvoro</source>
        <translation>Zakończ Velvoro</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Finder</source>
        <translation>Finder</translation>
    </message>
    <message>
        <source>Velvoro</source>
        <translation>Velvoro</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Pełny dostęp do dysku</translation>
    </message>
    <message>
        <source>Privacy &amp; Security → Full Disk Access</source>
        <translation>Prywatność i ochrona → Pełny dostęp do dysku</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Zacznij</translation>
    </message>
    <message>
        <source>Reclaim your Mac</source>
        <translation>Odzyskaj miejsce na Macu</translation>
    </message>
    <message>
        <source>Apple sells you small disks. We help you keep them clean.</source>
        <translation>Apple sprzedaje małe dyski. Pomagamy utrzymać je w czystości.</translation>
    </message>
    <message>
        <source>Free. No account needed. Nothing leaves your Mac.</source>
        <translation>Za darmo. Bez konta. Nic nie opuszcza Twojego Maca.</translation>
    </message>
    <message>
        <source>What&apos;s inside</source>
        <translation>Co w środku</translation>
    </message>
    <message>
        <source>Three things, done well.</source>
        <translation>Trzy rzeczy, zrobione dobrze.</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>Inteligentne skanowanie</translation>
    </message>
    <message>
        <source>Find caches, logs, broken installs, and the AI-app history hiding in your library.</source>
        <translation>Znajdź pamięć podręczną, dzienniki, uszkodzone instalacje i historię aplikacji AI ukrytą w bibliotece.</translation>
    </message>
    <message>
        <source>App Uninstaller</source>
        <translation>Dezinstalator aplikacji</translation>
    </message>
    <message>
        <source>Drag an app, see every file it dropped, remove all of it. No leftovers.</source>
        <translation>Przeciągnij aplikację, zobacz każdy pozostawiony plik i usuń wszystko. Bez pozostałości.</translation>
    </message>
    <message>
        <source>Orphan Finder</source>
        <translation>Wyszukiwarka pozostałości</translation>
    </message>
    <message>
        <source>Surfaces files that outlived the apps that created them.</source>
        <translation>Znajduje pliki, które przetrwały aplikacje, które je utworzyły.</translation>
    </message>
    <message>
        <source>Permission granted</source>
        <translation>Przyznano uprawnienie</translation>
    </message>
    <message>
        <source>Velvoro can now reach the locations macOS protects by default.</source>
        <translation>Velvoro ma teraz dostęp do lokalizacji, które macOS domyślnie chroni.</translation>
    </message>
    <message>
        <source>One permission, then we&apos;re done</source>
        <translation>Jedno uprawnienie i gotowe</translation>
    </message>
    <message>
        <source>macOS hides certain folders from every app until you say otherwise. We need them to find caches and uninstall cleanly.</source>
        <translation>macOS ukrywa pewne foldery przed każdą aplikacją, dopóki na to nie pozwolisz. Potrzebujemy ich, aby znaleźć pamięć podręczną i dokładnie odinstalowywać.</translation>
    </message>
    <message>
        <source>All set — moving you to the next step.</source>
        <translation>Wszystko gotowe — przechodzimy do następnego kroku.</translation>
    </message>
    <message>
        <source>Reopen Settings</source>
        <translation>Otwórz Ustawienia ponownie</translation>
    </message>
    <message>
        <source>Open Settings &amp; reveal Velvoro</source>
        <translation>Otwórz Ustawienia i Velvoro</translation>
    </message>
    <message>
        <source>Tip: drag the icon on the left straight into the list.</source>
        <translation>Wskazówka: przeciągnij ikonę z lewej prosto na listę.</translation>
    </message>
    <message>
        <source>Reveal app again</source>
        <translation>Pokaż ponownie</translation>
    </message>
    <message>
        <source>Reset permissions</source>
        <translation>Resetuj uprawnienia</translation>
    </message>
    <message>
        <source>You&apos;re ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Hit Start to run your first Smart Scan.</source>
        <translation>Stuknij Zacznij, aby uruchomić pierwsze inteligentne skanowanie.</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Gotowe, gdy zechcesz</translation>
    </message>
    <message>
        <source>Some features will be limited without Full Disk Access. You can grant it later in Settings.</source>
        <translation>Bez pełnego dostępu do dysku niektóre funkcje będą ograniczone. Możesz go przyznać później w Ustawieniach.</translation>
    </message>
</context>
<context>
    <name>Performance</name>
    <message>
        <source>Some information could not be read (%1)</source>
        <translation>Nie udało się odczytać części informacji (%1)</translation>
    </message>
    <message>
        <source>Delete local snapshot?</source>
        <translation>Usunąć lokalną migawkę?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>Usuń migawkę</translation>
    </message>
    <message>
        <source>Snapshot could not be deleted</source>
        <translation>Nie można usunąć migawki</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Wydajność</translation>
    </message>
    <message>
        <source>See current resource use and review what starts in the background.</source>
        <translation>Zobacz bieżące użycie zasobów i sprawdź, co uruchamia się w tle.</translation>
    </message>
    <message>
        <source>Open Activity Monitor</source>
        <translation>Otwórz Monitor aktywności</translation>
    </message>
    <message>
        <source>Inspecting startup items and local snapshots…</source>
        <translation>Sprawdzanie elementów startowych i lokalnych migawek…</translation>
    </message>
    <message>
        <source>Inspection stopped</source>
        <translation>Sprawdzanie zatrzymane</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Inspect startup items and local snapshots again</source>
        <translation>Sprawdź ponownie elementy startowe i lokalne migawki</translation>
    </message>
    <message>
        <source>Reveal plist in Finder</source>
        <translation>Pokaż plik plist w Finderze</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Size unavailable</source>
        <translation>Rozmiar niedostępny</translation>
    </message>
    <message>
        <source>macOS does not report reliable per-snapshot sizes in this listing.</source>
        <translation>macOS nie podaje na tej liście wiarygodnych rozmiarów poszczególnych migawek.</translation>
    </message>
    <message>
        <source>Startup and background items</source>
        <translation>Autostart i procesy w tle</translation>
    </message>
    <message>
        <source>Launch agents and daemons installed outside macOS system folders</source>
        <translation>Agenty i demony uruchamiania zainstalowane poza folderami systemowymi macOS</translation>
    </message>
    <message>
        <source>Login Items Settings</source>
        <translation>Ustawienia elementów logowania</translation>
    </message>
    <message>
        <source>Local snapshots</source>
        <translation>Lokalne migawki</translation>
    </message>
    <message>
        <source>Time Machine snapshots can be reviewed and removed individually</source>
        <translation>Migawki Time Machine można przeglądać i usuwać pojedynczo</translation>
    </message>
    <message>
        <source>Time Machine Settings</source>
        <translation>Ustawienia Time Machine</translation>
    </message>
    <message>
        <source>Live resources</source>
        <translation>Zasoby na żywo</translation>
    </message>
</context>
<context>
    <name>Permission</name>
    <message>
        <source>Drag to the Settings list</source>
        <translation>Przeciągnij na listę w Ustawieniach</translation>
    </message>
    <message>
        <source>Drag this icon into the Full Disk Access list in System Settings.</source>
        <translation>Przeciągnij tę ikonę na listę Pełny dostęp do dysku w Ustawieniach systemowych.</translation>
    </message>
    <message numerus="yes">
        <source>%1 blocked path(s)</source>
        <translation>
            <numerusform>%1 zablokowana ścieżka</numerusform>
            <numerusform>%1 zablokowane ścieżki</numerusform>
            <numerusform>%1 zablokowanych ścieżek</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 more</source>
        <translation>+ jeszcze %1</translation>
    </message>
    <message>
        <source>Access granted. Retrying…</source>
        <translation>Przyznano dostęp. Ponawianie…</translation>
    </message>
    <message>
        <source>1-tap setup. We&apos;ll detect the change automatically.</source>
        <translation>Konfiguracja jednym stuknięciem. Zmianę wykryjemy automatycznie.</translation>
    </message>
    <message>
        <source>Hide help</source>
        <translation>Ukryj pomoc</translation>
    </message>
    <message>
        <source>Velvoro not in the list?</source>
        <translation>Velvoro nie ma na liście?</translation>
    </message>
    <message>
        <source>Turn on Velvoro</source>
        <translation>Włącz Velvoro</translation>
    </message>
    <message>
        <source>Toggle the row that appears.</source>
        <translation>Włącz wiersz, który się pojawi.</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>Uwierzytelnij</translation>
    </message>
    <message>
        <source>Touch ID or password.</source>
        <translation>Touch ID lub hasło.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>We auto-retry — no need to come back.</source>
        <translation>Ponowimy automatycznie — nie musisz wracać.</translation>
    </message>
    <message>
        <source>Reveal app</source>
        <translation>Pokaż aplikację</translation>
    </message>
    <message>
        <source>Drag Velvoro.app into the list</source>
        <translation>Przeciągnij Velvoro.app na listę</translation>
    </message>
    <message>
        <source>Reset + reprompt</source>
        <translation>Resetuj i zapytaj ponownie</translation>
    </message>
    <message>
        <source>Clear stale TCC entry</source>
        <translation>Wyczyść nieaktualny wpis TCC</translation>
    </message>
    <message>
        <source>Open Settings &amp; reveal Velvoro</source>
        <translation>Otwórz Ustawienia i Velvoro</translation>
    </message>
    <message>
        <source>Or drag the icon on the left straight into Settings.</source>
        <translation>Albo przeciągnij ikonę z lewej prosto do Ustawień.</translation>
    </message>
    <message>
        <source>Watching for permission change…</source>
        <translation>Czekanie na zmianę uprawnień…</translation>
    </message>
    <message>
        <source>Try this if Velvoro doesn&apos;t appear:</source>
        <translation>Spróbuj tego, jeśli Velvoro się nie pojawia:</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Przyznano dostęp</translation>
    </message>
    <message>
        <source>Retrying the operation now.</source>
        <translation>Ponawianie operacji.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>I granted it — retry</source>
        <translation>Przyznałem — ponów</translation>
    </message>
</context>
<context>
    <name>Photos</name>
    <message>
        <source>Review only</source>
        <translation>Tylko przegląd</translation>
    </message>
    <message>
        <source>500 photo limit</source>
        <translation>Limit 500 zdjęć</translation>
    </message>
    <message>
        <source>Local files</source>
        <translation>Pliki lokalne</translation>
    </message>
    <message>
        <source>Building visual signatures</source>
        <translation>Tworzenie sygnatur wizualnych</translation>
    </message>
    <message>
        <source>Grouping similar shots</source>
        <translation>Grupowanie podobnych ujęć</translation>
    </message>
    <message>
        <source>Finding local photos</source>
        <translation>Wyszukiwanie lokalnych zdjęć</translation>
    </message>
    <message>
        <source>Preparing visual comparison</source>
        <translation>Przygotowywanie porównania wizualnego</translation>
    </message>
    <message>
        <source>similar group</source>
        <translation>podobna grupa</translation>
    </message>
    <message numerus="yes">
        <source>similar groups</source>
        <translation>
            <numerusform>podobna grupa</numerusform>
            <numerusform>podobne grupy</numerusform>
            <numerusform>podobnych grup</numerusform>
        </translation>
    </message>
    <message>
        <source>Sample limit reached</source>
        <translation>Osiągnięto limit próbki</translation>
    </message>
    <message>
        <source>Scan complete</source>
        <translation>Skanowanie zakończone</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Show %1 in Finder</source>
        <translation>Pokaż %1 w Finderze</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupa %1</translation>
    </message>
    <message>
        <source>%1 photos · %2</source>
        <translation>Zdjęcia: %1 · %2</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>Skanowanie zatrzymane</translation>
    </message>
    <message>
        <source>No photos were changed. You can scan the folder again at any time.</source>
        <translation>Żadne zdjęcia nie zostały zmienione. Folder możesz przeskanować ponownie w dowolnej chwili.</translation>
    </message>
    <message>
        <source>Photos could not be compared</source>
        <translation>Nie udało się porównać zdjęć</translation>
    </message>
    <message>
        <source>%1% visual score</source>
        <translation>Wynik wizualny: %1%</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>Podobne zdjęcia</translation>
    </message>
    <message>
        <source>Find visually related shots in a folder and review them side by side.</source>
        <translation>Znajdź wizualnie podobne ujęcia w folderze i porównaj je obok siebie.</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Pokaż w Finderze</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Skanuj ponownie</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Skanuj ponownie</translation>
    </message>
    <message>
        <source>Choose a folder of photos</source>
        <translation>Wybierz folder ze zdjęciami</translation>
    </message>
    <message>
        <source>Velvoro builds small local thumbnails, compares their visual structure and color, then groups likely matches for review.</source>
        <translation>Velvoro tworzy małe lokalne miniatury, porównuje ich strukturę wizualną i kolory, a potem grupuje prawdopodobne dopasowania do przejrzenia.</translation>
    </message>
    <message>
        <source>Symbolic links, app packages, hidden files and cloud-only placeholders are skipped. Photos are never uploaded or deleted.</source>
        <translation>Dowiązania symboliczne, pakiety aplikacji, ukryte pliki i pliki tylko w chmurze są pomijane. Zdjęcia nigdy nie są wysyłane ani usuwane.</translation>
    </message>
    <message>
        <source>Review the groups before acting</source>
        <translation>Przejrzyj grupy, zanim coś zrobisz</translation>
    </message>
    <message>
        <source>Similarity is a visual estimate, not proof that two files are identical. Use Show in Finder to compare originals at full quality.</source>
        <translation>Podobieństwo to ocena wizualna, a nie dowód, że dwa pliki są identyczne. Użyj Pokaż w Finderze, aby porównać oryginały w pełnej jakości.</translation>
    </message>
    <message>
        <source>Suggested groups</source>
        <translation>Sugerowane grupy</translation>
    </message>
    <message>
        <source>No similar groups found</source>
        <translation>Nie znaleziono podobnych grup</translation>
    </message>
    <message>
        <source>The analyzed photos did not meet Velvoro&apos;s visual similarity threshold.</source>
        <translation>Przeanalizowane zdjęcia nie osiągnęły progu podobieństwa wizualnego Velvoro.</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>Wybierz inny folder</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Choose a photo folder</source>
        <translation>Wybierz folder ze zdjęciami</translation>
    </message>
    <message>
        <source>Velvoro compares local image thumbnails without changing your photos.</source>
        <translation>Velvoro porównuje lokalne miniatury, nie zmieniając zdjęć.</translation>
    </message>
    <message>
        <source>Scan Photos</source>
        <translation>Skanuj zdjęcia</translation>
    </message>
</context>
<context>
    <name>Protection</name>
    <message>
        <source>Checked %1. Unknown means the setting could not be confirmed.</source>
        <translation>Sprawdzono %1. Nieznany oznacza, że nie udało się potwierdzić ustawienia.</translation>
    </message>
    <message>
        <source>Safari privacy guide</source>
        <translation>Prywatność w Safari</translation>
    </message>
    <message>
        <source>Chrome privacy guide</source>
        <translation>Prywatność w Chrome</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Ochrona</translation>
    </message>
    <message>
        <source>Review the macOS safeguards that protect apps, disks, network access, and system files.</source>
        <translation>Przejrzyj zabezpieczenia macOS chroniące aplikacje, dyski, dostęp do sieci i pliki systemowe.</translation>
    </message>
    <message>
        <source>Check built-in safeguards</source>
        <translation>Sprawdź wbudowane zabezpieczenia</translation>
    </message>
    <message>
        <source>The audit reads current settings and does not change your Mac. It is a configuration review, not a malware scan.</source>
        <translation>Audyt odczytuje bieżące ustawienia i nie zmienia niczego na Macu. To przegląd konfiguracji, a nie skanowanie pod kątem złośliwego oprogramowania.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Sprawdzanie</translation>
    </message>
    <message>
        <source>App permissions</source>
        <translation>Uprawnienia aplikacji</translation>
    </message>
    <message>
        <source>Review which apps can access private data and hardware.</source>
        <translation>Sprawdź, które aplikacje mają dostęp do prywatnych danych i sprzętu.</translation>
    </message>
    <message>
        <source>Browser privacy</source>
        <translation>Prywatność przeglądarki</translation>
    </message>
    <message>
        <source>Browser controls must be reviewed inside each browser. Velvoro does not change cookies, history, site permissions, or extensions.</source>
        <translation>Ustawienia przeglądarek trzeba sprawdzić w każdej przeglądarce. Velvoro nie zmienia plików cookie, historii, uprawnień witryn ani rozszerzeń.</translation>
    </message>
    <message>
        <source>Safari: Settings &gt; Privacy</source>
        <translation>Safari: Ustawienia &gt; Prywatność</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>%lld items · %@ found</source>
        <translation>Elementy: %lld · znaleziono %@</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Skanuj ponownie</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skanuj</translation>
    </message>
    <message>
        <source>Scanning %@…</source>
        <translation>Skanowanie: %@…</translation>
    </message>
    <message>
        <source>%lld of %lld items shown</source>
        <translation>Widoczne elementy: %lld z %lld</translation>
    </message>
    <message>
        <source>Deselect visible</source>
        <translation>Odznacz widoczne</translation>
    </message>
    <message>
        <source>Select visible</source>
        <translation>Zaznacz widoczne</translation>
    </message>
    <message>
        <source>%lld selected · %@</source>
        <translation>Zaznaczone: %lld · %@</translation>
    </message>
    <message>
        <source>Selected cleanup items are permanently removed.</source>
        <translation>Zaznaczone elementy zostaną usunięte na stałe.</translation>
    </message>
    <message>
        <source>Includes %lld selected items hidden by filters.</source>
        <translation>Obejmuje zaznaczone elementy ukryte przez filtry: %lld.</translation>
    </message>
    <message>
        <source>Remove selected files?</source>
        <translation>Usunąć wybrane pliki?</translation>
    </message>
    <message>
        <source>Permanently remove %lld items</source>
        <translation>Usuń na stałe (elementy: %lld)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>No matching files</source>
        <translation>Brak pasujących plików</translation>
    </message>
    <message>
        <source>Try another name, size, or date range.</source>
        <translation>Spróbuj innej nazwy, rozmiaru lub zakresu dat.</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Wyczyść filtry</translation>
    </message>
    <message>
        <source>No files found</source>
        <translation>Nie znaleziono plików</translation>
    </message>
    <message>
        <source>There are no cleanup items in this category.</source>
        <translation>W tej kategorii nie ma elementów do wyczyszczenia.</translation>
    </message>
    <message>
        <source>Some protected locations are unavailable. Full Disk Access allows a more complete scan.</source>
        <translation>Niektóre chronione lokalizacje są niedostępne. Pełny dostęp do dysku pozwala na dokładniejsze skanowanie.</translation>
    </message>
    <message>
        <source>See what is taking up space</source>
        <translation>Zobacz, co zajmuje miejsce</translation>
    </message>
    <message>
        <source>Scan first, then review the exact files before removing anything.</source>
        <translation>Najpierw przeskanuj, a potem przejrzyj konkretne pliki, zanim cokolwiek usuniesz.</translation>
    </message>
    <message>
        <source>Scan this category</source>
        <translation>Skanuj tę kategorię</translation>
    </message>
    <message>
        <source>Stop scan</source>
        <translation>Zatrzymaj skanowanie</translation>
    </message>
    <message>
        <source>Find a file or path</source>
        <translation>Znajdź plik lub ścieżkę</translation>
    </message>
    <message>
        <source>Filter cleanup files</source>
        <translation>Filtruj pliki do wyczyszczenia</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Wyczyść wyszukiwanie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Zmodyfikowano</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortuj</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Wyczyść zaznaczenie</translation>
    </message>
    <message>
        <source>Review removal</source>
        <translation>Przejrzyj usuwanie</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Zaznacz %1</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>Pokaż %1 w Finderze</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Do przejrzenia</translation>
    </message>
    <message>
        <source>Personal data or an optional cleanup action. Left unselected by default.</source>
        <translation>Dane osobiste lub opcjonalna czynność czyszczenia. Domyślnie niezaznaczone.</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Pokaż w Finderze</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Kopiuj ścieżkę</translation>
    </message>
    <message>
        <source>Always exclude from cleanup</source>
        <translation>Zawsze wykluczaj z czyszczenia</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Every Hour</source>
        <translation>Co godzinę</translation>
    </message>
    <message>
        <source>Every 3 Hours</source>
        <translation>Co 3 godziny</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>Co 6 godzin</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>Co 12 godzin</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Every 2 Weeks</source>
        <translation>Co 2 tygodnie</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Co miesiąc</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Domyślny systemu</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japoński</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabski</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portugalski (Brazylia)</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukraiński</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Chiński (uproszczony)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Chiński (tradycyjny)</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Czyszczenie</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Harmonogram</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>Ścisła</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Rozszerzona</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>Głęboka</translation>
    </message>
    <message>
        <source>Exact bundle ID and name matches only. Safest option.</source>
        <translation>Tylko dokładne dopasowania identyfikatora pakietu i nazwy. Najbezpieczniejsza opcja.</translation>
    </message>
    <message>
        <source>Includes partial name matching and bundle ID components.</source>
        <translation>Obejmuje częściowe dopasowanie nazw i części identyfikatora pakietu.</translation>
    </message>
    <message>
        <source>Includes company name, entitlements, and team identifier matching.</source>
        <translation>Obejmuje dopasowanie nazwy firmy, uprawnień i identyfikatora zespołu.</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Uruchamianie</translation>
    </message>
    <message>
        <source>Launch Velvoro at login</source>
        <translation>Otwieraj Velvoro po zalogowaniu</translation>
    </message>
    <message>
        <source>App Scanning</source>
        <translation>Skanowanie aplikacji</translation>
    </message>
    <message>
        <source>Search sensitivity</source>
        <translation>Czułość wyszukiwania</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Restart Velvoro to apply the selected language.</source>
        <translation>Uruchom Velvoro ponownie, aby zastosować wybrany język.</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Uruchom ponownie teraz</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>Monitor systemu</translation>
    </message>
    <message>
        <source>Show system monitor in menu bar</source>
        <translation>Pokazuj monitor systemu na pasku menu</translation>
    </message>
    <message>
        <source>Live CPU, memory, and disk meters in the menu bar. Velvoro keeps running in the background while this is on.</source>
        <translation>Wskaźniki procesora, pamięci i dysku na żywo na pasku menu. Gdy ta opcja jest włączona, Velvoro działa w tle.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Play sound effects</source>
        <translation>Odtwarzaj efekty dźwiękowe</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Bezpieczeństwo</translation>
    </message>
    <message>
        <source>Confirm before deleting files</source>
        <translation>Potwierdzaj przed usunięciem plików</translation>
    </message>
    <message>
        <source>File Discovery</source>
        <translation>Wykrywanie plików</translation>
    </message>
    <message>
        <source>Skip hidden files during scan</source>
        <translation>Pomijaj ukryte pliki podczas skanowania</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Duże pliki</translation>
    </message>
    <message>
        <source>Excluded Folders</source>
        <translation>Wykluczone foldery</translation>
    </message>
    <message>
        <source>Files inside these folders are skipped from the Large &amp; Old Files scan (Downloads, Documents, Desktop).</source>
        <translation>Pliki w tych folderach są pomijane podczas skanowania dużych i starych plików (Pobrane rzeczy, Dokumenty, Biurko).</translation>
    </message>
    <message>
        <source>Remove from exclusions</source>
        <translation>Usuń z wykluczeń</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Dodaj folder…</translation>
    </message>
    <message>
        <source>Cleanup Exclusions</source>
        <translation>Wykluczenia z czyszczenia</translation>
    </message>
    <message>
        <source>Excluded paths and folders containing them stay out of manual and scheduled cleanup. Right-click a cleanup result to exclude it.</source>
        <translation>Wykluczone ścieżki i foldery, które je zawierają, są pomijane w ręcznym i zaplanowanym czyszczeniu. Kliknij wynik prawym przyciskiem, aby go wykluczyć.</translation>
    </message>
    <message>
        <source>No excluded paths</source>
        <translation>Brak wykluczonych ścieżek</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Orphan Finder</source>
        <translation>Wyszukiwarka pozostałości</translation>
    </message>
    <message>
        <source>Forget Ignored</source>
        <translation>Zapomnij ignorowane</translation>
    </message>
    <message>
        <source>Ignored files won&apos;t appear in future orphan scans.</source>
        <translation>Ignorowane pliki nie pojawią się w kolejnych wyszukiwaniach pozostałości.</translation>
    </message>
    <message>
        <source>Increase minimum size</source>
        <translation>Zwiększ minimalny rozmiar</translation>
    </message>
    <message>
        <source>Decrease minimum size</source>
        <translation>Zmniejsz minimalny rozmiar</translation>
    </message>
    <message>
        <source>Increase file age</source>
        <translation>Zwiększ wiek plików</translation>
    </message>
    <message>
        <source>Decrease file age</source>
        <translation>Zmniejsz wiek plików</translation>
    </message>
    <message>
        <source>Automatic Scanning</source>
        <translation>Automatyczne skanowanie</translation>
    </message>
    <message>
        <source>Enable scheduled scanning</source>
        <translation>Włącz zaplanowane skanowanie</translation>
    </message>
    <message>
        <source>Scan interval</source>
        <translation>Częstotliwość skanowania</translation>
    </message>
    <message>
        <source>Auto-clean after scan</source>
        <translation>Czyść automatycznie po skanowaniu</translation>
    </message>
    <message>
        <source>Notify on completion</source>
        <translation>Powiadamiaj po zakończeniu</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>Ostatnie uruchomienie</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Wersja %@</translation>
    </message>
    <message>
        <source>Free, open-source macOS app manager.</source>
        <translation>Darmowy menedżer aplikacji dla macOS o otwartym kodzie.</translation>
    </message>
    <message>
        <source>Minimum size: %lld MB</source>
        <translation>Minimalny rozmiar: %lld MB</translation>
    </message>
    <message>
        <source>Files older than: %lld months</source>
        <translation>Pliki starsze niż (miesiące): %lld</translation>
    </message>
    <message>
        <source>Ignored orphans: %lld</source>
        <translation>Ignorowane pozostałości: %lld</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Couldn&apos;t clean everything</source>
        <translation>Nie udało się wszystkiego wyczyścić</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Quit Velvoro</source>
        <translation>Zakończ Velvoro</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Uaktualnienia</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź uaktualnienia</translation>
    </message>
    <message>
        <source>Full Disk Access is off</source>
        <translation>Pełny dostęp do dysku jest wyłączony</translation>
    </message>
    <message>
        <source>Protected caches and app containers will be skipped.</source>
        <translation>Chroniona pamięć podręczna i kontenery aplikacji zostaną pominięte.</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Skonfiguruj</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Select a tool from the sidebar.</source>
        <translation>Wybierz narzędzie z paska bocznego.</translation>
    </message>
    <message>
        <source>Smart Care</source>
        <translation>Sprytna opieka</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Czyszczenie</translation>
    </message>
    <message>
        <source>Developer Cleanup</source>
        <translation>Dla programistów</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>Opieka</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Ochrona</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Wydajność</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplikacje</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>Dezinstalator</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>Uaktualnienia aplikacji</translation>
    </message>
    <message>
        <source>Leftovers</source>
        <translation>Pozostałości</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>Eksplorator miejsca</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>Wyszukiwarka duplikatów</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>Podobne zdjęcia</translation>
    </message>
    <message>
        <source>Full access</source>
        <translation>Pełny dostęp</translation>
    </message>
    <message>
        <source>Ready for protected locations</source>
        <translation>Gotowe na chronione lokalizacje</translation>
    </message>
    <message>
        <source>Limited access</source>
        <translation>Ograniczony dostęp</translation>
    </message>
    <message>
        <source>Some locations are unavailable</source>
        <translation>Niektóre lokalizacje są niedostępne</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>Select an application (.app) to uninstall.</source>
        <translation>Wybierz aplikację (.app) do odinstalowania.</translation>
    </message>
    <message>
        <source>Disk Cleaner</source>
        <translation>Czyszczenie dysku</translation>
    </message>
    <message>
        <source>Find disk space you can spare and remove it safely</source>
        <translation>Znajdź miejsce na dysku, bez którego możesz się obejść, i bezpiecznie je zwolnij</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Remove %lld files (%@)</source>
        <translation>Usuń pliki: %lld (%@)</translation>
    </message>
    <message>
        <source>%lld files</source>
        <translation>Pliki: %lld</translation>
    </message>
    <message>
        <source>Checking %lld locations...</source>
        <translation>Sprawdzanie lokalizacji: %lld...</translation>
    </message>
    <message>
        <source>No additional files found for %@.</source>
        <translation>Nie znaleziono dodatkowych plików dla %@.</translation>
    </message>
    <message>
        <source>Remove %lld files</source>
        <translation>Usuń pliki: %lld</translation>
    </message>
    <message>
        <source>Remove %@?</source>
        <translation>Usunąć %@?</translation>
    </message>
    <message>
        <source>No Related Files</source>
        <translation>Brak powiązanych plików</translation>
    </message>
    <message>
        <source>Scanning for related files...</source>
        <translation>Wyszukiwanie powiązanych plików...</translation>
    </message>
    <message>
        <source>Related files</source>
        <translation>Powiązane pliki</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Pokaż w Finderze</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>Usuń ten plik</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Remove selected app files?</source>
        <translation>Usunąć wybrane pliki aplikacji?</translation>
    </message>
    <message>
        <source>Velvoro will move the selected app and related files to the Trash. Items requiring administrator authorization may be permanently deleted. Review the selection before continuing.</source>
        <translation>Velvoro przeniesie wybraną aplikację i powiązane pliki do Kosza. Elementy wymagające uprawnień administratora mogą zostać usunięte na stałe. Sprawdź wybór przed kontynuacją.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>This will permanently delete this file. This action cannot be undone.</source>
        <translation>Ten plik zostanie usunięty na stałe. Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Removal Failed</source>
        <translation>Usuwanie nie powiodło się</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Installed Apps (%lld)</source>
        <translation>Zainstalowane aplikacje (%lld)</translation>
    </message>
    <message>
        <source>Uninstall (%lld files)</source>
        <translation>Odinstaluj (pliki: %lld)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Szukaj aplikacji</translation>
    </message>
    <message>
        <source>Loading installed apps...</source>
        <translation>Wczytywanie zainstalowanych aplikacji...</translation>
    </message>
    <message>
        <source>Installed apps</source>
        <translation>Zainstalowane aplikacje</translation>
    </message>
    <message>
        <source>No Apps Found</source>
        <translation>Nie znaleziono aplikacji</translation>
    </message>
    <message>
        <source>Could not find any installed applications.</source>
        <translation>Nie znaleziono żadnych zainstalowanych aplikacji.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Select an App</source>
        <translation>Wybierz aplikację</translation>
    </message>
    <message>
        <source>Select an app from the list to see all its related files across your system.</source>
        <translation>Wybierz aplikację z listy, aby zobaczyć wszystkie jej powiązane pliki w systemie.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Pamięć podręczna</translation>
    </message>
    <message>
        <source>Application Support</source>
        <translation>Application Support</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Dzienniki</translation>
    </message>
    <message>
        <source>Containers</source>
        <translation>Kontenery</translation>
    </message>
    <message>
        <source>Launch Agents</source>
        <translation>Agenty uruchamiania</translation>
    </message>
    <message>
        <source>Other Files</source>
        <translation>Inne pliki</translation>
    </message>
    <message>
        <source>Orphaned Files (%lld)</source>
        <translation>Pozostałości (%lld)</translation>
    </message>
    <message>
        <source>Ignore Selected (%lld)</source>
        <translation>Ignoruj (%lld)</translation>
    </message>
    <message>
        <source>Remove Selected (%lld)</source>
        <translation>Usuń (%lld)</translation>
    </message>
    <message>
        <source>Remove %lld items</source>
        <translation>Usuń elementy: %lld</translation>
    </message>
    <message>
        <source>blocked by safety policy</source>
        <translation>zablokowane przez zasady bezpieczeństwa</translation>
    </message>
    <message numerus="yes">
        <source>%lld item(s) failed to delete.

%@</source>
        <translation>
            <numerusform>Nie udało się usunąć %lld elementu.

%@</numerusform>
            <numerusform>Nie udało się usunąć %lld elementów.

%@</numerusform>
            <numerusform>Nie udało się usunąć %lld elementów.

%@</numerusform>
        </translation>
    </message>
    <message>
        <source>Scanning for orphaned files...</source>
        <translation>Wyszukiwanie pozostałości...</translation>
    </message>
    <message>
        <source>No Orphaned Files</source>
        <translation>Brak pozostałości</translation>
    </message>
    <message>
        <source>No leftover files from uninstalled apps were found.</source>
        <translation>Nie znaleziono plików pozostawionych przez odinstalowane aplikacje.</translation>
    </message>
    <message>
        <source>Scan for Orphans</source>
        <translation>Szukaj pozostałości</translation>
    </message>
    <message>
        <source>Orphaned files</source>
        <translation>Pozostałości</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Kopiuj ścieżkę</translation>
    </message>
    <message>
        <source>Always Ignore</source>
        <translation>Zawsze ignoruj</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Przenieś do Kosza</translation>
    </message>
    <message>
        <source>Remove selected leftovers?</source>
        <translation>Usunąć wybrane pozostałości?</translation>
    </message>
    <message>
        <source>Files will be moved to the Trash. Items requiring administrator authorization may be permanently deleted. App matching is a best-effort estimate; review files you recognize before removing them.</source>
        <translation>Pliki zostaną przeniesione do Kosza. Elementy wymagające uprawnień administratora mogą zostać usunięte na stałe. Dopasowanie do aplikacji jest przybliżone; przejrzyj znane Ci pliki przed usunięciem.</translation>
    </message>
    <message>
        <source>Some files could not be removed</source>
        <translation>Nie udało się usunąć niektórych plików</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>Pokaż %1 w Finderze</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Usuń %1</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>Check Again</source>
        <translation>Sprawdź ponownie</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź uaktualnienia</translation>
    </message>
    <message>
        <source>Upgrade selected apps?</source>
        <translation>Uaktualnić wybrane aplikacje?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Zaznacz %1</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Uaktualnianie…</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>Uaktualnienia aplikacji</translation>
    </message>
    <message>
        <source>Review and update apps installed as Homebrew casks.</source>
        <translation>Przeglądaj i uaktualniaj aplikacje zainstalowane jako casks Homebrew.</translation>
    </message>
    <message>
        <source>Last checked</source>
        <translation>Ostatnio sprawdzono</translation>
    </message>
    <message>
        <source>Updates from Homebrew</source>
        <translation>Uaktualnienia z Homebrew</translation>
    </message>
    <message>
        <source>Checking asks Homebrew to refresh its package data as needed and contacts Homebrew&apos;s configured sources. Velvoro only lists cask apps managed by this Homebrew installation.</source>
        <translation>Sprawdzanie prosi Homebrew o odświeżenie danych pakietów w razie potrzeby i łączy się ze skonfigurowanymi źródłami Homebrew. Velvoro wyświetla tylko aplikacje cask zarządzane przez tę instalację Homebrew.</translation>
    </message>
    <message>
        <source>Apps outside Homebrew</source>
        <translation>Aplikacje spoza Homebrew</translation>
    </message>
    <message>
        <source>Open the App Store updates page. Direct-download apps may provide their own updater.</source>
        <translation>Otwórz stronę uaktualnień w App Store. Aplikacje pobierane bezpośrednio mogą mieć własne narzędzie do uaktualnień.</translation>
    </message>
    <message>
        <source>Open App Store Updates</source>
        <translation>Otwórz uaktualnienia App Store</translation>
    </message>
    <message>
        <source>Checking Homebrew casks</source>
        <translation>Sprawdzanie casks Homebrew</translation>
    </message>
    <message>
        <source>Refreshing package data and comparing installed versions.</source>
        <translation>Odświeżanie danych pakietów i porównywanie zainstalowanych wersji.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>Nie udało się sprawdzić uaktualnień</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Check installed cask apps</source>
        <translation>Sprawdź zainstalowane aplikacje cask</translation>
    </message>
    <message>
        <source>Velvoro will ask Homebrew for available versions when you start the check.</source>
        <translation>Velvoro zapyta Homebrew o dostępne wersje, gdy rozpoczniesz sprawdzanie.</translation>
    </message>
    <message>
        <source>Select the apps Homebrew should upgrade.</source>
        <translation>Wybierz aplikacje, które Homebrew ma uaktualnić.</translation>
    </message>
    <message>
        <source>App bundle missing</source>
        <translation>Brak pakietu aplikacji</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Dostępna</translation>
    </message>
</context>
</TS>
