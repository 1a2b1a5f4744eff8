<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Account</name>
    <message>
        <source>Not signed in</source>
        <translation>サインインしていません</translation>
    </message>
    <message>
        <source>No Apple ID linked</source>
        <translation>Apple IDがリンクされていません</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>サインアウト</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message numerus="yes">
        <source>%lld item(s) need Full Disk Access to remove. Tap Grant Access to fix in one step.</source>
        <translation>
            <numerusform>%lld 個の項目を削除するにはフルディスクアクセスが必要です。「アクセスを許可」をタップすると一度で解決できます。</numerusform>
        </translation>
    </message>
    <message>
        <source> and %lld more</source>
        <translation> ほか%lld件</translation>
    </message>
    <message numerus="yes">
        <source>Refused to delete %1 protected item(s) (home credential directory or similar).</source>
        <translation>
            <numerusform>保護された項目 %1 個の削除を拒否しました（ホームの認証情報フォルダなど）。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 個のファイル</translation>
    </message>
    <message numerus="yes">
        <source>%1 files</source>
        <translation>
            <numerusform>%1 個のファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>Some selected files</source>
        <translation>選択した一部のファイル</translation>
    </message>
    <message>
        <source>%1 could not be removed because Velvoro does not have Full Disk Access. Grant Full Disk Access in System Settings, then try again.</source>
        <translation>Velvoroにフルディスクアクセスがないため、%1 を削除できませんでした。システム設定でフルディスクアクセスを許可してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 could not be removed with administrator privileges. The items may have changed or macOS denied access.</source>
        <translation>管理者権限で %1 を削除できませんでした。項目が変更されたか、macOSがアクセスを拒否した可能性があります。</translation>
    </message>
    <message>
        <source>%1 could not be removed. Check that the items still exist and are not in use.</source>
        <translation>%1 を削除できませんでした。項目が存在し、使用中でないことを確認してください。</translation>
    </message>
    <message>
        <source>Administrator removal failed: %1</source>
        <translation>管理者としての削除に失敗しました：%1</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>準備中...</translation>
    </message>
    <message>
        <source>Found %@ of junk files.</source>
        <translation>%@ の不要ファイルが見つかりました。</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove %@%@. They may be in use or protected by the system.</source>
        <translation>%@%@ を削除できませんでした。使用中か、システムによって保護されている可能性があります。</translation>
    </message>
    <message>
        <source>Grant Full Disk Access</source>
        <translation>フルディスクアクセスを許可</translation>
    </message>
    <message numerus="yes">
        <source>%1 item(s) need Full Disk Access</source>
        <translation>
            <numerusform>%1 個の項目にフルディスクアクセスが必要です</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Uninstalling %1: %2 file(s) need Full Disk Access</source>
        <translation>
            <numerusform>%1 のアンインストール：%2 個のファイルにフルディスクアクセスが必要です</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleaningCategory</name>
    <message>
        <source>Smart Scan</source>
        <translation>スマートスキャン</translation>
    </message>
    <message>
        <source>Scan everything at once</source>
        <translation>すべてを一度にスキャン</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>システムの不要ファイル</translation>
    </message>
    <message>
        <source>System caches, logs, and temporary files</source>
        <translation>システムのキャッシュ、ログ、一時ファイル</translation>
    </message>
    <message>
        <source>User Cache</source>
        <translation>ユーザキャッシュ</translation>
    </message>
    <message>
        <source>Application caches and browser data</source>
        <translation>アプリのキャッシュとブラウザデータ</translation>
    </message>
    <message>
        <source>AI Apps</source>
        <translation>AIアプリ</translation>
    </message>
    <message>
        <source>Local AI app logs, caches, and optional history</source>
        <translation>ローカルAIアプリのログ、キャッシュ、任意の履歴</translation>
    </message>
    <message>
        <source>Mail Files</source>
        <translation>メールのファイル</translation>
    </message>
    <message>
        <source>Downloaded mail attachments</source>
        <translation>ダウンロードしたメールの添付ファイル</translation>
    </message>
    <message>
        <source>Trash Bins</source>
        <translation>ゴミ箱</translation>
    </message>
    <message>
        <source>Files in your Trash</source>
        <translation>ゴミ箱内のファイル</translation>
    </message>
    <message>
        <source>Large &amp; Old Files</source>
        <translation>大きくて古いファイル</translation>
    </message>
    <message>
        <source>Files over 100 MB or older than 1 year</source>
        <translation>100 MBを超えるか1年以上前のファイル</translation>
    </message>
    <message>
        <source>Purgeable Space</source>
        <translation>パージ可能領域</translation>
    </message>
    <message>
        <source>Reserved by macOS - freed automatically when space is needed</source>
        <translation>macOSが確保している領域。容量が必要になると自動的に解放されます</translation>
    </message>
    <message>
        <source>Xcode Junk</source>
        <translation>Xcodeの不要ファイル</translation>
    </message>
    <message>
        <source>Derived data, archives, and simulator runtimes</source>
        <translation>派生データ、アーカイブ、シミュレータランタイム</translation>
    </message>
    <message>
        <source>Brew Cache</source>
        <translation>Brewキャッシュ</translation>
    </message>
    <message>
        <source>Homebrew download cache</source>
        <translation>Homebrewのダウンロードキャッシュ</translation>
    </message>
    <message>
        <source>Node Cache</source>
        <translation>Nodeキャッシュ</translation>
    </message>
    <message>
        <source>npm, yarn, and pnpm download caches</source>
        <translation>npm、yarn、pnpmのダウンロードキャッシュ</translation>
    </message>
    <message>
        <source>Docker Cache</source>
        <translation>Dockerキャッシュ</translation>
    </message>
    <message>
        <source>Docker images, containers, and build cache</source>
        <translation>Dockerのイメージ、コンテナ、ビルドキャッシュ</translation>
    </message>
    <message>
        <source>Universal Binaries</source>
        <translation>ユニバーサルバイナリ</translation>
    </message>
    <message>
        <source>Unused CPU architecture slices in app binaries</source>
        <translation>アプリのバイナリ内の未使用のCPUアーキテクチャ</translation>
    </message>
    <message>
        <source>Language Files</source>
        <translation>言語ファイル</translation>
    </message>
    <message>
        <source>Unused app localizations</source>
        <translation>未使用のアプリのローカリゼーション</translation>
    </message>
