<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Account</name>
    <message>
        <source>Not signed in</source>
        <translation>لم يتم تسجيل الدخول</translation>
    </message>
    <message>
        <source>No Apple ID linked</source>
        <translation>لا يوجد Apple ID مرتبط</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message numerus="yes">
        <source>%lld item(s) need Full Disk Access to remove. Tap Grant Access to fix in one step.</source>
        <translation>
            <numerusform>تحتاج العناصر (%lld) إلى الوصول الكامل إلى القرص لإزالتها. اضغط منح الوصول لإصلاح ذلك بخطوة واحدة.</numerusform>
            <numerusform>يحتاج عنصر واحد (%lld) إلى الوصول الكامل إلى القرص لإزالته. اضغط منح الوصول لإصلاح ذلك بخطوة واحدة.</numerusform>
            <numerusform>يحتاج عنصران (%lld) إلى الوصول الكامل إلى القرص لإزالتهما. اضغط منح الوصول لإصلاح ذلك بخطوة واحدة.</numerusform>
            <numerusform>تحتاج %lld عناصر إلى الوصول الكامل إلى القرص لإزالتها. اضغط منح الوصول لإصلاح ذلك بخطوة واحدة.</numerusform>
            <numerusform>يحتاج %lld عنصرًا إلى الوصول الكامل إلى القرص لإزالتها. اضغط منح الوصول لإصلاح ذلك بخطوة واحدة.</numerusform>
            <numerusform>يحتاج %lld عنصر إلى الوصول الكامل إلى القرص لإزالتها. اضغط منح الوصول لإصلاح ذلك بخطوة واحدة.</numerusform>
        </translation>
    </message>
    <message>
        <source> and %lld more</source>
        <translation> و%lld غيرها</translation>
    </message>
    <message numerus="yes">
        <source>Refused to delete %1 protected item(s) (home credential directory or similar).</source>
        <translation>
            <numerusform>رُفض حذف العناصر المحمية (%1) (مجلد بيانات الاعتماد في المجلد الرئيسي أو ما يشابهه).</numerusform>
            <numerusform>رُفض حذف عنصر محمي واحد (%1) (مجلد بيانات الاعتماد في المجلد الرئيسي أو ما يشابهه).</numerusform>
            <numerusform>رُفض حذف عنصرين محميين (%1) (مجلد بيانات الاعتماد في المجلد الرئيسي أو ما يشابهه).</numerusform>
            <numerusform>رُفض حذف %1 عناصر محمية (مجلد بيانات الاعتماد في المجلد الرئيسي أو ما يشابهه).</numerusform>
            <numerusform>رُفض حذف %1 عنصرًا محميًا (مجلد بيانات الاعتماد في المجلد الرئيسي أو ما يشابهه).</numerusform>
            <numerusform>رُفض حذف %1 عنصر محمي (مجلد بيانات الاعتماد في المجلد الرئيسي أو ما يشابهه).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>ملف واحد (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%1 files</source>
        <translation>
            <numerusform>لا ملفات (%1)</numerusform>
            <numerusform>ملف واحد (%1)</numerusform>
            <numerusform>ملفان (%1)</numerusform>
            <numerusform>%1 ملفات</numerusform>
            <numerusform>%1 ملفًا</numerusform>
            <numerusform>%1 ملف</numerusform>
        </translation>
    </message>
    <message>
        <source>Some selected files</source>
        <translation>بعض الملفات المحددة</translation>
    </message>
    <message>
        <source>%1 could not be removed because Velvoro does not have Full Disk Access. Grant Full Disk Access in System Settings, then try again.</source>
        <translation>تعذّرت إزالة %1 لأن Velvoro لا يملك الوصول الكامل إلى القرص. امنح الوصول الكامل إلى القرص في إعدادات النظام، ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>%1 could not be removed with administrator privileges. The items may have changed or macOS denied access.</source>
        <translation>تعذّرت إزالة %1 بامتيازات المسؤول. ربما تغيّرت العناصر أو رفض macOS الوصول.</translation>
    </message>
    <message>
        <source>%1 could not be removed. Check that the items still exist and are not in use.</source>
        <translation>تعذّرت إزالة %1. تحقق من أن العناصر ما زالت موجودة وليست قيد الاستخدام.</translation>
    </message>
    <message>
        <source>Administrator removal failed: %1</source>
        <translation>فشلت الإزالة بصلاحيات المسؤول: %1</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>جارٍ التحضير...</translation>
    </message>
    <message>
        <source>Found %@ of junk files.</source>
        <translation>عُثر على %@ من الملفات غير الضرورية.</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove %@%@. They may be in use or protected by the system.</source>
        <translation>تعذّرت إزالة %@%@. قد تكون قيد الاستخدام أو محمية بواسطة النظام.</translation>
    </message>
    <message>
        <source>Grant Full Disk Access</source>
        <translation>منح الوصول الكامل إلى القرص</translation>
    </message>
    <message numerus="yes">
        <source>%1 item(s) need Full Disk Access</source>
        <translation>
            <numerusform>تحتاج العناصر (%1) إلى الوصول الكامل إلى القرص</numerusform>
            <numerusform>يحتاج عنصر واحد (%1) إلى الوصول الكامل إلى القرص</numerusform>
            <numerusform>يحتاج عنصران (%1) إلى الوصول الكامل إلى القرص</numerusform>
            <numerusform>تحتاج %1 عناصر إلى الوصول الكامل إلى القرص</numerusform>
            <numerusform>يحتاج %1 عنصرًا إلى الوصول الكامل إلى القرص</numerusform>
            <numerusform>يحتاج %1 عنصر إلى الوصول الكامل إلى القرص</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Uninstalling %1: %2 file(s) need Full Disk Access</source>
        <translation>
            <numerusform>إلغاء تثبيت %1: تحتاج الملفات (%2) إلى الوصول الكامل إلى القرص</numerusform>
            <numerusform>إلغاء تثبيت %1: يحتاج ملف واحد (%2) إلى الوصول الكامل إلى القرص</numerusform>
            <numerusform>إلغاء تثبيت %1: يحتاج ملفان (%2) إلى الوصول الكامل إلى القرص</numerusform>
            <numerusform>إلغاء تثبيت %1: تحتاج %2 ملفات إلى الوصول الكامل إلى القرص</numerusform>
            <numerusform>إلغاء تثبيت %1: يحتاج %2 ملفًا إلى الوصول الكامل إلى القرص</numerusform>
            <numerusform>إلغاء تثبيت %1: يحتاج %2 ملف إلى الوصول الكامل إلى القرص</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleaningCategory</name>
    <message>
        <source>Smart Scan</source>
        <translation>الفحص الذكي</translation>
    </message>
    <message>
        <source>Scan everything at once</source>
        <translation>فحص كل شيء دفعة واحدة</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>مخلفات النظام</translation>
    </message>
    <message>
        <source>System caches, logs, and temporary files</source>
        <translation>ذاكرات التخزين المؤقت والسجلات والملفات المؤقتة للنظام</translation>
    </message>
    <message>
        <source>User Cache</source>
        <translation>ذاكرة مستخدم مؤقتة</translation>
    </message>
    <message>
        <source>Application caches and browser data</source>
        <translation>ذاكرات التطبيقات المؤقتة وبيانات المتصفح</translation>
    </message>
    <message>
        <source>AI Apps</source>
        <translation>تطبيقات الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Local AI app logs, caches, and optional history</source>
        <translation>سجلات تطبيقات الذكاء الاصطناعي المحلية وذاكراتها المؤقتة وسجلها الاختياري</translation>
    </message>
    <message>
        <source>Mail Files</source>
        <translation>ملفات البريد</translation>
    </message>
    <message>
        <source>Downloaded mail attachments</source>
        <translation>مرفقات البريد التي تم تنزيلها</translation>
    </message>
    <message>
        <source>Trash Bins</source>
        <translation>سلال المهملات</translation>
    </message>
    <message>
        <source>Files in your Trash</source>
        <translation>الملفات في سلة المهملات</translation>
    </message>
    <message>
        <source>Large &amp; Old Files</source>
        <translation>ملفات كبيرة وقديمة</translation>
    </message>
    <message>
        <source>Files over 100 MB or older than 1 year</source>
        <translation>ملفات أكبر من 100 م.ب أو أقدم من سنة</translation>
    </message>
    <message>
        <source>Purgeable Space</source>
        <translation>المساحة القابلة للتفريغ</translation>
    </message>
    <message>
        <source>Reserved by macOS - freed automatically when space is needed</source>
        <translation>محجوزة بواسطة macOS وتُفرَّغ تلقائيًا عند الحاجة إلى المساحة</translation>
    </message>
    <message>
        <source>Xcode Junk</source>
        <translation>مخلفات Xcode</translation>
    </message>
    <message>
        <source>Derived data, archives, and simulator runtimes</source>
        <translation>البيانات المشتقة والأرشيفات وبيئات المحاكي</translation>
    </message>
    <message>
        <source>Brew Cache</source>
        <translation>ذاكرة Brew المؤقتة</translation>
    </message>
    <message>
        <source>Homebrew download cache</source>
        <translation>ذاكرة تنزيلات Homebrew المؤقتة</translation>
    </message>
    <message>
        <source>Node Cache</source>
        <translation>ذاكرة Node المؤقتة</translation>
    </message>
    <message>
        <source>npm, yarn, and pnpm download caches</source>
        <translation>ذاكرات تنزيلات npm وyarn وpnpm المؤقتة</translation>
    </message>
    <message>
        <source>Docker Cache</source>
        <translation>ذاكرة Docker المؤقتة</translation>
    </message>
    <message>
        <source>Docker images, containers, and build cache</source>
        <translation>صور Docker وحاوياته وذاكرة البناء المؤقتة</translation>
    </message>
    <message>
        <source>Universal Binaries</source>
        <translation>الملفات الثنائية العامة</translation>
    </message>
    <message>
        <source>Unused CPU architecture slices in app binaries</source>
        <translation>معماريات معالج غير مستخدمة في ملفات التطبيقات الثنائية</translation>
    </message>
    <message>
        <source>Language Files</source>
        <translation>ملفات اللغات</translation>
    </message>
    <message>
        <source>Unused app localizations</source>
        <translation>ترجمات تطبيقات غير مستخدمة</translation>
    </message>
</context>
<context>
    <name>Dashboard</name>
    <message>
        <source>Checking your Mac. Nothing is removed during a scan.</source>
        <translation>جارٍ فحص جهاز Mac. لا يُزال شيء أثناء الفحص.</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>جارٍ الفحص</translation>
    </message>
    <message>
        <source>Removing the items you selected.</source>
        <translation>جارٍ إزالة العناصر التي حددتها.</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>التنظيف</translation>
    </message>
    <message>
        <source>A clear view of reclaimable storage and the tools that manage it.</source>
        <translation>نظرة واضحة على المساحة القابلة للاسترداد والأدوات التي تديرها.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Limited access</source>
        <translation>وصول محدود</translation>
    </message>
    <message>
        <source>The scan stopped. Available results are ready to review.</source>
        <translation>توقف الفحص. النتائج المتاحة جاهزة للمراجعة.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>Review the results and choose exactly what to remove.</source>
        <translation>راجع النتائج واختر بدقة ما تريد إزالته.</translation>
    </message>
    <message>
        <source>Review ready</source>
        <translation>جاهز للمراجعة</translation>
    </message>
    <message>
        <source>Cleanup finished and disk information is refreshing.</source>
        <translation>انتهى التنظيف وجارٍ تحديث معلومات القرص.</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>يحتاج إلى انتباه</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>مكتمل</translation>
    </message>
    <message>
        <source>No scan run yet</source>
        <translation>لم يُجرَ أي فحص بعد</translation>
    </message>
    <message>
        <source>Last activity: %@</source>
        <translation>آخر نشاط: %@</translation>
    </message>
    <message>
        <source>Permanently delete %@?</source>
        <translation>حذف %@ نهائيًا؟</translation>
    </message>
    <message>
        <source>%lld selected items will be permanently deleted. Review the list before continuing.</source>
        <translation>ستُحذف العناصر المحددة (%lld) نهائيًا. راجع القائمة قبل المتابعة.</translation>
    </message>
    <message>
        <source>%lld areas</source>
        <translation>المناطق: %lld</translation>
    </message>
    <message>
        <source>%@ available</source>
        <translation>المتاح: %@</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>مستكشف المساحة</translation>
    </message>
    <message>
        <source>Find what uses the most disk space</source>
        <translation>اعرف ما يستهلك أكبر مساحة على القرص</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>مكتشف التكرارات</translation>
    </message>
    <message>
        <source>Review matching files side by side</source>
        <translation>راجع الملفات المتطابقة جنبًا إلى جنب</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>الصور المتشابهة</translation>
    </message>
    <message>
        <source>Compare visually similar photos</source>
        <translation>قارن الصور المتشابهة بصريًا</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>أداة إلغاء التثبيت</translation>
    </message>
    <message>
        <source>Remove apps and their related files</source>
        <translation>أزل التطبيقات وملفاتها المرتبطة</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>تحديثات التطبيقات</translation>
    </message>
    <message>
        <source>Check installed apps for new versions</source>
        <translation>تحقق من الإصدارات الجديدة للتطبيقات المثبتة</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>الحماية</translation>
    </message>
    <message>
        <source>Review built-in privacy and safety checks</source>
        <translation>راجع فحوصات الخصوصية والأمان المدمجة</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>الأداء</translation>
    </message>
    <message>
        <source>Inspect memory and background activity</source>
        <translation>افحص الذاكرة والنشاط في الخلفية</translation>
    </message>
    <message>
        <source>%lld of %lld selected</source>
        <translation>المحدد: %lld من %lld</translation>
    </message>
    <message>
        <source>No reclaimable items were found before the scan stopped.</source>
        <translation>لم يُعثر على عناصر قابلة للاسترداد قبل توقف الفحص.</translation>
    </message>
    <message>
        <source>No reclaimable items were found in the areas checked.</source>
        <translation>لم يُعثر على عناصر قابلة للاسترداد في المناطق التي فُحصت.</translation>
    </message>
    <message>
        <source>%@ found before the scan stopped. Results may be incomplete.</source>
        <translation>عُثر على %@ قبل توقف الفحص. قد تكون النتائج غير مكتملة.</translation>
    </message>
    <message>
        <source>%@ found across %lld categories.</source>
        <translation>عُثر على %@ في الفئات:&#xa0;%lld.</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>توقف الفحص</translation>
    </message>
    <message>
        <source>Scan complete</source>
        <translation>اكتمل الفحص</translation>
    </message>
    <message>
        <source>Clean %@</source>
        <translation>تنظيف %@</translation>
    </message>
    <message>
        <source>Partial results</source>
        <translation>نتائج جزئية</translation>
    </message>
    <message>
        <source>Cleanup plan</source>
        <translation>خطة التنظيف</translation>
    </message>
    <message>
        <source>No results yet</source>
        <translation>لا نتائج بعد</translation>
    </message>
    <message>
        <source>Nothing to clean</source>
        <translation>لا شيء للتنظيف</translation>
    </message>
    <message>
        <source>Run the scan again when you are ready to check every area.</source>
        <translation>أعد الفحص عندما تكون مستعدًا لفحص كل المناطق.</translation>
    </message>
    <message>
        <source>Velvoro did not find removable items in the selected scan areas.</source>
        <translation>لم يعثر Velvoro على عناصر قابلة للإزالة في مناطق الفحص المحددة.</translation>
    </message>
    <message>
        <source>Some items need attention</source>
        <translation>بعض العناصر تحتاج إلى انتباه</translation>
    </message>
    <message>
        <source>Cleanup complete</source>
        <translation>اكتمل التنظيف</translation>
    </message>
    <message>
        <source>Preparing the next area…</source>
        <translation>جارٍ تحضير المنطقة التالية…</translation>
    </message>
    <message>
        <source>Clean selected items</source>
        <translation>تنظيف العناصر المحددة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Smart Care</source>
        <translation>العناية الذكية</translation>
    </message>
    <message>
        <source>SCANNING</source>
        <translation>جارٍ الفحص</translation>
    </message>
    <message>
        <source>Found so far</source>
        <translation>ما عُثر عليه حتى الآن</translation>
    </message>
    <message>
        <source>Scanning your Mac</source>
        <translation>جارٍ فحص جهاز Mac</translation>
    </message>
    <message>
        <source>Stop scan</source>
        <translation>إيقاف الفحص</translation>
    </message>
    <message>
        <source>Stopping keeps the results found so far.</source>
        <translation>الإيقاف يحتفظ بالنتائج التي عُثر عليها حتى الآن.</translation>
    </message>
    <message>
        <source>Current scan path</source>
        <translation>مسار الفحص الحالي</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>المحدد</translation>
    </message>
    <message>
        <source>Scan again</source>
        <translation>الفحص مجددًا</translation>
    </message>
    <message>
        <source>CLEANING</source>
        <translation>جارٍ التنظيف</translation>
    </message>
    <message>
        <source>Cleaning selected items</source>
        <translation>جارٍ تنظيف العناصر المحددة</translation>
    </message>
    <message>
        <source>Keep Velvoro open until this pass finishes.</source>
        <translation>أبقِ Velvoro مفتوحًا حتى تنتهي هذه المرحلة.</translation>
    </message>
    <message>
        <source>reclaimed</source>
        <translation>تم استرداده</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Find space to reclaim.</source>
        <translation>اعثر على مساحة يمكن استردادها.</translation>
    </message>
    <message>
        <source>Velvoro checks caches, logs, developer data, downloads, and Trash. You review the result before anything is removed.</source>
        <translation>يفحص Velvoro ذاكرات التخزين المؤقت والسجلات وبيانات المطورين والتنزيلات وسلة المهملات. تراجع النتيجة قبل إزالة أي شيء.</translation>
    </message>
    <message>
        <source>Scan this Mac</source>
        <translation>افحص جهاز Mac هذا</translation>
    </message>
    <message>
        <source>Local and private</source>
        <translation>محلي وخاص</translation>
    </message>
    <message>
        <source>Mac storage</source>
        <translation>تخزين Mac</translation>
    </message>
    <message>
        <source>Refresh disk information</source>
        <translation>تحديث معلومات القرص</translation>
    </message>
    <message>
        <source>USED</source>
        <translation>مستخدم</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>الأدوات</translation>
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
        <translation>%1 بالمئة</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>مسح البحث</translation>
    </message>
</context>
<context>
    <name>Duplicates</name>
    <message>
        <source>Exact-match cleanup with a protected copy in every group</source>
        <translation>تنظيف النسخ المتطابقة مع الإبقاء على نسخة محمية في كل مجموعة</translation>
    </message>
    <message>
        <source>Inspected %1 files in %2. %3</source>
        <translation>فُحص %1 من الملفات في %2. %3</translation>
    </message>
    <message>
        <source>Verifying possible matches</source>
        <translation>جارٍ التحقق من التطابقات المحتملة</translation>
    </message>
    <message>
        <source>Looking through files</source>
        <translation>جارٍ استعراض الملفات</translation>
    </message>
    <message>
        <source>Symbolic link</source>
        <translation>رابط رمزي</translation>
    </message>
    <message>
        <source>Package contents</source>
        <translation>محتويات حزمة</translation>
    </message>
    <message>
        <source>Cloud-only file</source>
        <translation>ملف في السحابة فقط</translation>
    </message>
    <message>
        <source>Hard-linked copy</source>
        <translation>نسخة بارتباط ثابت</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>تم رفض الوصول</translation>
    </message>
    <message>
        <source>Changed during scan</source>
        <translation>تغيّر أثناء الفحص</translation>
    </message>
    <message>
        <source>Could not read</source>
        <translation>تعذّرت القراءة</translation>
    </message>
    <message>
        <source>%1 exact copies · %2 each</source>
        <translation>النسخ المتطابقة: %1 · %2 لكل منها</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>لم يُحدَّد شيء</translation>
    </message>
    <message>
        <source>Select the extra copies you want to review</source>
        <translation>حدد النسخ الزائدة التي تريد مراجعتها</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>المحدد: %1</translation>
    </message>
    <message>
        <source>%1 will move to Trash</source>
        <translation>سيُنقل إلى سلة المهملات: %1</translation>
    </message>
    <message>
        <source>%1 files totaling %2 will be moved to Trash. The protected copy in every group stays in place.</source>
        <translation>ستُنقل الملفات (%1، بإجمالي %2) إلى سلة المهملات. تبقى النسخة المحمية في كل مجموعة في مكانها.</translation>
    </message>
    <message>
        <source>Nothing was moved</source>
        <translation>لم يُنقل شيء</translation>
    </message>
    <message>
        <source>Some files were not moved</source>
        <translation>لم تُنقل بعض الملفات</translation>
    </message>
    <message>
        <source>Moved to Trash</source>
        <translation>نُقلت إلى سلة المهملات</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>إظهار في Finder</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Select copies</source>
        <translation>تحديد النسخ</translation>
    </message>
    <message>
        <source>Collapse duplicate group</source>
        <translation>طي مجموعة التكرارات</translation>
    </message>
    <message>
        <source>Expand duplicate group</source>
        <translation>توسيع مجموعة التكرارات</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>تحديد %1</translation>
    </message>
    <message>
        <source>Protected copy</source>
        <translation>نسخة محمية</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>إظهار %1 في Finder</translation>
    </message>
    <message>
        <source>Skipped items</source>
        <translation>العناصر المتخطاة</translation>
    </message>
    <message>
        <source>%1 unsafe or unavailable items were not scanned</source>
        <translation>لم تُفحص عناصر غير آمنة أو غير متاحة: %1</translation>
    </message>
    <message>
        <source>Reveal skipped item in Finder</source>
        <translation>إظهار العنصر المتخطى في Finder</translation>
    </message>
    <message>
        <source>Scan Another Folder</source>
        <translation>فحص مجلد آخر</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>اختيار مجلد</translation>
    </message>
    <message>
        <source>Choose a folder to check for duplicate files</source>
        <translation>اختر مجلدًا للبحث فيه عن الملفات المكررة</translation>
    </message>
    <message>
        <source>Velvoro reads the selected folder and does not change anything during a scan.</source>
        <translation>يقرأ Velvoro المجلد المحدد ولا يغيّر شيئًا أثناء الفحص.</translation>
    </message>
    <message>
        <source>Scan Folder</source>
        <translation>فحص المجلد</translation>
    </message>
    <message>
        <source>Move selected duplicates to Trash?</source>
        <translation>نقل التكرارات المحددة إلى سلة المهملات؟</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>نقل إلى سلة المهملات</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>مكتشف التكرارات</translation>
    </message>
    <message>
        <source>Stops scanning without changing any files</source>
        <translation>يوقف الفحص دون تغيير أي ملف</translation>
    </message>
    <message>
        <source>Opens a folder picker</source>
        <translation>يفتح منتقي المجلدات</translation>
    </message>
    <message>
        <source>Find copies that are exactly the same</source>
        <translation>اعثر على النسخ المتطابقة تمامًا</translation>
    </message>
    <message>
        <source>Choose a folder. Velvoro compares file sizes first, then verifies matching files byte for byte. Nothing is selected or removed automatically.</source>
        <translation>اختر مجلدًا. يقارن Velvoro أحجام الملفات أولًا، ثم يتحقق من الملفات المتطابقة بايتًا ببايت. لا يُحدَّد أو يُزال أي شيء تلقائيًا.</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>اختيار مجلد</translation>
    </message>
    <message>
        <source>Scan could not finish</source>
        <translation>تعذّر إكمال الفحص</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>اختيار مجلد آخر</translation>
    </message>
    <message>
        <source>No exact duplicates found</source>
        <translation>لم يُعثر على تكرارات متطابقة</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>الفحص مجددًا</translation>
    </message>
    <message>
        <source>Duplicate groups</source>
        <translation>مجموعات التكرارات</translation>
    </message>
    <message>
        <source>Matching files</source>
        <translation>الملفات المتطابقة</translation>
    </message>
    <message>
        <source>Available to review</source>
        <translation>متاح للمراجعة</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>إعادة الفحص</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>مسح التحديد</translation>
    </message>
    <message>
        <source>Shows a confirmation before moving the selected copies</source>
        <translation>يعرض تأكيدًا قبل نقل النسخ المحددة</translation>
    </message>
</context>
<context>
    <name>Explorer</name>
    <message>
        <source>Preparing scan</source>
        <translation>جارٍ تحضير الفحص</translation>
    </message>
    <message numerus="yes">
        <source> items</source>
        <translation>
            <numerusform> عنصر</numerusform>
            <numerusform> عنصر</numerusform>
            <numerusform> عنصر</numerusform>
            <numerusform> عنصر</numerusform>
            <numerusform> عنصر</numerusform>
            <numerusform> عنصر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> skipped</source>
        <translation>
            <numerusform> متخطى</numerusform>
            <numerusform> متخطى</numerusform>
            <numerusform> متخطى</numerusform>
            <numerusform> متخطى</numerusform>
            <numerusform> متخطى</numerusform>
            <numerusform> متخطى</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> inaccessible</source>
        <translation>
            <numerusform> يتعذر الوصول إليه</numerusform>
            <numerusform> يتعذر الوصول إليه</numerusform>
            <numerusform> يتعذر الوصول إليه</numerusform>
            <numerusform> يتعذر الوصول إليه</numerusform>
            <numerusform> يتعذر الوصول إليه</numerusform>
            <numerusform> يتعذر الوصول إليه</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> files</source>
        <translation>
            <numerusform> ملف</numerusform>
            <numerusform> ملف</numerusform>
            <numerusform> ملف</numerusform>
            <numerusform> ملف</numerusform>
            <numerusform> ملف</numerusform>
            <numerusform> ملف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> folders</source>
        <translation>
            <numerusform> مجلد</numerusform>
            <numerusform> مجلد</numerusform>
            <numerusform> مجلد</numerusform>
            <numerusform> مجلد</numerusform>
            <numerusform> مجلد</numerusform>
            <numerusform> مجلد</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>مكتمل</translation>
    </message>
    <message>
        <source>Partial result</source>
        <translation>نتيجة جزئية</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>اختيار مجلد آخر</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>اختيار مجلد</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>توقف الفحص</translation>
    </message>
    <message>
        <source>No files were changed. Rescan this folder when you are ready.</source>
        <translation>لم يتغير أي ملف. أعد فحص هذا المجلد متى شئت.</translation>
    </message>
    <message>
        <source>Folder could not be inspected</source>
        <translation>تعذّر فحص المجلد</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>حزمة</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message numerus="yes">
        <source>%1 skipped</source>
        <translation>
            <numerusform>المتخطى: %1</numerusform>
            <numerusform>المتخطى: %1</numerusform>
            <numerusform>المتخطى: %1</numerusform>
            <numerusform>المتخطى: %1</numerusform>
            <numerusform>المتخطى: %1</numerusform>
            <numerusform>المتخطى: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 inaccessible</source>
        <translation>
            <numerusform>يتعذر الوصول: %1</numerusform>
            <numerusform>يتعذر الوصول: %1</numerusform>
            <numerusform>يتعذر الوصول: %1</numerusform>
            <numerusform>يتعذر الوصول: %1</numerusform>
            <numerusform>يتعذر الوصول: %1</numerusform>
            <numerusform>يتعذر الوصول: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>Show %1 in Finder</source>
        <translation>إظهار %1 في Finder</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>مستكشف المساحة</translation>
    </message>
    <message>
        <source>Inspect a folder by allocated disk space. Your files are never changed.</source>
        <translation>افحص مجلدًا حسب مساحة القرص المخصصة. لا تتغير ملفاتك أبدًا.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>إظهار في Finder</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>إعادة الفحص</translation>
    </message>
    <message>
        <source>Choose where to look</source>
        <translation>اختر مكان البحث</translation>
    </message>
    <message>
        <source>Select any folder to see which files and subfolders occupy the most disk space.</source>
        <translation>اختر أي مجلد لمعرفة الملفات والمجلدات الفرعية التي تشغل أكبر مساحة.</translation>
    </message>
    <message>
        <source>Symbolic links and cloud-only items are excluded.</source>
        <translation>تُستبعد الروابط الرمزية والعناصر الموجودة في السحابة فقط.</translation>
    </message>
    <message>
        <source>Measuring allocated space</source>
        <translation>جارٍ قياس المساحة المخصصة</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>allocated in this folder</source>
        <translation>مخصصة في هذا المجلد</translation>
    </message>
    <message>
        <source>No measurable items</source>
        <translation>لا توجد عناصر قابلة للقياس</translation>
    </message>
    <message>
        <source>This folder is empty or its contents were excluded from the scan.</source>
        <translation>هذا المجلد فارغ أو استُبعدت محتوياته من الفحص.</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>أكبر العناصر</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Some contents were skipped or inaccessible</source>
        <translation>تُخطي بعض المحتوى أو يتعذر الوصول إليه</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>CPU</source>
        <translation>المعالج</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>الذاكرة</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>القرص</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>مراقب النظام</translation>
    </message>
    <message>
        <source>Open Velvoro</source>
        <translation>فتح Velvoro</translation>
    </message>
    <message>
        <source>Quit Velvoro</source>
        <translation>إنهاء Velvoro</translation>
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
        <translation>الوصول الكامل إلى القرص</translation>
    </message>
    <message>
        <source>Privacy &amp; Security → Full Disk Access</source>
        <translation>الخصوصية والأمن ← الوصول الكامل إلى القرص</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطٍّ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Reclaim your Mac</source>
        <translation>استعد مساحة جهاز Mac</translation>
    </message>
    <message>
        <source>Apple sells you small disks. We help you keep them clean.</source>
        <translation>تبيعك Apple أقراصًا صغيرة. نساعدك على إبقائها نظيفة.</translation>
    </message>
    <message>
        <source>Free. No account needed. Nothing leaves your Mac.</source>
        <translation>مجاني. بلا حساب. لا شيء يغادر جهاز Mac.</translation>
    </message>
    <message>
        <source>What&apos;s inside</source>
        <translation>ما الذي يتضمنه</translation>
    </message>
    <message>
        <source>Three things, done well.</source>
        <translation>ثلاثة أشياء، متقنة.</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>الفحص الذكي</translation>
    </message>
    <message>
        <source>Find caches, logs, broken installs, and the AI-app history hiding in your library.</source>
        <translation>اعثر على ذاكرات التخزين المؤقت والسجلات والتثبيتات المعطوبة وسجل تطبيقات الذكاء الاصطناعي المختبئ في مكتبتك.</translation>
    </message>
    <message>
        <source>App Uninstaller</source>
        <translation>أداة إلغاء تثبيت التطبيقات</translation>
    </message>
    <message>
        <source>Drag an app, see every file it dropped, remove all of it. No leftovers.</source>
        <translation>اسحب تطبيقًا، وشاهد كل ملف تركه، وأزله كله. بلا ملفات متبقية.</translation>
    </message>
    <message>
        <source>Orphan Finder</source>
        <translation>مكتشف الملفات المتبقية</translation>
    </message>
    <message>
        <source>Surfaces files that outlived the apps that created them.</source>
        <translation>يكشف الملفات التي بقيت بعد حذف التطبيقات التي أنشأتها.</translation>
    </message>
    <message>
        <source>Permission granted</source>
        <translation>تم منح الإذن</translation>
    </message>
    <message>
        <source>Velvoro can now reach the locations macOS protects by default.</source>
        <translation>يمكن لـ Velvoro الآن الوصول إلى المواقع التي يحميها macOS افتراضيًا.</translation>
    </message>
    <message>
        <source>One permission, then we&apos;re done</source>
        <translation>إذن واحد ثم ننتهي</translation>
    </message>
    <message>
        <source>macOS hides certain folders from every app until you say otherwise. We need them to find caches and uninstall cleanly.</source>
        <translation>يخفي macOS بعض المجلدات عن كل التطبيقات حتى تسمح بذلك. نحتاج إليها للعثور على ذاكرات التخزين المؤقت وإلغاء التثبيت بشكل نظيف.</translation>
    </message>
    <message>
        <source>All set — moving you to the next step.</source>
        <translation>كل شيء جاهز — ننتقل بك إلى الخطوة التالية.</translation>
    </message>
    <message>
        <source>Reopen Settings</source>
        <translation>إعادة فتح الإعدادات</translation>
    </message>
    <message>
        <source>Open Settings &amp; reveal Velvoro</source>
        <translation>فتح الإعدادات وإظهار Velvoro</translation>
    </message>
    <message>
        <source>Tip: drag the icon on the left straight into the list.</source>
        <translation>تلميح: اسحب الأيقونة على اليمين مباشرة إلى القائمة.</translation>
    </message>
    <message>
        <source>Reveal app again</source>
        <translation>إظهار التطبيق مجددًا</translation>
    </message>
    <message>
        <source>Reset permissions</source>
        <translation>إعادة تعيين الأذونات</translation>
    </message>
    <message>
        <source>You&apos;re ready</source>
        <translation>أنت جاهز</translation>
    </message>
    <message>
        <source>Hit Start to run your first Smart Scan.</source>
        <translation>اضغط ابدأ لتشغيل أول فحص ذكي.</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>جاهز متى شئت</translation>
    </message>
    <message>
        <source>Some features will be limited without Full Disk Access. You can grant it later in Settings.</source>
        <translation>ستكون بعض الميزات محدودة دون الوصول الكامل إلى القرص. يمكنك منحه لاحقًا من الإعدادات.</translation>
    </message>
</context>
<context>
    <name>Performance</name>
    <message>
        <source>Some information could not be read (%1)</source>
        <translation>تعذّرت قراءة بعض المعلومات (%1)</translation>
    </message>
    <message>
        <source>Delete local snapshot?</source>
        <translation>حذف اللقطة المحلية؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>حذف اللقطة</translation>
    </message>
    <message>
        <source>Snapshot could not be deleted</source>
        <translation>تعذّر حذف اللقطة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>الأداء</translation>
    </message>
    <message>
        <source>See current resource use and review what starts in the background.</source>
        <translation>اطّلع على استخدام الموارد الحالي وراجع ما يبدأ في الخلفية.</translation>
    </message>
    <message>
        <source>Open Activity Monitor</source>
        <translation>فتح مراقب النشاط</translation>
    </message>
    <message>
        <source>Inspecting startup items and local snapshots…</source>
        <translation>جارٍ فحص عناصر بدء التشغيل واللقطات المحلية…</translation>
    </message>
    <message>
        <source>Inspection stopped</source>
        <translation>توقف الفحص</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Inspect startup items and local snapshots again</source>
        <translation>فحص عناصر بدء التشغيل واللقطات المحلية مجددًا</translation>
    </message>
    <message>
        <source>Reveal plist in Finder</source>
        <translation>إظهار ملف plist في Finder</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Size unavailable</source>
        <translation>الحجم غير متاح</translation>
    </message>
    <message>
        <source>macOS does not report reliable per-snapshot sizes in this listing.</source>
        <translation>لا يُبلغ macOS عن أحجام موثوقة لكل لقطة في هذه القائمة.</translation>
    </message>
    <message>
        <source>Startup and background items</source>
        <translation>عناصر بدء التشغيل والخلفية</translation>
    </message>
    <message>
        <source>Launch agents and daemons installed outside macOS system folders</source>
        <translation>وكلاء التشغيل والخدمات المثبتة خارج مجلدات نظام macOS</translation>
    </message>
    <message>
        <source>Login Items Settings</source>
        <translation>إعدادات عناصر تسجيل الدخول</translation>
    </message>
    <message>
        <source>Local snapshots</source>
        <translation>اللقطات المحلية</translation>
    </message>
    <message>
        <source>Time Machine snapshots can be reviewed and removed individually</source>
        <translation>يمكن مراجعة لقطات Time Machine وإزالتها كلًا على حدة</translation>
    </message>
    <message>
        <source>Time Machine Settings</source>
        <translation>إعدادات Time Machine</translation>
    </message>
    <message>
        <source>Live resources</source>
        <translation>الموارد الحية</translation>
    </message>
</context>
<context>
    <name>Permission</name>
    <message>
        <source>Drag to the Settings list</source>
        <translation>اسحب إلى القائمة في الإعدادات</translation>
    </message>
    <message>
        <source>Drag this icon into the Full Disk Access list in System Settings.</source>
        <translation>اسحب هذه الأيقونة إلى قائمة الوصول الكامل إلى القرص في إعدادات النظام.</translation>
    </message>
    <message numerus="yes">
        <source>%1 blocked path(s)</source>
        <translation>
            <numerusform>لا مسارات محظورة (%1)</numerusform>
            <numerusform>مسار محظور واحد (%1)</numerusform>
            <numerusform>مساران محظوران (%1)</numerusform>
            <numerusform>%1 مسارات محظورة</numerusform>
            <numerusform>%1 مسارًا محظورًا</numerusform>
            <numerusform>%1 مسار محظور</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 more</source>
        <translation>+ %1 غيرها</translation>
    </message>
    <message>
        <source>Access granted. Retrying…</source>
        <translation>تم منح الوصول. جارٍ إعادة المحاولة…</translation>
    </message>
    <message>
        <source>1-tap setup. We&apos;ll detect the change automatically.</source>
        <translation>إعداد بلمسة واحدة. سنكتشف التغيير تلقائيًا.</translation>
    </message>
    <message>
        <source>Hide help</source>
        <translation>إخفاء المساعدة</translation>
    </message>
    <message>
        <source>Velvoro not in the list?</source>
        <translation>ألا يظهر Velvoro في القائمة؟</translation>
    </message>
    <message>
        <source>Turn on Velvoro</source>
        <translation>فعّل Velvoro</translation>
    </message>
    <message>
        <source>Toggle the row that appears.</source>
        <translation>فعّل الصف الذي يظهر.</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>المصادقة</translation>
    </message>
    <message>
        <source>Touch ID or password.</source>
        <translation>كلمة السر أو Touch ID.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>We auto-retry — no need to come back.</source>
        <translation>نعيد المحاولة تلقائيًا — لا حاجة للعودة.</translation>
    </message>
    <message>
        <source>Reveal app</source>
        <translation>إظهار التطبيق</translation>
    </message>
    <message>
        <source>Drag Velvoro.app into the list</source>
        <translation>اسحب Velvoro.app إلى القائمة</translation>
    </message>
    <message>
        <source>Reset + reprompt</source>
        <translation>إعادة التعيين وطلب الإذن مجددًا</translation>
    </message>
    <message>
        <source>Clear stale TCC entry</source>
        <translation>مسح إدخال TCC القديم</translation>
    </message>
    <message>
        <source>Open Settings &amp; reveal Velvoro</source>
        <translation>فتح الإعدادات وإظهار Velvoro</translation>
    </message>
    <message>
        <source>Or drag the icon on the left straight into Settings.</source>
        <translation>أو اسحب الأيقونة على اليمين مباشرة إلى الإعدادات.</translation>
    </message>
    <message>
        <source>Watching for permission change…</source>
        <translation>جارٍ انتظار تغيّر الإذن…</translation>
    </message>
    <message>
        <source>Try this if Velvoro doesn&apos;t appear:</source>
        <translation>جرّب هذا إذا لم يظهر Velvoro:</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>تم منح الوصول</translation>
    </message>
    <message>
        <source>Retrying the operation now.</source>
        <translation>جارٍ إعادة تنفيذ العملية الآن.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>تخطٍّ الآن</translation>
    </message>
    <message>
        <source>I granted it — retry</source>
        <translation>منحتُ الإذن — أعد المحاولة</translation>
    </message>
</context>
<context>
    <name>Photos</name>
    <message>
        <source>Review only</source>
        <translation>للمراجعة فقط</translation>
    </message>
    <message>
        <source>500 photo limit</source>
        <translation>حد 500 صورة</translation>
    </message>
    <message>
        <source>Local files</source>
        <translation>ملفات محلية</translation>
    </message>
    <message>
        <source>Building visual signatures</source>
        <translation>جارٍ إنشاء البصمات المرئية</translation>
    </message>
    <message>
        <source>Grouping similar shots</source>
        <translation>جارٍ تجميع اللقطات المتشابهة</translation>
    </message>
    <message>
        <source>Finding local photos</source>
        <translation>جارٍ البحث عن الصور المحلية</translation>
    </message>
    <message>
        <source>Preparing visual comparison</source>
        <translation>جارٍ تحضير المقارنة المرئية</translation>
    </message>
    <message>
        <source>similar group</source>
        <translation>مجموعة متشابهة</translation>
    </message>
    <message numerus="yes">
        <source>similar groups</source>
        <translation>
            <numerusform>مجموعات متشابهة</numerusform>
            <numerusform>مجموعة متشابهة</numerusform>
            <numerusform>مجموعتان متشابهتان</numerusform>
            <numerusform>مجموعات متشابهة</numerusform>
            <numerusform>مجموعة متشابهة</numerusform>
            <numerusform>مجموعة متشابهة</numerusform>
        </translation>
    </message>
    <message>
        <source>Sample limit reached</source>
        <translation>تم بلوغ حد العينة</translation>
    </message>
    <message>
        <source>Scan complete</source>
        <translation>اكتمل الفحص</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Show %1 in Finder</source>
        <translation>إظهار %1 في Finder</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>المجموعة %1</translation>
    </message>
    <message>
        <source>%1 photos · %2</source>
        <translation>الصور: %1 · %2</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>توقف الفحص</translation>
    </message>
    <message>
        <source>No photos were changed. You can scan the folder again at any time.</source>
        <translation>لم تتغير أي صورة. يمكنك فحص المجلد مجددًا في أي وقت.</translation>
    </message>
    <message>
        <source>Photos could not be compared</source>
        <translation>تعذّرت مقارنة الصور</translation>
    </message>
    <message>
        <source>%1% visual score</source>
        <translation>النتيجة المرئية: %1%</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>الصور المتشابهة</translation>
    </message>
    <message>
        <source>Find visually related shots in a folder and review them side by side.</source>
        <translation>اعثر على اللقطات المتقاربة بصريًا في مجلد وراجعها جنبًا إلى جنب.</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>إظهار في Finder</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>إعادة الفحص</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>الفحص مجددًا</translation>
    </message>
    <message>
        <source>Choose a folder of photos</source>
        <translation>اختر مجلد صور</translation>
    </message>
    <message>
        <source>Velvoro builds small local thumbnails, compares their visual structure and color, then groups likely matches for review.</source>
        <translation>ينشئ Velvoro صورًا مصغرة محلية صغيرة، ويقارن بنيتها المرئية وألوانها، ثم يجمع التطابقات المرجحة لمراجعتها.</translation>
    </message>
    <message>
        <source>Symbolic links, app packages, hidden files and cloud-only placeholders are skipped. Photos are never uploaded or deleted.</source>
        <translation>تُتخطى الروابط الرمزية وحزم التطبيقات والملفات المخفية والملفات الموجودة في السحابة فقط. لا تُرفع الصور ولا تُحذف أبدًا.</translation>
    </message>
    <message>
        <source>Review the groups before acting</source>
        <translation>راجع المجموعات قبل التصرف</translation>
    </message>
    <message>
        <source>Similarity is a visual estimate, not proof that two files are identical. Use Show in Finder to compare originals at full quality.</source>
        <translation>التشابه تقدير مرئي، وليس دليلًا على أن الملفين متطابقان. استخدم إظهار في Finder لمقارنة الأصول بجودتها الكاملة.</translation>
    </message>
    <message>
        <source>Suggested groups</source>
        <translation>المجموعات المقترحة</translation>
    </message>
    <message>
        <source>No similar groups found</source>
        <translation>لم يُعثر على مجموعات متشابهة</translation>
    </message>
    <message>
        <source>The analyzed photos did not meet Velvoro&apos;s visual similarity threshold.</source>
        <translation>لم تبلغ الصور التي حُللت حد التشابه المرئي في Velvoro.</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>اختيار مجلد آخر</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>اختيار مجلد</translation>
    </message>
    <message>
        <source>Choose a photo folder</source>
        <translation>اختر مجلد صور</translation>
    </message>
    <message>
        <source>Velvoro compares local image thumbnails without changing your photos.</source>
        <translation>يقارن Velvoro الصور المصغرة المحلية دون تغيير صورك.</translation>
    </message>
    <message>
        <source>Scan Photos</source>
        <translation>فحص الصور</translation>
    </message>
</context>
<context>
    <name>Protection</name>
    <message>
        <source>Checked %1. Unknown means the setting could not be confirmed.</source>
        <translation>فُحص في %1. تعني «غير معروف» أنه تعذّر تأكيد الإعداد.</translation>
    </message>
    <message>
        <source>Safari privacy guide</source>
        <translation>دليل خصوصية Safari</translation>
    </message>
    <message>
        <source>Chrome privacy guide</source>
        <translation>دليل خصوصية Chrome</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>الحماية</translation>
    </message>
    <message>
        <source>Review the macOS safeguards that protect apps, disks, network access, and system files.</source>
        <translation>راجع وسائل حماية macOS التي تحمي التطبيقات والأقراص والوصول إلى الشبكة وملفات النظام.</translation>
    </message>
    <message>
        <source>Check built-in safeguards</source>
        <translation>التحقق من وسائل الحماية المدمجة</translation>
    </message>
    <message>
        <source>The audit reads current settings and does not change your Mac. It is a configuration review, not a malware scan.</source>
        <translation>يقرأ التدقيق الإعدادات الحالية ولا يغيّر جهاز Mac. إنه مراجعة للإعدادات، وليس فحصًا للبرامج الضارة.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>جارٍ التحقق</translation>
    </message>
    <message>
        <source>App permissions</source>
        <translation>أذونات التطبيقات</translation>
    </message>
    <message>
        <source>Review which apps can access private data and hardware.</source>
        <translation>راجع التطبيقات التي يمكنها الوصول إلى البيانات الخاصة والأجهزة.</translation>
    </message>
    <message>
        <source>Browser privacy</source>
        <translation>خصوصية المتصفح</translation>
    </message>
    <message>
        <source>Browser controls must be reviewed inside each browser. Velvoro does not change cookies, history, site permissions, or extensions.</source>
        <translation>يجب مراجعة عناصر التحكم داخل كل متصفح. لا يغيّر Velvoro ملفات تعريف الارتباط أو السجل أو أذونات المواقع أو الإضافات.</translation>
    </message>
    <message>
        <source>Safari: Settings &gt; Privacy</source>
        <translation>في Safari: الإعدادات ← الخصوصية</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>%lld items · %@ found</source>
        <translation>العناصر: %lld · عُثر على %@</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>إعادة الفحص</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>فحص</translation>
    </message>
    <message>
        <source>Scanning %@…</source>
        <translation>جارٍ فحص %@…</translation>
    </message>
    <message>
        <source>%lld of %lld items shown</source>
        <translation>العناصر المعروضة: %lld من %lld</translation>
    </message>
    <message>
        <source>Deselect visible</source>
        <translation>إلغاء تحديد الظاهر</translation>
    </message>
    <message>
        <source>Select visible</source>
        <translation>تحديد الظاهر</translation>
    </message>
    <message>
        <source>%lld selected · %@</source>
        <translation>المحدد: %lld · %@</translation>
    </message>
    <message>
        <source>Selected cleanup items are permanently removed.</source>
        <translation>تُزال عناصر التنظيف المحددة نهائيًا.</translation>
    </message>
    <message>
        <source>Includes %lld selected items hidden by filters.</source>
        <translation>يشمل عناصر محددة أخفتها عوامل التصفية: %lld.</translation>
    </message>
    <message>
        <source>Remove selected files?</source>
        <translation>إزالة الملفات المحددة؟</translation>
    </message>
    <message>
        <source>Permanently remove %lld items</source>
        <translation>إزالة نهائية (العناصر: %lld)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>No matching files</source>
        <translation>لا توجد ملفات مطابقة</translation>
    </message>
    <message>
        <source>Try another name, size, or date range.</source>
        <translation>جرّب اسمًا أو حجمًا أو نطاقًا زمنيًا آخر.</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>مسح عوامل التصفية</translation>
    </message>
    <message>
        <source>No files found</source>
        <translation>لم يُعثر على ملفات</translation>
    </message>
    <message>
        <source>There are no cleanup items in this category.</source>
        <translation>لا توجد عناصر للتنظيف في هذه الفئة.</translation>
    </message>
    <message>
        <source>Some protected locations are unavailable. Full Disk Access allows a more complete scan.</source>
        <translation>بعض المواقع المحمية غير متاحة. يتيح الوصول الكامل إلى القرص فحصًا أشمل.</translation>
    </message>
    <message>
        <source>See what is taking up space</source>
        <translation>اعرف ما الذي يشغل المساحة</translation>
    </message>
    <message>
        <source>Scan first, then review the exact files before removing anything.</source>
        <translation>افحص أولًا، ثم راجع الملفات بدقة قبل إزالة أي شيء.</translation>
    </message>
    <message>
        <source>Scan this category</source>
        <translation>فحص هذه الفئة</translation>
    </message>
    <message>
        <source>Stop scan</source>
        <translation>إيقاف الفحص</translation>
    </message>
    <message>
        <source>Find a file or path</source>
        <translation>ابحث عن ملف أو مسار</translation>
    </message>
    <message>
        <source>Filter cleanup files</source>
        <translation>تصفية ملفات التنظيف</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>مسح البحث</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>تاريخ التعديل</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>ترتيب</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>مسح التحديد</translation>
    </message>
    <message>
        <source>Review removal</source>
        <translation>مراجعة الإزالة</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>تحديد %1</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>إظهار %1 في Finder</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>مراجعة</translation>
    </message>
    <message>
        <source>Personal data or an optional cleanup action. Left unselected by default.</source>
        <translation>بيانات شخصية أو إجراء تنظيف اختياري. غير محدد افتراضيًا.</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>إظهار في Finder</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>نسخ المسار</translation>
    </message>
    <message>
        <source>Always exclude from cleanup</source>
        <translation>الاستبعاد من التنظيف دائمًا</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Every Hour</source>
        <translation>كل ساعة</translation>
    </message>
    <message>
        <source>Every 3 Hours</source>
        <translation>كل 3 ساعات</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>كل 6 ساعات</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>كل 12 ساعة</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>يوميًا</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>أسبوعيًا</translation>
    </message>
    <message>
        <source>Every 2 Weeks</source>
        <translation>كل أسبوعين</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>شهريًا</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>English</source>
        <translation>الإنجليزية</translation>
    </message>
    <message>
        <source>French</source>
        <translation>الفرنسية</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>الإسبانية</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>اليابانية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>البرتغالية (البرازيل)</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>البولندية</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>الروسية</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>الأوكرانية</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>الصينية (المبسطة)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>الصينية (التقليدية)</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>التنظيف</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>الجدولة</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>صارم</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>محسّن</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>عميق</translation>
    </message>
    <message>
        <source>Exact bundle ID and name matches only. Safest option.</source>
        <translation>مطابقات دقيقة لمعرّف الحزمة والاسم فقط. الخيار الأكثر أمانًا.</translation>
    </message>
    <message>
        <source>Includes partial name matching and bundle ID components.</source>
        <translation>يشمل المطابقة الجزئية للأسماء وأجزاء معرّف الحزمة.</translation>
    </message>
    <message>
        <source>Includes company name, entitlements, and team identifier matching.</source>
        <translation>يشمل مطابقة اسم الشركة والاستحقاقات ومعرّف الفريق.</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>بدء التشغيل</translation>
    </message>
    <message>
        <source>Launch Velvoro at login</source>
        <translation>فتح Velvoro عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>App Scanning</source>
        <translation>فحص التطبيقات</translation>
    </message>
    <message>
        <source>Search sensitivity</source>
        <translation>حساسية البحث</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Restart Velvoro to apply the selected language.</source>
        <translation>أعد تشغيل Velvoro لتطبيق اللغة المحددة.</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>إعادة التشغيل الآن</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>مراقب النظام</translation>
    </message>
    <message>
        <source>Show system monitor in menu bar</source>
        <translation>إظهار مراقب النظام في شريط القائمة</translation>
    </message>
    <message>
        <source>Live CPU, memory, and disk meters in the menu bar. Velvoro keeps running in the background while this is on.</source>
        <translation>مؤشرات حية للمعالج والذاكرة والقرص في شريط القائمة. يظل Velvoro يعمل في الخلفية ما دام هذا الخيار مفعّلًا.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Play sound effects</source>
        <translation>تشغيل المؤثرات الصوتية</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>الأمان</translation>
    </message>
    <message>
        <source>Confirm before deleting files</source>
        <translation>التأكيد قبل حذف الملفات</translation>
    </message>
    <message>
        <source>File Discovery</source>
        <translation>اكتشاف الملفات</translation>
    </message>
    <message>
        <source>Skip hidden files during scan</source>
        <translation>تخطي الملفات المخفية أثناء الفحص</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>الملفات الكبيرة</translation>
    </message>
    <message>
        <source>Excluded Folders</source>
        <translation>المجلدات المستبعدة</translation>
    </message>
    <message>
        <source>Files inside these folders are skipped from the Large &amp; Old Files scan (Downloads, Documents, Desktop).</source>
        <translation>تُتخطى الملفات داخل هذه المجلدات في فحص الملفات الكبيرة والقديمة (التنزيلات، المستندات، سطح المكتب).</translation>
    </message>
    <message>
        <source>Remove from exclusions</source>
        <translation>الإزالة من الاستثناءات</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>إضافة مجلد…</translation>
    </message>
    <message>
        <source>Cleanup Exclusions</source>
        <translation>استثناءات التنظيف</translation>
    </message>
    <message>
        <source>Excluded paths and folders containing them stay out of manual and scheduled cleanup. Right-click a cleanup result to exclude it.</source>
        <translation>تبقى المسارات المستبعدة والمجلدات التي تحتويها خارج التنظيف اليدوي والمجدول. انقر بزر الماوس الأيمن على نتيجة لاستبعادها.</translation>
    </message>
    <message>
        <source>No excluded paths</source>
        <translation>لا توجد مسارات مستبعدة</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Orphan Finder</source>
        <translation>مكتشف الملفات المتبقية</translation>
    </message>
    <message>
        <source>Forget Ignored</source>
        <translation>نسيان المتجاهَل</translation>
    </message>
    <message>
        <source>Ignored files won&apos;t appear in future orphan scans.</source>
        <translation>لن تظهر الملفات المتجاهَلة في عمليات البحث القادمة عن الملفات المتبقية.</translation>
    </message>
    <message>
        <source>Increase minimum size</source>
        <translation>زيادة الحجم الأدنى</translation>
    </message>
    <message>
        <source>Decrease minimum size</source>
        <translation>تقليل الحجم الأدنى</translation>
    </message>
    <message>
        <source>Increase file age</source>
        <translation>زيادة عمر الملفات</translation>
    </message>
    <message>
        <source>Decrease file age</source>
        <translation>تقليل عمر الملفات</translation>
    </message>
    <message>
        <source>Automatic Scanning</source>
        <translation>الفحص التلقائي</translation>
    </message>
    <message>
        <source>Enable scheduled scanning</source>
        <translation>تفعيل الفحص المجدول</translation>
    </message>
    <message>
        <source>Scan interval</source>
        <translation>الفاصل الزمني للفحص</translation>
    </message>
    <message>
        <source>Auto-clean after scan</source>
        <translation>التنظيف تلقائيًا بعد الفحص</translation>
    </message>
    <message>
        <source>Notify on completion</source>
        <translation>الإشعار عند الاكتمال</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>آخر تشغيل</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>الإصدار %@</translation>
    </message>
    <message>
        <source>Free, open-source macOS app manager.</source>
        <translation>مدير تطبيقات مجاني ومفتوح المصدر لنظام macOS.</translation>
    </message>
    <message>
        <source>Minimum size: %lld MB</source>
        <translation>الحجم الأدنى: %lld م.ب</translation>
    </message>
    <message>
        <source>Files older than: %lld months</source>
        <translation>ملفات أقدم من (بالأشهر): %lld</translation>
    </message>
    <message>
        <source>Ignored orphans: %lld</source>
        <translation>الملفات المتبقية المتجاهَلة: %lld</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Couldn&apos;t clean everything</source>
        <translation>تعذّر تنظيف كل شيء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Quit Velvoro</source>
        <translation>إنهاء Velvoro</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>التحديثات</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>التحقق من وجود تحديثات</translation>
    </message>
    <message>
        <source>Full Disk Access is off</source>
        <translation>الوصول الكامل إلى القرص متوقف</translation>
    </message>
    <message>
        <source>Protected caches and app containers will be skipped.</source>
        <translation>ستُتخطى ذاكرات التخزين المؤقت المحمية وحاويات التطبيقات.</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>إعداد</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Select a tool from the sidebar.</source>
        <translation>اختر أداة من الشريط الجانبي.</translation>
    </message>
    <message>
        <source>Smart Care</source>
        <translation>العناية الذكية</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>التنظيف</translation>
    </message>
    <message>
        <source>Developer Cleanup</source>
        <translation>تنظيف المطورين</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>العناية</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>الحماية</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>الأداء</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>التطبيقات</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>أداة إلغاء التثبيت</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>تحديثات التطبيقات</translation>
    </message>
    <message>
        <source>Leftovers</source>
        <translation>الملفات المتبقية</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>مستكشف المساحة</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>مكتشف التكرارات</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>الصور المتشابهة</translation>
    </message>
    <message>
        <source>Full access</source>
        <translation>وصول كامل</translation>
    </message>
    <message>
        <source>Ready for protected locations</source>
        <translation>جاهز للمواقع المحمية</translation>
    </message>
    <message>
        <source>Limited access</source>
        <translation>وصول محدود</translation>
    </message>
    <message>
        <source>Some locations are unavailable</source>
        <translation>بعض المواقع غير متاحة</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Select an application (.app) to uninstall.</source>
        <translation>اختر تطبيقًا (.app) لإلغاء تثبيته.</translation>
    </message>
    <message>
        <source>Disk Cleaner</source>
        <translation>منظف القرص</translation>
    </message>
    <message>
        <source>Find disk space you can spare and remove it safely</source>
        <translation>اعثر على مساحة القرص التي يمكنك الاستغناء عنها وأزلها بأمان</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Remove %lld files (%@)</source>
        <translation>إزالة الملفات: %lld (%@)</translation>
    </message>
    <message>
        <source>%lld files</source>
        <translation>الملفات: %lld</translation>
    </message>
    <message>
        <source>Checking %lld locations...</source>
        <translation>جارٍ فحص المواقع: %lld...</translation>
    </message>
    <message>
        <source>No additional files found for %@.</source>
        <translation>لم يُعثر على ملفات إضافية لـ %@.</translation>
    </message>
    <message>
        <source>Remove %lld files</source>
        <translation>إزالة الملفات: %lld</translation>
    </message>
    <message>
        <source>Remove %@?</source>
        <translation>إزالة %@؟</translation>
    </message>
    <message>
        <source>No Related Files</source>
        <translation>لا توجد ملفات مرتبطة</translation>
    </message>
    <message>
        <source>Scanning for related files...</source>
        <translation>جارٍ البحث عن الملفات المرتبطة...</translation>
    </message>
    <message>
        <source>Related files</source>
        <translation>الملفات المرتبطة</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>إظهار في Finder</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>إزالة هذا الملف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <source>Remove selected app files?</source>
        <translation>إزالة ملفات التطبيق المحددة؟</translation>
    </message>
    <message>
        <source>Velvoro will move the selected app and related files to the Trash. Items requiring administrator authorization may be permanently deleted. Review the selection before continuing.</source>
        <translation>سينقل Velvoro التطبيق المحدد وملفاته المرتبطة إلى سلة المهملات. قد تُحذف نهائيًا العناصر التي تتطلب تفويض المسؤول. راجع التحديد قبل المتابعة.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>This will permanently delete this file. This action cannot be undone.</source>
        <translation>سيُحذف هذا الملف نهائيًا. لا يمكن التراجع عن هذا الإجراء.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Removal Failed</source>
        <translation>تعذّرت الإزالة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Installed Apps (%lld)</source>
        <translation>التطبيقات المثبتة (%lld)</translation>
    </message>
    <message>
        <source>Uninstall (%lld files)</source>
        <translation>إلغاء التثبيت (الملفات: %lld)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>البحث في التطبيقات</translation>
    </message>
    <message>
        <source>Loading installed apps...</source>
        <translation>جارٍ تحميل التطبيقات المثبتة...</translation>
    </message>
    <message>
        <source>Installed apps</source>
        <translation>التطبيقات المثبتة</translation>
    </message>
    <message>
        <source>No Apps Found</source>
        <translation>لم يُعثر على تطبيقات</translation>
    </message>
    <message>
        <source>Could not find any installed applications.</source>
        <translation>تعذّر العثور على أي تطبيقات مثبتة.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Select an App</source>
        <translation>اختر تطبيقًا</translation>
    </message>
    <message>
        <source>Select an app from the list to see all its related files across your system.</source>
        <translation>اختر تطبيقًا من القائمة لرؤية كل ملفاته المرتبطة في النظام.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>ذاكرات التخزين المؤقت</translation>
    </message>
    <message>
        <source>Application Support</source>
        <translation>Application Support</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>السجلات</translation>
    </message>
    <message>
        <source>Containers</source>
        <translation>الحاويات</translation>
    </message>
    <message>
        <source>Launch Agents</source>
        <translation>وكلاء التشغيل</translation>
    </message>
    <message>
        <source>Other Files</source>
        <translation>ملفات أخرى</translation>
    </message>
    <message>
        <source>Orphaned Files (%lld)</source>
        <translation>الملفات المتبقية (%lld)</translation>
    </message>
    <message>
        <source>Ignore Selected (%lld)</source>
        <translation>تجاهل المحدد (%lld)</translation>
    </message>
    <message>
        <source>Remove Selected (%lld)</source>
        <translation>إزالة المحدد (%lld)</translation>
    </message>
    <message>
        <source>Remove %lld items</source>
        <translation>إزالة العناصر: %lld</translation>
    </message>
    <message>
        <source>blocked by safety policy</source>
        <translation>محظور بواسطة سياسة الأمان</translation>
    </message>
    <message numerus="yes">
        <source>%lld item(s) failed to delete.

%@</source>
        <translation>
            <numerusform>تعذّر حذف العناصر (%lld).

%@</numerusform>
            <numerusform>تعذّر حذف عنصر واحد (%lld).

%@</numerusform>
            <numerusform>تعذّر حذف عنصرين (%lld).

%@</numerusform>
            <numerusform>تعذّر حذف %lld عناصر.

%@</numerusform>
            <numerusform>تعذّر حذف %lld عنصرًا.

%@</numerusform>
            <numerusform>تعذّر حذف %lld عنصر.

%@</numerusform>
        </translation>
    </message>
    <message>
        <source>Scanning for orphaned files...</source>
        <translation>جارٍ البحث عن الملفات المتبقية...</translation>
    </message>
    <message>
        <source>No Orphaned Files</source>
        <translation>لا توجد ملفات متبقية</translation>
    </message>
    <message>
        <source>No leftover files from uninstalled apps were found.</source>
        <translation>لم يُعثر على ملفات متبقية من تطبيقات أُلغي تثبيتها.</translation>
    </message>
    <message>
        <source>Scan for Orphans</source>
        <translation>البحث عن الملفات المتبقية</translation>
    </message>
    <message>
        <source>Orphaned files</source>
        <translation>الملفات المتبقية</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>نسخ المسار</translation>
    </message>
    <message>
        <source>Always Ignore</source>
        <translation>التجاهل دائمًا</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>نقل إلى سلة المهملات</translation>
    </message>
    <message>
        <source>Remove selected leftovers?</source>
        <translation>إزالة الملفات المتبقية المحددة؟</translation>
    </message>
    <message>
        <source>Files will be moved to the Trash. Items requiring administrator authorization may be permanently deleted. App matching is a best-effort estimate; review files you recognize before removing them.</source>
        <translation>ستُنقل الملفات إلى سلة المهملات. قد تُحذف نهائيًا العناصر التي تتطلب تفويض المسؤول. مطابقة الملفات بالتطبيقات تقديرية؛ راجع الملفات التي تعرفها قبل إزالتها.</translation>
    </message>
    <message>
        <source>Some files could not be removed</source>
        <translation>تعذّرت إزالة بعض الملفات</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>إظهار %1 في Finder</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>إزالة %1</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>Check Again</source>
        <translation>التحقق مجددًا</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>التحقق من وجود تحديثات</translation>
    </message>
    <message>
        <source>Upgrade selected apps?</source>
        <translation>تحديث التطبيقات المحددة؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>تحديد %1</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>جارٍ التحديث…</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>تحديثات التطبيقات</translation>
    </message>
    <message>
        <source>Review and update apps installed as Homebrew casks.</source>
        <translation>راجع التطبيقات المثبتة كحزم cask في Homebrew وحدّثها.</translation>
    </message>
    <message>
        <source>Last checked</source>
        <translation>آخر تحقق</translation>
    </message>
    <message>
        <source>Updates from Homebrew</source>
        <translation>التحديثات من Homebrew</translation>
    </message>
    <message>
        <source>Checking asks Homebrew to refresh its package data as needed and contacts Homebrew&apos;s configured sources. Velvoro only lists cask apps managed by this Homebrew installation.</source>
        <translation>يطلب التحقق من Homebrew تحديث بيانات الحزم عند الحاجة ويتصل بالمصادر المهيأة في Homebrew. لا يعرض Velvoro إلا تطبيقات cask التي يديرها تثبيت Homebrew هذا.</translation>
    </message>
    <message>
        <source>Apps outside Homebrew</source>
        <translation>تطبيقات خارج Homebrew</translation>
    </message>
    <message>
        <source>Open the App Store updates page. Direct-download apps may provide their own updater.</source>
        <translation>افتح صفحة تحديثات App Store. قد يكون للتطبيقات المنزّلة مباشرة أداة تحديث خاصة بها.</translation>
    </message>
    <message>
        <source>Open App Store Updates</source>
        <translation>فتح تحديثات App Store</translation>
    </message>
    <message>
        <source>Checking Homebrew casks</source>
        <translation>جارٍ التحقق من حزم cask في Homebrew</translation>
    </message>
    <message>
        <source>Refreshing package data and comparing installed versions.</source>
        <translation>جارٍ تحديث بيانات الحزم ومقارنة الإصدارات المثبتة.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>تعذّر التحقق من وجود تحديثات</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Check installed cask apps</source>
        <translation>التحقق من تطبيقات cask المثبتة</translation>
    </message>
    <message>
        <source>Velvoro will ask Homebrew for available versions when you start the check.</source>
        <translation>سيطلب Velvoro من Homebrew الإصدارات المتاحة عند بدء التحقق.</translation>
    </message>
    <message>
        <source>Select the apps Homebrew should upgrade.</source>
        <translation>حدد التطبيقات التي يجب أن يحدّثها Homebrew.</translation>
    </message>
    <message>
        <source>App bundle missing</source>
        <translation>حزمة التطبيق مفقودة</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>متاح</translation>
    </message>
</context>
</TS>
