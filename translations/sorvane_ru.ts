<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Account</name>
    <message>
        <source>Not signed in</source>
        <translation>Вход не выполнен</translation>
    </message>
    <message>
        <source>No Apple ID linked</source>
        <translation>Apple ID не привязан</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Учетная запись</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Выйти</translation>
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
            <numerusform>%lld объекту нужен доступ к диску для удаления. Нажмите «Предоставить доступ», чтобы исправить это за один шаг.</numerusform>
            <numerusform>%lld объектам нужен доступ к диску для удаления. Нажмите «Предоставить доступ», чтобы исправить это за один шаг.</numerusform>
            <numerusform>%lld объектам нужен доступ к диску для удаления. Нажмите «Предоставить доступ», чтобы исправить это за один шаг.</numerusform>
        </translation>
    </message>
    <message>
        <source> and %lld more</source>
        <translation> и еще %lld</translation>
    </message>
    <message numerus="yes">
        <source>Refused to delete %1 protected item(s) (home credential directory or similar).</source>
        <translation>
            <numerusform>Отказано в удалении %1 защищенного объекта (папка с учетными данными в домашней папке или подобная).</numerusform>
            <numerusform>Отказано в удалении %1 защищенных объектов (папка с учетными данными в домашней папке или подобная).</numerusform>
            <numerusform>Отказано в удалении %1 защищенных объектов (папка с учетными данными в домашней папке или подобная).</numerusform>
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
            <numerusform>%1 файла</numerusform>
            <numerusform>%1 файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Some selected files</source>
        <translation>Некоторые выбранные файлы</translation>
    </message>
    <message>
        <source>%1 could not be removed because Velvoro does not have Full Disk Access. Grant Full Disk Access in System Settings, then try again.</source>
        <translation>Не удалось удалить (%1): у Velvoro нет доступа к диску. Предоставьте доступ к диску в Системных настройках и повторите попытку.</translation>
    </message>
    <message>
        <source>%1 could not be removed with administrator privileges. The items may have changed or macOS denied access.</source>
        <translation>Не удалось удалить (%1) с правами администратора. Объекты могли измениться, или macOS запретила доступ.</translation>
    </message>
    <message>
        <source>%1 could not be removed. Check that the items still exist and are not in use.</source>
        <translation>Не удалось удалить (%1). Проверьте, что объекты существуют и не используются.</translation>
    </message>
    <message>
        <source>Administrator removal failed: %1</source>
        <translation>Ошибка удаления с правами администратора: %1</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Подготовка...</translation>
    </message>
    <message>
        <source>Found %@ of junk files.</source>
        <translation>Найдено ненужных файлов: %@.</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove %@%@. They may be in use or protected by the system.</source>
        <translation>Не удалось удалить %@%@. Возможно, они используются или защищены системой.</translation>
    </message>
    <message>
        <source>Grant Full Disk Access</source>
        <translation>Предоставить доступ к диску</translation>
    </message>
    <message numerus="yes">
        <source>%1 item(s) need Full Disk Access</source>
        <translation>
            <numerusform>%1 объекту нужен доступ к диску</numerusform>
            <numerusform>%1 объектам нужен доступ к диску</numerusform>
            <numerusform>%1 объектам нужен доступ к диску</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Uninstalling %1: %2 file(s) need Full Disk Access</source>
        <translation>
            <numerusform>Удаление %1: %2 файлу нужен доступ к диску</numerusform>
            <numerusform>Удаление %1: %2 файлам нужен доступ к диску</numerusform>
            <numerusform>Удаление %1: %2 файлам нужен доступ к диску</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleaningCategory</name>
    <message>
        <source>Smart Scan</source>
        <translation>Умное сканирование</translation>
    </message>
    <message>
        <source>Scan everything at once</source>
        <translation>Сканировать все сразу</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>Системный мусор</translation>
    </message>
    <message>
        <source>System caches, logs, and temporary files</source>
        <translation>Системные кэши, журналы и временные файлы</translation>
    </message>
    <message>
        <source>User Cache</source>
        <translation>Кэш пользователя</translation>
    </message>
    <message>
        <source>Application caches and browser data</source>
        <translation>Кэши приложений и данные браузеров</translation>
    </message>
    <message>
        <source>AI Apps</source>
        <translation>Приложения ИИ</translation>
    </message>
    <message>
        <source>Local AI app logs, caches, and optional history</source>
        <translation>Журналы, кэши и необязательная история локальных приложений ИИ</translation>
    </message>
    <message>
        <source>Mail Files</source>
        <translation>Файлы Почты</translation>
    </message>
    <message>
        <source>Downloaded mail attachments</source>
        <translation>Загруженные вложения Почты</translation>
    </message>
    <message>
        <source>Trash Bins</source>
        <translation>Корзины</translation>
    </message>
    <message>
        <source>Files in your Trash</source>
        <translation>Файлы в Корзине</translation>
    </message>
    <message>
        <source>Large &amp; Old Files</source>
        <translation>Большие, старые</translation>
    </message>
    <message>
        <source>Files over 100 MB or older than 1 year</source>
        <translation>Файлы больше 100 МБ или старше 1 года</translation>
    </message>
    <message>
        <source>Purgeable Space</source>
        <translation>Очищаемое пространство</translation>
    </message>
    <message>
        <source>Reserved by macOS - freed automatically when space is needed</source>
        <translation>Зарезервировано macOS и освобождается автоматически, когда нужно место</translation>
    </message>
    <message>
        <source>Xcode Junk</source>
        <translation>Мусор Xcode</translation>
    </message>
    <message>
        <source>Derived data, archives, and simulator runtimes</source>
        <translation>Производные данные, архивы и среды симулятора</translation>
    </message>
    <message>
        <source>Brew Cache</source>
        <translation>Кэш Brew</translation>
    </message>
    <message>
        <source>Homebrew download cache</source>
        <translation>Кэш загрузок Homebrew</translation>
    </message>
    <message>
        <source>Node Cache</source>
        <translation>Кэш Node</translation>
    </message>
    <message>
        <source>npm, yarn, and pnpm download caches</source>
        <translation>Кэши загрузок npm, yarn и pnpm</translation>
    </message>
    <message>
        <source>Docker Cache</source>
        <translation>Кэш Docker</translation>
    </message>
    <message>
        <source>Docker images, containers, and build cache</source>
        <translation>Образы, контейнеры и кэш сборки Docker</translation>
    </message>
    <message>
        <source>Universal Binaries</source>
        <translation>Универсальные двоичные файлы</translation>
    </message>
    <message>
        <source>Unused CPU architecture slices in app binaries</source>
        <translation>Неиспользуемые архитектуры ЦП в двоичных файлах приложений</translation>
    </message>
    <message>
        <source>Language Files</source>
        <translation>Языковые файлы</translation>
    </message>
    <message>
        <source>Unused app localizations</source>
        <translation>Неиспользуемые локализации приложений</translation>
    </message>