</context>
<context>
    <name>Dashboard</name>
    <message>
        <source>Checking your Mac. Nothing is removed during a scan.</source>
        <translation>Macを確認中です。スキャン中は何も削除されません。</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>スキャン中</translation>
    </message>
    <message>
        <source>Removing the items you selected.</source>
        <translation>選択した項目を削除しています。</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>クリーンアップ</translation>
    </message>
    <message>
        <source>A clear view of reclaimable storage and the tools that manage it.</source>
        <translation>回収できる容量と、それを管理するツールをひと目で。</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Limited access</source>
        <translation>アクセス制限あり</translation>
    </message>
    <message>
        <source>The scan stopped. Available results are ready to review.</source>
        <translation>スキャンを停止しました。現在の結果を確認できます。</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Review the results and choose exactly what to remove.</source>
        <translation>結果を確認し、削除するものを正確に選んでください。</translation>
    </message>
    <message>
        <source>Review ready</source>
        <translation>確認可能</translation>
    </message>
    <message>
        <source>Cleanup finished and disk information is refreshing.</source>
        <translation>クリーンアップが完了し、ディスク情報を更新しています。</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>要確認</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>No scan run yet</source>
        <translation>まだスキャンしていません</translation>
    </message>
    <message>
        <source>Last activity: %@</source>
        <translation>最後のアクティビティ：%@</translation>
    </message>
    <message>
        <source>Permanently delete %@?</source>
        <translation>%@ を完全に削除しますか？</translation>
    </message>
    <message>
        <source>%lld selected items will be permanently deleted. Review the list before continuing.</source>
        <translation>選択した %lld 個の項目は完全に削除されます。続ける前にリストを確認してください。</translation>
    </message>
    <message>
        <source>%lld areas</source>
        <translation>%lld 領域</translation>
    </message>
    <message>
        <source>%@ available</source>
        <translation>%@ 利用可能</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>容量エクスプローラ</translation>
    </message>
    <message>
        <source>Find what uses the most disk space</source>
        <translation>ディスク容量を最も使っているものを見つける</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>重複ファイル検出</translation>
    </message>
    <message>
        <source>Review matching files side by side</source>
        <translation>一致するファイルを並べて確認</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>類似写真</translation>
    </message>
    <message>
        <source>Compare visually similar photos</source>
        <translation>見た目が似ている写真を比較</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>アンインストーラ</translation>
    </message>
    <message>
        <source>Remove apps and their related files</source>
        <translation>アプリと関連ファイルを削除</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>アプリのアップデート</translation>
    </message>
    <message>
        <source>Check installed apps for new versions</source>
        <translation>インストール済みアプリの新しいバージョンを確認</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Review built-in privacy and safety checks</source>
        <translation>内蔵のプライバシーと安全性のチェックを確認</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <source>Inspect memory and background activity</source>
        <translation>メモリとバックグラウンドの動作を確認</translation>
    </message>
    <message>
        <source>%lld of %lld selected</source>
        <translation>%lld / %lld 個を選択</translation>
    </message>
    <message>
        <source>No reclaimable items were found before the scan stopped.</source>
        <translation>スキャン停止前に回収できる項目は見つかりませんでした。</translation>
    </message>
    <message>
        <source>No reclaimable items were found in the areas checked.</source>
        <translation>確認した領域に回収できる項目は見つかりませんでした。</translation>
    </message>
    <message>
        <source>%@ found before the scan stopped. Results may be incomplete.</source>
        <translation>スキャン停止前に %@ 見つかりました。結果は不完全な可能性があります。</translation>
    </message>
    <message>
        <source>%@ found across %lld categories.</source>
        <translation>%@ が見つかりました（%lld 個のカテゴリ）。</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>スキャンを停止しました</translation>
    </message>
    <message>
        <source>Scan complete</source>
        <translation>スキャン完了</translation>
    </message>
    <message>
        <source>Clean %@</source>
        <translation>%@ をクリーンアップ</translation>
    </message>
    <message>
        <source>Partial results</source>
        <translation>一部の結果</translation>
    </message>
    <message>
        <source>Cleanup plan</source>
        <translation>クリーンアップ計画</translation>
    </message>
    <message>
        <source>No results yet</source>
        <translation>まだ結果はありません</translation>
    </message>
    <message>
        <source>Nothing to clean</source>
        <translation>クリーンアップするものはありません</translation>
    </message>
    <message>
        <source>Run the scan again when you are ready to check every area.</source>
        <translation>すべての領域を確認する準備ができたら、もう一度スキャンしてください。</translation>
    </message>
    <message>
        <source>Velvoro did not find removable items in the selected scan areas.</source>
        <translation>選択したスキャン領域に削除できる項目は見つかりませんでした。</translation>
    </message>
    <message>
        <source>Some items need attention</source>
        <translation>一部の項目に確認が必要です</translation>
    </message>
    <message>
        <source>Cleanup complete</source>
        <translation>クリーンアップ完了</translation>
    </message>
    <message>
        <source>Preparing the next area…</source>
        <translation>次の領域を準備中…</translation>
    </message>
    <message>
        <source>Clean selected items</source>
        <translation>選択した項目をクリーンアップ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Smart Care</source>
        <translation>スマートケア</translation>
    </message>
    <message>
        <source>SCANNING</source>
        <translation>スキャン中</translation>
    </message>
    <message>
        <source>Found so far</source>
        <translation>これまでの検出</translation>
    </message>
    <message>
        <source>Scanning your Mac</source>
        <translation>Macをスキャン中</translation>
    </message>
    <message>
        <source>Stop scan</source>
        <translation>スキャンを停止</translation>
    </message>
    <message>
        <source>Stopping keeps the results found so far.</source>
        <translation>停止しても、それまでに見つかった結果は残ります。</translation>
    </message>
    <message>
        <source>Current scan path</source>
        <translation>現在のスキャンパス</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択済み</translation>
    </message>
    <message>
        <source>Scan again</source>
        <translation>もう一度スキャン</translation>
    </message>
    <message>
        <source>CLEANING</source>
        <translation>クリーンアップ中</translation>
    </message>
    <message>
        <source>Cleaning selected items</source>
        <translation>選択した項目をクリーンアップ中</translation>
    </message>
    <message>
        <source>Keep Velvoro open until this pass finishes.</source>
        <translation>この処理が終わるまでVelvoroを開いたままにしてください。</translation>
    </message>
    <message>
        <source>reclaimed</source>
        <translation>回収済み</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Find space to reclaim.</source>
        <translation>回収できる容量を見つけましょう。</translation>
    </message>
    <message>
        <source>Velvoro checks caches, logs, developer data, downloads, and Trash. You review the result before anything is removed.</source>
        <translation>Velvoroはキャッシュ、ログ、開発データ、ダウンロード、ゴミ箱を確認します。何かを削除する前に結果を確認できます。</translation>
    </message>
    <message>
        <source>Scan this Mac</source>
        <translation>このMacをスキャン</translation>
    </message>
    <message>
        <source>Local and private</source>
        <translation>ローカル処理</translation>
    </message>
    <message>
        <source>Mac storage</source>
        <translation>Macのストレージ</translation>
    </message>
    <message>
        <source>Refresh disk information</source>
        <translation>ディスク情報を更新</translation>
    </message>
    <message>
        <source>USED</source>
        <translation>使用済み</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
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
        <translation>%1 パーセント</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>検索をクリア</translation>
    </message>
