<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
<context>
    <name>Account</name>
    <message>
        <source>Not signed in</source>
        <translation>尚未登入</translation>
    </message>
    <message>
        <source>No Apple ID linked</source>
        <translation>未連結 Apple ID</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>帳號</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message numerus="yes">
        <source>%lld item(s) need Full Disk Access to remove. Tap Grant Access to fix in one step.</source>
        <translation>
            <numerusform>%lld 個項目需要完整取用磁碟權限才能移除。點一下「授與取用權限」即可一步解決。</numerusform>
        </translation>
    </message>
    <message>
        <source> and %lld more</source>
        <translation> 及另外 %lld 個</translation>
    </message>
    <message numerus="yes">
        <source>Refused to delete %1 protected item(s) (home credential directory or similar).</source>
        <translation>
            <numerusform>已拒絕刪除 %1 個受保護項目（個人專屬檔案夾中的憑證目錄或類似位置）。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 個檔案</translation>
    </message>
    <message numerus="yes">
        <source>%1 files</source>
        <translation>
            <numerusform>%1 個檔案</numerusform>
        </translation>
    </message>
    <message>
        <source>Some selected files</source>
        <translation>部分所選檔案</translation>
    </message>
    <message>
        <source>%1 could not be removed because Velvoro does not have Full Disk Access. Grant Full Disk Access in System Settings, then try again.</source>
        <translation>由於 Velvoro 沒有完整取用磁碟權限，無法移除 %1。請在系統設定中授與完整取用磁碟權限，然後再試一次。</translation>
    </message>
    <message>
        <source>%1 could not be removed with administrator privileges. The items may have changed or macOS denied access.</source>
        <translation>無法以管理者權限移除 %1。項目可能已變更，或 macOS 拒絕了取用。</translation>
    </message>
    <message>
        <source>%1 could not be removed. Check that the items still exist and are not in use.</source>
        <translation>無法移除 %1。請確認項目仍然存在且未在使用中。</translation>
    </message>
    <message>
        <source>Administrator removal failed: %1</source>
        <translation>管理者移除失敗：%1</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>正在準備...</translation>
    </message>
    <message>
        <source>Found %@ of junk files.</source>
        <translation>找到 %@ 的垃圾檔案。</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove %@%@. They may be in use or protected by the system.</source>
        <translation>無法移除 %@%@。它們可能正在使用中或受系統保護。</translation>
    </message>
    <message>
        <source>Grant Full Disk Access</source>
        <translation>授與完整取用磁碟權限</translation>
    </message>
    <message numerus="yes">
        <source>%1 item(s) need Full Disk Access</source>
        <translation>
            <numerusform>%1 個項目需要完整取用磁碟權限</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Uninstalling %1: %2 file(s) need Full Disk Access</source>
        <translation>
            <numerusform>正在解除安裝 %1：%2 個檔案需要完整取用磁碟權限</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleaningCategory</name>
    <message>
        <source>Smart Scan</source>
        <translation>智慧掃描</translation>
    </message>
    <message>
        <source>Scan everything at once</source>
        <translation>一次掃描全部</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>系統垃圾</translation>
    </message>
    <message>
        <source>System caches, logs, and temporary files</source>
        <translation>系統快取、記錄檔和暫存檔案</translation>
    </message>
    <message>
        <source>User Cache</source>
        <translation>使用者快取</translation>
    </message>
    <message>
        <source>Application caches and browser data</source>
        <translation>應用程式快取和瀏覽器資料</translation>
    </message>
    <message>
        <source>AI Apps</source>
        <translation>AI App</translation>
    </message>
    <message>
        <source>Local AI app logs, caches, and optional history</source>
        <translation>本機 AI App 的記錄檔、快取和選用歷史記錄</translation>
    </message>
    <message>
        <source>Mail Files</source>
        <translation>郵件檔案</translation>
    </message>
    <message>
        <source>Downloaded mail attachments</source>
        <translation>已下載的郵件附件</translation>
    </message>
    <message>
        <source>Trash Bins</source>
        <translation>垃圾桶</translation>
    </message>
    <message>
        <source>Files in your Trash</source>
        <translation>垃圾桶中的檔案</translation>
    </message>
    <message>
        <source>Large &amp; Old Files</source>
        <translation>大型和舊檔案</translation>
    </message>
    <message>
        <source>Files over 100 MB or older than 1 year</source>
        <translation>超過 100 MB 或超過 1 年的檔案</translation>
    </message>
    <message>
        <source>Purgeable Space</source>
        <translation>可清除空間</translation>
    </message>
    <message>
        <source>Reserved by macOS - freed automatically when space is needed</source>
        <translation>由 macOS 保留，需要空間時會自動釋放</translation>
    </message>
    <message>
        <source>Xcode Junk</source>
        <translation>Xcode 垃圾</translation>
    </message>
    <message>
        <source>Derived data, archives, and simulator runtimes</source>
        <translation>衍生資料、封存和模擬器執行環境</translation>
    </message>
    <message>
        <source>Brew Cache</source>
        <translation>Brew 快取</translation>
    </message>
    <message>
        <source>Homebrew download cache</source>
        <translation>Homebrew 下載快取</translation>
    </message>
    <message>
        <source>Node Cache</source>
        <translation>Node 快取</translation>
    </message>
    <message>
        <source>npm, yarn, and pnpm download caches</source>
        <translation>npm、yarn 和 pnpm 下載快取</translation>
    </message>
    <message>
        <source>Docker Cache</source>
        <translation>Docker 快取</translation>
    </message>
    <message>
        <source>Docker images, containers, and build cache</source>
        <translation>Docker 映像檔、容器和建置快取</translation>
    </message>
    <message>
        <source>Universal Binaries</source>
        <translation>通用二進位檔</translation>
    </message>
    <message>
        <source>Unused CPU architecture slices in app binaries</source>
        <translation>App 二進位檔中未使用的 CPU 架構</translation>
    </message>
    <message>
        <source>Language Files</source>
        <translation>語言檔案</translation>
    </message>
    <message>
        <source>Unused app localizations</source>
        <translation>未使用的 App 在地化</translation>
    </message>