</context>
<context>
    <name>Dashboard</name>
    <message>
        <source>Checking your Mac. Nothing is removed during a scan.</source>
        <translation>Проверка Mac. Во время сканирования ничего не удаляется.</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Сканирование</translation>
    </message>
    <message>
        <source>Removing the items you selected.</source>
        <translation>Удаление выбранных объектов.</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>A clear view of reclaimable storage and the tools that manage it.</source>
        <translation>Наглядная картина освобождаемого места и инструментов для управления им.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Limited access</source>
        <translation>Ограниченный доступ</translation>
    </message>
    <message>
        <source>The scan stopped. Available results are ready to review.</source>
        <translation>Сканирование остановлено. Доступные результаты можно проверить.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>Review the results and choose exactly what to remove.</source>
        <translation>Проверьте результаты и выберите, что именно удалить.</translation>
    </message>
    <message>
        <source>Review ready</source>
        <translation>Можно проверить</translation>
    </message>
    <message>
        <source>Cleanup finished and disk information is refreshing.</source>
        <translation>Очистка завершена, сведения о диске обновляются.</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Требует внимания</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>No scan run yet</source>
        <translation>Сканирование еще не выполнялось</translation>
    </message>
    <message>
        <source>Last activity: %@</source>
        <translation>Активность: %@</translation>
    </message>
    <message>
        <source>Permanently delete %@?</source>
        <translation>Удалить %@ безвозвратно?</translation>
    </message>
    <message>
        <source>%lld selected items will be permanently deleted. Review the list before continuing.</source>
        <translation>Выбранные объекты (%lld) будут удалены безвозвратно. Проверьте список, прежде чем продолжить.</translation>
    </message>
    <message>
        <source>%lld areas</source>
        <translation>Области: %lld</translation>
    </message>
    <message>
        <source>%@ available</source>
        <translation>Доступно: %@</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>Обзор места</translation>
    </message>
    <message>
        <source>Find what uses the most disk space</source>
        <translation>Узнайте, что занимает место</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>Поиск дубликатов</translation>
    </message>
    <message>
        <source>Review matching files side by side</source>
        <translation>Сравните копии файлов рядом</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>Похожие фото</translation>
    </message>
    <message>
        <source>Compare visually similar photos</source>
        <translation>Сравните похожие фото</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>Удаление приложений</translation>
    </message>
    <message>
        <source>Remove apps and their related files</source>
        <translation>Удаляйте приложения с их файлами</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>Обновления приложений</translation>
    </message>
    <message>
        <source>Check installed apps for new versions</source>
        <translation>Ищите обновления приложений</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Защита</translation>
    </message>
    <message>
        <source>Review built-in privacy and safety checks</source>
        <translation>Встроенная защита и приватность</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Быстродействие</translation>
    </message>
    <message>
        <source>Inspect memory and background activity</source>
        <translation>Проверьте память и фоновую активность</translation>
    </message>
    <message>
        <source>%lld of %lld selected</source>
        <translation>Выбрано: %lld из %lld</translation>
    </message>
    <message>
        <source>No reclaimable items were found before the scan stopped.</source>
        <translation>До остановки сканирования освобождаемых объектов не найдено.</translation>
    </message>
    <message>
        <source>No reclaimable items were found in the areas checked.</source>
        <translation>В проверенных областях освобождаемых объектов не найдено.</translation>
    </message>
    <message>
        <source>%@ found before the scan stopped. Results may be incomplete.</source>
        <translation>До остановки сканирования найдено %@. Результаты могут быть неполными.</translation>
    </message>
    <message>
        <source>%@ found across %lld categories.</source>
        <translation>Найдено %@ в категориях:&#xa0;%lld.</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>Сканирование остановлено</translation>
    </message>
    <message>
        <source>Scan complete</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Clean %@</source>
        <translation>Очистить %@</translation>
    </message>
    <message>
        <source>Partial results</source>
        <translation>Частичные результаты</translation>
    </message>
    <message>
        <source>Cleanup plan</source>
        <translation>План очистки</translation>
    </message>
    <message>
        <source>No results yet</source>
        <translation>Результатов пока нет</translation>
    </message>
    <message>
        <source>Nothing to clean</source>
        <translation>Нечего очищать</translation>
    </message>
    <message>
        <source>Run the scan again when you are ready to check every area.</source>
        <translation>Запустите сканирование снова, когда захотите проверить все области.</translation>
    </message>
    <message>
        <source>Velvoro did not find removable items in the selected scan areas.</source>
        <translation>Velvoro не нашел удаляемых объектов в выбранных областях сканирования.</translation>
    </message>
    <message>
        <source>Some items need attention</source>
        <translation>Некоторые объекты требуют внимания</translation>
    </message>
    <message>
        <source>Cleanup complete</source>
        <translation>Очистка завершена</translation>
    </message>
    <message>
        <source>Preparing the next area…</source>
        <translation>Подготовка следующей области…</translation>
    </message>
    <message>
        <source>Clean selected items</source>
        <translation>Очистить выбранные объекты</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Smart Care</source>
        <translation>Умный уход</translation>
    </message>
    <message>
        <source>SCANNING</source>
        <translation>СКАНИРОВАНИЕ</translation>
    </message>
    <message>
        <source>Found so far</source>
        <translation>Найдено на данный момент</translation>
    </message>
    <message>
        <source>Scanning your Mac</source>
        <translation>Сканирование Mac</translation>
    </message>
    <message>
        <source>Stop scan</source>
        <translation>Остановить сканирование</translation>
    </message>
    <message>
        <source>Stopping keeps the results found so far.</source>
        <translation>При остановке уже найденные результаты сохраняются.</translation>
    </message>
    <message>
        <source>Current scan path</source>
        <translation>Текущий путь сканирования</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Выбрано</translation>
    </message>
    <message>
        <source>Scan again</source>
        <translation>Сканировать снова</translation>
    </message>
    <message>
        <source>CLEANING</source>
        <translation>ОЧИСТКА</translation>
    </message>
    <message>
        <source>Cleaning selected items</source>
        <translation>Очистка выбранных объектов</translation>
    </message>
    <message>
        <source>Keep Velvoro open until this pass finishes.</source>
        <translation>Не закрывайте Velvoro, пока этот этап не завершится.</translation>
    </message>
    <message>
        <source>reclaimed</source>
        <translation>освобождено</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Find space to reclaim.</source>
        <translation>Найдите место, которое можно освободить.</translation>
    </message>
    <message>
        <source>Velvoro checks caches, logs, developer data, downloads, and Trash. You review the result before anything is removed.</source>
        <translation>Velvoro проверяет кэши, журналы, данные разработки, загрузки и Корзину. Вы проверяете результат, прежде чем что-либо будет удалено.</translation>
    </message>
    <message>
        <source>Scan this Mac</source>
        <translation>Сканировать Mac</translation>
    </message>
    <message>
        <source>Local and private</source>
        <translation>Всё локально</translation>
    </message>
    <message>
        <source>Mac storage</source>
        <translation>Хранилище Mac</translation>
    </message>
    <message>
        <source>Refresh disk information</source>
        <translation>Обновить сведения о диске</translation>
    </message>
    <message>
        <source>USED</source>
        <translation>ЗАНЯТО</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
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
        <translation>%1 процентов</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Очистить поиск</translation>
    </message>