</context>
<context>
    <name>Duplicates</name>
    <message>
        <source>Exact-match cleanup with a protected copy in every group</source>
        <translation>各グループに保護されたコピーを残す完全一致のクリーンアップ</translation>
    </message>
    <message>
        <source>Inspected %1 files in %2. %3</source>
        <translation>%2 で %1 個のファイルを検査しました。%3</translation>
    </message>
    <message>
        <source>Verifying possible matches</source>
        <translation>一致の可能性を検証中</translation>
    </message>
    <message>
        <source>Looking through files</source>
        <translation>ファイルを調べています</translation>
    </message>
    <message>
        <source>Symbolic link</source>
        <translation>シンボリックリンク</translation>
    </message>
    <message>
        <source>Package contents</source>
        <translation>パッケージの内容</translation>
    </message>
    <message>
        <source>Cloud-only file</source>
        <translation>クラウドのみのファイル</translation>
    </message>
    <message>
        <source>Hard-linked copy</source>
        <translation>ハードリンクのコピー</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>Changed during scan</source>
        <translation>スキャン中に変更されました</translation>
    </message>
    <message>
        <source>Could not read</source>
        <translation>読み込めませんでした</translation>
    </message>
    <message>
        <source>%1 exact copies · %2 each</source>
        <translation>完全なコピー %1 個 · 各 %2</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>何も選択されていません</translation>
    </message>
    <message>
        <source>Select the extra copies you want to review</source>
        <translation>確認したい余分なコピーを選択してください</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 個を選択</translation>
    </message>
    <message>
        <source>%1 will move to Trash</source>
        <translation>%1 をゴミ箱に移動します</translation>
    </message>
    <message>
        <source>%1 files totaling %2 will be moved to Trash. The protected copy in every group stays in place.</source>
        <translation>%1 個のファイル（合計 %2）をゴミ箱に移動します。各グループの保護されたコピーはそのまま残ります。</translation>
    </message>
    <message>
        <source>Nothing was moved</source>
        <translation>何も移動されませんでした</translation>
    </message>
    <message>
        <source>Some files were not moved</source>
        <translation>一部のファイルは移動されませんでした</translation>
    </message>
    <message>
        <source>Moved to Trash</source>
        <translation>ゴミ箱に移動しました</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Finderに表示</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Select copies</source>
        <translation>コピーを選択</translation>
    </message>
    <message>
        <source>Collapse duplicate group</source>
        <translation>重複グループを折りたたむ</translation>
    </message>
    <message>
        <source>Expand duplicate group</source>
        <translation>重複グループを展開</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1 を選択</translation>
    </message>
    <message>
        <source>Protected copy</source>
        <translation>保護されたコピー</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>%1 をFinderに表示</translation>
    </message>
    <message>
        <source>Skipped items</source>
        <translation>スキップした項目</translation>
    </message>
    <message>
        <source>%1 unsafe or unavailable items were not scanned</source>
        <translation>安全でないか利用できない %1 個の項目はスキャンされませんでした</translation>
    </message>
    <message>
        <source>Reveal skipped item in Finder</source>
        <translation>スキップした項目をFinderに表示</translation>
    </message>
    <message>
        <source>Scan Another Folder</source>
        <translation>別のフォルダをスキャン</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>フォルダを選択</translation>
    </message>
    <message>
        <source>Choose a folder to check for duplicate files</source>
        <translation>重複ファイルを探すフォルダを選択してください</translation>
    </message>
    <message>
        <source>Velvoro reads the selected folder and does not change anything during a scan.</source>
        <translation>Velvoroは選択したフォルダを読み取るだけで、スキャン中に何も変更しません。</translation>
    </message>
    <message>
        <source>Scan Folder</source>
        <translation>フォルダをスキャン</translation>
    </message>
    <message>
        <source>Move selected duplicates to Trash?</source>
        <translation>選択した重複ファイルをゴミ箱に移動しますか？</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>重複ファイル検出</translation>
    </message>
    <message>
        <source>Stops scanning without changing any files</source>
        <translation>ファイルを変更せずにスキャンを停止します</translation>
    </message>
    <message>
        <source>Opens a folder picker</source>
        <translation>フォルダ選択を開きます</translation>
    </message>
    <message>
        <source>Find copies that are exactly the same</source>
        <translation>完全に同じコピーを見つける</translation>
    </message>
    <message>
        <source>Choose a folder. Velvoro compares file sizes first, then verifies matching files byte for byte. Nothing is selected or removed automatically.</source>
        <translation>フォルダを選択してください。Velvoroはまずファイルサイズを比較し、次に一致するファイルを1バイトずつ検証します。自動で選択や削除をすることはありません。</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>フォルダを選択</translation>
    </message>
    <message>
        <source>Scan could not finish</source>
        <translation>スキャンを完了できませんでした</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>別のフォルダを選択</translation>
    </message>
    <message>
        <source>No exact duplicates found</source>
        <translation>完全一致の重複は見つかりませんでした</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>もう一度スキャン</translation>
    </message>
    <message>
        <source>Duplicate groups</source>
        <translation>重複グループ</translation>
    </message>
    <message>
        <source>Matching files</source>
        <translation>一致するファイル</translation>
    </message>
    <message>
        <source>Available to review</source>
        <translation>確認可能</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>再スキャン</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>選択を解除</translation>
    </message>
    <message>
        <source>Shows a confirmation before moving the selected copies</source>
        <translation>選択したコピーを移動する前に確認を表示します</translation>
    </message>