</context>
<context>
    <name>Dashboard</name>
    <message>
        <source>Checking your Mac. Nothing is removed during a scan.</source>
        <translation>正在檢查你的 Mac。掃描期間不會移除任何內容。</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>正在掃描</translation>
    </message>
    <message>
        <source>Removing the items you selected.</source>
        <translation>正在移除你選取的項目。</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>A clear view of reclaimable storage and the tools that manage it.</source>
        <translation>清楚檢視可回收的儲存空間，以及管理它的工具。</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>Limited access</source>
        <translation>取用受限</translation>
    </message>
    <message>
        <source>The scan stopped. Available results are ready to review.</source>
        <translation>掃描已停止。現有結果可供檢查。</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Review the results and choose exactly what to remove.</source>
        <translation>檢查結果，並準確選擇要移除的內容。</translation>
    </message>
    <message>
        <source>Review ready</source>
        <translation>可供檢查</translation>
    </message>
    <message>
        <source>Cleanup finished and disk information is refreshing.</source>
        <translation>清理完成，正在重新整理磁碟資訊。</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>需要注意</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>No scan run yet</source>
        <translation>尚未掃描</translation>
    </message>
    <message>
        <source>Last activity: %@</source>
        <translation>上次活動：%@</translation>
    </message>
    <message>
        <source>Permanently delete %@?</source>
        <translation>要永久刪除 %@ 嗎？</translation>
    </message>
    <message>
        <source>%lld selected items will be permanently deleted. Review the list before continuing.</source>
        <translation>所選的 %lld 個項目將被永久刪除。繼續前請檢查列表。</translation>
    </message>
    <message>
        <source>%lld areas</source>
        <translation>%lld 個區域</translation>
    </message>
    <message>
        <source>%@ available</source>
        <translation>%@ 可用</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>空間瀏覽器</translation>
    </message>
    <message>
        <source>Find what uses the most disk space</source>
        <translation>找出占用最多磁碟空間的內容</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>重複檔案尋找</translation>
    </message>
    <message>
        <source>Review matching files side by side</source>
        <translation>並排檢查相同的檔案</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>相似照片</translation>
    </message>
    <message>
        <source>Compare visually similar photos</source>
        <translation>比較外觀相似的照片</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>解除安裝工具</translation>
    </message>
    <message>
        <source>Remove apps and their related files</source>
        <translation>移除 App 及其相關檔案</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>App 更新</translation>
    </message>
    <message>
        <source>Check installed apps for new versions</source>
        <translation>檢查已安裝 App 的新版本</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Review built-in privacy and safety checks</source>
        <translation>檢查內建的隱私權與安全性項目</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>效能</translation>
    </message>
    <message>
        <source>Inspect memory and background activity</source>
        <translation>檢視記憶體和背景活動</translation>
    </message>
    <message>
        <source>%lld of %lld selected</source>
        <translation>已選取 %lld / %lld 個</translation>
    </message>
    <message>
        <source>No reclaimable items were found before the scan stopped.</source>
        <translation>掃描停止前找不到可回收的項目。</translation>
    </message>
    <message>
        <source>No reclaimable items were found in the areas checked.</source>
        <translation>在檢查的區域中找不到可回收的項目。</translation>
    </message>
    <message>
        <source>%@ found before the scan stopped. Results may be incomplete.</source>
        <translation>掃描停止前找到 %@。結果可能不完整。</translation>
    </message>
    <message>
        <source>%@ found across %lld categories.</source>
        <translation>找到 %@，分布在 %lld 個類別中。</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>掃描已停止</translation>
    </message>
    <message>
        <source>Scan complete</source>
        <translation>掃描完成</translation>
    </message>
    <message>
        <source>Clean %@</source>
        <translation>清理 %@</translation>
    </message>
    <message>
        <source>Partial results</source>
        <translation>部分結果</translation>
    </message>
    <message>
        <source>Cleanup plan</source>
        <translation>清理計畫</translation>
    </message>
    <message>
        <source>No results yet</source>
        <translation>尚無結果</translation>
    </message>
    <message>
        <source>Nothing to clean</source>
        <translation>沒有可清理的內容</translation>
    </message>
    <message>
        <source>Run the scan again when you are ready to check every area.</source>
        <translation>準備好檢查所有區域時，請再掃描一次。</translation>
    </message>
    <message>
        <source>Velvoro did not find removable items in the selected scan areas.</source>
        <translation>Velvoro 在所選掃描區域中找不到可移除的項目。</translation>
    </message>
    <message>
        <source>Some items need attention</source>
        <translation>部分項目需要注意</translation>
    </message>
    <message>
        <source>Cleanup complete</source>
        <translation>清理完成</translation>
    </message>
    <message>
        <source>Preparing the next area…</source>
        <translation>正在準備下一個區域…</translation>
    </message>
    <message>
        <source>Clean selected items</source>
        <translation>清理所選項目</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Smart Care</source>
        <translation>智慧照護</translation>
    </message>
    <message>
        <source>SCANNING</source>
        <translation>正在掃描</translation>
    </message>
    <message>
        <source>Found so far</source>
        <translation>目前已找到</translation>
    </message>
    <message>
        <source>Scanning your Mac</source>
        <translation>正在掃描你的 Mac</translation>
    </message>
    <message>
        <source>Stop scan</source>
        <translation>停止掃描</translation>
    </message>
    <message>
        <source>Stopping keeps the results found so far.</source>
        <translation>停止後會保留目前找到的結果。</translation>
    </message>
    <message>
        <source>Current scan path</source>
        <translation>目前的掃描路徑</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已選取</translation>
    </message>
    <message>
        <source>Scan again</source>
        <translation>再掃描一次</translation>
    </message>
    <message>
        <source>CLEANING</source>
        <translation>正在清理</translation>
    </message>
    <message>
        <source>Cleaning selected items</source>
        <translation>正在清理所選項目</translation>
    </message>
    <message>
        <source>Keep Velvoro open until this pass finishes.</source>
        <translation>請讓 Velvoro 保持開啟，直到這一輪完成。</translation>
    </message>
    <message>
        <source>reclaimed</source>
        <translation>已回收</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Find space to reclaim.</source>
        <translation>找到可回收的空間。</translation>
    </message>
    <message>
        <source>Velvoro checks caches, logs, developer data, downloads, and Trash. You review the result before anything is removed.</source>
        <translation>Velvoro 會檢查快取、記錄檔、開發資料、下載項目和垃圾桶。移除任何內容前，你都會先檢查結果。</translation>
    </message>
    <message>
        <source>Scan this Mac</source>
        <translation>掃描這台 Mac</translation>
    </message>
    <message>
        <source>Local and private</source>
        <translation>本機且私密</translation>
    </message>
    <message>
        <source>Mac storage</source>
        <translation>Mac 儲存空間</translation>
    </message>
    <message>
        <source>Refresh disk information</source>
        <translation>重新整理磁碟資訊</translation>
    </message>
    <message>
        <source>USED</source>
        <translation>已使用</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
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
        <translation>百分之 %1</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>清除搜尋</translation>
    </message>
