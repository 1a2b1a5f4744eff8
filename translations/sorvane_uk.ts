<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Account</name>
    <message>
        <source>Not signed in</source>
        <translation>Вхід не виконано</translation>
    </message>
    <message>
        <source>No Apple ID linked</source>
        <translation>Apple ID не прив’язано</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Обліковий запис</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message numerus="yes">
        <source>%lld item(s) need Full Disk Access to remove. Tap Grant Access to fix in one step.</source>
        <translation>
            <numerusform>%lld об’єкту потрібен повний доступ до диска для видалення. Натисніть «Надати доступ», щоб виправити це за один крок.</numerusform>
            <numerusform>%lld об’єктам потрібен повний доступ до диска для видалення. Натисніть «Надати доступ», щоб виправити це за один крок.</numerusform>
            <numerusform>%lld об’єктам потрібен повний доступ до диска для видалення. Натисніть «Надати доступ», щоб виправити це за один крок.</numerusform>
        </translation>
    </message>
    <message>
        <source> and %lld more</source>
        <translation> і ще %lld</translation>
    </message>
    <message numerus="yes">
        <source>Refused to delete %1 protected item(s) (home credential directory or similar).</source>
        <translation>
            <numerusform>Відмовлено у видаленні %1 захищеного об’єкта (тека з обліковими даними в домашній теці або подібна).</numerusform>
            <numerusform>Відмовлено у видаленні %1 захищених об’єктів (тека з обліковими даними в домашній теці або подібна).</numerusform>
            <numerusform>Відмовлено у видаленні %1 захищених об’єктів (тека з обліковими даними в домашній теці або подібна).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 файл</translation>
    </message>
    <message numerus="yes">
        <source>%1 files</source>
        <translation>
            <numerusform>%1 файл</numerusform>
            <numerusform>%1 файли</numerusform>
            <numerusform>%1 файлів</numerusform>
        </translation>
    </message>
    <message>
        <source>Some selected files</source>
        <translation>Деякі вибрані файли</translation>
    </message>
    <message>
        <source>%1 could not be removed because Velvoro does not have Full Disk Access. Grant Full Disk Access in System Settings, then try again.</source>
        <translation>Не вдалося видалити (%1): Velvoro не має повного доступу до диска. Надайте повний доступ до диска в Системних параметрах і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>%1 could not be removed with administrator privileges. The items may have changed or macOS denied access.</source>
        <translation>Не вдалося видалити (%1) з правами адміністратора. Об’єкти могли змінитися, або macOS заборонила доступ.</translation>
    </message>
    <message>
        <source>%1 could not be removed. Check that the items still exist and are not in use.</source>
        <translation>Не вдалося видалити (%1). Перевірте, що об’єкти ще існують і не використовуються.</translation>
    </message>
    <message>
        <source>Administrator removal failed: %1</source>
        <translation>Помилка видалення з правами адміністратора: %1</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Підготовка...</translation>
    </message>
    <message>
        <source>Found %@ of junk files.</source>
        <translation>Знайдено непотрібних файлів: %@.</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove %@%@. They may be in use or protected by the system.</source>
        <translation>Не вдалося видалити %@%@. Можливо, вони використовуються або захищені системою.</translation>
    </message>
    <message>
        <source>Grant Full Disk Access</source>
        <translation>Надати повний доступ до диска</translation>
    </message>
    <message numerus="yes">
        <source>%1 item(s) need Full Disk Access</source>
        <translation>
            <numerusform>%1 об’єкту потрібен повний доступ до диска</numerusform>
            <numerusform>%1 об’єктам потрібен повний доступ до диска</numerusform>
            <numerusform>%1 об’єктам потрібен повний доступ до диска</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Uninstalling %1: %2 file(s) need Full Disk Access</source>
        <translation>
            <numerusform>Видалення %1: %2 файлу потрібен повний доступ до диска</numerusform>
            <numerusform>Видалення %1: %2 файлам потрібен повний доступ до диска</numerusform>
            <numerusform>Видалення %1: %2 файлам потрібен повний доступ до диска</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleaningCategory</name>
    <message>
        <source>Smart Scan</source>
        <translation>Розумне сканування</translation>
    </message>
    <message>
        <source>Scan everything at once</source>
        <translation>Сканувати все одразу</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>Системне сміття</translation>
    </message>
    <message>
        <source>System caches, logs, and temporary files</source>
        <translation>Системні кеші, журнали й тимчасові файли</translation>
    </message>
    <message>
        <source>User Cache</source>
        <translation>Кеш користувача</translation>
    </message>
    <message>
        <source>Application caches and browser data</source>
        <translation>Кеші програм і дані браузерів</translation>
    </message>
    <message>
        <source>AI Apps</source>
        <translation>Програми ШІ</translation>
    </message>
    <message>
        <source>Local AI app logs, caches, and optional history</source>
        <translation>Журнали, кеші й необов’язкова історія локальних програм ШІ</translation>
    </message>
    <message>
        <source>Mail Files</source>
        <translation>Файли Пошти</translation>
    </message>
    <message>
        <source>Downloaded mail attachments</source>
        <translation>Завантажені вкладення Пошти</translation>
    </message>
    <message>
        <source>Trash Bins</source>
        <translation>Кошики</translation>
    </message>
    <message>
        <source>Files in your Trash</source>
        <translation>Файли у вашому Кошику</translation>
    </message>
    <message>
        <source>Large &amp; Old Files</source>
        <translation>Великі й старі</translation>
    </message>
    <message>
        <source>Files over 100 MB or older than 1 year</source>
        <translation>Файли понад 100 МБ або старші за 1 рік</translation>
    </message>
    <message>
        <source>Purgeable Space</source>
        <translation>Очищуваний простір</translation>
    </message>
    <message>
        <source>Reserved by macOS - freed automatically when space is needed</source>
        <translation>Зарезервовано macOS і звільняється автоматично, коли бракує місця</translation>
    </message>
    <message>
        <source>Xcode Junk</source>
        <translation>Сміття Xcode</translation>
    </message>
    <message>
        <source>Derived data, archives, and simulator runtimes</source>
        <translation>Похідні дані, архіви та середовища симулятора</translation>
    </message>
    <message>
        <source>Brew Cache</source>
        <translation>Кеш Brew</translation>
    </message>
    <message>
        <source>Homebrew download cache</source>
        <translation>Кеш завантажень Homebrew</translation>
    </message>
    <message>
        <source>Node Cache</source>
        <translation>Кеш Node</translation>
    </message>
    <message>
        <source>npm, yarn, and pnpm download caches</source>
        <translation>Кеші завантажень npm, yarn і pnpm</translation>
    </message>
    <message>
        <source>Docker Cache</source>
        <translation>Кеш Docker</translation>
    </message>
    <message>
        <source>Docker images, containers, and build cache</source>
        <translation>Образи, контейнери й кеш збирання Docker</translation>
    </message>
    <message>
        <source>Universal Binaries</source>
        <translation>Універсальні двійкові файли</translation>
    </message>
    <message>
        <source>Unused CPU architecture slices in app binaries</source>
        <translation>Невикористані архітектури ЦП у двійкових файлах програм</translation>
    </message>
    <message>
        <source>Language Files</source>
        <translation>Мовні файли</translation>
    </message>
    <message>
        <source>Unused app localizations</source>
        <translation>Невикористані локалізації програм</translation>
    </message>