</context>
<context>
    <name>Explorer</name>
    <message>
        <source>Preparing scan</source>
        <translation>スキャンを準備中</translation>
    </message>
    <message numerus="yes">
        <source> items</source>
        <translation>
            <numerusform> 項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> skipped</source>
        <translation>
            <numerusform> スキップ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> inaccessible</source>
        <translation>
            <numerusform> アクセス不可</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> files</source>
        <translation>
            <numerusform> ファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> folders</source>
        <translation>
            <numerusform> フォルダ</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Partial result</source>
        <translation>一部の結果</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>別のフォルダを選択</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>フォルダを選択</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>スキャンを停止しました</translation>
    </message>
    <message>
        <source>No files were changed. Rescan this folder when you are ready.</source>
        <translation>ファイルは変更されていません。準備ができたらこのフォルダを再スキャンしてください。</translation>
    </message>
    <message>
        <source>Folder could not be inspected</source>
        <translation>フォルダを検査できませんでした</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>フォルダを開く</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message numerus="yes">
        <source>%1 skipped</source>
        <translation>
            <numerusform>%1 スキップ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 inaccessible</source>
        <translation>
            <numerusform>%1 アクセス不可</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Show %1 in Finder</source>
        <translation>%1 をFinderに表示</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>容量エクスプローラ</translation>
    </message>
    <message>
        <source>Inspect a folder by allocated disk space. Your files are never changed.</source>
        <translation>割り当てられたディスク容量でフォルダを検査します。ファイルが変更されることはありません。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Finderに表示</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>再スキャン</translation>
    </message>
    <message>
        <source>Choose where to look</source>
        <translation>検索する場所を選択</translation>
    </message>
    <message>
        <source>Select any folder to see which files and subfolders occupy the most disk space.</source>
        <translation>フォルダを選択すると、最も容量を使っているファイルとサブフォルダが表示されます。</translation>
    </message>
    <message>
        <source>Symbolic links and cloud-only items are excluded.</source>
        <translation>シンボリックリンクとクラウドのみの項目は除外されます。</translation>
    </message>
    <message>
        <source>Measuring allocated space</source>
        <translation>割り当て容量を測定中</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>allocated in this folder</source>
        <translation>このフォルダに割り当て済み</translation>
    </message>
    <message>
        <source>No measurable items</source>
        <translation>測定できる項目はありません</translation>
    </message>
    <message>
        <source>This folder is empty or its contents were excluded from the scan.</source>
        <translation>このフォルダは空か、内容がスキャンから除外されています。</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>大きい項目</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダを開く</translation>
    </message>
    <message>
        <source>Some contents were skipped or inaccessible</source>
        <translation>一部の内容がスキップされたか、アクセスできません</translation>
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
        <translation>メモリ</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>ディスク</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>システムモニタ</translation>
    </message>
    <message>
        <source>Open Velvoro</source>
        <translation>Velvoroを開く</translation>
    </message>
    <message>
        <source>Quit Velvoro</source>
        <translation>Velvoroを終了</translation>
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
        <translation>ターミナル</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>フルディスクアクセス</translation>
    </message>
    <message>
        <source>Privacy &amp; Security → Full Disk Access</source>
        <translation>プライバシーとセキュリティ → フルディスクアクセス</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Reclaim your Mac</source>
        <translation>Macの容量を取り戻そう</translation>
    </message>
    <message>
        <source>Apple sells you small disks. We help you keep them clean.</source>
        <translation>Appleは小さなディスクを売っています。私たちはそれをきれいに保つお手伝いをします。</translation>
    </message>
    <message>
        <source>Free. No account needed. Nothing leaves your Mac.</source>
        <translation>無料。アカウント不要。Macから何も送信されません。</translation>
    </message>
    <message>
        <source>What&apos;s inside</source>
        <translation>できること</translation>
    </message>
    <message>
        <source>Three things, done well.</source>
        <translation>3つのことを、しっかりと。</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>スマートスキャン</translation>
    </message>
    <message>
        <source>Find caches, logs, broken installs, and the AI-app history hiding in your library.</source>
        <translation>ライブラリに隠れたキャッシュ、ログ、壊れたインストール、AIアプリの履歴を見つけます。</translation>
    </message>
    <message>
        <source>App Uninstaller</source>
        <translation>アプリのアンインストーラ</translation>
    </message>
    <message>
        <source>Drag an app, see every file it dropped, remove all of it. No leftovers.</source>
        <translation>アプリをドラッグすると、残したファイルがすべて表示され、まとめて削除できます。残存ファイルなし。</translation>
    </message>
    <message>
        <source>Orphan Finder</source>
        <translation>残存ファイル検出</translation>
    </message>
    <message>
        <source>Surfaces files that outlived the apps that created them.</source>
        <translation>作成したアプリより長く残っているファイルを見つけます。</translation>
    </message>
    <message>
        <source>Permission granted</source>
        <translation>許可されました</translation>
    </message>
    <message>
        <source>Velvoro can now reach the locations macOS protects by default.</source>
        <translation>Velvoroは、macOSがデフォルトで保護している場所にアクセスできるようになりました。</translation>
    </message>
    <message>
        <source>One permission, then we&apos;re done</source>
        <translation>許可はひとつだけ</translation>
    </message>
    <message>
        <source>macOS hides certain folders from every app until you say otherwise. We need them to find caches and uninstall cleanly.</source>
        <translation>macOSは、許可されるまで一部のフォルダをすべてのアプリから隠します。キャッシュを見つけて完全にアンインストールするために必要です。</translation>
    </message>
    <message>
        <source>All set — moving you to the next step.</source>
        <translation>準備完了 — 次のステップに進みます。</translation>
    </message>
    <message>
        <source>Reopen Settings</source>
        <translation>設定を再度開く</translation>
    </message>
    <message>
        <source>Open Settings &amp; reveal Velvoro</source>
        <translation>設定を開いてVelvoroを表示</translation>
    </message>
    <message>
        <source>Tip: drag the icon on the left straight into the list.</source>
        <translation>ヒント：左のアイコンをリストに直接ドラッグしてください。</translation>
    </message>
    <message>
        <source>Reveal app again</source>
        <translation>アプリを再表示</translation>
    </message>
    <message>
        <source>Reset permissions</source>
        <translation>許可をリセット</translation>
    </message>
    <message>
        <source>You&apos;re ready</source>
        <translation>準備ができました</translation>
    </message>
    <message>
        <source>Hit Start to run your first Smart Scan.</source>
        <translation>「開始」をタップして最初のスマートスキャンを実行しましょう。</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>いつでもどうぞ</translation>
    </message>
    <message>
        <source>Some features will be limited without Full Disk Access. You can grant it later in Settings.</source>
        <translation>フルディスクアクセスがないと一部の機能が制限されます。あとで設定から許可できます。</translation>
    </message>
</context>
<context>
    <name>Performance</name>
    <message>
        <source>Some information could not be read (%1)</source>
        <translation>一部の情報を読み取れませんでした（%1）</translation>
    </message>
    <message>
        <source>Delete local snapshot?</source>
        <translation>ローカルスナップショットを削除しますか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>スナップショットを削除</translation>
    </message>
    <message>
        <source>Snapshot could not be deleted</source>
        <translation>スナップショットを削除できませんでした</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <source>See current resource use and review what starts in the background.</source>
        <translation>現在のリソース使用状況と、バックグラウンドで起動するものを確認します。</translation>
    </message>
    <message>
        <source>Open Activity Monitor</source>
        <translation>アクティビティモニタを開く</translation>
    </message>
    <message>
        <source>Inspecting startup items and local snapshots…</source>
        <translation>起動項目とローカルスナップショットを検査中…</translation>
    </message>
    <message>
        <source>Inspection stopped</source>
        <translation>検査を停止しました</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Inspect startup items and local snapshots again</source>
        <translation>起動項目とローカルスナップショットを再検査</translation>
    </message>
    <message>
        <source>Reveal plist in Finder</source>
        <translation>plistをFinderに表示</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Size unavailable</source>
        <translation>サイズ不明</translation>
    </message>
    <message>
        <source>macOS does not report reliable per-snapshot sizes in this listing.</source>
        <translation>この一覧では、macOSはスナップショットごとの正確なサイズを報告しません。</translation>
    </message>
    <message>
        <source>Startup and background items</source>
        <translation>起動項目とバックグラウンド項目</translation>
    </message>
    <message>
        <source>Launch agents and daemons installed outside macOS system folders</source>
        <translation>macOSのシステムフォルダ以外にインストールされた起動エージェントとデーモン</translation>
    </message>
    <message>
        <source>Login Items Settings</source>
        <translation>ログイン項目の設定</translation>
    </message>
    <message>
        <source>Local snapshots</source>
        <translation>ローカルスナップショット</translation>
    </message>
    <message>
        <source>Time Machine snapshots can be reviewed and removed individually</source>
        <translation>Time Machineのスナップショットは個別に確認・削除できます</translation>
    </message>
    <message>
        <source>Time Machine Settings</source>
        <translation>Time Machineの設定</translation>
    </message>
    <message>
        <source>Live resources</source>
        <translation>リアルタイムのリソース</translation>
    </message>