</context>
<context>
    <name>Duplicates</name>
    <message>
        <source>Exact-match cleanup with a protected copy in every group</source>
        <translation>Точные копии, одна защищена в каждой группе</translation>
    </message>
    <message>
        <source>Inspected %1 files in %2. %3</source>
        <translation>Проверено файлов: %1 за %2. %3</translation>
    </message>
    <message>
        <source>Verifying possible matches</source>
        <translation>Проверка возможных совпадений</translation>
    </message>
    <message>
        <source>Looking through files</source>
        <translation>Просмотр файлов</translation>
    </message>
    <message>
        <source>Symbolic link</source>
        <translation>Символическая ссылка</translation>
    </message>
    <message>
        <source>Package contents</source>
        <translation>Содержимое пакета</translation>
    </message>
    <message>
        <source>Cloud-only file</source>
        <translation>Файл только в облаке</translation>
    </message>
    <message>
        <source>Hard-linked copy</source>
        <translation>Копия с жесткой ссылкой</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Доступ запрещен</translation>
    </message>
    <message>
        <source>Changed during scan</source>
        <translation>Изменен во время сканирования</translation>
    </message>
    <message>
        <source>Could not read</source>
        <translation>Не удалось прочитать</translation>
    </message>
    <message>
        <source>%1 exact copies · %2 each</source>
        <translation>Точные копии: %1 · по %2</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Ничего не выбрано</translation>
    </message>
    <message>
        <source>Select the extra copies you want to review</source>
        <translation>Выберите лишние копии, которые хотите проверить</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>Выбрано: %1</translation>
    </message>
    <message>
        <source>%1 will move to Trash</source>
        <translation>В Корзину: %1</translation>
    </message>
    <message>
        <source>%1 files totaling %2 will be moved to Trash. The protected copy in every group stays in place.</source>
        <translation>Файлы (%1, всего %2) будут перемещены в Корзину. Защищенная копия в каждой группе остается на месте.</translation>
    </message>
    <message>
        <source>Nothing was moved</source>
        <translation>Ничего не перемещено</translation>
    </message>
    <message>
        <source>Some files were not moved</source>
        <translation>Некоторые файлы не перемещены</translation>
    </message>
    <message>
        <source>Moved to Trash</source>
        <translation>Перемещено в Корзину</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Показать в Finder</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Select copies</source>
        <translation>Выбрать копии</translation>
    </message>
    <message>
        <source>Collapse duplicate group</source>
        <translation>Свернуть группу дубликатов</translation>
    </message>
    <message>
        <source>Expand duplicate group</source>
        <translation>Развернуть группу дубликатов</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Выбрать %1</translation>
    </message>
    <message>
        <source>Protected copy</source>
        <translation>Защищенная копия</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>Показать %1 в Finder</translation>
    </message>
    <message>
        <source>Skipped items</source>
        <translation>Пропущенные объекты</translation>
    </message>
    <message>
        <source>%1 unsafe or unavailable items were not scanned</source>
        <translation>Не просканировано небезопасных или недоступных объектов: %1</translation>
    </message>
    <message>
        <source>Reveal skipped item in Finder</source>
        <translation>Показать пропущенный объект в Finder</translation>
    </message>
    <message>
        <source>Scan Another Folder</source>
        <translation>Сканировать другую папку</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Choose a folder to check for duplicate files</source>
        <translation>Выберите папку для поиска дубликатов</translation>
    </message>
    <message>
        <source>Velvoro reads the selected folder and does not change anything during a scan.</source>
        <translation>Velvoro читает выбранную папку и ничего не меняет во время сканирования.</translation>
    </message>
    <message>
        <source>Scan Folder</source>
        <translation>Сканировать папку</translation>
    </message>
    <message>
        <source>Move selected duplicates to Trash?</source>
        <translation>Переместить выбранные дубликаты в Корзину?</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Переместить в Корзину</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>Поиск дубликатов</translation>
    </message>
    <message>
        <source>Stops scanning without changing any files</source>
        <translation>Останавливает сканирование, не изменяя файлы</translation>
    </message>
    <message>
        <source>Opens a folder picker</source>
        <translation>Открывает выбор папки</translation>
    </message>
    <message>
        <source>Find copies that are exactly the same</source>
        <translation>Найдите полностью одинаковые копии</translation>
    </message>
    <message>
        <source>Choose a folder. Velvoro compares file sizes first, then verifies matching files byte for byte. Nothing is selected or removed automatically.</source>
        <translation>Выберите папку. Velvoro сначала сравнивает размеры файлов, а затем побайтно проверяет совпадающие. Ничего не выбирается и не удаляется автоматически.</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Scan could not finish</source>
        <translation>Не удалось завершить сканирование</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>Выбрать другую папку</translation>
    </message>
    <message>
        <source>No exact duplicates found</source>
        <translation>Точных дубликатов не найдено</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Сканировать снова</translation>
    </message>
    <message>
        <source>Duplicate groups</source>
        <translation>Группы дубликатов</translation>
    </message>
    <message>
        <source>Matching files</source>
        <translation>Совпадающие файлы</translation>
    </message>
    <message>
        <source>Available to review</source>
        <translation>Можно проверить</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Сканировать снова</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>Shows a confirmation before moving the selected copies</source>
        <translation>Показывает подтверждение перед перемещением выбранных копий</translation>
    </message>
