<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
<context>
    <name>Account</name>
    <message>
        <source>Not signed in</source>
        <translation>未登录</translation>
    </message>
    <message>
        <source>No Apple ID linked</source>
        <translation>未关联 Apple ID</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>退出登录</translation>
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
            <numerusform>%lld 个项目需要完全磁盘访问权限才能移除。轻点“授予访问权限”一步解决。</numerusform>
        </translation>
    </message>
    <message>
        <source> and %lld more</source>
        <translation> 及另外 %lld 个</translation>
    </message>
    <message numerus="yes">
        <source>Refused to delete %1 protected item(s) (home credential directory or similar).</source>
        <translation>
            <numerusform>已拒绝删除 %1 个受保护项目（个人文件夹中的凭证目录或类似位置）。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 个文件</translation>
    </message>
    <message numerus="yes">
        <source>%1 files</source>
        <translation>
            <numerusform>%1 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>Some selected files</source>
        <translation>部分所选文件</translation>
    </message>
    <message>
        <source>%1 could not be removed because Velvoro does not have Full Disk Access. Grant Full Disk Access in System Settings, then try again.</source>
        <translation>由于 Velvoro 没有完全磁盘访问权限，无法移除 %1。请在系统设置中授予完全磁盘访问权限，然后重试。</translation>
    </message>
    <message>
        <source>%1 could not be removed with administrator privileges. The items may have changed or macOS denied access.</source>
        <translation>无法使用管理员权限移除 %1。项目可能已更改，或 macOS 拒绝了访问。</translation>
    </message>
    <message>
        <source>%1 could not be removed. Check that the items still exist and are not in use.</source>
        <translation>无法移除 %1。请检查项目是否仍然存在且未被使用。</translation>
    </message>
    <message>
        <source>Administrator removal failed: %1</source>
        <translation>管理员移除失败：%1</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>正在准备...</translation>
    </message>
    <message>
        <source>Found %@ of junk files.</source>
        <translation>发现 %@ 垃圾文件。</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove %@%@. They may be in use or protected by the system.</source>
        <translation>无法移除 %@%@。它们可能正在使用或受系统保护。</translation>
    </message>
    <message>
        <source>Grant Full Disk Access</source>
        <translation>授予完全磁盘访问权限</translation>
    </message>
    <message numerus="yes">
        <source>%1 item(s) need Full Disk Access</source>
        <translation>
            <numerusform>%1 个项目需要完全磁盘访问权限</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Uninstalling %1: %2 file(s) need Full Disk Access</source>
        <translation>
            <numerusform>正在卸载 %1：%2 个文件需要完全磁盘访问权限</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleaningCategory</name>
    <message>
        <source>Smart Scan</source>
        <translation>智能扫描</translation>
    </message>
    <message>
        <source>Scan everything at once</source>
        <translation>一次扫描全部</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>系统垃圾</translation>
    </message>
    <message>
        <source>System caches, logs, and temporary files</source>
        <translation>系统缓存、日志和临时文件</translation>
    </message>
    <message>
        <source>User Cache</source>
        <translation>用户缓存</translation>
    </message>
    <message>
        <source>Application caches and browser data</source>
        <translation>应用缓存和浏览器数据</translation>
    </message>
    <message>
        <source>AI Apps</source>
        <translation>AI 应用</translation>
    </message>
    <message>
        <source>Local AI app logs, caches, and optional history</source>
        <translation>本地 AI 应用的日志、缓存和可选历史记录</translation>
    </message>
    <message>
        <source>Mail Files</source>
        <translation>邮件文件</translation>
    </message>
    <message>
        <source>Downloaded mail attachments</source>
        <translation>已下载的邮件附件</translation>
    </message>
    <message>
        <source>Trash Bins</source>
        <translation>废纸篓</translation>
    </message>
    <message>
        <source>Files in your Trash</source>
        <translation>废纸篓中的文件</translation>
    </message>
    <message>
        <source>Large &amp; Old Files</source>
        <translation>大文件和旧文件</translation>
    </message>
    <message>
        <source>Files over 100 MB or older than 1 year</source>
        <translation>超过 100 MB 或超过 1 年的文件</translation>
    </message>
    <message>
        <source>Purgeable Space</source>
        <translation>可清除空间</translation>
    </message>
    <message>
        <source>Reserved by macOS - freed automatically when space is needed</source>
        <translation>由 macOS 保留，需要空间时自动释放</translation>
    </message>
    <message>
        <source>Xcode Junk</source>
        <translation>Xcode 垃圾</translation>
    </message>
    <message>
        <source>Derived data, archives, and simulator runtimes</source>
        <translation>派生数据、归档和模拟器运行时</translation>
    </message>
    <message>
        <source>Brew Cache</source>
        <translation>Brew 缓存</translation>
    </message>
    <message>
        <source>Homebrew download cache</source>
        <translation>Homebrew 下载缓存</translation>
    </message>
    <message>
        <source>Node Cache</source>
        <translation>Node 缓存</translation>
    </message>
    <message>
        <source>npm, yarn, and pnpm download caches</source>
        <translation>npm、yarn 和 pnpm 下载缓存</translation>
    </message>
    <message>
        <source>Docker Cache</source>
        <translation>Docker 缓存</translation>
    </message>
    <message>
        <source>Docker images, containers, and build cache</source>
        <translation>Docker 镜像、容器和构建缓存</translation>
    </message>
    <message>
        <source>Universal Binaries</source>
        <translation>通用二进制文件</translation>
    </message>
    <message>
        <source>Unused CPU architecture slices in app binaries</source>
        <translation>应用二进制文件中未使用的 CPU 架构</translation>
    </message>
    <message>
        <source>Language Files</source>
        <translation>语言文件</translation>
    </message>
    <message>
        <source>Unused app localizations</source>
        <translation>未使用的应用本地化</translation>
    </message>