</context>
<context>
    <name>Permission</name>
    <message>
        <source>Drag to the Settings list</source>
        <translation>設定のリストにドラッグ</translation>
    </message>
    <message>
        <source>Drag this icon into the Full Disk Access list in System Settings.</source>
        <translation>このアイコンをシステム設定の「フルディスクアクセス」リストにドラッグしてください。</translation>
    </message>
    <message numerus="yes">
        <source>%1 blocked path(s)</source>
        <translation>
            <numerusform>%1 個のブロックされたパス</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 more</source>
        <translation>+ ほか %1 件</translation>
    </message>
    <message>
        <source>Access granted. Retrying…</source>
        <translation>アクセスが許可されました。再試行中…</translation>
    </message>
    <message>
        <source>1-tap setup. We&apos;ll detect the change automatically.</source>
        <translation>ワンタップで設定。変更は自動的に検出します。</translation>
    </message>
    <message>
        <source>Hide help</source>
        <translation>ヘルプを隠す</translation>
    </message>
    <message>
        <source>Velvoro not in the list?</source>
        <translation>Velvoroがリストにない場合</translation>
    </message>
    <message>
        <source>Turn on Velvoro</source>
        <translation>Velvoroをオンにする</translation>
    </message>
    <message>
        <source>Toggle the row that appears.</source>
        <translation>表示された行をオンにします。</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>認証</translation>
    </message>
    <message>
        <source>Touch ID or password.</source>
        <translation>Touch IDまたはパスワード。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>We auto-retry — no need to come back.</source>
        <translation>自動的に再試行します — 戻る必要はありません。</translation>
    </message>
    <message>
        <source>Reveal app</source>
        <translation>アプリを表示</translation>
    </message>
    <message>
        <source>Drag Velvoro.app into the list</source>
        <translation>Velvoro.appをリストにドラッグ</translation>
    </message>
    <message>
        <source>Reset + reprompt</source>
        <translation>リセットして再要求</translation>
    </message>
    <message>
        <source>Clear stale TCC entry</source>
        <translation>古いTCCエントリを消去</translation>
    </message>
    <message>
        <source>Open Settings &amp; reveal Velvoro</source>
        <translation>設定を開いてVelvoroを表示</translation>
    </message>
    <message>
        <source>Or drag the icon on the left straight into Settings.</source>
        <translation>または左のアイコンを設定に直接ドラッグしてください。</translation>
    </message>
    <message>
        <source>Watching for permission change…</source>
        <translation>許可の変更を待っています…</translation>
    </message>
    <message>
        <source>Try this if Velvoro doesn&apos;t appear:</source>
        <translation>Velvoroが表示されない場合はこちら：</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>アクセスが許可されました</translation>
    </message>
    <message>
        <source>Retrying the operation now.</source>
        <translation>操作を再試行しています。</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>あとで</translation>
    </message>
    <message>
        <source>I granted it — retry</source>
        <translation>許可しました — 再試行</translation>
    </message>
</context>
<context>
    <name>Photos</name>
    <message>
        <source>Review only</source>
        <translation>確認のみ</translation>
    </message>
    <message>
        <source>500 photo limit</source>
        <translation>写真は500枚まで</translation>
    </message>
    <message>
        <source>Local files</source>
        <translation>ローカルファイル</translation>
    </message>
    <message>
        <source>Building visual signatures</source>
        <translation>視覚的特徴を作成中</translation>
    </message>
    <message>
        <source>Grouping similar shots</source>
        <translation>似たショットをグループ化中</translation>
    </message>
    <message>
        <source>Finding local photos</source>
        <translation>ローカルの写真を検索中</translation>
    </message>
    <message>
        <source>Preparing visual comparison</source>
        <translation>視覚的比較を準備中</translation>
    </message>
    <message>
        <source>similar group</source>
        <translation>類似グループ</translation>
    </message>
    <message numerus="yes">
        <source>similar groups</source>
        <translation>
            <numerusform>類似グループ</numerusform>
        </translation>
    </message>
    <message>
        <source>Sample limit reached</source>
        <translation>サンプルの上限に達しました</translation>
    </message>
    <message>
        <source>Scan complete</source>
        <translation>スキャン完了</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Show %1 in Finder</source>
        <translation>%1 をFinderに表示</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>グループ %1</translation>
    </message>
    <message>
        <source>%1 photos · %2</source>
        <translation>%1 枚の写真 · %2</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>スキャンを停止しました</translation>
    </message>
    <message>
        <source>No photos were changed. You can scan the folder again at any time.</source>
        <translation>写真は変更されていません。いつでもフォルダを再スキャンできます。</translation>
    </message>
    <message>
        <source>Photos could not be compared</source>
        <translation>写真を比較できませんでした</translation>
    </message>
    <message>
        <source>%1% visual score</source>
        <translation>視覚スコア %1%</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>類似写真</translation>
    </message>
    <message>
        <source>Find visually related shots in a folder and review them side by side.</source>
        <translation>フォルダ内の見た目が似たショットを見つけ、並べて確認します。</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Finderに表示</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>再スキャン</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>もう一度スキャン</translation>
    </message>
    <message>
        <source>Choose a folder of photos</source>
        <translation>写真のフォルダを選択</translation>
    </message>
    <message>
        <source>Velvoro builds small local thumbnails, compares their visual structure and color, then groups likely matches for review.</source>
        <translation>Velvoroは小さなローカルサムネールを作成し、構図と色を比較して、似ている可能性が高いものをグループにまとめます。</translation>
    </message>
    <message>
        <source>Symbolic links, app packages, hidden files and cloud-only placeholders are skipped. Photos are never uploaded or deleted.</source>
        <translation>シンボリックリンク、アプリのパッケージ、隠しファイル、クラウドのみの項目はスキップされます。写真がアップロードや削除されることはありません。</translation>
    </message>
    <message>
        <source>Review the groups before acting</source>
        <translation>操作する前にグループを確認</translation>
    </message>
    <message>
        <source>Similarity is a visual estimate, not proof that two files are identical. Use Show in Finder to compare originals at full quality.</source>
        <translation>類似度は見た目の推定であり、2つのファイルが同一である証明ではありません。「Finderに表示」で元のファイルをフル画質で比較してください。</translation>
    </message>
    <message>
        <source>Suggested groups</source>
        <translation>おすすめのグループ</translation>
    </message>
    <message>
        <source>No similar groups found</source>
        <translation>類似グループは見つかりませんでした</translation>
    </message>
    <message>
        <source>The analyzed photos did not meet Velvoro&apos;s visual similarity threshold.</source>
        <translation>分析した写真はVelvoroの類似度のしきい値に達しませんでした。</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>別のフォルダを選択</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>フォルダを選択</translation>
    </message>
    <message>
        <source>Choose a photo folder</source>
        <translation>写真フォルダを選択</translation>
    </message>
    <message>
        <source>Velvoro compares local image thumbnails without changing your photos.</source>
        <translation>Velvoroは写真を変更せずにローカルのサムネールを比較します。</translation>
    </message>
    <message>
        <source>Scan Photos</source>
        <translation>写真をスキャン</translation>
    </message>