</context>
<context>
    <name>Dashboard</name>
    <message>
        <source>Checking your Mac. Nothing is removed during a scan.</source>
        <translation>Перевірка Mac. Під час сканування нічого не видаляється.</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Сканування</translation>
    </message>
    <message>
        <source>Removing the items you selected.</source>
        <translation>Видалення вибраних об’єктів.</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Очищення</translation>
    </message>
    <message>
        <source>A clear view of reclaimable storage and the tools that manage it.</source>
        <translation>Наочний огляд місця, яке можна звільнити, та інструментів для керування ним.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Limited access</source>
        <translation>Обмежений доступ</translation>
    </message>
    <message>
        <source>The scan stopped. Available results are ready to review.</source>
        <translation>Сканування зупинено. Доступні результати можна переглянути.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Зупинено</translation>
    </message>
    <message>
        <source>Review the results and choose exactly what to remove.</source>
        <translation>Перегляньте результати й виберіть, що саме видалити.</translation>
    </message>
    <message>
        <source>Review ready</source>
        <translation>Можна переглянути</translation>
    </message>
    <message>
        <source>Cleanup finished and disk information is refreshing.</source>
        <translation>Очищення завершено, відомості про диск оновлюються.</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Потребує уваги</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>No scan run yet</source>
        <translation>Сканування ще не виконувалося</translation>
    </message>
    <message>
        <source>Last activity: %@</source>
        <translation>Остання дія: %@</translation>
    </message>
    <message>
        <source>Permanently delete %@?</source>
        <translation>Видалити %@ назавжди?</translation>
    </message>
    <message>
        <source>%lld selected items will be permanently deleted. Review the list before continuing.</source>
        <translation>Вибрані об’єкти (%lld) буде видалено назавжди. Перегляньте список, перш ніж продовжити.</translation>
    </message>
    <message>
        <source>%lld areas</source>
        <translation>Області: %lld</translation>
    </message>
    <message>
        <source>%@ available</source>
        <translation>Доступно: %@</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>Огляд місця</translation>
    </message>
    <message>
        <source>Find what uses the most disk space</source>
        <translation>Знайдіть, що займає найбільше місця</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>Пошук дублікатів</translation>
    </message>
    <message>
        <source>Review matching files side by side</source>
        <translation>Порівнюйте однакові файли поруч</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>Схожі фото</translation>
    </message>
    <message>
        <source>Compare visually similar photos</source>
        <translation>Порівнюйте візуально схожі фото</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>Видалення програм</translation>
    </message>
    <message>
        <source>Remove apps and their related files</source>
        <translation>Видаляйте програми з їхніми файлами</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>Оновлення програм</translation>
    </message>
    <message>
        <source>Check installed apps for new versions</source>
        <translation>Перевіряйте нові версії встановлених програм</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Захист</translation>
    </message>
    <message>
        <source>Review built-in privacy and safety checks</source>
        <translation>Перегляньте захист і приватність</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Продуктивність</translation>
    </message>
    <message>
        <source>Inspect memory and background activity</source>
        <translation>Перевірте пам’ять і фонову активність</translation>
    </message>
    <message>
        <source>%lld of %lld selected</source>
        <translation>Вибрано: %lld з %lld</translation>
    </message>
    <message>
        <source>No reclaimable items were found before the scan stopped.</source>
        <translation>До зупинки сканування не знайдено об’єктів для звільнення місця.</translation>
    </message>
    <message>
        <source>No reclaimable items were found in the areas checked.</source>
        <translation>У перевірених областях не знайдено об’єктів для звільнення місця.</translation>
    </message>
    <message>
        <source>%@ found before the scan stopped. Results may be incomplete.</source>
        <translation>До зупинки сканування знайдено %@. Результати можуть бути неповними.</translation>
    </message>
    <message>
        <source>%@ found across %lld categories.</source>
        <translation>Знайдено %@ у категоріях:&#xa0;%lld.</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>Сканування зупинено</translation>
    </message>
    <message>
        <source>Scan complete</source>
        <translation>Сканування завершено</translation>
    </message>
    <message>
        <source>Clean %@</source>
        <translation>Очистити %@</translation>
    </message>
    <message>
        <source>Partial results</source>
        <translation>Часткові результати</translation>
    </message>
    <message>
        <source>Cleanup plan</source>
        <translation>План очищення</translation>
    </message>
    <message>
        <source>No results yet</source>
        <translation>Результатів поки немає</translation>
    </message>
    <message>
        <source>Nothing to clean</source>
        <translation>Нічого очищати</translation>
    </message>
    <message>
        <source>Run the scan again when you are ready to check every area.</source>
        <translation>Запустіть сканування знову, коли захочете перевірити всі області.</translation>
    </message>
    <message>
        <source>Velvoro did not find removable items in the selected scan areas.</source>
        <translation>Velvoro не знайшов об’єктів для видалення у вибраних областях сканування.</translation>
    </message>
    <message>
        <source>Some items need attention</source>
        <translation>Деякі об’єкти потребують уваги</translation>
    </message>
    <message>
        <source>Cleanup complete</source>
        <translation>Очищення завершено</translation>
    </message>
    <message>
        <source>Preparing the next area…</source>
        <translation>Підготовка наступної області…</translation>
    </message>
    <message>
        <source>Clean selected items</source>
        <translation>Очистити вибрані об’єкти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Smart Care</source>
        <translation>Розумний догляд</translation>
    </message>
    <message>
        <source>SCANNING</source>
        <translation>СКАНУВАННЯ</translation>
    </message>
    <message>
        <source>Found so far</source>
        <translation>Знайдено дотепер</translation>
    </message>
    <message>
        <source>Scanning your Mac</source>
        <translation>Сканування Mac</translation>
    </message>
    <message>
        <source>Stop scan</source>
        <translation>Зупинити сканування</translation>
    </message>
    <message>
        <source>Stopping keeps the results found so far.</source>
        <translation>Після зупинки вже знайдені результати зберігаються.</translation>
    </message>
    <message>
        <source>Current scan path</source>
        <translation>Поточний шлях сканування</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Вибрано</translation>
    </message>
    <message>
        <source>Scan again</source>
        <translation>Сканувати знову</translation>
    </message>
    <message>
        <source>CLEANING</source>
        <translation>ОЧИЩЕННЯ</translation>
    </message>
    <message>
        <source>Cleaning selected items</source>
        <translation>Очищення вибраних об’єктів</translation>
    </message>
    <message>
        <source>Keep Velvoro open until this pass finishes.</source>
        <translation>Не закривайте Velvoro, доки цей етап не завершиться.</translation>
    </message>
    <message>
        <source>reclaimed</source>
        <translation>звільнено</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Find space to reclaim.</source>
        <translation>Знайдіть місце, яке можна звільнити.</translation>
    </message>
    <message>
        <source>Velvoro checks caches, logs, developer data, downloads, and Trash. You review the result before anything is removed.</source>
        <translation>Velvoro перевіряє кеші, журнали, дані розробки, завантаження й Кошик. Ви переглядаєте результат, перш ніж щось буде видалено.</translation>
    </message>
    <message>
        <source>Scan this Mac</source>
        <translation>Сканувати Mac</translation>
    </message>
    <message>
        <source>Local and private</source>
        <translation>Усе локально</translation>
    </message>
    <message>
        <source>Mac storage</source>
        <translation>Сховище Mac</translation>
    </message>
    <message>
        <source>Refresh disk information</source>
        <translation>Оновити відомості про диск</translation>
    </message>
    <message>
        <source>USED</source>
        <translation>ЗАЙНЯТО</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Інструменти</translation>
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
        <translation>%1 відсотків</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Очистити пошук</translation>
    </message>