</context>
<context>
    <name>Explorer</name>
    <message>
        <source>Preparing scan</source>
        <translation>Подготовка сканирования</translation>
    </message>
    <message numerus="yes">
        <source> items</source>
        <translation>
            <numerusform> объект</numerusform>
            <numerusform> объекта</numerusform>
            <numerusform> объектов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> skipped</source>
        <translation>
            <numerusform> пропущен</numerusform>
            <numerusform> пропущено</numerusform>
            <numerusform> пропущено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> inaccessible</source>
        <translation>
            <numerusform> недоступен</numerusform>
            <numerusform> недоступно</numerusform>
            <numerusform> недоступно</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> files</source>
        <translation>
            <numerusform> файл</numerusform>
            <numerusform> файла</numerusform>
            <numerusform> файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> folders</source>
        <translation>
            <numerusform> папка</numerusform>
            <numerusform> папки</numerusform>
            <numerusform> папок</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Partial result</source>
        <translation>Частичный результат</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>Выбрать другую папку</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>Сканирование остановлено</translation>
    </message>
    <message>
        <source>No files were changed. Rescan this folder when you are ready.</source>
        <translation>Файлы не изменены. Просканируйте эту папку снова, когда будете готовы.</translation>
    </message>
    <message>
        <source>Folder could not be inspected</source>
        <translation>Не удалось проверить папку</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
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
            <numerusform>%1 пропущен</numerusform>
            <numerusform>%1 пропущено</numerusform>
            <numerusform>%1 пропущено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 inaccessible</source>
        <translation>
            <numerusform>%1 недоступен</numerusform>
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
        <translation>Показать %1 в Finder</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>Обзор места</translation>
    </message>
    <message>
        <source>Inspect a folder by allocated disk space. Your files are never changed.</source>
        <translation>Проверьте папку по выделенному месту на диске. Ваши файлы никогда не изменяются.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Показать в Finder</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Сканировать снова</translation>
    </message>
    <message>
        <source>Choose where to look</source>
        <translation>Выберите, где искать</translation>
    </message>
    <message>
        <source>Select any folder to see which files and subfolders occupy the most disk space.</source>
        <translation>Выберите любую папку, чтобы увидеть, какие файлы и подпапки занимают больше всего места.</translation>
    </message>
    <message>
        <source>Symbolic links and cloud-only items are excluded.</source>
        <translation>Символические ссылки и объекты только в облаке исключены.</translation>
    </message>
    <message>
        <source>Measuring allocated space</source>
        <translation>Измерение выделенного места</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>allocated in this folder</source>
        <translation>выделено в этой папке</translation>
    </message>
    <message>
        <source>No measurable items</source>
        <translation>Нет измеримых объектов</translation>
    </message>
    <message>
        <source>This folder is empty or its contents were excluded from the scan.</source>
        <translation>Папка пуста, или ее содержимое исключено из сканирования.</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>Самые крупные объекты</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Some contents were skipped or inaccessible</source>
        <translation>Часть содержимого пропущена или недоступна</translation>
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
        <translation>Память</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>Системный монитор</translation>
    </message>
    <message>
        <source>Open Velvoro</source>
        <translation>Открыть Velvoro</translation>
    </message>
    <message>
        <source>Quit Velvoro</source>
        <translation>Завершить</translation>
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
        <translation>Терминал</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Доступ к диску</translation>
    </message>
    <message>
        <source>Privacy &amp; Security → Full Disk Access</source>
        <translation>Конфиденциальность и безопасность → Доступ к диску</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Reclaim your Mac</source>
        <translation>Освободите место на Mac</translation>
    </message>
    <message>
        <source>Apple sells you small disks. We help you keep them clean.</source>
        <translation>Apple продает маленькие диски. Мы помогаем держать их в чистоте.</translation>
    </message>
    <message>
        <source>Free. No account needed. Nothing leaves your Mac.</source>
        <translation>Бесплатно. Без учетной записи. Ничего не покидает ваш Mac.</translation>
    </message>
    <message>
        <source>What&apos;s inside</source>
        <translation>Что внутри</translation>
    </message>
    <message>
        <source>Three things, done well.</source>
        <translation>Три вещи, сделанные хорошо.</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>Умное сканирование</translation>
    </message>
    <message>
        <source>Find caches, logs, broken installs, and the AI-app history hiding in your library.</source>
        <translation>Находите кэши, журналы, сломанные установки и историю приложений ИИ, спрятанную в вашей библиотеке.</translation>
    </message>
    <message>
        <source>App Uninstaller</source>
        <translation>Удаление приложений</translation>
    </message>
    <message>
        <source>Drag an app, see every file it dropped, remove all of it. No leftovers.</source>
        <translation>Перетащите приложение, увидьте каждый оставленный им файл и удалите все. Без остатков.</translation>
    </message>
    <message>
        <source>Orphan Finder</source>
        <translation>Поиск остатков</translation>
    </message>
    <message>
        <source>Surfaces files that outlived the apps that created them.</source>
        <translation>Находит файлы, пережившие создавшие их приложения.</translation>
    </message>
    <message>
        <source>Permission granted</source>
        <translation>Разрешение получено</translation>
    </message>
    <message>
        <source>Velvoro can now reach the locations macOS protects by default.</source>
        <translation>Теперь Velvoro может обращаться к местам, которые macOS защищает по умолчанию.</translation>
    </message>
    <message>
        <source>One permission, then we&apos;re done</source>
        <translation>Одно разрешение — и готово</translation>
    </message>
    <message>
        <source>macOS hides certain folders from every app until you say otherwise. We need them to find caches and uninstall cleanly.</source>
        <translation>macOS скрывает некоторые папки от всех приложений, пока вы не разрешите доступ. Они нужны нам, чтобы находить кэши и полностью удалять приложения.</translation>
    </message>
    <message>
        <source>All set — moving you to the next step.</source>
        <translation>Все готово — переходим к следующему шагу.</translation>
    </message>
    <message>
        <source>Reopen Settings</source>
        <translation>Снова открыть Настройки</translation>
    </message>
    <message>
        <source>Open Settings &amp; reveal Velvoro</source>
        <translation>Открыть Настройки и Velvoro</translation>
    </message>
    <message>
        <source>Tip: drag the icon on the left straight into the list.</source>
        <translation>Совет: перетащите значок слева прямо в список.</translation>
    </message>
    <message>
        <source>Reveal app again</source>
        <translation>Показать снова</translation>
    </message>
    <message>
        <source>Reset permissions</source>
        <translation>Сбросить доступ</translation>
    </message>
    <message>
        <source>You&apos;re ready</source>
        <translation>Все готово</translation>
    </message>
    <message>
        <source>Hit Start to run your first Smart Scan.</source>
        <translation>Нажмите «Начать», чтобы запустить первое умное сканирование.</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Когда будете готовы</translation>
    </message>
    <message>
        <source>Some features will be limited without Full Disk Access. You can grant it later in Settings.</source>
        <translation>Без доступа к диску некоторые функции будут ограничены. Его можно предоставить позже в Настройках.</translation>
    </message>
</context>
<context>
    <name>Performance</name>
    <message>
        <source>Some information could not be read (%1)</source>
        <translation>Не удалось прочитать часть сведений (%1)</translation>
    </message>
    <message>
        <source>Delete local snapshot?</source>
        <translation>Удалить локальный снимок?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>Удалить снимок</translation>
    </message>
    <message>
        <source>Snapshot could not be deleted</source>
        <translation>Не удалось удалить снимок</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Быстродействие</translation>
    </message>
    <message>
        <source>See current resource use and review what starts in the background.</source>
        <translation>Смотрите текущее использование ресурсов и проверяйте, что запускается в фоне.</translation>
    </message>
    <message>
        <source>Open Activity Monitor</source>
        <translation>Открыть Мониторинг системы</translation>
    </message>
    <message>
        <source>Inspecting startup items and local snapshots…</source>
        <translation>Проверка объектов автозапуска и локальных снимков…</translation>
    </message>
    <message>
        <source>Inspection stopped</source>
        <translation>Проверка остановлена</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Inspect startup items and local snapshots again</source>
        <translation>Снова проверить объекты автозапуска и локальные снимки</translation>
    </message>
    <message>
        <source>Reveal plist in Finder</source>
        <translation>Показать plist в Finder</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Size unavailable</source>
        <translation>Размер неизвестен</translation>
    </message>
    <message>
        <source>macOS does not report reliable per-snapshot sizes in this listing.</source>
        <translation>macOS не сообщает надежных размеров отдельных снимков в этом списке.</translation>
    </message>
    <message>
        <source>Startup and background items</source>
        <translation>Автозапуск и фоновые задачи</translation>
    </message>
    <message>
        <source>Launch agents and daemons installed outside macOS system folders</source>
        <translation>Агенты и демоны запуска, установленные вне системных папок macOS</translation>
    </message>
    <message>
        <source>Login Items Settings</source>
        <translation>Настройки объектов входа</translation>
    </message>
    <message>
        <source>Local snapshots</source>
        <translation>Локальные снимки</translation>
    </message>
    <message>
        <source>Time Machine snapshots can be reviewed and removed individually</source>
        <translation>Снимки Time Machine можно проверять и удалять по одному</translation>
    </message>
    <message>
        <source>Time Machine Settings</source>
        <translation>Настройки Time Machine</translation>
    </message>
    <message>
        <source>Live resources</source>
        <translation>Ресурсы в реальном времени</translation>
    </message>