</context>
<context>
    <name>Duplicates</name>
    <message>
        <source>Exact-match cleanup with a protected copy in every group</source>
        <translation>完全相同副本的清理，每組保留一個受保護的副本</translation>
    </message>
    <message>
        <source>Inspected %1 files in %2. %3</source>
        <translation>在 %2 內檢查了 %1 個檔案。%3</translation>
    </message>
    <message>
        <source>Verifying possible matches</source>
        <translation>正在驗證可能的相符項目</translation>
    </message>
    <message>
        <source>Looking through files</source>
        <translation>正在瀏覽檔案</translation>
    </message>
    <message>
        <source>Symbolic link</source>
        <translation>符號連結</translation>
    </message>
    <message>
        <source>Package contents</source>
        <translation>套件內容</translation>
    </message>
    <message>
        <source>Cloud-only file</source>
        <translation>僅限雲端的檔案</translation>
    </message>
    <message>
        <source>Hard-linked copy</source>
        <translation>硬連結副本</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>取用被拒</translation>
    </message>
    <message>
        <source>Changed during scan</source>
        <translation>掃描期間已變更</translation>
    </message>
    <message>
        <source>Could not read</source>
        <translation>無法讀取</translation>
    </message>
    <message>
        <source>%1 exact copies · %2 each</source>
        <translation>%1 個相同副本 · 每個 %2</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>未選取任何項目</translation>
    </message>
    <message>
        <source>Select the extra copies you want to review</source>
        <translation>選取你想檢查的多餘副本</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>已選取 %1 個</translation>
    </message>
    <message>
        <source>%1 will move to Trash</source>
        <translation>%1 將移到垃圾桶</translation>
    </message>
    <message>
        <source>%1 files totaling %2 will be moved to Trash. The protected copy in every group stays in place.</source>
        <translation>%1 個檔案（共 %2）將被移到垃圾桶。每組中受保護的副本會保留在原處。</translation>
    </message>
    <message>
        <source>Nothing was moved</source>
        <translation>沒有移動任何項目</translation>
    </message>
    <message>
        <source>Some files were not moved</source>
        <translation>部分檔案未移動</translation>
    </message>
    <message>
        <source>Moved to Trash</source>
        <translation>已移到垃圾桶</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>在 Finder 中顯示</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Select copies</source>
        <translation>選取副本</translation>
    </message>
    <message>
        <source>Collapse duplicate group</source>
        <translation>收合重複項目群組</translation>
    </message>
    <message>
        <source>Expand duplicate group</source>
        <translation>展開重複項目群組</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>選取 %1</translation>
    </message>
    <message>
        <source>Protected copy</source>
        <translation>受保護的副本</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>在 Finder 中顯示 %1</translation>
    </message>
    <message>
        <source>Skipped items</source>
        <translation>已略過的項目</translation>
    </message>
    <message>
        <source>%1 unsafe or unavailable items were not scanned</source>
        <translation>%1 個不安全或無法使用的項目未被掃描</translation>
    </message>
    <message>
        <source>Reveal skipped item in Finder</source>
        <translation>在 Finder 中顯示已略過的項目</translation>
    </message>
    <message>
        <source>Scan Another Folder</source>
        <translation>掃描其他檔案夾</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>選擇檔案夾</translation>
    </message>
    <message>
        <source>Choose a folder to check for duplicate files</source>
        <translation>選擇要尋找重複檔案的檔案夾</translation>
    </message>
    <message>
        <source>Velvoro reads the selected folder and does not change anything during a scan.</source>
        <translation>Velvoro 只會讀取所選檔案夾，掃描期間不會變更任何內容。</translation>
    </message>
    <message>
        <source>Scan Folder</source>
        <translation>掃描檔案夾</translation>
    </message>
    <message>
        <source>Move selected duplicates to Trash?</source>
        <translation>要將所選重複檔案移到垃圾桶嗎？</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到垃圾桶</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>重複檔案尋找</translation>
    </message>
    <message>
        <source>Stops scanning without changing any files</source>
        <translation>停止掃描，不變更任何檔案</translation>
    </message>
    <message>
        <source>Opens a folder picker</source>
        <translation>打開檔案夾選擇器</translation>
    </message>
    <message>
        <source>Find copies that are exactly the same</source>
        <translation>尋找完全相同的副本</translation>
    </message>
    <message>
        <source>Choose a folder. Velvoro compares file sizes first, then verifies matching files byte for byte. Nothing is selected or removed automatically.</source>
        <translation>選擇一個檔案夾。Velvoro 會先比較檔案大小，再逐位元組驗證相符的檔案。不會自動選取或移除任何項目。</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>選擇檔案夾</translation>
    </message>
    <message>
        <source>Scan could not finish</source>
        <translation>掃描無法完成</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試一次</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>選擇其他檔案夾</translation>
    </message>
    <message>
        <source>No exact duplicates found</source>
        <translation>找不到完全相同的重複檔案</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>再掃描一次</translation>
    </message>
    <message>
        <source>Duplicate groups</source>
        <translation>重複檔案群組</translation>
    </message>
    <message>
        <source>Matching files</source>
        <translation>相符的檔案</translation>
    </message>
    <message>
        <source>Available to review</source>
        <translation>可供檢查</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新掃描</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>清除選取</translation>
    </message>
    <message>
        <source>Shows a confirmation before moving the selected copies</source>
        <translation>移動所選副本前顯示確認</translation>
    </message>