</context>
<context>
    <name>Duplicates</name>
    <message>
        <source>Exact-match cleanup with a protected copy in every group</source>
        <translation>Очищення точних копій із захищеною копією в кожній групі</translation>
    </message>
    <message>
        <source>Inspected %1 files in %2. %3</source>
        <translation>Перевірено файлів: %1 за %2. %3</translation>
    </message>
    <message>
        <source>Verifying possible matches</source>
        <translation>Перевірка можливих збігів</translation>
    </message>
    <message>
        <source>Looking through files</source>
        <translation>Перегляд файлів</translation>
    </message>
    <message>
        <source>Symbolic link</source>
        <translation>Символічне посилання</translation>
    </message>
    <message>
        <source>Package contents</source>
        <translation>Вміст пакета</translation>
    </message>
    <message>
        <source>Cloud-only file</source>
        <translation>Файл лише в хмарі</translation>
    </message>
    <message>
        <source>Hard-linked copy</source>
        <translation>Копія з жорстким посиланням</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Доступ заборонено</translation>
    </message>
    <message>
        <source>Changed during scan</source>
        <translation>Змінено під час сканування</translation>
    </message>
    <message>
        <source>Could not read</source>
        <translation>Не вдалося прочитати</translation>
    </message>
    <message>
        <source>%1 exact copies · %2 each</source>
        <translation>Точні копії: %1 · по %2</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Нічого не вибрано</translation>
    </message>
    <message>
        <source>Select the extra copies you want to review</source>
        <translation>Виберіть зайві копії, які хочете переглянути</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>Вибрано: %1</translation>
    </message>
    <message>
        <source>%1 will move to Trash</source>
        <translation>До Кошика: %1</translation>
    </message>
    <message>
        <source>%1 files totaling %2 will be moved to Trash. The protected copy in every group stays in place.</source>
        <translation>Файли (%1, разом %2) буде переміщено до Кошика. Захищена копія в кожній групі залишається на місці.</translation>
    </message>
    <message>
        <source>Nothing was moved</source>
        <translation>Нічого не переміщено</translation>
    </message>
    <message>
        <source>Some files were not moved</source>
        <translation>Деякі файли не переміщено</translation>
    </message>
    <message>
        <source>Moved to Trash</source>
        <translation>Переміщено до Кошика</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Показати у Finder</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Select copies</source>
        <translation>Вибрати копії</translation>
    </message>
    <message>
        <source>Collapse duplicate group</source>
        <translation>Згорнути групу дублікатів</translation>
    </message>
    <message>
        <source>Expand duplicate group</source>
        <translation>Розгорнути групу дублікатів</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Вибрати %1</translation>
    </message>
    <message>
        <source>Protected copy</source>
        <translation>Захищена копія</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>Показати %1 у Finder</translation>
    </message>
    <message>
        <source>Skipped items</source>
        <translation>Пропущені об’єкти</translation>
    </message>
    <message>
        <source>%1 unsafe or unavailable items were not scanned</source>
        <translation>Не проскановано небезпечних або недоступних об’єктів: %1</translation>
    </message>
    <message>
        <source>Reveal skipped item in Finder</source>
        <translation>Показати пропущений об’єкт у Finder</translation>
    </message>
    <message>
        <source>Scan Another Folder</source>
        <translation>Сканувати іншу теку</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Вибрати теку</translation>
    </message>
    <message>
        <source>Choose a folder to check for duplicate files</source>
        <translation>Виберіть теку для пошуку дублікатів</translation>
    </message>
    <message>
        <source>Velvoro reads the selected folder and does not change anything during a scan.</source>
        <translation>Velvoro читає вибрану теку й нічого не змінює під час сканування.</translation>
    </message>
    <message>
        <source>Scan Folder</source>
        <translation>Сканувати теку</translation>
    </message>
    <message>
        <source>Move selected duplicates to Trash?</source>
        <translation>Перемістити вибрані дублікати до Кошика?</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Перемістити до Кошика</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>Пошук дублікатів</translation>
    </message>
    <message>
        <source>Stops scanning without changing any files</source>
        <translation>Зупиняє сканування, не змінюючи файли</translation>
    </message>
    <message>
        <source>Opens a folder picker</source>
        <translation>Відкриває вибір теки</translation>
    </message>
    <message>
        <source>Find copies that are exactly the same</source>
        <translation>Знайдіть повністю однакові копії</translation>
    </message>
    <message>
        <source>Choose a folder. Velvoro compares file sizes first, then verifies matching files byte for byte. Nothing is selected or removed automatically.</source>
        <translation>Виберіть теку. Velvoro спершу порівнює розміри файлів, а потім побайтно перевіряє ті, що збігаються. Нічого не вибирається й не видаляється автоматично.</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>Вибрати теку</translation>
    </message>
    <message>
        <source>Scan could not finish</source>
        <translation>Не вдалося завершити сканування</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Спробувати ще раз</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>Вибрати іншу теку</translation>
    </message>
    <message>
        <source>No exact duplicates found</source>
        <translation>Точних дублікатів не знайдено</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Сканувати знову</translation>
    </message>
    <message>
        <source>Duplicate groups</source>
        <translation>Групи дублікатів</translation>
    </message>
    <message>
        <source>Matching files</source>
        <translation>Однакові файли</translation>
    </message>
    <message>
        <source>Available to review</source>
        <translation>Можна переглянути</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Сканувати знову</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Зняти вибір</translation>
    </message>
    <message>
        <source>Shows a confirmation before moving the selected copies</source>
        <translation>Показує підтвердження перед переміщенням вибраних копій</translation>
    </message>