</context>
<context>
    <name>Permission</name>
    <message>
        <source>Drag to the Settings list</source>
        <translation>Перетащите в Настройки</translation>
    </message>
    <message>
        <source>Drag this icon into the Full Disk Access list in System Settings.</source>
        <translation>Перетащите этот значок в список «Доступ к диску» в Системных настройках.</translation>
    </message>
    <message numerus="yes">
        <source>%1 blocked path(s)</source>
        <translation>
            <numerusform>%1 заблокированный путь</numerusform>
            <numerusform>%1 заблокированных пути</numerusform>
            <numerusform>%1 заблокированных путей</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 more</source>
        <translation>+ еще %1</translation>
    </message>
    <message>
        <source>Access granted. Retrying…</source>
        <translation>Доступ получен. Повтор…</translation>
    </message>
    <message>
        <source>1-tap setup. We&apos;ll detect the change automatically.</source>
        <translation>Настройка в одно касание. Мы заметим изменение автоматически.</translation>
    </message>
    <message>
        <source>Hide help</source>
        <translation>Скрыть справку</translation>
    </message>
    <message>
        <source>Velvoro not in the list?</source>
        <translation>Velvoro нет в списке?</translation>
    </message>
    <message>
        <source>Turn on Velvoro</source>
        <translation>Включите Velvoro</translation>
    </message>
    <message>
        <source>Toggle the row that appears.</source>
        <translation>Включите появившуюся строку.</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>Подтвердите</translation>
    </message>
    <message>
        <source>Touch ID or password.</source>
        <translation>Touch ID или пароль.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>We auto-retry — no need to come back.</source>
        <translation>Повторим сами — вернуться не нужно.</translation>
    </message>
    <message>
        <source>Reveal app</source>
        <translation>Показать приложение</translation>
    </message>
    <message>
        <source>Drag Velvoro.app into the list</source>
        <translation>Перетащите Velvoro.app в список</translation>
    </message>
    <message>
        <source>Reset + reprompt</source>
        <translation>Сбросить и запросить снова</translation>
    </message>
    <message>
        <source>Clear stale TCC entry</source>
        <translation>Удалить устаревшую запись TCC</translation>
    </message>
    <message>
        <source>Open Settings &amp; reveal Velvoro</source>
        <translation>Открыть Настройки и Velvoro</translation>
    </message>
    <message>
        <source>Or drag the icon on the left straight into Settings.</source>
        <translation>Или перетащите значок слева прямо в Настройки.</translation>
    </message>
    <message>
        <source>Watching for permission change…</source>
        <translation>Ожидание изменения разрешения…</translation>
    </message>
    <message>
        <source>Try this if Velvoro doesn&apos;t appear:</source>
        <translation>Попробуйте это, если Velvoro не появляется:</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Доступ получен</translation>
    </message>
    <message>
        <source>Retrying the operation now.</source>
        <translation>Повторяем операцию.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>I granted it — retry</source>
        <translation>Я разрешил — повторить</translation>
    </message>
</context>
<context>
    <name>Photos</name>
    <message>
        <source>Review only</source>
        <translation>Только просмотр</translation>
    </message>
    <message>
        <source>500 photo limit</source>
        <translation>Не более 500 фото</translation>
    </message>
    <message>
        <source>Local files</source>
        <translation>Локальные файлы</translation>
    </message>
    <message>
        <source>Building visual signatures</source>
        <translation>Создание визуальных подписей</translation>
    </message>
    <message>
        <source>Grouping similar shots</source>
        <translation>Группировка похожих снимков</translation>
    </message>
    <message>
        <source>Finding local photos</source>
        <translation>Поиск локальных фото</translation>
    </message>
    <message>
        <source>Preparing visual comparison</source>
        <translation>Подготовка визуального сравнения</translation>
    </message>
    <message>
        <source>similar group</source>
        <translation>похожая группа</translation>
    </message>
    <message numerus="yes">
        <source>similar groups</source>
        <translation>
            <numerusform>похожая группа</numerusform>
            <numerusform>похожие группы</numerusform>
            <numerusform>похожих групп</numerusform>
        </translation>
    </message>
    <message>
        <source>Sample limit reached</source>
        <translation>Достигнут предел выборки</translation>
    </message>
    <message>
        <source>Scan complete</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Show %1 in Finder</source>
        <translation>Показать %1 в Finder</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Группа %1</translation>
    </message>
    <message>
        <source>%1 photos · %2</source>
        <translation>Фото: %1 · %2</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>Сканирование остановлено</translation>
    </message>
    <message>
        <source>No photos were changed. You can scan the folder again at any time.</source>
        <translation>Фото не изменены. Папку можно просканировать снова в любое время.</translation>
    </message>
    <message>
        <source>Photos could not be compared</source>
        <translation>Не удалось сравнить фото</translation>
    </message>
    <message>
        <source>%1% visual score</source>
        <translation>Визуальная оценка: %1%</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>Похожие фото</translation>
    </message>
    <message>
        <source>Find visually related shots in a folder and review them side by side.</source>
        <translation>Находите визуально похожие снимки в папке и сравнивайте их рядом.</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Показать в Finder</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Сканировать снова</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Сканировать снова</translation>
    </message>
    <message>
        <source>Choose a folder of photos</source>
        <translation>Выберите папку с фото</translation>
    </message>
    <message>
        <source>Velvoro builds small local thumbnails, compares their visual structure and color, then groups likely matches for review.</source>
        <translation>Velvoro создает небольшие локальные миниатюры, сравнивает их структуру и цвет, а затем группирует вероятные совпадения для проверки.</translation>
    </message>
    <message>
        <source>Symbolic links, app packages, hidden files and cloud-only placeholders are skipped. Photos are never uploaded or deleted.</source>
        <translation>Символические ссылки, пакеты приложений, скрытые файлы и файлы только в облаке пропускаются. Фото никогда не выгружаются и не удаляются.</translation>
    </message>
    <message>
        <source>Review the groups before acting</source>
        <translation>Проверьте группы, прежде чем действовать</translation>
    </message>
    <message>
        <source>Similarity is a visual estimate, not proof that two files are identical. Use Show in Finder to compare originals at full quality.</source>
        <translation>Сходство — это визуальная оценка, а не доказательство идентичности файлов. Используйте «Показать в Finder», чтобы сравнить оригиналы в полном качестве.</translation>
    </message>
    <message>
        <source>Suggested groups</source>
        <translation>Предлагаемые группы</translation>
    </message>
    <message>
        <source>No similar groups found</source>
        <translation>Похожих групп не найдено</translation>
    </message>
    <message>
        <source>The analyzed photos did not meet Velvoro&apos;s visual similarity threshold.</source>
        <translation>Проанализированные фото не достигли порога визуального сходства Velvoro.</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>Выбрать другую папку</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Choose a photo folder</source>
        <translation>Выберите папку с фото</translation>
    </message>
    <message>
        <source>Velvoro compares local image thumbnails without changing your photos.</source>
        <translation>Velvoro сравнивает локальные миниатюры, не изменяя фото.</translation>
    </message>
    <message>
        <source>Scan Photos</source>
        <translation>Сканировать фото</translation>
    </message>