</context>
<context>
    <name>Explorer</name>
    <message>
        <source>Preparing scan</source>
        <translation>正在準備掃描</translation>
    </message>
    <message numerus="yes">
        <source> items</source>
        <translation>
            <numerusform> 個項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> skipped</source>
        <translation>
            <numerusform> 個已略過</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> inaccessible</source>
        <translation>
            <numerusform> 個無法取用</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> files</source>
        <translation>
            <numerusform> 個檔案</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> folders</source>
        <translation>
            <numerusform> 個檔案夾</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Partial result</source>
        <translation>部分結果</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>選擇其他檔案夾</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>選擇檔案夾</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>掃描已停止</translation>
    </message>
    <message>
        <source>No files were changed. Rescan this folder when you are ready.</source>
        <translation>沒有變更任何檔案。準備好時可以重新掃描此檔案夾。</translation>
    </message>
    <message>
        <source>Folder could not be inspected</source>
        <translation>無法檢查檔案夾</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>打開檔案夾</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>套件</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message numerus="yes">
        <source>%1 skipped</source>
        <translation>
            <numerusform>%1 個已略過</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 inaccessible</source>
        <translation>
            <numerusform>%1 個無法取用</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Show %1 in Finder</source>
        <translation>在 Finder 中顯示 %1</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>空間瀏覽器</translation>
    </message>
    <message>
        <source>Inspect a folder by allocated disk space. Your files are never changed.</source>
        <translation>依已配置的磁碟空間檢查檔案夾。你的檔案絕不會被變更。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>在 Finder 中顯示</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新掃描</translation>
    </message>
    <message>
        <source>Choose where to look</source>
        <translation>選擇尋找位置</translation>
    </message>
    <message>
        <source>Select any folder to see which files and subfolders occupy the most disk space.</source>
        <translation>選擇任一檔案夾，查看哪些檔案和子檔案夾占用最多磁碟空間。</translation>
    </message>
    <message>
        <source>Symbolic links and cloud-only items are excluded.</source>
        <translation>已排除符號連結和僅限雲端的項目。</translation>
    </message>
    <message>
        <source>Measuring allocated space</source>
        <translation>正在測量已配置空間</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>allocated in this folder</source>
        <translation>已配置在此檔案夾</translation>
    </message>
    <message>
        <source>No measurable items</source>
        <translation>沒有可測量的項目</translation>
    </message>
    <message>
        <source>This folder is empty or its contents were excluded from the scan.</source>
        <translation>此檔案夾是空的，或其內容已從掃描中排除。</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>最大的項目</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打開檔案夾</translation>
    </message>
    <message>
        <source>Some contents were skipped or inaccessible</source>
        <translation>部分內容已略過或無法取用</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>記憶體</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>磁碟</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>系統監視器</translation>
    </message>
    <message>
        <source>Open Velvoro</source>
        <translation>打開 Velvoro</translation>
    </message>
    <message>
        <source>Quit Velvoro</source>
        <translation>結束 Velvoro</translation>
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
        <translation>終端機</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>完整取用磁碟</translation>
    </message>
    <message>
        <source>Privacy &amp; Security → Full Disk Access</source>
        <translation>隱私權與安全性 → 完整取用磁碟</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Reclaim your Mac</source>
        <translation>為你的 Mac 騰出空間</translation>
    </message>
    <message>
        <source>Apple sells you small disks. We help you keep them clean.</source>
        <translation>Apple 賣給你的磁碟不大。我們幫你保持整潔。</translation>
    </message>
    <message>
        <source>Free. No account needed. Nothing leaves your Mac.</source>
        <translation>免費。不需帳號。任何內容都不會離開你的 Mac。</translation>
    </message>
    <message>
        <source>What&apos;s inside</source>
        <translation>內容一覽</translation>
    </message>
    <message>
        <source>Three things, done well.</source>
        <translation>三件事，件件做好。</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>智慧掃描</translation>
    </message>
    <message>
        <source>Find caches, logs, broken installs, and the AI-app history hiding in your library.</source>
        <translation>找出藏在資料庫中的快取、記錄檔、損壞的安裝和 AI App 歷史記錄。</translation>
    </message>
    <message>
        <source>App Uninstaller</source>
        <translation>App 解除安裝工具</translation>
    </message>
    <message>
        <source>Drag an app, see every file it dropped, remove all of it. No leftovers.</source>
        <translation>拖入一個 App，查看它留下的每個檔案，全部移除。不留殘留檔案。</translation>
    </message>
    <message>
        <source>Orphan Finder</source>
        <translation>殘留檔案尋找</translation>
    </message>
    <message>
        <source>Surfaces files that outlived the apps that created them.</source>
        <translation>找出比建立它們的 App 存留更久的檔案。</translation>
    </message>
    <message>
        <source>Permission granted</source>
        <translation>已授與權限</translation>
    </message>
    <message>
        <source>Velvoro can now reach the locations macOS protects by default.</source>
        <translation>Velvoro 現在可以取用 macOS 預設保護的位置。</translation>
    </message>
    <message>
        <source>One permission, then we&apos;re done</source>
        <translation>只需一項權限</translation>
    </message>
    <message>
        <source>macOS hides certain folders from every app until you say otherwise. We need them to find caches and uninstall cleanly.</source>
        <translation>在你允許之前，macOS 會對所有 App 隱藏某些檔案夾。我們需要它們來尋找快取並徹底解除安裝。</translation>
    </message>
    <message>
        <source>All set — moving you to the next step.</source>
        <translation>一切就緒 — 正在前往下一步。</translation>
    </message>
    <message>
        <source>Reopen Settings</source>
        <translation>重新打開設定</translation>
    </message>
    <message>
        <source>Open Settings &amp; reveal Velvoro</source>
        <translation>打開設定並顯示 Velvoro</translation>
    </message>
    <message>
        <source>Tip: drag the icon on the left straight into the list.</source>
        <translation>提示：將左側的圖像直接拖到列表中。</translation>
    </message>
    <message>
        <source>Reveal app again</source>
        <translation>再次顯示 App</translation>
    </message>
    <message>
        <source>Reset permissions</source>
        <translation>重置權限</translation>
    </message>
    <message>
        <source>You&apos;re ready</source>
        <translation>準備就緒</translation>
    </message>
    <message>
        <source>Hit Start to run your first Smart Scan.</source>
        <translation>點一下「開始」來執行你的第一次智慧掃描。</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>隨時可以開始</translation>
    </message>
    <message>
        <source>Some features will be limited without Full Disk Access. You can grant it later in Settings.</source>
        <translation>沒有完整取用磁碟權限時，部分功能會受限。你可以稍後在設定中授與。</translation>
    </message>
</context>
<context>
    <name>Performance</name>
    <message>
        <source>Some information could not be read (%1)</source>
        <translation>部分資訊無法讀取（%1）</translation>
    </message>
    <message>
        <source>Delete local snapshot?</source>
        <translation>要刪除本機快照嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>刪除快照</translation>
    </message>
    <message>
        <source>Snapshot could not be deleted</source>
        <translation>無法刪除快照</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>效能</translation>
    </message>
    <message>
        <source>See current resource use and review what starts in the background.</source>
        <translation>查看目前的資源使用量，並檢查在背景啟動的項目。</translation>
    </message>
    <message>
        <source>Open Activity Monitor</source>
        <translation>打開活動監視器</translation>
    </message>
    <message>
        <source>Inspecting startup items and local snapshots…</source>
        <translation>正在檢查啟動項目和本機快照…</translation>
    </message>
    <message>
        <source>Inspection stopped</source>
        <translation>檢查已停止</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試一次</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Inspect startup items and local snapshots again</source>
        <translation>再次檢查啟動項目和本機快照</translation>
    </message>
    <message>
        <source>Reveal plist in Finder</source>
        <translation>在 Finder 中顯示 plist</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Size unavailable</source>
        <translation>無法取得大小</translation>
    </message>
    <message>
        <source>macOS does not report reliable per-snapshot sizes in this listing.</source>
        <translation>macOS 在此列表中不會回報每個快照的可靠大小。</translation>
    </message>
    <message>
        <source>Startup and background items</source>
        <translation>啟動項目和背景項目</translation>
    </message>
    <message>
        <source>Launch agents and daemons installed outside macOS system folders</source>
        <translation>安裝在 macOS 系統檔案夾之外的啟動代理程式和常駐程式</translation>
    </message>
    <message>
        <source>Login Items Settings</source>
        <translation>登入項目設定</translation>
    </message>
    <message>
        <source>Local snapshots</source>
        <translation>本機快照</translation>
    </message>
    <message>
        <source>Time Machine snapshots can be reviewed and removed individually</source>
        <translation>可以逐一檢查和移除 Time Machine 快照</translation>
    </message>
    <message>
        <source>Time Machine Settings</source>
        <translation>Time Machine 設定</translation>
    </message>
    <message>
        <source>Live resources</source>
        <translation>即時資源</translation>
    </message>