</context>
<context>
    <name>Dashboard</name>
    <message>
        <source>Checking your Mac. Nothing is removed during a scan.</source>
        <translation>正在检查你的 Mac。扫描期间不会移除任何内容。</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>正在扫描</translation>
    </message>
    <message>
        <source>Removing the items you selected.</source>
        <translation>正在移除你所选的项目。</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>A clear view of reclaimable storage and the tools that manage it.</source>
        <translation>清楚了解可回收的存储空间以及管理它的工具。</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Limited access</source>
        <translation>访问受限</translation>
    </message>
    <message>
        <source>The scan stopped. Available results are ready to review.</source>
        <translation>扫描已停止。现有结果可供检查。</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Review the results and choose exactly what to remove.</source>
        <translation>检查结果，准确选择要移除的内容。</translation>
    </message>
    <message>
        <source>Review ready</source>
        <translation>可供检查</translation>
    </message>
    <message>
        <source>Cleanup finished and disk information is refreshing.</source>
        <translation>清理已完成，正在刷新磁盘信息。</translation>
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
        <translation>尚未扫描</translation>
    </message>
    <message>
        <source>Last activity: %@</source>
        <translation>上次活动：%@</translation>
    </message>
    <message>
        <source>Permanently delete %@?</source>
        <translation>永久删除 %@？</translation>
    </message>
    <message>
        <source>%lld selected items will be permanently deleted. Review the list before continuing.</source>
        <translation>所选的 %lld 个项目将被永久删除。继续前请检查列表。</translation>
    </message>
    <message>
        <source>%lld areas</source>
        <translation>%lld 个区域</translation>
    </message>
    <message>
        <source>%@ available</source>
        <translation>%@ 可用</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>空间浏览器</translation>
    </message>
    <message>
        <source>Find what uses the most disk space</source>
        <translation>找出占用磁盘空间最多的内容</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>重复文件查找</translation>
    </message>
    <message>
        <source>Review matching files side by side</source>
        <translation>并排查看相同的文件</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>相似照片</translation>
    </message>
    <message>
        <source>Compare visually similar photos</source>
        <translation>比较看起来相似的照片</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>卸载器</translation>
    </message>
    <message>
        <source>Remove apps and their related files</source>
        <translation>移除应用及其相关文件</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>应用更新</translation>
    </message>
    <message>
        <source>Check installed apps for new versions</source>
        <translation>检查已安装应用的新版本</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <source>Review built-in privacy and safety checks</source>
        <translation>查看内置的隐私与安全检查</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>性能</translation>
    </message>
    <message>
        <source>Inspect memory and background activity</source>
        <translation>查看内存和后台活动</translation>
    </message>
    <message>
        <source>%lld of %lld selected</source>
        <translation>已选 %lld / %lld 个</translation>
    </message>
    <message>
        <source>No reclaimable items were found before the scan stopped.</source>
        <translation>扫描停止前未发现可回收的项目。</translation>
    </message>
    <message>
        <source>No reclaimable items were found in the areas checked.</source>
        <translation>在检查的区域中未发现可回收的项目。</translation>
    </message>
    <message>
        <source>%@ found before the scan stopped. Results may be incomplete.</source>
        <translation>扫描停止前发现 %@。结果可能不完整。</translation>
    </message>
    <message>
        <source>%@ found across %lld categories.</source>
        <translation>发现 %@，分布在 %lld 个类别中。</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>扫描已停止</translation>
    </message>
    <message>
        <source>Scan complete</source>
        <translation>扫描完成</translation>
    </message>
    <message>
        <source>Clean %@</source>
        <translation>清理 %@</translation>
    </message>
    <message>
        <source>Partial results</source>
        <translation>部分结果</translation>
    </message>
    <message>
        <source>Cleanup plan</source>
        <translation>清理计划</translation>
    </message>
    <message>
        <source>No results yet</source>
        <translation>暂无结果</translation>
    </message>
    <message>
        <source>Nothing to clean</source>
        <translation>没有可清理的内容</translation>
    </message>
    <message>
        <source>Run the scan again when you are ready to check every area.</source>
        <translation>准备好检查所有区域时，请再次扫描。</translation>
    </message>
    <message>
        <source>Velvoro did not find removable items in the selected scan areas.</source>
        <translation>Velvoro 未在所选扫描区域中发现可移除的项目。</translation>
    </message>
    <message>
        <source>Some items need attention</source>
        <translation>部分项目需要注意</translation>
    </message>
    <message>
        <source>Cleanup complete</source>
        <translation>清理完成</translation>
    </message>
    <message>
        <source>Preparing the next area…</source>
        <translation>正在准备下一个区域…</translation>
    </message>
    <message>
        <source>Clean selected items</source>
        <translation>清理所选项目</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Smart Care</source>
        <translation>智能养护</translation>
    </message>
    <message>
        <source>SCANNING</source>
        <translation>正在扫描</translation>
    </message>
    <message>
        <source>Found so far</source>
        <translation>目前已发现</translation>
    </message>
    <message>
        <source>Scanning your Mac</source>
        <translation>正在扫描你的 Mac</translation>
    </message>
    <message>
        <source>Stop scan</source>
        <translation>停止扫描</translation>
    </message>
    <message>
        <source>Stopping keeps the results found so far.</source>
        <translation>停止后会保留已发现的结果。</translation>
    </message>
    <message>
        <source>Current scan path</source>
        <translation>当前扫描路径</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选</translation>
    </message>
    <message>
        <source>Scan again</source>
        <translation>再次扫描</translation>
    </message>
    <message>
        <source>CLEANING</source>
        <translation>正在清理</translation>
    </message>
    <message>
        <source>Cleaning selected items</source>
        <translation>正在清理所选项目</translation>
    </message>
    <message>
        <source>Keep Velvoro open until this pass finishes.</source>
        <translation>请保持 Velvoro 打开，直到这一轮完成。</translation>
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
        <translation>找到可回收的空间。</translation>
    </message>
    <message>
        <source>Velvoro checks caches, logs, developer data, downloads, and Trash. You review the result before anything is removed.</source>
        <translation>Velvoro 会检查缓存、日志、开发数据、下载内容和废纸篓。移除任何内容前，你都会先检查结果。</translation>
    </message>
    <message>
        <source>Scan this Mac</source>
        <translation>扫描这台 Mac</translation>
    </message>
    <message>
        <source>Local and private</source>
        <translation>本地且私密</translation>
    </message>
    <message>
        <source>Mac storage</source>
        <translation>Mac 存储空间</translation>
    </message>
    <message>
        <source>Refresh disk information</source>
        <translation>刷新磁盘信息</translation>
    </message>
    <message>
        <source>USED</source>
        <translation>已用</translation>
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
        <translation>清除搜索</translation>
    </message>