</context>
<context>
    <name>Protection</name>
    <message>
        <source>Checked %1. Unknown means the setting could not be confirmed.</source>
        <translation>%1 に確認しました。「不明」は設定を確認できなかったことを意味します。</translation>
    </message>
    <message>
        <source>Safari privacy guide</source>
        <translation>Safariのプライバシーガイド</translation>
    </message>
    <message>
        <source>Chrome privacy guide</source>
        <translation>Chromeのプライバシーガイド</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Review the macOS safeguards that protect apps, disks, network access, and system files.</source>
        <translation>アプリ、ディスク、ネットワークアクセス、システムファイルを守るmacOSの保護機能を確認します。</translation>
    </message>
    <message>
        <source>Check built-in safeguards</source>
        <translation>内蔵の保護機能を確認</translation>
    </message>
    <message>
        <source>The audit reads current settings and does not change your Mac. It is a configuration review, not a malware scan.</source>
        <translation>監査は現在の設定を読み取るだけで、Macを変更しません。これは設定の確認であり、マルウェアのスキャンではありません。</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>確認中</translation>
    </message>
    <message>
        <source>App permissions</source>
        <translation>アプリの権限</translation>
    </message>
    <message>
        <source>Review which apps can access private data and hardware.</source>
        <translation>個人データやハードウェアにアクセスできるアプリを確認します。</translation>
    </message>
    <message>
        <source>Browser privacy</source>
        <translation>ブラウザのプライバシー</translation>
    </message>
    <message>
        <source>Browser controls must be reviewed inside each browser. Velvoro does not change cookies, history, site permissions, or extensions.</source>
        <translation>ブラウザの設定は各ブラウザ内で確認する必要があります。VelvoroはCookie、履歴、サイトの許可、拡張機能を変更しません。</translation>
    </message>
    <message>
        <source>Safari: Settings &gt; Privacy</source>
        <translation>Safari：設定 &gt; プライバシー</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>%lld items · %@ found</source>
        <translation>%lld 項目 · %@ 見つかりました</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>再スキャン</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <source>Scanning %@…</source>
        <translation>%@ をスキャン中…</translation>
    </message>
    <message>
        <source>%lld of %lld items shown</source>
        <translation>%lld / %lld 項目を表示中</translation>
    </message>
    <message>
        <source>Deselect visible</source>
        <translation>表示中の選択を解除</translation>
    </message>
    <message>
        <source>Select visible</source>
        <translation>表示中をすべて選択</translation>
    </message>
    <message>
        <source>%lld selected · %@</source>
        <translation>%lld 項目を選択 · %@</translation>
    </message>
    <message>
        <source>Selected cleanup items are permanently removed.</source>
        <translation>選択したクリーンアップ項目は完全に削除されます。</translation>
    </message>
    <message>
        <source>Includes %lld selected items hidden by filters.</source>
        <translation>フィルタで非表示の選択項目 %lld 個を含みます。</translation>
    </message>
    <message>
        <source>Remove selected files?</source>
        <translation>選択したファイルを削除しますか？</translation>
    </message>
    <message>
        <source>Permanently remove %lld items</source>
        <translation>%lld 項目を完全に削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>No matching files</source>
        <translation>一致するファイルはありません</translation>
    </message>
    <message>
        <source>Try another name, size, or date range.</source>
        <translation>別の名前、サイズ、期間をお試しください。</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>フィルタをクリア</translation>
    </message>
    <message>
        <source>No files found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>There are no cleanup items in this category.</source>
        <translation>このカテゴリにクリーンアップ項目はありません。</translation>
    </message>
    <message>
        <source>Some protected locations are unavailable. Full Disk Access allows a more complete scan.</source>
        <translation>一部の保護された場所にアクセスできません。フルディスクアクセスを許可すると、より完全にスキャンできます。</translation>
    </message>
    <message>
        <source>See what is taking up space</source>
        <translation>何が容量を使っているか確認</translation>
    </message>
    <message>
        <source>Scan first, then review the exact files before removing anything.</source>
        <translation>まずスキャンし、削除する前に対象のファイルを確認してください。</translation>
    </message>
    <message>
        <source>Scan this category</source>
        <translation>このカテゴリをスキャン</translation>
    </message>
    <message>
        <source>Stop scan</source>
        <translation>スキャンを停止</translation>
    </message>
    <message>
        <source>Find a file or path</source>
        <translation>ファイルまたはパスを検索</translation>
    </message>
    <message>
        <source>Filter cleanup files</source>
        <translation>クリーンアップファイルを絞り込む</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>検索をクリア</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>変更日</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>選択を解除</translation>
    </message>
    <message>
        <source>Review removal</source>
        <translation>削除内容を確認</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1 を選択</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>%1 をFinderに表示</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>要確認</translation>
    </message>
    <message>
        <source>Personal data or an optional cleanup action. Left unselected by default.</source>
        <translation>個人データまたは任意のクリーンアップ操作です。デフォルトでは選択されていません。</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Finderに表示</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>パスをコピー</translation>
    </message>
    <message>
        <source>Always exclude from cleanup</source>
        <translation>常にクリーンアップから除外</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Every Hour</source>
        <translation>1時間ごと</translation>
    </message>
    <message>
        <source>Every 3 Hours</source>
        <translation>3時間ごと</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>6時間ごと</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>12時間ごと</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Every 2 Weeks</source>
        <translation>2週間ごと</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>システムのデフォルト</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>アラビア語</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>ポルトガル語（ブラジル）</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>ポーランド語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>ウクライナ語</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>中国語（簡体字）</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>中国語（繁体字）</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>クリーンアップ</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>厳密</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>拡張</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Exact bundle ID and name matches only. Safest option.</source>
        <translation>バンドルIDと名前の完全一致のみ。最も安全なオプションです。</translation>
    </message>
    <message>
        <source>Includes partial name matching and bundle ID components.</source>
        <translation>名前の部分一致とバンドルIDの構成要素を含みます。</translation>
    </message>
    <message>
        <source>Includes company name, entitlements, and team identifier matching.</source>
        <translation>会社名、エンタイトルメント、チームIDの一致を含みます。</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>Launch Velvoro at login</source>
        <translation>ログイン時にVelvoroを開く</translation>
    </message>
    <message>
        <source>App Scanning</source>
        <translation>アプリのスキャン</translation>
    </message>
    <message>
        <source>Search sensitivity</source>
        <translation>検索の感度</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Restart Velvoro to apply the selected language.</source>
        <translation>選択した言語を適用するにはVelvoroを再起動してください。</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>システムモニタ</translation>
    </message>
    <message>
        <source>Show system monitor in menu bar</source>
        <translation>メニューバーにシステムモニタを表示</translation>
    </message>
    <message>
        <source>Live CPU, memory, and disk meters in the menu bar. Velvoro keeps running in the background while this is on.</source>
        <translation>メニューバーにCPU、メモリ、ディスクのメーターをリアルタイムで表示します。オンの間、Velvoroはバックグラウンドで動作し続けます。</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Play sound effects</source>
        <translation>効果音を再生</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>安全性</translation>
    </message>
    <message>
        <source>Confirm before deleting files</source>
        <translation>ファイルを削除する前に確認</translation>
    </message>
    <message>
        <source>File Discovery</source>
        <translation>ファイルの検出</translation>
    </message>
    <message>
        <source>Skip hidden files during scan</source>
        <translation>スキャン時に隠しファイルをスキップ</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>大きなファイル</translation>
    </message>
    <message>
        <source>Excluded Folders</source>
        <translation>除外フォルダ</translation>
    </message>
    <message>
        <source>Files inside these folders are skipped from the Large &amp; Old Files scan (Downloads, Documents, Desktop).</source>
        <translation>これらのフォルダ内のファイルは、大きくて古いファイルのスキャンでスキップされます（ダウンロード、書類、デスクトップ）。</translation>
    </message>
    <message>
        <source>Remove from exclusions</source>
        <translation>除外から外す</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>フォルダを追加…</translation>
    </message>
    <message>
        <source>Cleanup Exclusions</source>
        <translation>クリーンアップの除外</translation>
    </message>
    <message>
        <source>Excluded paths and folders containing them stay out of manual and scheduled cleanup. Right-click a cleanup result to exclude it.</source>
        <translation>除外したパスとそれを含むフォルダは、手動および定期的なクリーンアップの対象外になります。結果を右クリックすると除外できます。</translation>
    </message>
    <message>
        <source>No excluded paths</source>
        <translation>除外されたパスはありません</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Orphan Finder</source>
        <translation>残存ファイル検出</translation>
    </message>
    <message>
        <source>Forget Ignored</source>
        <translation>無視した項目を消去</translation>
    </message>
    <message>
        <source>Ignored files won&apos;t appear in future orphan scans.</source>
        <translation>無視したファイルは、今後の残存ファイルのスキャンに表示されません。</translation>
    </message>
    <message>
        <source>Increase minimum size</source>
        <translation>最小サイズを増やす</translation>
    </message>
    <message>
        <source>Decrease minimum size</source>
        <translation>最小サイズを減らす</translation>
    </message>
    <message>
        <source>Increase file age</source>
        <translation>ファイルの経過期間を増やす</translation>
    </message>
    <message>
        <source>Decrease file age</source>
        <translation>ファイルの経過期間を減らす</translation>
    </message>
    <message>
        <source>Automatic Scanning</source>
        <translation>自動スキャン</translation>
    </message>
    <message>
        <source>Enable scheduled scanning</source>
        <translation>定期スキャンを有効にする</translation>
    </message>
    <message>
        <source>Scan interval</source>
        <translation>スキャンの間隔</translation>
    </message>
    <message>
        <source>Auto-clean after scan</source>
        <translation>スキャン後に自動クリーンアップ</translation>
    </message>
    <message>
        <source>Notify on completion</source>
        <translation>完了時に通知</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>最終実行</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>バージョン %@</translation>
    </message>
    <message>
        <source>Free, open-source macOS app manager.</source>
        <translation>無料でオープンソースのmacOSアプリマネージャ。</translation>
    </message>
    <message>
        <source>Minimum size: %lld MB</source>
        <translation>最小サイズ：%lld MB</translation>
    </message>
    <message>
        <source>Files older than: %lld months</source>
        <translation>経過期間：%lld か月以上</translation>
    </message>
    <message>
        <source>Ignored orphans: %lld</source>
        <translation>無視した残存ファイル：%lld</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Couldn&apos;t clean everything</source>
        <translation>すべてをクリーンアップできませんでした</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Quit Velvoro</source>
        <translation>Velvoroを終了</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Full Disk Access is off</source>
        <translation>フルディスクアクセスがオフです</translation>
    </message>
    <message>
        <source>Protected caches and app containers will be skipped.</source>
        <translation>保護されたキャッシュとアプリのコンテナはスキップされます。</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Select a tool from the sidebar.</source>
        <translation>サイドバーからツールを選択してください。</translation>
    </message>
    <message>
        <source>Smart Care</source>
        <translation>スマートケア</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>クリーンアップ</translation>
    </message>
    <message>
        <source>Developer Cleanup</source>
        <translation>開発者向けクリーンアップ</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>ケア</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>アンインストーラ</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>アプリのアップデート</translation>
    </message>
    <message>
        <source>Leftovers</source>
        <translation>残存ファイル</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>容量エクスプローラ</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>重複ファイル検出</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>類似写真</translation>
    </message>
    <message>
        <source>Full access</source>
        <translation>フルアクセス</translation>
    </message>
    <message>
        <source>Ready for protected locations</source>
        <translation>保護された場所に対応</translation>
    </message>
    <message>
        <source>Limited access</source>
        <translation>アクセス制限あり</translation>
    </message>
    <message>
        <source>Some locations are unavailable</source>
        <translation>一部の場所にアクセスできません</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Select an application (.app) to uninstall.</source>
        <translation>アンインストールするアプリケーション（.app）を選択してください。</translation>
    </message>
    <message>
        <source>Disk Cleaner</source>
        <translation>ディスククリーナー</translation>
    </message>
    <message>
        <source>Find disk space you can spare and remove it safely</source>
        <translation>手放せるディスク容量を見つけて安全に削除します</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Remove %lld files (%@)</source>
        <translation>%lld個のファイルを削除（%@）</translation>
    </message>
    <message>
        <source>%lld files</source>
        <translation>%lld個のファイル</translation>
    </message>
    <message>
        <source>Checking %lld locations...</source>
        <translation>%lld か所を確認中...</translation>
    </message>
    <message>
        <source>No additional files found for %@.</source>
        <translation>%@ の追加ファイルは見つかりませんでした。</translation>
    </message>
    <message>
        <source>Remove %lld files</source>
        <translation>%lld個のファイルを削除</translation>
    </message>
    <message>
        <source>Remove %@?</source>
        <translation>%@ を削除しますか？</translation>
    </message>
    <message>
        <source>No Related Files</source>
        <translation>関連ファイルはありません</translation>
    </message>
    <message>
        <source>Scanning for related files...</source>
        <translation>関連ファイルをスキャン中...</translation>
    </message>
    <message>
        <source>Related files</source>
        <translation>関連ファイル</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Finderに表示</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>このファイルを削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Remove selected app files?</source>
        <translation>選択したアプリのファイルを削除しますか？</translation>
    </message>
    <message>
        <source>Velvoro will move the selected app and related files to the Trash. Items requiring administrator authorization may be permanently deleted. Review the selection before continuing.</source>
        <translation>Velvoroは選択したアプリと関連ファイルをゴミ箱に移動します。管理者の認証が必要な項目は完全に削除される場合があります。続ける前に選択内容を確認してください。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>This will permanently delete this file. This action cannot be undone.</source>
        <translation>このファイルは完全に削除されます。この操作は取り消せません。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Removal Failed</source>
        <translation>削除できませんでした</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Installed Apps (%lld)</source>
        <translation>インストール済みのアプリ（%lld）</translation>
    </message>
    <message>
        <source>Uninstall (%lld files)</source>
        <translation>アンインストール（%lld個のファイル）</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>アプリを検索</translation>
    </message>
    <message>
        <source>Loading installed apps...</source>
        <translation>インストール済みのアプリを読み込み中...</translation>
    </message>
    <message>
        <source>Installed apps</source>
        <translation>インストール済みのアプリ</translation>
    </message>
    <message>
        <source>No Apps Found</source>
        <translation>アプリが見つかりません</translation>
    </message>
    <message>
        <source>Could not find any installed applications.</source>
        <translation>インストール済みのアプリケーションが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Select an App</source>
        <translation>アプリを選択</translation>
    </message>
    <message>
        <source>Select an app from the list to see all its related files across your system.</source>
        <translation>リストからアプリを選択すると、システム上のすべての関連ファイルが表示されます。</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>キャッシュ</translation>
    </message>
    <message>
        <source>Application Support</source>
        <translation>Application Support</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Containers</source>
        <translation>コンテナ</translation>
    </message>
    <message>
        <source>Launch Agents</source>
        <translation>起動エージェント</translation>
    </message>
    <message>
        <source>Other Files</source>
        <translation>その他のファイル</translation>
    </message>
    <message>
        <source>Orphaned Files (%lld)</source>
        <translation>残存ファイル（%lld）</translation>
    </message>
    <message>
        <source>Ignore Selected (%lld)</source>
        <translation>選択項目を無視（%lld）</translation>
    </message>
    <message>
        <source>Remove Selected (%lld)</source>
        <translation>選択項目を削除（%lld）</translation>
    </message>
    <message>
        <source>Remove %lld items</source>
        <translation>%lld 個の項目を削除</translation>
    </message>
    <message>
        <source>blocked by safety policy</source>
        <translation>安全ポリシーによりブロック</translation>
    </message>
    <message numerus="yes">
        <source>%lld item(s) failed to delete.