</context>
<context>
    <name>Explorer</name>
    <message>
        <source>Preparing scan</source>
        <translation>Підготовка сканування</translation>
    </message>
    <message numerus="yes">
        <source> items</source>
        <translation>
            <numerusform> об’єкт</numerusform>
            <numerusform> об’єкти</numerusform>
            <numerusform> об’єктів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> skipped</source>
        <translation>
            <numerusform> пропущено</numerusform>
            <numerusform> пропущено</numerusform>
            <numerusform> пропущено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> inaccessible</source>
        <translation>
            <numerusform> недоступно</numerusform>
            <numerusform> недоступно</numerusform>
            <numerusform> недоступно</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> files</source>
        <translation>
            <numerusform> файл</numerusform>
            <numerusform> файли</numerusform>
            <numerusform> файлів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> folders</source>
        <translation>
            <numerusform> тека</numerusform>
            <numerusform> теки</numerusform>
            <numerusform> тек</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Partial result</source>
        <translation>Частковий результат</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>Вибрати іншу теку</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Вибрати теку</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>Сканування зупинено</translation>
    </message>
    <message>
        <source>No files were changed. Rescan this folder when you are ready.</source>
        <translation>Файли не змінено. Проскануйте цю теку знову, коли будете готові.</translation>
    </message>
    <message>
        <source>Folder could not be inspected</source>
        <translation>Не вдалося перевірити теку</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Відкрити теку</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>Пакет</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message numerus="yes">
        <source>%1 skipped</source>
        <translation>
            <numerusform>%1 пропущено</numerusform>
            <numerusform>%1 пропущено</numerusform>
            <numerusform>%1 пропущено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 inaccessible</source>
        <translation>
            <numerusform>%1 недоступно</numerusform>
            <numerusform>%1 недоступно</numerusform>
            <numerusform>%1 недоступно</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Show %1 in Finder</source>
        <translation>Показати %1 у Finder</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>Огляд місця</translation>
    </message>
    <message>
        <source>Inspect a folder by allocated disk space. Your files are never changed.</source>
        <translation>Перевірте теку за виділеним місцем на диску. Ваші файли ніколи не змінюються.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Показати у Finder</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Сканувати знову</translation>
    </message>
    <message>
        <source>Choose where to look</source>
        <translation>Виберіть, де шукати</translation>
    </message>
    <message>
        <source>Select any folder to see which files and subfolders occupy the most disk space.</source>
        <translation>Виберіть будь-яку теку, щоб побачити, які файли й підтеки займають найбільше місця.</translation>
    </message>
    <message>
        <source>Symbolic links and cloud-only items are excluded.</source>
        <translation>Символічні посилання й об’єкти лише в хмарі виключено.</translation>
    </message>
    <message>
        <source>Measuring allocated space</source>
        <translation>Вимірювання виділеного місця</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>allocated in this folder</source>
        <translation>виділено в цій теці</translation>
    </message>
    <message>
        <source>No measurable items</source>
        <translation>Немає вимірюваних об’єктів</translation>
    </message>
    <message>
        <source>This folder is empty or its contents were excluded from the scan.</source>
        <translation>Тека порожня, або її вміст виключено зі сканування.</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>Найбільші об’єкти</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Відкрити теку</translation>
    </message>
    <message>
        <source>Some contents were skipped or inaccessible</source>
        <translation>Частину вмісту пропущено або вона недоступна</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>CPU</source>
        <translation>ЦП</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Пам’ять</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>Системний монітор</translation>
    </message>
    <message>
        <source>Open Velvoro</source>
        <translation>Відкрити Velvoro</translation>
    </message>
    <message>
        <source>Quit Velvoro</source>
        <translation>Закрити</translation>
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
        <translation>Термінал</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Повний доступ до диска</translation>
    </message>
    <message>
        <source>Privacy &amp; Security → Full Disk Access</source>
        <translation>Приватність і безпека → Повний доступ до диска</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустити</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Reclaim your Mac</source>
        <translation>Звільніть місце на Mac</translation>
    </message>
    <message>
        <source>Apple sells you small disks. We help you keep them clean.</source>
        <translation>Apple продає маленькі диски. Ми допомагаємо тримати їх у чистоті.</translation>
    </message>
    <message>
        <source>Free. No account needed. Nothing leaves your Mac.</source>
        <translation>Безкоштовно. Без облікового запису. Ніщо не залишає ваш Mac.</translation>
    </message>
    <message>
        <source>What&apos;s inside</source>
        <translation>Що всередині</translation>
    </message>
    <message>
        <source>Three things, done well.</source>
        <translation>Три речі, зроблені добре.</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>Розумне сканування</translation>
    </message>
    <message>
        <source>Find caches, logs, broken installs, and the AI-app history hiding in your library.</source>
        <translation>Знаходьте кеші, журнали, зламані встановлення та історію програм ШІ, сховану у вашій бібліотеці.</translation>
    </message>
    <message>
        <source>App Uninstaller</source>
        <translation>Видалення програм</translation>
    </message>
    <message>
        <source>Drag an app, see every file it dropped, remove all of it. No leftovers.</source>
        <translation>Перетягніть програму, побачте кожен залишений нею файл і видаліть усе. Без залишків.</translation>
    </message>
    <message>
        <source>Orphan Finder</source>
        <translation>Пошук залишків</translation>
    </message>
    <message>
        <source>Surfaces files that outlived the apps that created them.</source>
        <translation>Знаходить файли, що пережили програми, які їх створили.</translation>
    </message>
    <message>
        <source>Permission granted</source>
        <translation>Дозвіл надано</translation>
    </message>
    <message>
        <source>Velvoro can now reach the locations macOS protects by default.</source>
        <translation>Тепер Velvoro має доступ до місць, які macOS типово захищає.</translation>
    </message>
    <message>
        <source>One permission, then we&apos;re done</source>
        <translation>Один дозвіл — і готово</translation>
    </message>
    <message>
        <source>macOS hides certain folders from every app until you say otherwise. We need them to find caches and uninstall cleanly.</source>
        <translation>macOS приховує деякі теки від усіх програм, доки ви не дозволите. Вони потрібні нам, щоб знаходити кеші й повністю видаляти програми.</translation>
    </message>
    <message>
        <source>All set — moving you to the next step.</source>
        <translation>Усе готово — переходимо до наступного кроку.</translation>
    </message>
    <message>
        <source>Reopen Settings</source>
        <translation>Знову відкрити Параметри</translation>
    </message>
    <message>
        <source>Open Settings &amp; reveal Velvoro</source>
        <translation>До Параметрів і Velvoro</translation>
    </message>
    <message>
        <source>Tip: drag the icon on the left straight into the list.</source>
        <translation>Порада: перетягніть іконку зліва просто до списку.</translation>
    </message>
    <message>
        <source>Reveal app again</source>
        <translation>Показати знову</translation>
    </message>
    <message>
        <source>Reset permissions</source>
        <translation>Скинути дозволи</translation>
    </message>
    <message>
        <source>You&apos;re ready</source>
        <translation>Усе готово</translation>
    </message>
    <message>
        <source>Hit Start to run your first Smart Scan.</source>
        <translation>Натисніть «Почати», щоб запустити перше розумне сканування.</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Коли будете готові</translation>
    </message>
    <message>
        <source>Some features will be limited without Full Disk Access. You can grant it later in Settings.</source>
        <translation>Без повного доступу до диска деякі функції буде обмежено. Його можна надати пізніше в Параметрах.</translation>
    </message>
</context>
<context>
    <name>Performance</name>
    <message>
        <source>Some information could not be read (%1)</source>
        <translation>Не вдалося прочитати частину відомостей (%1)</translation>
    </message>
    <message>
        <source>Delete local snapshot?</source>
        <translation>Видалити локальний знімок?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>Видалити знімок</translation>
    </message>
    <message>
        <source>Snapshot could not be deleted</source>
        <translation>Не вдалося видалити знімок</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Продуктивність</translation>
    </message>
    <message>
        <source>See current resource use and review what starts in the background.</source>
        <translation>Дивіться поточне використання ресурсів і перевіряйте, що запускається у фоні.</translation>
    </message>
    <message>
        <source>Open Activity Monitor</source>
        <translation>Відкрити Монітор активності</translation>
    </message>
    <message>
        <source>Inspecting startup items and local snapshots…</source>
        <translation>Перевірка об’єктів запуску й локальних знімків…</translation>
    </message>
    <message>
        <source>Inspection stopped</source>
        <translation>Перевірку зупинено</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Спробувати ще раз</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Inspect startup items and local snapshots again</source>
        <translation>Знову перевірити об’єкти запуску й локальні знімки</translation>
    </message>
    <message>
        <source>Reveal plist in Finder</source>
        <translation>Показати plist у Finder</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Size unavailable</source>
        <translation>Розмір невідомий</translation>
    </message>
    <message>
        <source>macOS does not report reliable per-snapshot sizes in this listing.</source>
        <translation>macOS не повідомляє надійних розмірів окремих знімків у цьому списку.</translation>
    </message>
    <message>
        <source>Startup and background items</source>
        <translation>Об’єкти запуску й фонові об’єкти</translation>
    </message>
    <message>
        <source>Launch agents and daemons installed outside macOS system folders</source>
        <translation>Агенти й демони запуску, встановлені поза системними теками macOS</translation>
    </message>
    <message>
        <source>Login Items Settings</source>
        <translation>Параметри об’єктів входу</translation>
    </message>
    <message>
        <source>Local snapshots</source>
        <translation>Локальні знімки</translation>
    </message>
    <message>
        <source>Time Machine snapshots can be reviewed and removed individually</source>
        <translation>Знімки Time Machine можна переглядати й видаляти по одному</translation>
    </message>
    <message>
        <source>Time Machine Settings</source>
        <translation>Параметри Time Machine</translation>
    </message>
    <message>
        <source>Live resources</source>
        <translation>Ресурси в реальному часі</translation>
    </message>