</context>
<context>
    <name>Permission</name>
    <message>
        <source>Drag to the Settings list</source>
        <translation>拖到設定中的列表</translation>
    </message>
    <message>
        <source>Drag this icon into the Full Disk Access list in System Settings.</source>
        <translation>將此圖像拖到系統設定的「完整取用磁碟」列表中。</translation>
    </message>
    <message numerus="yes">
        <source>%1 blocked path(s)</source>
        <translation>
            <numerusform>%1 個被阻擋的路徑</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 more</source>
        <translation>+ 另外 %1 個</translation>
    </message>
    <message>
        <source>Access granted. Retrying…</source>
        <translation>已授與取用權限。正在重試…</translation>
    </message>
    <message>
        <source>1-tap setup. We&apos;ll detect the change automatically.</source>
        <translation>一鍵設定。我們會自動偵測變更。</translation>
    </message>
    <message>
        <source>Hide help</source>
        <translation>隱藏說明</translation>
    </message>
    <message>
        <source>Velvoro not in the list?</source>
        <translation>列表中沒有 Velvoro？</translation>
    </message>
    <message>
        <source>Turn on Velvoro</source>
        <translation>開啟 Velvoro</translation>
    </message>
    <message>
        <source>Toggle the row that appears.</source>
        <translation>開啟出現的那一列。</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>認證</translation>
    </message>
    <message>
        <source>Touch ID or password.</source>
        <translation>Touch ID 或密碼。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>We auto-retry — no need to come back.</source>
        <translation>我們會自動重試 — 不需要回來。</translation>
    </message>
    <message>
        <source>Reveal app</source>
        <translation>顯示 App</translation>
    </message>
    <message>
        <source>Drag Velvoro.app into the list</source>
        <translation>將 Velvoro.app 拖到列表中</translation>
    </message>
    <message>
        <source>Reset + reprompt</source>
        <translation>重置並重新要求</translation>
    </message>
    <message>
        <source>Clear stale TCC entry</source>
        <translation>清除過期的 TCC 項目</translation>
    </message>
    <message>
        <source>Open Settings &amp; reveal Velvoro</source>
        <translation>打開設定並顯示 Velvoro</translation>
    </message>
    <message>
        <source>Or drag the icon on the left straight into Settings.</source>
        <translation>或將左側的圖像直接拖到設定中。</translation>
    </message>
    <message>
        <source>Watching for permission change…</source>
        <translation>正在等待權限變更…</translation>
    </message>
    <message>
        <source>Try this if Velvoro doesn&apos;t appear:</source>
        <translation>如果 Velvoro 沒有出現，請試試：</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>已授與取用權限</translation>
    </message>
    <message>
        <source>Retrying the operation now.</source>
        <translation>正在重試操作。</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>稍後再說</translation>
    </message>
    <message>
        <source>I granted it — retry</source>
        <translation>我已授與 — 重試</translation>
    </message>
</context>
<context>
    <name>Photos</name>
    <message>
        <source>Review only</source>
        <translation>僅供檢查</translation>
    </message>
    <message>
        <source>500 photo limit</source>
        <translation>最多 500 張照片</translation>
    </message>
    <message>
        <source>Local files</source>
        <translation>本機檔案</translation>
    </message>
    <message>
        <source>Building visual signatures</source>
        <translation>正在建立視覺特徵</translation>
    </message>
    <message>
        <source>Grouping similar shots</source>
        <translation>正在將相似照片分組</translation>
    </message>
    <message>
        <source>Finding local photos</source>
        <translation>正在尋找本機照片</translation>
    </message>
    <message>
        <source>Preparing visual comparison</source>
        <translation>正在準備視覺比較</translation>
    </message>
    <message>
        <source>similar group</source>
        <translation>個相似群組</translation>
    </message>
    <message numerus="yes">
        <source>similar groups</source>
        <translation>
            <numerusform>個相似群組</numerusform>
        </translation>
    </message>
    <message>
        <source>Sample limit reached</source>
        <translation>已達樣本上限</translation>
    </message>
    <message>
        <source>Scan complete</source>
        <translation>掃描完成</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Show %1 in Finder</source>
        <translation>在 Finder 中顯示 %1</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>第 %1 組</translation>
    </message>
    <message>
        <source>%1 photos · %2</source>
        <translation>%1 張照片 · %2</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>掃描已停止</translation>
    </message>
    <message>
        <source>No photos were changed. You can scan the folder again at any time.</source>
        <translation>沒有變更任何照片。你隨時可以再次掃描該檔案夾。</translation>
    </message>
    <message>
        <source>Photos could not be compared</source>
        <translation>無法比較照片</translation>
    </message>
    <message>
        <source>%1% visual score</source>
        <translation>視覺分數 %1%</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>相似照片</translation>
    </message>
    <message>
        <source>Find visually related shots in a folder and review them side by side.</source>
        <translation>在檔案夾中尋找外觀相近的照片並並排檢查。</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>在 Finder 中顯示</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新掃描</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>再掃描一次</translation>
    </message>
    <message>
        <source>Choose a folder of photos</source>
        <translation>選擇照片檔案夾</translation>
    </message>
    <message>
        <source>Velvoro builds small local thumbnails, compares their visual structure and color, then groups likely matches for review.</source>
        <translation>Velvoro 會建立小型本機縮覽圖，比較其視覺結構和顏色，然後將可能相符的照片分組供你檢查。</translation>
    </message>
    <message>
        <source>Symbolic links, app packages, hidden files and cloud-only placeholders are skipped. Photos are never uploaded or deleted.</source>
        <translation>將略過符號連結、App 套件、隱藏檔案和僅限雲端的項目。照片絕不會被上傳或刪除。</translation>
    </message>
    <message>
        <source>Review the groups before acting</source>
        <translation>採取動作前請檢查群組</translation>
    </message>
    <message>
        <source>Similarity is a visual estimate, not proof that two files are identical. Use Show in Finder to compare originals at full quality.</source>
        <translation>相似度是視覺估計，不能證明兩個檔案完全相同。使用「在 Finder 中顯示」以原始畫質比較原檔。</translation>
    </message>
    <message>
        <source>Suggested groups</source>
        <translation>建議的群組</translation>
    </message>
    <message>
        <source>No similar groups found</source>
        <translation>找不到相似群組</translation>
    </message>
    <message>
        <source>The analyzed photos did not meet Velvoro&apos;s visual similarity threshold.</source>
        <translation>已分析的照片未達 Velvoro 的視覺相似度門檻。</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>選擇其他檔案夾</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>選擇檔案夾</translation>
    </message>
    <message>
        <source>Choose a photo folder</source>
        <translation>選擇照片檔案夾</translation>
    </message>
    <message>
        <source>Velvoro compares local image thumbnails without changing your photos.</source>
        <translation>Velvoro 會比較本機縮覽圖，不會變更你的照片。</translation>
    </message>
    <message>
        <source>Scan Photos</source>
        <translation>掃描照片</translation>
    </message>