</context>
<context>
    <name>Protection</name>
    <message>
        <source>Checked %1. Unknown means the setting could not be confirmed.</source>
        <translation>Проверено: %1. «Неизвестно» означает, что параметр не удалось подтвердить.</translation>
    </message>
    <message>
        <source>Safari privacy guide</source>
        <translation>Приватность в Safari</translation>
    </message>
    <message>
        <source>Chrome privacy guide</source>
        <translation>Приватность в Chrome</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Защита</translation>
    </message>
    <message>
        <source>Review the macOS safeguards that protect apps, disks, network access, and system files.</source>
        <translation>Проверьте защитные механизмы macOS для приложений, дисков, доступа к сети и системных файлов.</translation>
    </message>
    <message>
        <source>Check built-in safeguards</source>
        <translation>Проверить встроенную защиту</translation>
    </message>
    <message>
        <source>The audit reads current settings and does not change your Mac. It is a configuration review, not a malware scan.</source>
        <translation>Аудит читает текущие настройки и ничего не меняет на Mac. Это проверка конфигурации, а не поиск вредоносных программ.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>App permissions</source>
        <translation>Разрешения приложений</translation>
    </message>
    <message>
        <source>Review which apps can access private data and hardware.</source>
        <translation>Проверьте, какие приложения имеют доступ к личным данным и оборудованию.</translation>
    </message>
    <message>
        <source>Browser privacy</source>
        <translation>Конфиденциальность браузера</translation>
    </message>
    <message>
        <source>Browser controls must be reviewed inside each browser. Velvoro does not change cookies, history, site permissions, or extensions.</source>
        <translation>Параметры браузера нужно проверять в каждом браузере. Velvoro не меняет файлы cookie, историю, разрешения сайтов и расширения.</translation>
    </message>
    <message>
        <source>Safari: Settings &gt; Privacy</source>
        <translation>Safari: Конфиденциальность</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>%lld items · %@ found</source>
        <translation>Объекты: %lld · найдено %@</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Сканировать снова</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Сканировать</translation>
    </message>
    <message>
        <source>Scanning %@…</source>
        <translation>Сканирование: %@…</translation>
    </message>
    <message>
        <source>%lld of %lld items shown</source>
        <translation>Показано объектов: %lld из %lld</translation>
    </message>
    <message>
        <source>Deselect visible</source>
        <translation>Снять выбор с видимых</translation>
    </message>
    <message>
        <source>Select visible</source>
        <translation>Выбрать видимые</translation>
    </message>
    <message>
        <source>%lld selected · %@</source>
        <translation>Выбрано: %lld · %@</translation>
    </message>
    <message>
        <source>Selected cleanup items are permanently removed.</source>
        <translation>Выбранные объекты очистки удаляются безвозвратно.</translation>
    </message>
    <message>
        <source>Includes %lld selected items hidden by filters.</source>
        <translation>Включая выбранные объекты, скрытые фильтрами: %lld.</translation>
    </message>
    <message>
        <source>Remove selected files?</source>
        <translation>Удалить выбранные файлы?</translation>
    </message>
    <message>
        <source>Permanently remove %lld items</source>
        <translation>Удалить безвозвратно (объекты: %lld)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>No matching files</source>
        <translation>Нет подходящих файлов</translation>
    </message>
    <message>
        <source>Try another name, size, or date range.</source>
        <translation>Попробуйте другое имя, размер или период.</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Сбросить фильтры</translation>
    </message>
    <message>
        <source>No files found</source>
        <translation>Файлы не найдены</translation>
    </message>
    <message>
        <source>There are no cleanup items in this category.</source>
        <translation>В этой категории нечего очищать.</translation>
    </message>
    <message>
        <source>Some protected locations are unavailable. Full Disk Access allows a more complete scan.</source>
        <translation>Некоторые защищенные места недоступны. Доступ к диску позволяет выполнить более полное сканирование.</translation>
    </message>
    <message>
        <source>See what is taking up space</source>
        <translation>Узнайте, что занимает место</translation>
    </message>
    <message>
        <source>Scan first, then review the exact files before removing anything.</source>
        <translation>Сначала сканируйте, затем проверьте конкретные файлы, прежде чем что-либо удалять.</translation>
    </message>
    <message>
        <source>Scan this category</source>
        <translation>Сканировать категорию</translation>
    </message>
    <message>
        <source>Stop scan</source>
        <translation>Остановить сканирование</translation>
    </message>
    <message>
        <source>Find a file or path</source>
        <translation>Найти файл или путь</translation>
    </message>
    <message>
        <source>Filter cleanup files</source>
        <translation>Фильтр файлов для очистки</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Изменен</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>Review removal</source>
        <translation>Проверить удаление</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Выбрать %1</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>Показать %1 в Finder</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Personal data or an optional cleanup action. Left unselected by default.</source>
        <translation>Личные данные или необязательное действие очистки. По умолчанию не выбрано.</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Показать в Finder</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Скопировать путь</translation>
    </message>
    <message>
        <source>Always exclude from cleanup</source>
        <translation>Всегда исключать из очистки</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Every Hour</source>
        <translation>Каждый час</translation>
    </message>
    <message>
        <source>Every 3 Hours</source>
        <translation>Каждые 3 часа</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>Каждые 6 часов</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>Каждые 12 часов</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ежедневно</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Еженедельно</translation>
    </message>
    <message>
        <source>Every 2 Weeks</source>
        <translation>Каждые 2 недели</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ежемесячно</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Системный</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабский</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Португальский (Бразилия)</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Украинский</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Китайский (упрощенный)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Китайский (традиционный)</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>Строгая</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Расширенная</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>Глубокая</translation>
    </message>
    <message>
        <source>Exact bundle ID and name matches only. Safest option.</source>
        <translation>Только точные совпадения идентификатора пакета и имени. Самый безопасный вариант.</translation>
    </message>
    <message>
        <source>Includes partial name matching and bundle ID components.</source>
        <translation>Включает частичное совпадение имени и частей идентификатора пакета.</translation>
    </message>
    <message>
        <source>Includes company name, entitlements, and team identifier matching.</source>
        <translation>Включает совпадение названия компании, прав и идентификатора команды.</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Launch Velvoro at login</source>
        <translation>Открывать Velvoro при входе в систему</translation>
    </message>
    <message>
        <source>App Scanning</source>
        <translation>Сканирование приложений</translation>
    </message>
    <message>
        <source>Search sensitivity</source>
        <translation>Чувствительность поиска</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Restart Velvoro to apply the selected language.</source>
        <translation>Перезапустите Velvoro, чтобы применить выбранный язык.</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>Системный монитор</translation>
    </message>
    <message>
        <source>Show system monitor in menu bar</source>
        <translation>Показывать системный монитор в строке меню</translation>
    </message>
    <message>
        <source>Live CPU, memory, and disk meters in the menu bar. Velvoro keeps running in the background while this is on.</source>
        <translation>Индикаторы ЦП, памяти и диска в реальном времени в строке меню. Пока параметр включен, Velvoro работает в фоне.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Play sound effects</source>
        <translation>Воспроизводить звуковые эффекты</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>Confirm before deleting files</source>
        <translation>Подтверждать удаление файлов</translation>
    </message>
    <message>
        <source>File Discovery</source>
        <translation>Поиск файлов</translation>
    </message>
    <message>
        <source>Skip hidden files during scan</source>
        <translation>Пропускать скрытые файлы при сканировании</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Большие файлы</translation>
    </message>
    <message>
        <source>Excluded Folders</source>
        <translation>Исключенные папки</translation>
    </message>
    <message>
        <source>Files inside these folders are skipped from the Large &amp; Old Files scan (Downloads, Documents, Desktop).</source>
        <translation>Файлы в этих папках пропускаются при сканировании больших и старых файлов (Загрузки, Документы, Рабочий стол).</translation>
    </message>
    <message>
        <source>Remove from exclusions</source>
        <translation>Убрать из исключений</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Добавить папку…</translation>
    </message>
    <message>
        <source>Cleanup Exclusions</source>
        <translation>Исключения очистки</translation>
    </message>
    <message>
        <source>Excluded paths and folders containing them stay out of manual and scheduled cleanup. Right-click a cleanup result to exclude it.</source>
        <translation>Исключенные пути и содержащие их папки не затрагиваются ручной и запланированной очисткой. Нажмите на результат правой кнопкой, чтобы исключить его.</translation>
    </message>
    <message>
        <source>No excluded paths</source>
        <translation>Нет исключенных путей</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Orphan Finder</source>
        <translation>Поиск остатков</translation>
    </message>
    <message>
        <source>Forget Ignored</source>
        <translation>Забыть игнорируемые</translation>
    </message>
    <message>
        <source>Ignored files won&apos;t appear in future orphan scans.</source>
        <translation>Игнорируемые файлы не появятся в следующих поисках остатков.</translation>
    </message>
    <message>
        <source>Increase minimum size</source>
        <translation>Увеличить минимальный размер</translation>
    </message>
    <message>
        <source>Decrease minimum size</source>
        <translation>Уменьшить минимальный размер</translation>
    </message>
    <message>
        <source>Increase file age</source>
        <translation>Увеличить возраст файлов</translation>
    </message>
    <message>
        <source>Decrease file age</source>
        <translation>Уменьшить возраст файлов</translation>
    </message>
    <message>
        <source>Automatic Scanning</source>
        <translation>Автоматическое сканирование</translation>
    </message>
    <message>
        <source>Enable scheduled scanning</source>
        <translation>Включить сканирование по расписанию</translation>
    </message>
    <message>
        <source>Scan interval</source>
        <translation>Интервал сканирования</translation>
    </message>
    <message>
        <source>Auto-clean after scan</source>
        <translation>Очищать после сканирования</translation>
    </message>
    <message>
        <source>Notify on completion</source>
        <translation>Уведомлять о завершении</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>Последний запуск</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Версия %@</translation>
    </message>
    <message>
        <source>Free, open-source macOS app manager.</source>
        <translation>Бесплатный менеджер приложений для macOS с открытым исходным кодом.</translation>
    </message>
    <message>
        <source>Minimum size: %lld MB</source>
        <translation>Минимальный размер: %lld МБ</translation>
    </message>
    <message>
        <source>Files older than: %lld months</source>
        <translation>Файлы старше (мес.): %lld</translation>
    </message>
    <message>
        <source>Ignored orphans: %lld</source>
        <translation>Игнорируемые остатки: %lld</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Couldn&apos;t clean everything</source>
        <translation>Не удалось очистить все</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Quit Velvoro</source>
        <translation>Завершить Velvoro</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Full Disk Access is off</source>
        <translation>Доступ к диску выключен</translation>
    </message>
    <message>
        <source>Protected caches and app containers will be skipped.</source>
        <translation>Защищенные кэши и контейнеры приложений будут пропущены.</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Select a tool from the sidebar.</source>
        <translation>Выберите инструмент на боковой панели.</translation>
    </message>
    <message>
        <source>Smart Care</source>
        <translation>Умный уход</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Developer Cleanup</source>
        <translation>Очистка для разработчиков</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>Уход</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Защита</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Быстродействие</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Приложения</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>Удаление приложений</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>Обновления приложений</translation>
    </message>
    <message>
        <source>Leftovers</source>
        <translation>Остатки</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>Обзор места</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>Поиск дубликатов</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>Похожие фото</translation>
    </message>
    <message>
        <source>Full access</source>
        <translation>Полный доступ</translation>
    </message>
    <message>
        <source>Ready for protected locations</source>
        <translation>Готово к защищенным местам</translation>
    </message>
    <message>
        <source>Limited access</source>
        <translation>Ограниченный доступ</translation>
    </message>
    <message>
        <source>Some locations are unavailable</source>
        <translation>Некоторые места недоступны</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлое</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Темное</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системное</translation>
    </message>
    <message>
        <source>Select an application (.app) to uninstall.</source>
        <translation>Выберите приложение (.app) для удаления.</translation>
    </message>
    <message>
        <source>Disk Cleaner</source>
        <translation>Очистка диска</translation>
    </message>
    <message>
        <source>Find disk space you can spare and remove it safely</source>
        <translation>Найдите место на диске, без которого можно обойтись, и безопасно освободите его</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Remove %lld files (%@)</source>
        <translation>Удалить файлы: %lld (%@)</translation>
    </message>
    <message>
        <source>%lld files</source>
        <translation>Файлы: %lld</translation>
    </message>
    <message>
        <source>Checking %lld locations...</source>
        <translation>Проверка мест: %lld...</translation>
    </message>
    <message>
        <source>No additional files found for %@.</source>
        <translation>Дополнительные файлы для %@ не найдены.</translation>
    </message>
    <message>
        <source>Remove %lld files</source>
        <translation>Удалить файлы: %lld</translation>
    </message>
    <message>
        <source>Remove %@?</source>
        <translation>Удалить %@?</translation>
    </message>
    <message>
        <source>No Related Files</source>
        <translation>Нет связанных файлов</translation>
    </message>
    <message>
        <source>Scanning for related files...</source>
        <translation>Поиск связанных файлов...</translation>
    </message>
    <message>
        <source>Related files</source>
        <translation>Связанные файлы</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Показать в Finder</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>Удалить этот файл</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>Remove selected app files?</source>
        <translation>Удалить выбранные файлы приложения?</translation>
    </message>
    <message>
        <source>Velvoro will move the selected app and related files to the Trash. Items requiring administrator authorization may be permanently deleted. Review the selection before continuing.</source>
        <translation>Velvoro переместит выбранное приложение и связанные файлы в Корзину. Объекты, требующие прав администратора, могут быть удалены безвозвратно. Проверьте выбор, прежде чем продолжить.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>This will permanently delete this file. This action cannot be undone.</source>
        <translation>Этот файл будет удален безвозвратно. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Removal Failed</source>
        <translation>Не удалось удалить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Installed Apps (%lld)</source>
        <translation>Установленные приложения (%lld)</translation>
    </message>
    <message>
        <source>Uninstall (%lld files)</source>
        <translation>Удалить (файлы: %lld)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Поиск приложений</translation>
    </message>
    <message>
        <source>Loading installed apps...</source>
        <translation>Загрузка установленных приложений...</translation>
    </message>
    <message>
        <source>Installed apps</source>
        <translation>Установленные приложения</translation>
    </message>
    <message>
        <source>No Apps Found</source>
        <translation>Приложения не найдены</translation>
    </message>
    <message>
        <source>Could not find any installed applications.</source>
        <translation>Не удалось найти установленные приложения.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Select an App</source>
        <translation>Выберите приложение</translation>
    </message>
    <message>
        <source>Select an app from the list to see all its related files across your system.</source>
        <translation>Выберите приложение в списке, чтобы увидеть все его связанные файлы в системе.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Кэши</translation>
    </message>
    <message>
        <source>Application Support</source>
        <translation>Application Support</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Журналы</translation>
    </message>
    <message>
        <source>Containers</source>
        <translation>Контейнеры</translation>
    </message>
    <message>
        <source>Launch Agents</source>
        <translation>Агенты запуска</translation>
    </message>
    <message>
        <source>Other Files</source>
        <translation>Другие файлы</translation>
    </message>
    <message>
        <source>Orphaned Files (%lld)</source>
        <translation>Остатки (%lld)</translation>
    </message>
    <message>
        <source>Ignore Selected (%lld)</source>
        <translation>Игнорировать (%lld)</translation>
    </message>
    <message>
        <source>Remove Selected (%lld)</source>
        <translation>Удалить (%lld)</translation>
    </message>
    <message>
        <source>Remove %lld items</source>
        <translation>Удалить объекты: %lld</translation>
    </message>
    <message>
        <source>blocked by safety policy</source>
        <translation>заблокировано правилом безопасности</translation>
    </message>
    <message numerus="yes">
        <source>%lld item(s) failed to delete.