</context>
<context>
    <name>Permission</name>
    <message>
        <source>Drag to the Settings list</source>
        <translation>Перетягніть до списку в Параметрах</translation>
    </message>
    <message>
        <source>Drag this icon into the Full Disk Access list in System Settings.</source>
        <translation>Перетягніть цю іконку до списку «Повний доступ до диска» в Системних параметрах.</translation>
    </message>
    <message numerus="yes">
        <source>%1 blocked path(s)</source>
        <translation>
            <numerusform>%1 заблокований шлях</numerusform>
            <numerusform>%1 заблоковані шляхи</numerusform>
            <numerusform>%1 заблокованих шляхів</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 more</source>
        <translation>+ ще %1</translation>
    </message>
    <message>
        <source>Access granted. Retrying…</source>
        <translation>Доступ надано. Повтор…</translation>
    </message>
    <message>
        <source>1-tap setup. We&apos;ll detect the change automatically.</source>
        <translation>Налаштування одним дотиком. Ми помітимо зміну автоматично.</translation>
    </message>
    <message>
        <source>Hide help</source>
        <translation>Сховати довідку</translation>
    </message>
    <message>
        <source>Velvoro not in the list?</source>
        <translation>Velvoro немає у списку?</translation>
    </message>
    <message>
        <source>Turn on Velvoro</source>
        <translation>Увімкніть Velvoro</translation>
    </message>
    <message>
        <source>Toggle the row that appears.</source>
        <translation>Увімкніть рядок, що з’явиться.</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>Підтвердьте</translation>
    </message>
    <message>
        <source>Touch ID or password.</source>
        <translation>Touch ID або пароль.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>We auto-retry — no need to come back.</source>
        <translation>Повторимо самі — повертатися не треба.</translation>
    </message>
    <message>
        <source>Reveal app</source>
        <translation>Показати програму</translation>
    </message>
    <message>
        <source>Drag Velvoro.app into the list</source>
        <translation>Перетягніть Velvoro.app до списку</translation>
    </message>
    <message>
        <source>Reset + reprompt</source>
        <translation>Скинути й запитати знову</translation>
    </message>
    <message>
        <source>Clear stale TCC entry</source>
        <translation>Видалити застарілий запис TCC</translation>
    </message>
    <message>
        <source>Open Settings &amp; reveal Velvoro</source>
        <translation>До Параметрів і Velvoro</translation>
    </message>
    <message>
        <source>Or drag the icon on the left straight into Settings.</source>
        <translation>Або перетягніть іконку зліва просто до Параметрів.</translation>
    </message>
    <message>
        <source>Watching for permission change…</source>
        <translation>Очікування зміни дозволу…</translation>
    </message>
    <message>
        <source>Try this if Velvoro doesn&apos;t appear:</source>
        <translation>Спробуйте це, якщо Velvoro не з’являється:</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Доступ надано</translation>
    </message>
    <message>
        <source>Retrying the operation now.</source>
        <translation>Повторюємо операцію.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Не зараз</translation>
    </message>
    <message>
        <source>I granted it — retry</source>
        <translation>Я надав — повторити</translation>
    </message>
</context>
<context>
    <name>Photos</name>
    <message>
        <source>Review only</source>
        <translation>Лише перегляд</translation>
    </message>
    <message>
        <source>500 photo limit</source>
        <translation>Не більше 500 фото</translation>
    </message>
    <message>
        <source>Local files</source>
        <translation>Локальні файли</translation>
    </message>
    <message>
        <source>Building visual signatures</source>
        <translation>Створення візуальних підписів</translation>
    </message>
    <message>
        <source>Grouping similar shots</source>
        <translation>Групування схожих знімків</translation>
    </message>
    <message>
        <source>Finding local photos</source>
        <translation>Пошук локальних фото</translation>
    </message>
    <message>
        <source>Preparing visual comparison</source>
        <translation>Підготовка візуального порівняння</translation>
    </message>
    <message>
        <source>similar group</source>
        <translation>схожа група</translation>
    </message>
    <message numerus="yes">
        <source>similar groups</source>
        <translation>
            <numerusform>схожа група</numerusform>
            <numerusform>схожі групи</numerusform>
            <numerusform>схожих груп</numerusform>
        </translation>
    </message>
    <message>
        <source>Sample limit reached</source>
        <translation>Досягнуто межі вибірки</translation>
    </message>
    <message>
        <source>Scan complete</source>
        <translation>Сканування завершено</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Show %1 in Finder</source>
        <translation>Показати %1 у Finder</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Група %1</translation>
    </message>
    <message>
        <source>%1 photos · %2</source>
        <translation>Фото: %1 · %2</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>Сканування зупинено</translation>
    </message>
    <message>
        <source>No photos were changed. You can scan the folder again at any time.</source>
        <translation>Фото не змінено. Теку можна просканувати знову будь-коли.</translation>
    </message>
    <message>
        <source>Photos could not be compared</source>
        <translation>Не вдалося порівняти фото</translation>
    </message>
    <message>
        <source>%1% visual score</source>
        <translation>Візуальна оцінка: %1%</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>Схожі фото</translation>
    </message>
    <message>
        <source>Find visually related shots in a folder and review them side by side.</source>
        <translation>Знаходьте візуально схожі знімки в теці й порівнюйте їх поруч.</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Показати у Finder</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Сканувати знову</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Сканувати знову</translation>
    </message>
    <message>
        <source>Choose a folder of photos</source>
        <translation>Виберіть теку з фото</translation>
    </message>
    <message>
        <source>Velvoro builds small local thumbnails, compares their visual structure and color, then groups likely matches for review.</source>
        <translation>Velvoro створює невеликі локальні мініатюри, порівнює їхню структуру й колір, а потім групує ймовірні збіги для перегляду.</translation>
    </message>
    <message>
        <source>Symbolic links, app packages, hidden files and cloud-only placeholders are skipped. Photos are never uploaded or deleted.</source>
        <translation>Символічні посилання, пакети програм, приховані файли й файли лише в хмарі пропускаються. Фото ніколи не вивантажуються й не видаляються.</translation>
    </message>
    <message>
        <source>Review the groups before acting</source>
        <translation>Перегляньте групи, перш ніж діяти</translation>
    </message>
    <message>
        <source>Similarity is a visual estimate, not proof that two files are identical. Use Show in Finder to compare originals at full quality.</source>
        <translation>Схожість — це візуальна оцінка, а не доказ ідентичності файлів. Скористайтеся «Показати у Finder», щоб порівняти оригінали в повній якості.</translation>
    </message>
    <message>
        <source>Suggested groups</source>
        <translation>Запропоновані групи</translation>
    </message>
    <message>
        <source>No similar groups found</source>
        <translation>Схожих груп не знайдено</translation>
    </message>
    <message>
        <source>The analyzed photos did not meet Velvoro&apos;s visual similarity threshold.</source>
        <translation>Проаналізовані фото не досягли порогу візуальної схожості Velvoro.</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>Вибрати іншу теку</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Вибрати теку</translation>
    </message>
    <message>
        <source>Choose a photo folder</source>
        <translation>Виберіть теку з фото</translation>
    </message>
    <message>
        <source>Velvoro compares local image thumbnails without changing your photos.</source>
        <translation>Velvoro порівнює локальні мініатюри, не змінюючи фото.</translation>
    </message>
    <message>
        <source>Scan Photos</source>
        <translation>Сканувати фото</translation>
    </message>