</context>
<context>
    <name>Duplicates</name>
    <message>
        <source>Exact-match cleanup with a protected copy in every group</source>
        <translation>完全相同副本的清理，每组保留一个受保护副本</translation>
    </message>
    <message>
        <source>Inspected %1 files in %2. %3</source>
        <translation>在 %2 内检查了 %1 个文件。%3</translation>
    </message>
    <message>
        <source>Verifying possible matches</source>
        <translation>正在验证可能的匹配</translation>
    </message>
    <message>
        <source>Looking through files</source>
        <translation>正在查看文件</translation>
    </message>
    <message>
        <source>Symbolic link</source>
        <translation>符号链接</translation>
    </message>
    <message>
        <source>Package contents</source>
        <translation>包内容</translation>
    </message>
    <message>
        <source>Cloud-only file</source>
        <translation>仅云端文件</translation>
    </message>
    <message>
        <source>Hard-linked copy</source>
        <translation>硬链接副本</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>访问被拒绝</translation>
    </message>
    <message>
        <source>Changed during scan</source>
        <translation>扫描期间已更改</translation>
    </message>
    <message>
        <source>Could not read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>%1 exact copies · %2 each</source>
        <translation>%1 个相同副本 · 每个 %2</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>未选择任何内容</translation>
    </message>
    <message>
        <source>Select the extra copies you want to review</source>
        <translation>选择你想检查的多余副本</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>已选 %1 个</translation>
    </message>
    <message>
        <source>%1 will move to Trash</source>
        <translation>%1 将移到废纸篓</translation>
    </message>
    <message>
        <source>%1 files totaling %2 will be moved to Trash. The protected copy in every group stays in place.</source>
        <translation>%1 个文件（共 %2）将被移到废纸篓。每组中受保护的副本会保留在原处。</translation>
    </message>
    <message>
        <source>Nothing was moved</source>
        <translation>未移动任何内容</translation>
    </message>
    <message>
        <source>Some files were not moved</source>
        <translation>部分文件未移动</translation>
    </message>
    <message>
        <source>Moved to Trash</source>
        <translation>已移到废纸篓</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>在访达中显示</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Select copies</source>
        <translation>选择副本</translation>
    </message>
    <message>
        <source>Collapse duplicate group</source>
        <translation>折叠重复项组</translation>
    </message>
    <message>
        <source>Expand duplicate group</source>
        <translation>展开重复项组</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>选择 %1</translation>
    </message>
    <message>
        <source>Protected copy</source>
        <translation>受保护的副本</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>在访达中显示 %1</translation>
    </message>
    <message>
        <source>Skipped items</source>
        <translation>已跳过的项目</translation>
    </message>
    <message>
        <source>%1 unsafe or unavailable items were not scanned</source>
        <translation>%1 个不安全或不可用的项目未被扫描</translation>
    </message>
    <message>
        <source>Reveal skipped item in Finder</source>
        <translation>在访达中显示已跳过的项目</translation>
    </message>
    <message>
        <source>Scan Another Folder</source>
        <translation>扫描其他文件夹</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Choose a folder to check for duplicate files</source>
        <translation>选择要查找重复文件的文件夹</translation>
    </message>
    <message>
        <source>Velvoro reads the selected folder and does not change anything during a scan.</source>
        <translation>Velvoro 只读取所选文件夹，扫描期间不会更改任何内容。</translation>
    </message>
    <message>
        <source>Scan Folder</source>
        <translation>扫描文件夹</translation>
    </message>
    <message>
        <source>Move selected duplicates to Trash?</source>
        <translation>将所选重复文件移到废纸篓？</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到废纸篓</translation>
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
        <translation>重复文件查找</translation>
    </message>
    <message>
        <source>Stops scanning without changing any files</source>
        <translation>停止扫描，不更改任何文件</translation>
    </message>
    <message>
        <source>Opens a folder picker</source>
        <translation>打开文件夹选择器</translation>
    </message>
    <message>
        <source>Find copies that are exactly the same</source>
        <translation>查找完全相同的副本</translation>
    </message>
    <message>
        <source>Choose a folder. Velvoro compares file sizes first, then verifies matching files byte for byte. Nothing is selected or removed automatically.</source>
        <translation>选择一个文件夹。Velvoro 先比较文件大小，再逐字节验证匹配的文件。不会自动选择或移除任何内容。</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Scan could not finish</source>
        <translation>扫描未能完成</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>选择其他文件夹</translation>
    </message>
    <message>
        <source>No exact duplicates found</source>
        <translation>未找到完全相同的重复文件</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>再次扫描</translation>
    </message>
    <message>
        <source>Duplicate groups</source>
        <translation>重复文件组</translation>
    </message>
    <message>
        <source>Matching files</source>
        <translation>相同的文件</translation>
    </message>
    <message>
        <source>Available to review</source>
        <translation>可供检查</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新扫描</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>清除所选</translation>
    </message>
    <message>
        <source>Shows a confirmation before moving the selected copies</source>
        <translation>移动所选副本前显示确认</translation>
    </message>