</context>
<context>
    <name>Protection</name>
    <message>
        <source>Checked %1. Unknown means the setting could not be confirmed.</source>
        <translation>檢查於 %1。「不明」表示無法確認該設定。</translation>
    </message>
    <message>
        <source>Safari privacy guide</source>
        <translation>Safari 隱私權指南</translation>
    </message>
    <message>
        <source>Chrome privacy guide</source>
        <translation>Chrome 隱私權指南</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Review the macOS safeguards that protect apps, disks, network access, and system files.</source>
        <translation>檢查保護 App、磁碟、網路取用和系統檔案的 macOS 防護機制。</translation>
    </message>
    <message>
        <source>Check built-in safeguards</source>
        <translation>檢查內建防護機制</translation>
    </message>
    <message>
        <source>The audit reads current settings and does not change your Mac. It is a configuration review, not a malware scan.</source>
        <translation>稽核只會讀取目前的設定，不會變更你的 Mac。這是設定檢查，不是惡意軟體掃描。</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>正在檢查</translation>
    </message>
    <message>
        <source>App permissions</source>
        <translation>App 權限</translation>
    </message>
    <message>
        <source>Review which apps can access private data and hardware.</source>
        <translation>檢查哪些 App 可以取用私人資料和硬體。</translation>
    </message>
    <message>
        <source>Browser privacy</source>
        <translation>瀏覽器隱私權</translation>
    </message>
    <message>
        <source>Browser controls must be reviewed inside each browser. Velvoro does not change cookies, history, site permissions, or extensions.</source>
        <translation>瀏覽器設定須在各瀏覽器內檢查。Velvoro 不會變更 Cookie、瀏覽記錄、網站權限或延伸功能。</translation>
    </message>
    <message>
        <source>Safari: Settings &gt; Privacy</source>
        <translation>Safari：設定 &gt; 隱私權</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>%lld items · %@ found</source>
        <translation>%lld 個項目 · 找到 %@</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新掃描</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>掃描</translation>
    </message>
    <message>
        <source>Scanning %@…</source>
        <translation>正在掃描 %@…</translation>
    </message>
    <message>
        <source>%lld of %lld items shown</source>
        <translation>顯示 %lld / %lld 個項目</translation>
    </message>
    <message>
        <source>Deselect visible</source>
        <translation>取消選取可見項目</translation>
    </message>
    <message>
        <source>Select visible</source>
        <translation>選取可見項目</translation>
    </message>
    <message>
        <source>%lld selected · %@</source>
        <translation>已選取 %lld 個 · %@</translation>
    </message>
    <message>
        <source>Selected cleanup items are permanently removed.</source>
        <translation>所選清理項目將被永久移除。</translation>
    </message>
    <message>
        <source>Includes %lld selected items hidden by filters.</source>
        <translation>包含 %lld 個被篩選條件隱藏的已選項目。</translation>
    </message>
    <message>
        <source>Remove selected files?</source>
        <translation>要移除所選檔案嗎？</translation>
    </message>
    <message>
        <source>Permanently remove %lld items</source>
        <translation>永久移除 %lld 個項目</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No matching files</source>
        <translation>沒有符合的檔案</translation>
    </message>
    <message>
        <source>Try another name, size, or date range.</source>
        <translation>請嘗試其他名稱、大小或日期範圍。</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>清除篩選條件</translation>
    </message>
    <message>
        <source>No files found</source>
        <translation>找不到檔案</translation>
    </message>
    <message>
        <source>There are no cleanup items in this category.</source>
        <translation>此類別中沒有可清理的項目。</translation>
    </message>
    <message>
        <source>Some protected locations are unavailable. Full Disk Access allows a more complete scan.</source>
        <translation>部分受保護的位置無法使用。完整取用磁碟權限可讓掃描更完整。</translation>
    </message>
    <message>
        <source>See what is taking up space</source>
        <translation>看看是什麼占用了空間</translation>
    </message>
    <message>
        <source>Scan first, then review the exact files before removing anything.</source>
        <translation>先掃描，再於移除前檢查確切的檔案。</translation>
    </message>
    <message>
        <source>Scan this category</source>
        <translation>掃描此類別</translation>
    </message>
    <message>
        <source>Stop scan</source>
        <translation>停止掃描</translation>
    </message>
    <message>
        <source>Find a file or path</source>
        <translation>尋找檔案或路徑</translation>
    </message>
    <message>
        <source>Filter cleanup files</source>
        <translation>篩選清理檔案</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>清除搜尋</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>清除選取</translation>
    </message>
    <message>
        <source>Review removal</source>
        <translation>檢查移除內容</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>選取 %1</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>在 Finder 中顯示 %1</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>待檢查</translation>
    </message>
    <message>
        <source>Personal data or an optional cleanup action. Left unselected by default.</source>
        <translation>個人資料或選用的清理動作。預設不選取。</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>在 Finder 中顯示</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>拷貝路徑</translation>
    </message>
    <message>
        <source>Always exclude from cleanup</source>
        <translation>一律不清理</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Every Hour</source>
        <translation>每小時</translation>
    </message>
    <message>
        <source>Every 3 Hours</source>
        <translation>每 3 小時</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>每 6 小時</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>每 12 小時</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每週</translation>
    </message>
    <message>
        <source>Every 2 Weeks</source>
        <translation>每 2 週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>系統預設</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法文</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙文</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日文</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯文</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>葡萄牙文（巴西）</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波蘭文</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄文</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>烏克蘭文</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>中文（簡體）</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>中文（繁體）</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>永不</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>排程</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>嚴格</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>加強</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>深入</translation>
    </message>
    <message>
        <source>Exact bundle ID and name matches only. Safest option.</source>
        <translation>僅完全符合 Bundle ID 和名稱。最安全的選項。</translation>
    </message>
    <message>
        <source>Includes partial name matching and bundle ID components.</source>
        <translation>包含名稱部分符合和 Bundle ID 組成部分。</translation>
    </message>
    <message>
        <source>Includes company name, entitlements, and team identifier matching.</source>
        <translation>包含公司名稱、權限和團隊識別碼符合。</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>啟動</translation>
    </message>
    <message>
        <source>Launch Velvoro at login</source>
        <translation>登入時打開 Velvoro</translation>
    </message>
    <message>
        <source>App Scanning</source>
        <translation>App 掃描</translation>
    </message>
    <message>
        <source>Search sensitivity</source>
        <translation>搜尋靈敏度</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Restart Velvoro to apply the selected language.</source>
        <translation>重新啟動 Velvoro 以套用所選語言。</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>立即重新啟動</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>系統監視器</translation>
    </message>
    <message>
        <source>Show system monitor in menu bar</source>
        <translation>在選單列中顯示系統監視器</translation>
    </message>
    <message>
        <source>Live CPU, memory, and disk meters in the menu bar. Velvoro keeps running in the background while this is on.</source>
        <translation>在選單列中即時顯示 CPU、記憶體和磁碟。開啟時 Velvoro 會在背景持續執行。</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>聲音</translation>
    </message>
    <message>
        <source>Play sound effects</source>
        <translation>播放音效</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>安全性</translation>
    </message>
    <message>
        <source>Confirm before deleting files</source>
        <translation>刪除檔案前確認</translation>
    </message>
    <message>
        <source>File Discovery</source>
        <translation>檔案搜尋</translation>
    </message>
    <message>
        <source>Skip hidden files during scan</source>
        <translation>掃描時略過隱藏檔案</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>大型檔案</translation>
    </message>
    <message>
        <source>Excluded Folders</source>
        <translation>排除的檔案夾</translation>
    </message>
    <message>
        <source>Files inside these folders are skipped from the Large &amp; Old Files scan (Downloads, Documents, Desktop).</source>
        <translation>這些檔案夾中的檔案會在大型和舊檔案掃描中略過（下載項目、文件、桌面）。</translation>
    </message>
    <message>
        <source>Remove from exclusions</source>
        <translation>從排除項目中移除</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>加入檔案夾…</translation>
    </message>
    <message>
        <source>Cleanup Exclusions</source>
        <translation>清理排除項目</translation>
    </message>
    <message>
        <source>Excluded paths and folders containing them stay out of manual and scheduled cleanup. Right-click a cleanup result to exclude it.</source>
        <translation>排除的路徑及包含它們的檔案夾不參與手動和排程清理。在清理結果上按右鍵即可排除。</translation>
    </message>
    <message>
        <source>No excluded paths</source>
        <translation>沒有排除的路徑</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Orphan Finder</source>
        <translation>殘留檔案尋找</translation>
    </message>
    <message>
        <source>Forget Ignored</source>
        <translation>忘記已忽略項目</translation>
    </message>
    <message>
        <source>Ignored files won&apos;t appear in future orphan scans.</source>
        <translation>已忽略的檔案不會出現在之後的殘留檔案掃描中。</translation>
    </message>
    <message>
        <source>Increase minimum size</source>
        <translation>增加最小大小</translation>
    </message>
    <message>
        <source>Decrease minimum size</source>
        <translation>減少最小大小</translation>
    </message>
    <message>
        <source>Increase file age</source>
        <translation>增加檔案存在時間</translation>
    </message>
    <message>
        <source>Decrease file age</source>
        <translation>減少檔案存在時間</translation>
    </message>
    <message>
        <source>Automatic Scanning</source>
        <translation>自動掃描</translation>
    </message>
    <message>
        <source>Enable scheduled scanning</source>
        <translation>啟用排程掃描</translation>
    </message>
    <message>
        <source>Scan interval</source>
        <translation>掃描間隔</translation>
    </message>
    <message>
        <source>Auto-clean after scan</source>
        <translation>掃描後自動清理</translation>
    </message>
    <message>
        <source>Notify on completion</source>
        <translation>完成時通知</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>上次執行</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>版本 %@</translation>
    </message>
    <message>
        <source>Free, open-source macOS app manager.</source>
        <translation>免費開源的 macOS App 管理工具。</translation>
    </message>
    <message>
        <source>Minimum size: %lld MB</source>
        <translation>最小大小：%lld MB</translation>
    </message>
    <message>
        <source>Files older than: %lld months</source>
        <translation>檔案早於：%lld 個月</translation>
    </message>
    <message>
        <source>Ignored orphans: %lld</source>
        <translation>已忽略的殘留檔案：%lld</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Couldn&apos;t clean everything</source>
        <translation>無法全部清理</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定⋯</translation>
    </message>
    <message>
        <source>Quit Velvoro</source>
        <translation>結束 Velvoro</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新項目</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新項目</translation>
    </message>
    <message>
        <source>Full Disk Access is off</source>
        <translation>完整取用磁碟已關閉</translation>
    </message>
    <message>
        <source>Protected caches and app containers will be skipped.</source>
        <translation>將略過受保護的快取和 App 容器。</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>Select a tool from the sidebar.</source>
        <translation>從側邊欄選擇一個工具。</translation>
    </message>
    <message>
        <source>Smart Care</source>
        <translation>智慧照護</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Developer Cleanup</source>
        <translation>開發者清理</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>照護</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>效能</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>解除安裝工具</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>App 更新</translation>
    </message>
    <message>
        <source>Leftovers</source>
        <translation>殘留檔案</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>空間瀏覽器</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>重複檔案尋找</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>相似照片</translation>
    </message>
    <message>
        <source>Full access</source>
        <translation>完整取用</translation>
    </message>
    <message>
        <source>Ready for protected locations</source>
        <translation>可取用受保護的位置</translation>
    </message>
    <message>
        <source>Limited access</source>
        <translation>取用受限</translation>
    </message>
    <message>
        <source>Some locations are unavailable</source>
        <translation>部分位置無法使用</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Select an application (.app) to uninstall.</source>
        <translation>選擇要解除安裝的應用程式（.app）。</translation>
    </message>
    <message>
        <source>Disk Cleaner</source>
        <translation>磁碟清理</translation>
    </message>
    <message>
        <source>Find disk space you can spare and remove it safely</source>
        <translation>找出可以騰出的磁碟空間，並安全地將其移除</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Remove %lld files (%@)</source>
        <translation>移除 %lld 個檔案（%@）</translation>
    </message>
    <message>
        <source>%lld files</source>
        <translation>%lld 個檔案</translation>
    </message>
    <message>
        <source>Checking %lld locations...</source>
        <translation>正在檢查 %lld 個位置...</translation>
    </message>
    <message>
        <source>No additional files found for %@.</source>
        <translation>找不到 %@ 的其他檔案。</translation>
    </message>
    <message>
        <source>Remove %lld files</source>
        <translation>移除 %lld 個檔案</translation>
    </message>
    <message>
        <source>Remove %@?</source>
        <translation>要移除 %@ 嗎？</translation>
    </message>
    <message>
        <source>No Related Files</source>
        <translation>沒有相關檔案</translation>
    </message>
    <message>
        <source>Scanning for related files...</source>
        <translation>正在掃描相關檔案...</translation>
    </message>
    <message>
        <source>Related files</source>
        <translation>相關檔案</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>在 Finder 中顯示</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>移除此檔案</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>全部取消選取</translation>
    </message>
    <message>
        <source>Remove selected app files?</source>
        <translation>要移除所選的 App 檔案嗎？</translation>
    </message>
    <message>
        <source>Velvoro will move the selected app and related files to the Trash. Items requiring administrator authorization may be permanently deleted. Review the selection before continuing.</source>
        <translation>Velvoro 會將所選 App 及相關檔案移到垃圾桶。需要管理者授權的項目可能會被永久刪除。繼續前請檢查所選內容。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>This will permanently delete this file. This action cannot be undone.</source>
        <translation>此檔案將被永久刪除。此動作無法復原。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Removal Failed</source>
        <translation>移除失敗</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Installed Apps (%lld)</source>
        <translation>已安裝的 App（%lld）</translation>
    </message>
    <message>
        <source>Uninstall (%lld files)</source>
        <translation>解除安裝（%lld 個檔案）</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>搜尋 App</translation>
    </message>
    <message>
        <source>Loading installed apps...</source>
        <translation>正在載入已安裝的 App...</translation>
    </message>
    <message>
        <source>Installed apps</source>
        <translation>已安裝的 App</translation>
    </message>
    <message>
        <source>No Apps Found</source>
        <translation>找不到 App</translation>
    </message>
    <message>
        <source>Could not find any installed applications.</source>
        <translation>找不到任何已安裝的應用程式。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Select an App</source>
        <translation>選擇一個 App</translation>
    </message>
    <message>
        <source>Select an app from the list to see all its related files across your system.</source>
        <translation>從列表中選擇一個 App，即可查看它在系統中的所有相關檔案。</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>快取</translation>
    </message>
    <message>
        <source>Application Support</source>
        <translation>Application Support</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>記錄檔</translation>
    </message>
    <message>
        <source>Containers</source>
        <translation>容器</translation>
    </message>
    <message>
        <source>Launch Agents</source>
        <translation>啟動代理程式</translation>
    </message>
    <message>
        <source>Other Files</source>
        <translation>其他檔案</translation>
    </message>
    <message>
        <source>Orphaned Files (%lld)</source>
        <translation>殘留檔案（%lld）</translation>
    </message>
    <message>
        <source>Ignore Selected (%lld)</source>
        <translation>忽略所選項目（%lld）</translation>
    </message>
    <message>
        <source>Remove Selected (%lld)</source>
        <translation>移除所選項目（%lld）</translation>
    </message>
    <message>
        <source>Remove %lld items</source>
        <translation>移除 %lld 個項目</translation>
    </message>
    <message>
        <source>blocked by safety policy</source>
        <translation>已被安全性規則阻擋</translation>
    </message>
    <message numerus="yes">
        <source>%lld item(s) failed to delete.