</context>
<context>
    <name>Protection</name>
    <message>
        <source>Checked %1. Unknown means the setting could not be confirmed.</source>
        <translation>Перевірено: %1. «Невідомо» означає, що параметр не вдалося підтвердити.</translation>
    </message>
    <message>
        <source>Safari privacy guide</source>
        <translation>Приватність у Safari</translation>
    </message>
    <message>
        <source>Chrome privacy guide</source>
        <translation>Приватність у Chrome</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Захист</translation>
    </message>
    <message>
        <source>Review the macOS safeguards that protect apps, disks, network access, and system files.</source>
        <translation>Перегляньте засоби захисту macOS для програм, дисків, доступу до мережі й системних файлів.</translation>
    </message>
    <message>
        <source>Check built-in safeguards</source>
        <translation>Перевірити вбудований захист</translation>
    </message>
    <message>
        <source>The audit reads current settings and does not change your Mac. It is a configuration review, not a malware scan.</source>
        <translation>Аудит читає поточні параметри й нічого не змінює на Mac. Це перевірка конфігурації, а не пошук шкідливих програм.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Перевірка</translation>
    </message>
    <message>
        <source>App permissions</source>
        <translation>Дозволи програм</translation>
    </message>
    <message>
        <source>Review which apps can access private data and hardware.</source>
        <translation>Перевірте, які програми мають доступ до особистих даних і обладнання.</translation>
    </message>
    <message>
        <source>Browser privacy</source>
        <translation>Приватність браузера</translation>
    </message>
    <message>
        <source>Browser controls must be reviewed inside each browser. Velvoro does not change cookies, history, site permissions, or extensions.</source>
        <translation>Параметри браузера слід перевіряти в кожному браузері. Velvoro не змінює файли cookie, історію, дозволи сайтів і розширення.</translation>
    </message>
    <message>
        <source>Safari: Settings &gt; Privacy</source>
        <translation>Safari: Параметри &gt; Приватність</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>%lld items · %@ found</source>
        <translation>Об’єкти: %lld · знайдено %@</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Сканувати знову</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Сканувати</translation>
    </message>
    <message>
        <source>Scanning %@…</source>
        <translation>Сканування: %@…</translation>
    </message>
    <message>
        <source>%lld of %lld items shown</source>
        <translation>Показано об’єктів: %lld з %lld</translation>
    </message>
    <message>
        <source>Deselect visible</source>
        <translation>Зняти вибір з видимих</translation>
    </message>
    <message>
        <source>Select visible</source>
        <translation>Вибрати видимі</translation>
    </message>
    <message>
        <source>%lld selected · %@</source>
        <translation>Вибрано: %lld · %@</translation>
    </message>
    <message>
        <source>Selected cleanup items are permanently removed.</source>
        <translation>Вибрані об’єкти очищення видаляються назавжди.</translation>
    </message>
    <message>
        <source>Includes %lld selected items hidden by filters.</source>
        <translation>Враховано вибрані об’єкти, приховані фільтрами: %lld.</translation>
    </message>
    <message>
        <source>Remove selected files?</source>
        <translation>Видалити вибрані файли?</translation>
    </message>
    <message>
        <source>Permanently remove %lld items</source>
        <translation>Видалити назавжди (об’єкти: %lld)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>No matching files</source>
        <translation>Немає відповідних файлів</translation>
    </message>
    <message>
        <source>Try another name, size, or date range.</source>
        <translation>Спробуйте іншу назву, розмір або період.</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Скинути фільтри</translation>
    </message>
    <message>
        <source>No files found</source>
        <translation>Файлів не знайдено</translation>
    </message>
    <message>
        <source>There are no cleanup items in this category.</source>
        <translation>У цій категорії немає чого очищати.</translation>
    </message>
    <message>
        <source>Some protected locations are unavailable. Full Disk Access allows a more complete scan.</source>
        <translation>Деякі захищені місця недоступні. Повний доступ до диска дозволяє повніше сканування.</translation>
    </message>
    <message>
        <source>See what is taking up space</source>
        <translation>Дізнайтеся, що займає місце</translation>
    </message>
    <message>
        <source>Scan first, then review the exact files before removing anything.</source>
        <translation>Спершу скануйте, а потім перегляньте конкретні файли, перш ніж щось видаляти.</translation>
    </message>
    <message>
        <source>Scan this category</source>
        <translation>Сканувати цю категорію</translation>
    </message>
    <message>
        <source>Stop scan</source>
        <translation>Зупинити сканування</translation>
    </message>
    <message>
        <source>Find a file or path</source>
        <translation>Знайти файл або шлях</translation>
    </message>
    <message>
        <source>Filter cleanup files</source>
        <translation>Фільтр файлів для очищення</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Очистити пошук</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Змінено</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортування</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Зняти вибір</translation>
    </message>
    <message>
        <source>Review removal</source>
        <translation>Переглянути видалення</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Вибрати %1</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>Показати %1 у Finder</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Personal data or an optional cleanup action. Left unselected by default.</source>
        <translation>Особисті дані або необов’язкова дія очищення. Типово не вибрано.</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Показати у Finder</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Скопіювати шлях</translation>
    </message>
    <message>
        <source>Always exclude from cleanup</source>
        <translation>Завжди виключати з очищення</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Every Hour</source>
        <translation>Щогодини</translation>
    </message>
    <message>
        <source>Every 3 Hours</source>
        <translation>Кожні 3 години</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>Кожні 6 годин</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>Кожні 12 годин</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Щодня</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Щотижня</translation>
    </message>
    <message>
        <source>Every 2 Weeks</source>
        <translation>Кожні 2 тижні</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Щомісяця</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Системна</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Англійська</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французька</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Іспанська</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японська</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабська</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Португальська (Бразилія)</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польська</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Російська</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Українська</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Китайська (спрощена)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Китайська (традиційна)</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ніколи</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Очищення</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Розклад</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>Сувора</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Розширена</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>Глибока</translation>
    </message>
    <message>
        <source>Exact bundle ID and name matches only. Safest option.</source>
        <translation>Лише точні збіги ідентифікатора пакета й назви. Найбезпечніший варіант.</translation>
    </message>
    <message>
        <source>Includes partial name matching and bundle ID components.</source>
        <translation>Враховує частковий збіг назв і частини ідентифікатора пакета.</translation>
    </message>
    <message>
        <source>Includes company name, entitlements, and team identifier matching.</source>
        <translation>Враховує збіг назви компанії, прав і ідентифікатора команди.</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Launch Velvoro at login</source>
        <translation>Відкривати Velvoro під час входу</translation>
    </message>
    <message>
        <source>App Scanning</source>
        <translation>Сканування програм</translation>
    </message>
    <message>
        <source>Search sensitivity</source>
        <translation>Чутливість пошуку</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Restart Velvoro to apply the selected language.</source>
        <translation>Перезапустіть Velvoro, щоб застосувати вибрану мову.</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Перезапустити</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>Системний монітор</translation>
    </message>
    <message>
        <source>Show system monitor in menu bar</source>
        <translation>Показувати системний монітор у рядку меню</translation>
    </message>
    <message>
        <source>Live CPU, memory, and disk meters in the menu bar. Velvoro keeps running in the background while this is on.</source>
        <translation>Індикатори ЦП, пам’яті й диска в реальному часі в рядку меню. Поки параметр увімкнено, Velvoro працює у фоні.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Play sound effects</source>
        <translation>Відтворювати звукові ефекти</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Безпека</translation>
    </message>
    <message>
        <source>Confirm before deleting files</source>
        <translation>Підтверджувати видалення файлів</translation>
    </message>
    <message>
        <source>File Discovery</source>
        <translation>Пошук файлів</translation>
    </message>
    <message>
        <source>Skip hidden files during scan</source>
        <translation>Пропускати приховані файли під час сканування</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Великі файли</translation>
    </message>
    <message>
        <source>Excluded Folders</source>
        <translation>Виключені теки</translation>
    </message>
    <message>
        <source>Files inside these folders are skipped from the Large &amp; Old Files scan (Downloads, Documents, Desktop).</source>
        <translation>Файли в цих теках пропускаються під час сканування великих і старих файлів (Завантаження, Документи, Робочий стіл).</translation>
    </message>
    <message>
        <source>Remove from exclusions</source>
        <translation>Прибрати з виключень</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Додати теку…</translation>
    </message>
    <message>
        <source>Cleanup Exclusions</source>
        <translation>Виключення з очищення</translation>
    </message>
    <message>
        <source>Excluded paths and folders containing them stay out of manual and scheduled cleanup. Right-click a cleanup result to exclude it.</source>
        <translation>Виключені шляхи й теки, що їх містять, не зачіпаються ручним і запланованим очищенням. Клацніть результат правою кнопкою, щоб виключити його.</translation>
    </message>
    <message>
        <source>No excluded paths</source>
        <translation>Немає виключених шляхів</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Orphan Finder</source>
        <translation>Пошук залишків</translation>
    </message>
    <message>
        <source>Forget Ignored</source>
        <translation>Забути ігноровані</translation>
    </message>
    <message>
        <source>Ignored files won&apos;t appear in future orphan scans.</source>
        <translation>Ігноровані файли не з’являтимуться в наступних пошуках залишків.</translation>
    </message>
    <message>
        <source>Increase minimum size</source>
        <translation>Збільшити мінімальний розмір</translation>
    </message>
    <message>
        <source>Decrease minimum size</source>
        <translation>Зменшити мінімальний розмір</translation>
    </message>
    <message>
        <source>Increase file age</source>
        <translation>Збільшити вік файлів</translation>
    </message>
    <message>
        <source>Decrease file age</source>
        <translation>Зменшити вік файлів</translation>
    </message>
    <message>
        <source>Automatic Scanning</source>
        <translation>Автоматичне сканування</translation>
    </message>
    <message>
        <source>Enable scheduled scanning</source>
        <translation>Увімкнути сканування за розкладом</translation>
    </message>
    <message>
        <source>Scan interval</source>
        <translation>Інтервал сканування</translation>
    </message>
    <message>
        <source>Auto-clean after scan</source>
        <translation>Очищати після сканування</translation>
    </message>
    <message>
        <source>Notify on completion</source>
        <translation>Сповіщати про завершення</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>Останній запуск</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Версія %@</translation>
    </message>
    <message>
        <source>Free, open-source macOS app manager.</source>
        <translation>Безкоштовний менеджер програм для macOS з відкритим кодом.</translation>
    </message>
    <message>
        <source>Minimum size: %lld MB</source>
        <translation>Мінімальний розмір: %lld МБ</translation>
    </message>
    <message>
        <source>Files older than: %lld months</source>
        <translation>Файли, старші за (міс.): %lld</translation>
    </message>
    <message>
        <source>Ignored orphans: %lld</source>
        <translation>Ігноровані залишки: %lld</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Couldn&apos;t clean everything</source>
        <translation>Не вдалося очистити все</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Параметри…</translation>
    </message>
    <message>
        <source>Quit Velvoro</source>
        <translation>Закрити Velvoro</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>Full Disk Access is off</source>
        <translation>Повний доступ до диска вимкнено</translation>
    </message>
    <message>
        <source>Protected caches and app containers will be skipped.</source>
        <translation>Захищені кеші й контейнери програм буде пропущено.</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Налаштувати</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>Select a tool from the sidebar.</source>
        <translation>Виберіть інструмент на бічній панелі.</translation>
    </message>
    <message>
        <source>Smart Care</source>
        <translation>Розумний догляд</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Очищення</translation>
    </message>
    <message>
        <source>Developer Cleanup</source>
        <translation>Очищення для розробників</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>Догляд</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Захист</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Продуктивність</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Програми</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>Видалення програм</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>Оновлення програм</translation>
    </message>
    <message>
        <source>Leftovers</source>
        <translation>Залишки</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Інструменти</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>Огляд місця</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>Пошук дублікатів</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>Схожі фото</translation>
    </message>
    <message>
        <source>Full access</source>
        <translation>Повний доступ</translation>
    </message>
    <message>
        <source>Ready for protected locations</source>
        <translation>Готово до захищених місць</translation>
    </message>
    <message>
        <source>Limited access</source>
        <translation>Обмежений доступ</translation>
    </message>
    <message>
        <source>Some locations are unavailable</source>
        <translation>Деякі місця недоступні</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Світле</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Темне</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системне</translation>
    </message>
    <message>
        <source>Select an application (.app) to uninstall.</source>
        <translation>Виберіть програму (.app) для видалення.</translation>
    </message>
    <message>
        <source>Disk Cleaner</source>
        <translation>Очищення диска</translation>
    </message>
    <message>
        <source>Find disk space you can spare and remove it safely</source>
        <translation>Знайдіть місце на диску, без якого можна обійтися, і безпечно звільніть його</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Remove %lld files (%@)</source>
        <translation>Видалити файли: %lld (%@)</translation>
    </message>
    <message>
        <source>%lld files</source>
        <translation>Файли: %lld</translation>
    </message>
    <message>
        <source>Checking %lld locations...</source>
        <translation>Перевірка місць: %lld...</translation>
    </message>
    <message>
        <source>No additional files found for %@.</source>
        <translation>Додаткових файлів для %@ не знайдено.</translation>
    </message>
    <message>
        <source>Remove %lld files</source>
        <translation>Видалити файли: %lld</translation>
    </message>
    <message>
        <source>Remove %@?</source>
        <translation>Видалити %@?</translation>
    </message>
    <message>
        <source>No Related Files</source>
        <translation>Немає пов’язаних файлів</translation>
    </message>
    <message>
        <source>Scanning for related files...</source>
        <translation>Пошук пов’язаних файлів...</translation>
    </message>
    <message>
        <source>Related files</source>
        <translation>Пов’язані файли</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Показати у Finder</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>Видалити цей файл</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Вибрати все</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Зняти вибір з усіх</translation>
    </message>
    <message>
        <source>Remove selected app files?</source>
        <translation>Видалити вибрані файли програми?</translation>
    </message>
    <message>
        <source>Velvoro will move the selected app and related files to the Trash. Items requiring administrator authorization may be permanently deleted. Review the selection before continuing.</source>
        <translation>Velvoro перемістить вибрану програму та пов’язані файли до Кошика. Об’єкти, що потребують прав адміністратора, можуть бути видалені назавжди. Перевірте вибір, перш ніж продовжити.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>This will permanently delete this file. This action cannot be undone.</source>
        <translation>Цей файл буде видалено назавжди. Цю дію не можна скасувати.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Removal Failed</source>
        <translation>Не вдалося видалити</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Installed Apps (%lld)</source>
        <translation>Встановлені програми (%lld)</translation>
    </message>
    <message>
        <source>Uninstall (%lld files)</source>
        <translation>Видалити (файли: %lld)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Пошук програм</translation>
    </message>
    <message>
        <source>Loading installed apps...</source>
        <translation>Завантаження встановлених програм...</translation>
    </message>
    <message>
        <source>Installed apps</source>
        <translation>Встановлені програми</translation>
    </message>
    <message>
        <source>No Apps Found</source>
        <translation>Програм не знайдено</translation>
    </message>
    <message>
        <source>Could not find any installed applications.</source>
        <translation>Не вдалося знайти встановлені програми.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Select an App</source>
        <translation>Виберіть програму</translation>
    </message>
    <message>
        <source>Select an app from the list to see all its related files across your system.</source>
        <translation>Виберіть програму в списку, щоб побачити всі її пов’язані файли в системі.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Програма</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Кеші</translation>
    </message>
    <message>
        <source>Application Support</source>
        <translation>Application Support</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Журнали</translation>
    </message>
    <message>
        <source>Containers</source>
        <translation>Контейнери</translation>
    </message>
    <message>
        <source>Launch Agents</source>
        <translation>Агенти запуску</translation>
    </message>
    <message>
        <source>Other Files</source>
        <translation>Інші файли</translation>
    </message>
    <message>
        <source>Orphaned Files (%lld)</source>
        <translation>Залишки (%lld)</translation>
    </message>
    <message>
        <source>Ignore Selected (%lld)</source>
        <translation>Ігнорувати (%lld)</translation>
    </message>
    <message>
        <source>Remove Selected (%lld)</source>
        <translation>Видалити (%lld)</translation>
    </message>
    <message>
        <source>Remove %lld items</source>
        <translation>Видалити об’єкти: %lld</translation>
    </message>
    <message>
        <source>blocked by safety policy</source>
        <translation>заблоковано правилом безпеки</translation>
    </message>
    <message numerus="yes">
        <source>%lld item(s) failed to delete.