</context>
<context>
    <name>Explorer</name>
    <message>
        <source>Preparing scan</source>
        <translation>正在准备扫描</translation>
    </message>
    <message numerus="yes">
        <source> items</source>
        <translation>
            <numerusform> 个项目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> skipped</source>
        <translation>
            <numerusform> 个已跳过</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> inaccessible</source>
        <translation>
            <numerusform> 个无法访问</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> files</source>
        <translation>
            <numerusform> 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> folders</source>
        <translation>
            <numerusform> 个文件夹</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Partial result</source>
        <translation>部分结果</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>选择其他文件夹</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>扫描已停止</translation>
    </message>
    <message>
        <source>No files were changed. Rescan this folder when you are ready.</source>
        <translation>没有更改任何文件。准备好后可重新扫描此文件夹。</translation>
    </message>
    <message>
        <source>Folder could not be inspected</source>
        <translation>无法检查文件夹</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>包</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message numerus="yes">
        <source>%1 skipped</source>
        <translation>
            <numerusform>%1 个已跳过</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 inaccessible</source>
        <translation>
            <numerusform>%1 个无法访问</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Show %1 in Finder</source>
        <translation>在访达中显示 %1</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>空间浏览器</translation>
    </message>
    <message>
        <source>Inspect a folder by allocated disk space. Your files are never changed.</source>
        <translation>按已分配的磁盘空间检查文件夹。你的文件绝不会被更改。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>在访达中显示</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新扫描</translation>
    </message>
    <message>
        <source>Choose where to look</source>
        <translation>选择查找位置</translation>
    </message>
    <message>
        <source>Select any folder to see which files and subfolders occupy the most disk space.</source>
        <translation>选择任意文件夹，查看哪些文件和子文件夹占用最多磁盘空间。</translation>
    </message>
    <message>
        <source>Symbolic links and cloud-only items are excluded.</source>
        <translation>已排除符号链接和仅云端项目。</translation>
    </message>
    <message>
        <source>Measuring allocated space</source>
        <translation>正在测量已分配空间</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>allocated in this folder</source>
        <translation>已分配在此文件夹</translation>
    </message>
    <message>
        <source>No measurable items</source>
        <translation>没有可测量的项目</translation>
    </message>
    <message>
        <source>This folder is empty or its contents were excluded from the scan.</source>
        <translation>此文件夹为空，或其内容已从扫描中排除。</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>最大的项目</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Some contents were skipped or inaccessible</source>
        <translation>部分内容已跳过或无法访问</translation>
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
        <translation>内存</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>系统监视器</translation>
    </message>
    <message>
        <source>Open Velvoro</source>
        <translation>打开 Velvoro</translation>
    </message>
    <message>
        <source>Quit Velvoro</source>
        <translation>退出 Velvoro</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Finder</source>
        <translation>访达</translation>
    </message>
    <message>
        <source>Velvoro</source>
        <translation>Velvoro</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>完全磁盘访问权限</translation>
    </message>
    <message>
        <source>Privacy &amp; Security → Full Disk Access</source>
        <translation>隐私与安全性 → 完全磁盘访问权限</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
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
        <translation>继续</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Reclaim your Mac</source>
        <translation>为你的 Mac 腾出空间</translation>
    </message>
    <message>
        <source>Apple sells you small disks. We help you keep them clean.</source>
        <translation>Apple 卖给你的磁盘不大。我们帮你保持整洁。</translation>
    </message>
    <message>
        <source>Free. No account needed. Nothing leaves your Mac.</source>
        <translation>免费。无需账户。任何内容都不会离开你的 Mac。</translation>
    </message>
    <message>
        <source>What&apos;s inside</source>
        <translation>包含什么</translation>
    </message>
    <message>
        <source>Three things, done well.</source>
        <translation>三件事，件件做好。</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>智能扫描</translation>
    </message>
    <message>
        <source>Find caches, logs, broken installs, and the AI-app history hiding in your library.</source>
        <translation>找出藏在资源库中的缓存、日志、损坏的安装以及 AI 应用历史记录。</translation>
    </message>
    <message>
        <source>App Uninstaller</source>
        <translation>应用卸载器</translation>
    </message>
    <message>
        <source>Drag an app, see every file it dropped, remove all of it. No leftovers.</source>
        <translation>拖入一个应用，查看它留下的每个文件，全部移除。不留残留文件。</translation>
    </message>
    <message>
        <source>Orphan Finder</source>
        <translation>残留文件查找</translation>
    </message>
    <message>
        <source>Surfaces files that outlived the apps that created them.</source>
        <translation>找出比创建它们的应用存留更久的文件。</translation>
    </message>
    <message>
        <source>Permission granted</source>
        <translation>已授予权限</translation>
    </message>
    <message>
        <source>Velvoro can now reach the locations macOS protects by default.</source>
        <translation>Velvoro 现在可以访问 macOS 默认保护的位置。</translation>
    </message>
    <message>
        <source>One permission, then we&apos;re done</source>
        <translation>只需一项权限</translation>
    </message>
    <message>
        <source>macOS hides certain folders from every app until you say otherwise. We need them to find caches and uninstall cleanly.</source>
        <translation>在你允许之前，macOS 会对所有应用隐藏某些文件夹。我们需要它们来查找缓存并彻底卸载。</translation>
    </message>
    <message>
        <source>All set — moving you to the next step.</source>
        <translation>一切就绪 — 正在进入下一步。</translation>
    </message>
    <message>
        <source>Reopen Settings</source>
        <translation>重新打开设置</translation>
    </message>
    <message>
        <source>Open Settings &amp; reveal Velvoro</source>
        <translation>打开设置并显示 Velvoro</translation>
    </message>
    <message>
        <source>Tip: drag the icon on the left straight into the list.</source>
        <translation>提示：将左侧的图标直接拖到列表中。</translation>
    </message>
    <message>
        <source>Reveal app again</source>
        <translation>再次显示应用</translation>
    </message>
    <message>
        <source>Reset permissions</source>
        <translation>重置权限</translation>
    </message>
    <message>
        <source>You&apos;re ready</source>
        <translation>准备就绪</translation>
    </message>
    <message>
        <source>Hit Start to run your first Smart Scan.</source>
        <translation>轻点“开始”运行你的第一次智能扫描。</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>随时可以开始</translation>
    </message>
    <message>
        <source>Some features will be limited without Full Disk Access. You can grant it later in Settings.</source>
        <translation>没有完全磁盘访问权限，部分功能将受限。你可以稍后在设置中授予。</translation>
    </message>
</context>
<context>
    <name>Performance</name>
    <message>
        <source>Some information could not be read (%1)</source>
        <translation>部分信息无法读取（%1）</translation>
    </message>
    <message>
        <source>Delete local snapshot?</source>
        <translation>删除本地快照？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>删除快照</translation>
    </message>
    <message>
        <source>Snapshot could not be deleted</source>
        <translation>无法删除快照</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>性能</translation>
    </message>
    <message>
        <source>See current resource use and review what starts in the background.</source>
        <translation>查看当前资源使用情况，检查在后台启动的内容。</translation>
    </message>
    <message>
        <source>Open Activity Monitor</source>
        <translation>打开活动监视器</translation>
    </message>
    <message>
        <source>Inspecting startup items and local snapshots…</source>
        <translation>正在检查启动项和本地快照…</translation>
    </message>
    <message>
        <source>Inspection stopped</source>
        <translation>检查已停止</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Inspect startup items and local snapshots again</source>
        <translation>再次检查启动项和本地快照</translation>
    </message>
    <message>
        <source>Reveal plist in Finder</source>
        <translation>在访达中显示 plist</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Size unavailable</source>
        <translation>大小不可用</translation>
    </message>
    <message>
        <source>macOS does not report reliable per-snapshot sizes in this listing.</source>
        <translation>macOS 在此列表中不报告每个快照的可靠大小。</translation>
    </message>
    <message>
        <source>Startup and background items</source>
        <translation>启动项和后台项目</translation>
    </message>
    <message>
        <source>Launch agents and daemons installed outside macOS system folders</source>
        <translation>安装在 macOS 系统文件夹之外的启动代理和守护进程</translation>
    </message>
    <message>
        <source>Login Items Settings</source>
        <translation>登录项设置</translation>
    </message>
    <message>
        <source>Local snapshots</source>
        <translation>本地快照</translation>
    </message>
    <message>
        <source>Time Machine snapshots can be reviewed and removed individually</source>
        <translation>可以逐个检查和移除 Time Machine 快照</translation>
    </message>
    <message>
        <source>Time Machine Settings</source>
        <translation>Time Machine 设置</translation>
    </message>
    <message>
        <source>Live resources</source>
        <translation>实时资源</translation>
    </message>