%@</source>
        <translation>
            <numerusform>%lld 個項目無法刪除。

%@</numerusform>
        </translation>
    </message>
    <message>
        <source>Scanning for orphaned files...</source>
        <translation>正在掃描殘留檔案...</translation>
    </message>
    <message>
        <source>No Orphaned Files</source>
        <translation>沒有殘留檔案</translation>
    </message>
    <message>
        <source>No leftover files from uninstalled apps were found.</source>
        <translation>找不到已解除安裝之 App 留下的檔案。</translation>
    </message>
    <message>
        <source>Scan for Orphans</source>
        <translation>掃描殘留檔案</translation>
    </message>
    <message>
        <source>Orphaned files</source>
        <translation>殘留檔案</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>拷貝路徑</translation>
    </message>
    <message>
        <source>Always Ignore</source>
        <translation>一律忽略</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到垃圾桶</translation>
    </message>
    <message>
        <source>Remove selected leftovers?</source>
        <translation>要移除所選的殘留檔案嗎？</translation>
    </message>
    <message>
        <source>Files will be moved to the Trash. Items requiring administrator authorization may be permanently deleted. App matching is a best-effort estimate; review files you recognize before removing them.</source>
        <translation>檔案將被移到垃圾桶。需要管理者授權的項目可能會被永久刪除。App 對應僅為估計；移除前請檢查你認得的檔案。</translation>
    </message>
    <message>
        <source>Some files could not be removed</source>
        <translation>部分檔案無法移除</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>在 Finder 中顯示 %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>Check Again</source>
        <translation>再檢查一次</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新項目</translation>
    </message>
    <message>
        <source>Upgrade selected apps?</source>
        <translation>要更新所選的 App 嗎？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>選取 %1</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>正在更新⋯</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>App 更新</translation>
    </message>
    <message>
        <source>Review and update apps installed as Homebrew casks.</source>
        <translation>檢查並更新以 Homebrew cask 安裝的 App。</translation>
    </message>
    <message>
        <source>Last checked</source>
        <translation>上次檢查</translation>
    </message>
    <message>
        <source>Updates from Homebrew</source>
        <translation>來自 Homebrew 的更新項目</translation>
    </message>
    <message>
        <source>Checking asks Homebrew to refresh its package data as needed and contacts Homebrew&apos;s configured sources. Velvoro only lists cask apps managed by this Homebrew installation.</source>
        <translation>檢查時，Homebrew 會視需要重新整理套件資料並連線到其設定的來源。Velvoro 只會列出由此 Homebrew 安裝所管理的 cask App。</translation>
    </message>
    <message>
        <source>Apps outside Homebrew</source>
        <translation>Homebrew 以外的 App</translation>
    </message>
    <message>
        <source>Open the App Store updates page. Direct-download apps may provide their own updater.</source>
        <translation>打開 App Store 更新項目頁面。直接下載的 App 可能有自己的更新程式。</translation>
    </message>
    <message>
        <source>Open App Store Updates</source>
        <translation>打開 App Store 更新項目</translation>
    </message>
    <message>
        <source>Checking Homebrew casks</source>
        <translation>正在檢查 Homebrew cask</translation>
    </message>
    <message>
        <source>Refreshing package data and comparing installed versions.</source>
        <translation>正在重新整理套件資料並比較已安裝的版本。</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>無法檢查更新項目</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試一次</translation>
    </message>
    <message>
        <source>Check installed cask apps</source>
        <translation>檢查已安裝的 cask App</translation>
    </message>
    <message>
        <source>Velvoro will ask Homebrew for available versions when you start the check.</source>
        <translation>開始檢查時，Velvoro 會向 Homebrew 查詢可用版本。</translation>
    </message>
    <message>
        <source>Select the apps Homebrew should upgrade.</source>
        <translation>選擇 Homebrew 要升級的 App。</translation>
    </message>
    <message>
        <source>App bundle missing</source>
        <translation>缺少 App 套件</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
</context>
</TS>