%@</source>
        <translation>
            <numerusform>Не удалось удалить %lld объект.

%@</numerusform>
            <numerusform>Не удалось удалить %lld объекта.

%@</numerusform>
            <numerusform>Не удалось удалить %lld объектов.

%@</numerusform>
        </translation>
    </message>
    <message>
        <source>Scanning for orphaned files...</source>
        <translation>Поиск остатков...</translation>
    </message>
    <message>
        <source>No Orphaned Files</source>
        <translation>Остатков нет</translation>
    </message>
    <message>
        <source>No leftover files from uninstalled apps were found.</source>
        <translation>Файлы, оставшиеся от удаленных приложений, не найдены.</translation>
    </message>
    <message>
        <source>Scan for Orphans</source>
        <translation>Искать остатки</translation>
    </message>
    <message>
        <source>Orphaned files</source>
        <translation>Остатки</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Скопировать путь</translation>
    </message>
    <message>
        <source>Always Ignore</source>
        <translation>Всегда игнорировать</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Переместить в Корзину</translation>
    </message>
    <message>
        <source>Remove selected leftovers?</source>
        <translation>Удалить выбранные остатки?</translation>
    </message>
    <message>
        <source>Files will be moved to the Trash. Items requiring administrator authorization may be permanently deleted. App matching is a best-effort estimate; review files you recognize before removing them.</source>
        <translation>Файлы будут перемещены в Корзину. Объекты, требующие прав администратора, могут быть удалены безвозвратно. Сопоставление с приложениями приблизительное; проверьте знакомые файлы перед удалением.</translation>
    </message>
    <message>
        <source>Some files could not be removed</source>
        <translation>Не удалось удалить некоторые файлы</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>Показать %1 в Finder</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Удалить %1</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>Check Again</source>
        <translation>Проверить снова</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Upgrade selected apps?</source>
        <translation>Обновить выбранные приложения?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Выбрать %1</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Обновление…</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>Обновления приложений</translation>
    </message>
    <message>
        <source>Review and update apps installed as Homebrew casks.</source>
        <translation>Проверяйте и обновляйте приложения, установленные как casks Homebrew.</translation>
    </message>
    <message>
        <source>Last checked</source>
        <translation>Последняя проверка</translation>
    </message>
    <message>
        <source>Updates from Homebrew</source>
        <translation>Обновления из Homebrew</translation>
    </message>
    <message>
        <source>Checking asks Homebrew to refresh its package data as needed and contacts Homebrew&apos;s configured sources. Velvoro only lists cask apps managed by this Homebrew installation.</source>
        <translation>При проверке Homebrew при необходимости обновляет данные пакетов и обращается к своим настроенным источникам. Velvoro показывает только приложения cask, управляемые этой установкой Homebrew.</translation>
    </message>
    <message>
        <source>Apps outside Homebrew</source>
        <translation>Приложения не из Homebrew</translation>
    </message>
    <message>
        <source>Open the App Store updates page. Direct-download apps may provide their own updater.</source>
        <translation>Откройте страницу обновлений App Store. У приложений, загруженных напрямую, может быть свой механизм обновления.</translation>
    </message>
    <message>
        <source>Open App Store Updates</source>
        <translation>Открыть обновления App Store</translation>
    </message>
    <message>
        <source>Checking Homebrew casks</source>
        <translation>Проверка casks Homebrew</translation>
    </message>
    <message>
        <source>Refreshing package data and comparing installed versions.</source>
        <translation>Обновление данных пакетов и сравнение установленных версий.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>Не удалось проверить обновления</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Check installed cask apps</source>
        <translation>Проверить установленные приложения cask</translation>
    </message>
    <message>
        <source>Velvoro will ask Homebrew for available versions when you start the check.</source>
        <translation>Velvoro запросит у Homebrew доступные версии, когда вы начнете проверку.</translation>
    </message>
    <message>
        <source>Select the apps Homebrew should upgrade.</source>
        <translation>Выберите приложения, которые Homebrew должен обновить.</translation>
    </message>
    <message>
        <source>App bundle missing</source>
        <translation>Пакет приложения отсутствует</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
</context>
</TS>