</context>
<context>
    <name>Permission</name>
    <message>
        <source>Drag to the Settings list</source>
        <translation>拖到设置中的列表</translation>
    </message>
    <message>
        <source>Drag this icon into the Full Disk Access list in System Settings.</source>
        <translation>将此图标拖到系统设置的“完全磁盘访问权限”列表中。</translation>
    </message>
    <message numerus="yes">
        <source>%1 blocked path(s)</source>
        <translation>
            <numerusform>%1 个被阻止的路径</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 more</source>
        <translation>+ 另外 %1 个</translation>
    </message>
    <message>
        <source>Access granted. Retrying…</source>
        <translation>已授予访问权限。正在重试…</translation>
    </message>
    <message>
        <source>1-tap setup. We&apos;ll detect the change automatically.</source>
        <translation>一键设置。我们会自动检测更改。</translation>
    </message>
    <message>
        <source>Hide help</source>
        <translation>隐藏帮助</translation>
    </message>
    <message>
        <source>Velvoro not in the list?</source>
        <translation>列表中没有 Velvoro？</translation>
    </message>
    <message>
        <source>Turn on Velvoro</source>
        <translation>打开 Velvoro</translation>
    </message>
    <message>
        <source>Toggle the row that appears.</source>
        <translation>打开出现的那一行。</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>Touch ID or password.</source>
        <translation>触控 ID 或密码。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>We auto-retry — no need to come back.</source>
        <translation>我们会自动重试 — 无需返回。</translation>
    </message>
    <message>
        <source>Reveal app</source>
        <translation>显示应用</translation>
    </message>
    <message>
        <source>Drag Velvoro.app into the list</source>
        <translation>将 Velvoro.app 拖到列表中</translation>
    </message>
    <message>
        <source>Reset + reprompt</source>
        <translation>重置并重新请求</translation>
    </message>
    <message>
        <source>Clear stale TCC entry</source>
        <translation>清除过期的 TCC 条目</translation>
    </message>
    <message>
        <source>Open Settings &amp; reveal Velvoro</source>
        <translation>打开设置并显示 Velvoro</translation>
    </message>
    <message>
        <source>Or drag the icon on the left straight into Settings.</source>
        <translation>或将左侧的图标直接拖到设置中。</translation>
    </message>
    <message>
        <source>Watching for permission change…</source>
        <translation>正在等待权限更改…</translation>
    </message>
    <message>
        <source>Try this if Velvoro doesn&apos;t appear:</source>
        <translation>如果 Velvoro 没有出现，请试试：</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>已授予访问权限</translation>
    </message>
    <message>
        <source>Retrying the operation now.</source>
        <translation>正在重试操作。</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>暂不</translation>
    </message>
    <message>
        <source>I granted it — retry</source>
        <translation>已授予 — 重试</translation>
    </message>
</context>
<context>
    <name>Photos</name>
    <message>
        <source>Review only</source>
        <translation>仅查看</translation>
    </message>
    <message>
        <source>500 photo limit</source>
        <translation>最多 500 张照片</translation>
    </message>
    <message>
        <source>Local files</source>
        <translation>本地文件</translation>
    </message>
    <message>
        <source>Building visual signatures</source>
        <translation>正在生成视觉特征</translation>
    </message>
    <message>
        <source>Grouping similar shots</source>
        <translation>正在分组相似照片</translation>
    </message>
    <message>
        <source>Finding local photos</source>
        <translation>正在查找本地照片</translation>
    </message>
    <message>
        <source>Preparing visual comparison</source>
        <translation>正在准备视觉比较</translation>
    </message>
    <message>
        <source>similar group</source>
        <translation>个相似组</translation>
    </message>
    <message numerus="yes">
        <source>similar groups</source>
        <translation>
            <numerusform>个相似组</numerusform>
        </translation>
    </message>
    <message>
        <source>Sample limit reached</source>
        <translation>已达到样本上限</translation>
    </message>
    <message>
        <source>Scan complete</source>
        <translation>扫描完成</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Show %1 in Finder</source>
        <translation>在访达中显示 %1</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>第 %1 组</translation>
    </message>
    <message>
        <source>%1 photos · %2</source>
        <translation>%1 张照片 · %2</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>扫描已停止</translation>
    </message>
    <message>
        <source>No photos were changed. You can scan the folder again at any time.</source>
        <translation>没有更改任何照片。你可以随时再次扫描该文件夹。</translation>
    </message>
    <message>
        <source>Photos could not be compared</source>
        <translation>无法比较照片</translation>
    </message>
    <message>
        <source>%1% visual score</source>
        <translation>视觉评分 %1%</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>相似照片</translation>
    </message>
    <message>
        <source>Find visually related shots in a folder and review them side by side.</source>
        <translation>在文件夹中查找视觉上相近的照片并并排检查。</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>在访达中显示</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新扫描</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>再次扫描</translation>
    </message>
    <message>
        <source>Choose a folder of photos</source>
        <translation>选择照片文件夹</translation>
    </message>
    <message>
        <source>Velvoro builds small local thumbnails, compares their visual structure and color, then groups likely matches for review.</source>
        <translation>Velvoro 生成小型本地缩略图，比较其视觉结构和颜色，然后将可能的匹配分组供你检查。</translation>
    </message>
    <message>
        <source>Symbolic links, app packages, hidden files and cloud-only placeholders are skipped. Photos are never uploaded or deleted.</source>
        <translation>将跳过符号链接、应用包、隐藏文件和仅云端的项目。照片绝不会被上传或删除。</translation>
    </message>
    <message>
        <source>Review the groups before acting</source>
        <translation>操作前请检查分组</translation>
    </message>
    <message>
        <source>Similarity is a visual estimate, not proof that two files are identical. Use Show in Finder to compare originals at full quality.</source>
        <translation>相似度是视觉估计，不能证明两个文件完全相同。使用“在访达中显示”以原始画质比较原件。</translation>
    </message>
    <message>
        <source>Suggested groups</source>
        <translation>建议的分组</translation>
    </message>
    <message>
        <source>No similar groups found</source>
        <translation>未找到相似组</translation>
    </message>
    <message>
        <source>The analyzed photos did not meet Velvoro&apos;s visual similarity threshold.</source>
        <translation>已分析的照片未达到 Velvoro 的视觉相似度阈值。</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>选择其他文件夹</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Choose a photo folder</source>
        <translation>选择照片文件夹</translation>
    </message>
    <message>
        <source>Velvoro compares local image thumbnails without changing your photos.</source>
        <translation>Velvoro 比较本地缩略图，不会更改你的照片。</translation>
    </message>
    <message>
        <source>Scan Photos</source>
        <translation>扫描照片</translation>
    </message>