%@</source>
        <translation>
            <numerusform>%lld 個の項目を削除できませんでした。

%@</numerusform>
        </translation>
    </message>
    <message>
        <source>Scanning for orphaned files...</source>
        <translation>残存ファイルをスキャン中...</translation>
    </message>
    <message>
        <source>No Orphaned Files</source>
        <translation>残存ファイルはありません</translation>
    </message>
    <message>
        <source>No leftover files from uninstalled apps were found.</source>
        <translation>アンインストールしたアプリの残存ファイルは見つかりませんでした。</translation>
    </message>
    <message>
        <source>Scan for Orphans</source>
        <translation>残存ファイルをスキャン</translation>
    </message>
    <message>
        <source>Orphaned files</source>
        <translation>残存ファイル</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>パスをコピー</translation>
    </message>
    <message>
        <source>Always Ignore</source>
        <translation>常に無視</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <source>Remove selected leftovers?</source>
        <translation>選択した残存ファイルを削除しますか？</translation>
    </message>
    <message>
        <source>Files will be moved to the Trash. Items requiring administrator authorization may be permanently deleted. App matching is a best-effort estimate; review files you recognize before removing them.</source>
        <translation>ファイルはゴミ箱に移動されます。管理者の認証が必要な項目は完全に削除される場合があります。アプリとの対応付けは推定です。削除する前に見覚えのあるファイルを確認してください。</translation>
    </message>
    <message>
        <source>Some files could not be removed</source>
        <translation>一部のファイルを削除できませんでした</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>%1 をFinderに表示</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 を削除</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>Check Again</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Upgrade selected apps?</source>
        <translation>選択したアプリをアップデートしますか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1 を選択</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>アップデート中…</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>アプリのアップデート</translation>
    </message>
    <message>
        <source>Review and update apps installed as Homebrew casks.</source>
        <translation>Homebrewのcaskとしてインストールされたアプリを確認・アップデートします。</translation>
    </message>
    <message>
        <source>Last checked</source>
        <translation>最終確認</translation>
    </message>
    <message>
        <source>Updates from Homebrew</source>
        <translation>Homebrewのアップデート</translation>
    </message>
    <message>
        <source>Checking asks Homebrew to refresh its package data as needed and contacts Homebrew&apos;s configured sources. Velvoro only lists cask apps managed by this Homebrew installation.</source>
        <translation>確認時、Homebrewは必要に応じてパッケージデータを更新し、設定されたソースに接続します。Velvoroが表示するのは、このHomebrewで管理されているcaskアプリだけです。</translation>
    </message>
    <message>
        <source>Apps outside Homebrew</source>
        <translation>Homebrew以外のアプリ</translation>
    </message>
    <message>
        <source>Open the App Store updates page. Direct-download apps may provide their own updater.</source>
        <translation>App Storeのアップデートページを開きます。直接ダウンロードしたアプリには独自のアップデート機能がある場合があります。</translation>
    </message>
    <message>
        <source>Open App Store Updates</source>
        <translation>App Storeのアップデートを開く</translation>
    </message>
    <message>
        <source>Checking Homebrew casks</source>
        <translation>Homebrewのcaskを確認中</translation>
    </message>
    <message>
        <source>Refreshing package data and comparing installed versions.</source>
        <translation>パッケージデータを更新し、インストール済みのバージョンと比較しています。</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>アップデートを確認できませんでした</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Check installed cask apps</source>
        <translation>インストール済みのcaskアプリを確認</translation>
    </message>
    <message>
        <source>Velvoro will ask Homebrew for available versions when you start the check.</source>
        <translation>確認を開始すると、VelvoroはHomebrewに利用可能なバージョンを問い合わせます。</translation>
    </message>
    <message>
        <source>Select the apps Homebrew should upgrade.</source>
        <translation>Homebrewでアップグレードするアプリを選択してください。</translation>
    </message>
    <message>
        <source>App bundle missing</source>
        <translation>アプリのバンドルがありません</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>利用可能</translation>
    </message>
</context>
</TS>