%@</source>
        <translation>
            <numerusform>Не вдалося видалити %lld об’єкт.

%@</numerusform>
            <numerusform>Не вдалося видалити %lld об’єкти.

%@</numerusform>
            <numerusform>Не вдалося видалити %lld об’єктів.

%@</numerusform>
        </translation>
    </message>
    <message>
        <source>Scanning for orphaned files...</source>
        <translation>Пошук залишків...</translation>
    </message>
    <message>
        <source>No Orphaned Files</source>
        <translation>Залишків немає</translation>
    </message>
    <message>
        <source>No leftover files from uninstalled apps were found.</source>
        <translation>Файлів, що залишилися від видалених програм, не знайдено.</translation>
    </message>
    <message>
        <source>Scan for Orphans</source>
        <translation>Шукати залишки</translation>
    </message>
    <message>
        <source>Orphaned files</source>
        <translation>Залишки</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Скопіювати шлях</translation>
    </message>
    <message>
        <source>Always Ignore</source>
        <translation>Завжди ігнорувати</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Перемістити до Кошика</translation>
    </message>
    <message>
        <source>Remove selected leftovers?</source>
        <translation>Видалити вибрані залишки?</translation>
    </message>
    <message>
        <source>Files will be moved to the Trash. Items requiring administrator authorization may be permanently deleted. App matching is a best-effort estimate; review files you recognize before removing them.</source>
        <translation>Файли буде переміщено до Кошика. Об’єкти, що потребують прав адміністратора, можуть бути видалені назавжди. Зіставлення з програмами приблизне; перегляньте знайомі файли перед видаленням.</translation>
    </message>
    <message>
        <source>Some files could not be removed</source>
        <translation>Не вдалося видалити деякі файли</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>Показати %1 у Finder</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Видалити %1</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>Check Again</source>
        <translation>Перевірити знову</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>Upgrade selected apps?</source>
        <translation>Оновити вибрані програми?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Вибрати %1</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Оновлення…</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>Оновлення програм</translation>
    </message>
    <message>
        <source>Review and update apps installed as Homebrew casks.</source>
        <translation>Переглядайте й оновлюйте програми, встановлені як casks Homebrew.</translation>
    </message>
    <message>
        <source>Last checked</source>
        <translation>Остання перевірка</translation>
    </message>
    <message>
        <source>Updates from Homebrew</source>
        <translation>Оновлення з Homebrew</translation>
    </message>
    <message>
        <source>Checking asks Homebrew to refresh its package data as needed and contacts Homebrew&apos;s configured sources. Velvoro only lists cask apps managed by this Homebrew installation.</source>
        <translation>Під час перевірки Homebrew за потреби оновлює дані пакетів і звертається до своїх налаштованих джерел. Velvoro показує лише програми cask, якими керує це встановлення Homebrew.</translation>
    </message>
    <message>
        <source>Apps outside Homebrew</source>
        <translation>Програми поза Homebrew</translation>
    </message>
    <message>
        <source>Open the App Store updates page. Direct-download apps may provide their own updater.</source>
        <translation>Відкрийте сторінку оновлень App Store. Програми, завантажені напряму, можуть мати власний засіб оновлення.</translation>
    </message>
    <message>
        <source>Open App Store Updates</source>
        <translation>Відкрити оновлення App Store</translation>
    </message>
    <message>
        <source>Checking Homebrew casks</source>
        <translation>Перевірка casks Homebrew</translation>
    </message>
    <message>
        <source>Refreshing package data and comparing installed versions.</source>
        <translation>Оновлення даних пакетів і порівняння встановлених версій.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>Не вдалося перевірити оновлення</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Спробувати ще раз</translation>
    </message>
    <message>
        <source>Check installed cask apps</source>
        <translation>Перевірити встановлені програми cask</translation>
    </message>
    <message>
        <source>Velvoro will ask Homebrew for available versions when you start the check.</source>
        <translation>Velvoro запитає в Homebrew доступні версії, коли ви почнете перевірку.</translation>
    </message>
    <message>
        <source>Select the apps Homebrew should upgrade.</source>
        <translation>Виберіть програми, які Homebrew має оновити.</translation>
    </message>
    <message>
        <source>App bundle missing</source>
        <translation>Пакет програми відсутній</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
</context>
</TS>