</context>
<context>
    <name>Protection</name>
    <message>
        <source>Checked %1. Unknown means the setting could not be confirmed.</source>
        <translation>检查于 %1。“未知”表示无法确认该设置。</translation>
    </message>
    <message>
        <source>Safari privacy guide</source>
        <translation>Safari 隐私指南</translation>
    </message>
    <message>
        <source>Chrome privacy guide</source>
        <translation>Chrome 隐私指南</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <source>Review the macOS safeguards that protect apps, disks, network access, and system files.</source>
        <translation>查看保护应用、磁盘、网络访问和系统文件的 macOS 安全机制。</translation>
    </message>
    <message>
        <source>Check built-in safeguards</source>
        <translation>检查内置安全机制</translation>
    </message>
    <message>
        <source>The audit reads current settings and does not change your Mac. It is a configuration review, not a malware scan.</source>
        <translation>审核只读取当前设置，不会更改你的 Mac。这是配置检查，不是恶意软件扫描。</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>正在检查</translation>
    </message>
    <message>
        <source>App permissions</source>
        <translation>应用权限</translation>
    </message>
    <message>
        <source>Review which apps can access private data and hardware.</source>
        <translation>查看哪些应用可以访问隐私数据和硬件。</translation>
    </message>
    <message>
        <source>Browser privacy</source>
        <translation>浏览器隐私</translation>
    </message>
    <message>
        <source>Browser controls must be reviewed inside each browser. Velvoro does not change cookies, history, site permissions, or extensions.</source>
        <translation>浏览器设置需在各浏览器内检查。Velvoro 不会更改 Cookie、历史记录、网站权限或扩展。</translation>
    </message>
    <message>
        <source>Safari: Settings &gt; Privacy</source>
        <translation>Safari：设置 &gt; 隐私</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>%lld items · %@ found</source>
        <translation>%lld 个项目 · 发现 %@</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新扫描</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Scanning %@…</source>
        <translation>正在扫描 %@…</translation>
    </message>
    <message>
        <source>%lld of %lld items shown</source>
        <translation>显示 %lld / %lld 个项目</translation>
    </message>
    <message>
        <source>Deselect visible</source>
        <translation>取消选择可见项</translation>
    </message>
    <message>
        <source>Select visible</source>
        <translation>选择可见项</translation>
    </message>
    <message>
        <source>%lld selected · %@</source>
        <translation>已选 %lld 个 · %@</translation>
    </message>
    <message>
        <source>Selected cleanup items are permanently removed.</source>
        <translation>所选清理项目将被永久移除。</translation>
    </message>
    <message>
        <source>Includes %lld selected items hidden by filters.</source>
        <translation>包含 %lld 个被过滤器隐藏的已选项目。</translation>
    </message>
    <message>
        <source>Remove selected files?</source>
        <translation>移除所选文件？</translation>
    </message>
    <message>
        <source>Permanently remove %lld items</source>
        <translation>永久移除 %lld 个项目</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No matching files</source>
        <translation>没有匹配的文件</translation>
    </message>
    <message>
        <source>Try another name, size, or date range.</source>
        <translation>请尝试其他名称、大小或日期范围。</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>清除过滤器</translation>
    </message>
    <message>
        <source>No files found</source>
        <translation>未找到文件</translation>
    </message>
    <message>
        <source>There are no cleanup items in this category.</source>
        <translation>此类别中没有可清理的项目。</translation>
    </message>
    <message>
        <source>Some protected locations are unavailable. Full Disk Access allows a more complete scan.</source>
        <translation>部分受保护的位置无法访问。完全磁盘访问权限可让扫描更完整。</translation>
    </message>
    <message>
        <source>See what is taking up space</source>
        <translation>看看什么占用了空间</translation>
    </message>
    <message>
        <source>Scan first, then review the exact files before removing anything.</source>
        <translation>先扫描，再在移除前检查具体文件。</translation>
    </message>
    <message>
        <source>Scan this category</source>
        <translation>扫描此类别</translation>
    </message>
    <message>
        <source>Stop scan</source>
        <translation>停止扫描</translation>
    </message>
    <message>
        <source>Find a file or path</source>
        <translation>查找文件或路径</translation>
    </message>
    <message>
        <source>Filter cleanup files</source>
        <translation>过滤清理文件</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>清除搜索</translation>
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
        <translation>清除所选</translation>
    </message>
    <message>
        <source>Review removal</source>
        <translation>检查移除内容</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>选择 %1</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>在访达中显示 %1</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>待检查</translation>
    </message>
    <message>
        <source>Personal data or an optional cleanup action. Left unselected by default.</source>
        <translation>个人数据或可选的清理操作。默认不选择。</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>在访达中显示</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>拷贝路径</translation>
    </message>
    <message>
        <source>Always exclude from cleanup</source>
        <translation>始终不清理</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Every Hour</source>
        <translation>每小时</translation>
    </message>
    <message>
        <source>Every 3 Hours</source>
        <translation>每 3 小时</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>每 6 小时</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>每 12 小时</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Every 2 Weeks</source>
        <translation>每 2 周</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯语</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>葡萄牙语（巴西）</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>乌克兰语</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>中文（简体）</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>中文（繁体）</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>严格</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>增强</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>Exact bundle ID and name matches only. Safest option.</source>
        <translation>仅精确匹配 Bundle ID 和名称。最安全的选项。</translation>
    </message>
    <message>
        <source>Includes partial name matching and bundle ID components.</source>
        <translation>包括名称部分匹配和 Bundle ID 组成部分。</translation>
    </message>
    <message>
        <source>Includes company name, entitlements, and team identifier matching.</source>
        <translation>包括公司名称、权限和团队标识符匹配。</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Launch Velvoro at login</source>
        <translation>登录时打开 Velvoro</translation>
    </message>
    <message>
        <source>App Scanning</source>
        <translation>应用扫描</translation>
    </message>
    <message>
        <source>Search sensitivity</source>
        <translation>搜索灵敏度</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Restart Velvoro to apply the selected language.</source>
        <translation>重新启动 Velvoro 以应用所选语言。</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>立即重新启动</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>系统监视器</translation>
    </message>
    <message>
        <source>Show system monitor in menu bar</source>
        <translation>在菜单栏中显示系统监视器</translation>
    </message>
    <message>
        <source>Live CPU, memory, and disk meters in the menu bar. Velvoro keeps running in the background while this is on.</source>
        <translation>在菜单栏中实时显示 CPU、内存和磁盘。开启时 Velvoro 会在后台持续运行。</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Play sound effects</source>
        <translation>播放音效</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Confirm before deleting files</source>
        <translation>删除文件前确认</translation>
    </message>
    <message>
        <source>File Discovery</source>
        <translation>文件发现</translation>
    </message>
    <message>
        <source>Skip hidden files during scan</source>
        <translation>扫描时跳过隐藏文件</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>大文件</translation>
    </message>
    <message>
        <source>Excluded Folders</source>
        <translation>排除的文件夹</translation>
    </message>
    <message>
        <source>Files inside these folders are skipped from the Large &amp; Old Files scan (Downloads, Documents, Desktop).</source>
        <translation>这些文件夹中的文件会在大文件和旧文件扫描中跳过（下载、文稿、桌面）。</translation>
    </message>
    <message>
        <source>Remove from exclusions</source>
        <translation>从排除项中移除</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>添加文件夹…</translation>
    </message>
    <message>
        <source>Cleanup Exclusions</source>
        <translation>清理排除项</translation>
    </message>
    <message>
        <source>Excluded paths and folders containing them stay out of manual and scheduled cleanup. Right-click a cleanup result to exclude it.</source>
        <translation>排除的路径及包含它们的文件夹不参与手动和计划清理。右键点按清理结果即可排除。</translation>
    </message>
    <message>
        <source>No excluded paths</source>
        <translation>没有排除的路径</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Orphan Finder</source>
        <translation>残留文件查找</translation>
    </message>
    <message>
        <source>Forget Ignored</source>
        <translation>忘记已忽略项</translation>
    </message>
    <message>
        <source>Ignored files won&apos;t appear in future orphan scans.</source>
        <translation>已忽略的文件不会出现在以后的残留文件扫描中。</translation>
    </message>
    <message>
        <source>Increase minimum size</source>
        <translation>增加最小大小</translation>
    </message>
    <message>
        <source>Decrease minimum size</source>
        <translation>减小最小大小</translation>
    </message>
    <message>
        <source>Increase file age</source>
        <translation>增加文件时长</translation>
    </message>
    <message>
        <source>Decrease file age</source>
        <translation>减少文件时长</translation>
    </message>
    <message>
        <source>Automatic Scanning</source>
        <translation>自动扫描</translation>
    </message>
    <message>
        <source>Enable scheduled scanning</source>
        <translation>启用计划扫描</translation>
    </message>
    <message>
        <source>Scan interval</source>
        <translation>扫描间隔</translation>
    </message>
    <message>
        <source>Auto-clean after scan</source>
        <translation>扫描后自动清理</translation>
    </message>
    <message>
        <source>Notify on completion</source>
        <translation>完成时通知</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>上次运行</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>版本 %@</translation>
    </message>
    <message>
        <source>Free, open-source macOS app manager.</source>
        <translation>免费开源的 macOS 应用管理器。</translation>
    </message>
    <message>
        <source>Minimum size: %lld MB</source>
        <translation>最小大小：%lld MB</translation>
    </message>
    <message>
        <source>Files older than: %lld months</source>
        <translation>文件早于：%lld 个月</translation>
    </message>
    <message>
        <source>Ignored orphans: %lld</source>
        <translation>已忽略的残留文件：%lld</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Couldn&apos;t clean everything</source>
        <translation>无法全部清理</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Quit Velvoro</source>
        <translation>退出 Velvoro</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Full Disk Access is off</source>
        <translation>完全磁盘访问权限已关闭</translation>
    </message>
    <message>
        <source>Protected caches and app containers will be skipped.</source>
        <translation>将跳过受保护的缓存和应用容器。</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Select a tool from the sidebar.</source>
        <translation>从边栏中选择一个工具。</translation>
    </message>
    <message>
        <source>Smart Care</source>
        <translation>智能养护</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Developer Cleanup</source>
        <translation>开发者清理</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>养护</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>性能</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>卸载器</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>应用更新</translation>
    </message>
    <message>
        <source>Leftovers</source>
        <translation>残留文件</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>空间浏览器</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>重复文件查找</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>相似照片</translation>
    </message>
    <message>
        <source>Full access</source>
        <translation>完全访问</translation>
    </message>
    <message>
        <source>Ready for protected locations</source>
        <translation>可访问受保护位置</translation>
    </message>
    <message>
        <source>Limited access</source>
        <translation>访问受限</translation>
    </message>
    <message>
        <source>Some locations are unavailable</source>
        <translation>部分位置无法访问</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Select an application (.app) to uninstall.</source>
        <translation>选择要卸载的应用程序（.app）。</translation>
    </message>
    <message>
        <source>Disk Cleaner</source>
        <translation>磁盘清理</translation>
    </message>
    <message>
        <source>Find disk space you can spare and remove it safely</source>
        <translation>找出可以腾出的磁盘空间，并安全地将其移除</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Remove %lld files (%@)</source>
        <translation>移除 %lld 个文件（%@）</translation>
    </message>
    <message>
        <source>%lld files</source>
        <translation>%lld 个文件</translation>
    </message>
    <message>
        <source>Checking %lld locations...</source>
        <translation>正在检查 %lld 个位置...</translation>
    </message>
    <message>
        <source>No additional files found for %@.</source>
        <translation>未找到 %@ 的其他文件。</translation>
    </message>
    <message>
        <source>Remove %lld files</source>
        <translation>移除 %lld 个文件</translation>
    </message>
    <message>
        <source>Remove %@?</source>
        <translation>移除 %@？</translation>
    </message>
    <message>
        <source>No Related Files</source>
        <translation>没有相关文件</translation>
    </message>
    <message>
        <source>Scanning for related files...</source>
        <translation>正在扫描相关文件...</translation>
    </message>
    <message>
        <source>Related files</source>
        <translation>相关文件</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>在访达中显示</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>移除此文件</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>全部取消选择</translation>
    </message>
    <message>
        <source>Remove selected app files?</source>
        <translation>移除所选应用文件？</translation>
    </message>
    <message>
        <source>Velvoro will move the selected app and related files to the Trash. Items requiring administrator authorization may be permanently deleted. Review the selection before continuing.</source>
        <translation>Velvoro 会将所选应用及相关文件移到废纸篓。需要管理员授权的项目可能会被永久删除。继续前请检查所选内容。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>This will permanently delete this file. This action cannot be undone.</source>
        <translation>此文件将被永久删除。此操作无法撤销。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Removal Failed</source>
        <translation>移除失败</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Installed Apps (%lld)</source>
        <translation>已安装的应用（%lld）</translation>
    </message>
    <message>
        <source>Uninstall (%lld files)</source>
        <translation>卸载（%lld 个文件）</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>搜索应用</translation>
    </message>
    <message>
        <source>Loading installed apps...</source>
        <translation>正在载入已安装的应用...</translation>
    </message>
    <message>
        <source>Installed apps</source>
        <translation>已安装的应用</translation>
    </message>
    <message>
        <source>No Apps Found</source>
        <translation>未找到应用</translation>
    </message>
    <message>
        <source>Could not find any installed applications.</source>
        <translation>找不到任何已安装的应用程序。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Select an App</source>
        <translation>选择一个应用</translation>
    </message>
    <message>
        <source>Select an app from the list to see all its related files across your system.</source>
        <translation>从列表中选择一个应用，查看它在系统中的所有相关文件。</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>缓存</translation>
    </message>
    <message>
        <source>Application Support</source>
        <translation>Application Support</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Containers</source>
        <translation>容器</translation>
    </message>
    <message>
        <source>Launch Agents</source>
        <translation>启动代理</translation>
    </message>
    <message>
        <source>Other Files</source>
        <translation>其他文件</translation>
    </message>
    <message>
        <source>Orphaned Files (%lld)</source>
        <translation>残留文件（%lld）</translation>
    </message>
    <message>
        <source>Ignore Selected (%lld)</source>
        <translation>忽略所选（%lld）</translation>
    </message>
    <message>
        <source>Remove Selected (%lld)</source>
        <translation>移除所选（%lld）</translation>
    </message>
    <message>
        <source>Remove %lld items</source>
        <translation>移除 %lld 个项目</translation>
    </message>
    <message>
        <source>blocked by safety policy</source>
        <translation>被安全策略阻止</translation>
    </message>
    <message numerus="yes">
        <source>%lld item(s) failed to delete.

%@</source>
        <translation>
            <numerusform>%lld 个项目无法删除。

%@</numerusform>
        </translation>
    </message>
    <message>
        <source>Scanning for orphaned files...</source>
        <translation>正在扫描残留文件...</translation>
    </message>
    <message>
        <source>No Orphaned Files</source>
        <translation>没有残留文件</translation>
    </message>
    <message>
        <source>No leftover files from uninstalled apps were found.</source>
        <translation>未发现已卸载应用留下的文件。</translation>
    </message>
    <message>
        <source>Scan for Orphans</source>
        <translation>扫描残留文件</translation>
    </message>
    <message>
        <source>Orphaned files</source>
        <translation>残留文件</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>拷贝路径</translation>
    </message>
    <message>
        <source>Always Ignore</source>
        <translation>始终忽略</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到废纸篓</translation>
    </message>
    <message>
        <source>Remove selected leftovers?</source>
        <translation>移除所选残留文件？</translation>
    </message>
    <message>
        <source>Files will be moved to the Trash. Items requiring administrator authorization may be permanently deleted. App matching is a best-effort estimate; review files you recognize before removing them.</source>
        <translation>文件将被移到废纸篓。需要管理员授权的项目可能会被永久删除。应用匹配只是估计；移除前请检查你认识的文件。</translation>
    </message>
    <message>
        <source>Some files could not be removed</source>
        <translation>部分文件无法移除</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>在访达中显示 %1</translation>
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
        <translation>再次检查</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Upgrade selected apps?</source>
        <translation>更新所选应用？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>选择 %1</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>正在更新…</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>应用更新</translation>
    </message>
    <message>
        <source>Review and update apps installed as Homebrew casks.</source>
        <translation>检查并更新以 Homebrew cask 形式安装的应用。</translation>
    </message>
    <message>
        <source>Last checked</source>
        <translation>上次检查</translation>
    </message>
    <message>
        <source>Updates from Homebrew</source>
        <translation>来自 Homebrew 的更新</translation>
    </message>
    <message>
        <source>Checking asks Homebrew to refresh its package data as needed and contacts Homebrew&apos;s configured sources. Velvoro only lists cask apps managed by this Homebrew installation.</source>
        <translation>检查时，Homebrew 会按需刷新软件包数据并连接其配置的来源。Velvoro 只列出由此 Homebrew 安装管理的 cask 应用。</translation>
    </message>
    <message>
        <source>Apps outside Homebrew</source>
        <translation>Homebrew 之外的应用</translation>
    </message>
    <message>
        <source>Open the App Store updates page. Direct-download apps may provide their own updater.</source>
        <translation>打开 App Store 更新页面。直接下载的应用可能有自己的更新程序。</translation>
    </message>
    <message>
        <source>Open App Store Updates</source>
        <translation>打开 App Store 更新</translation>
    </message>
    <message>
        <source>Checking Homebrew casks</source>
        <translation>正在检查 Homebrew cask</translation>
    </message>
    <message>
        <source>Refreshing package data and comparing installed versions.</source>
        <translation>正在刷新软件包数据并比较已安装的版本。</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>无法检查更新</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Check installed cask apps</source>
        <translation>检查已安装的 cask 应用</translation>
    </message>
    <message>
        <source>Velvoro will ask Homebrew for available versions when you start the check.</source>
        <translation>开始检查时，Velvoro 会向 Homebrew 查询可用版本。</translation>
    </message>
    <message>
        <source>Select the apps Homebrew should upgrade.</source>
        <translation>选择 Homebrew 要升级的应用。</translation>
    </message>
    <message>
        <source>App bundle missing</source>
        <translation>缺少应用包</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
</context>
</TS>
