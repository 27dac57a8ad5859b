<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
    <context>
        <name>DispSettingWidget</name>
        <message>
            <source>Settings</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Setting:</source>
            <translation>設定：</translation>
        </message>
        <message>
            <source>Auto Run:</source>
            <translation>自動起動：</translation>
        </message>
        <message>
            <source>Minimize:</source>
            <translation>最小化：</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>単位：</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>言語：</translation>
        </message>
        <message>
            <source>Brightness:</source>
            <translation>明るさ：</translation>
        </message>
        <message>
            <source>Device Version</source>
            <translation>デバイスのバージョン</translation>
        </message>
        <message>
            <source>Upgrade Firmware</source>
            <translation>ファームウェア更新</translation>
        </message>
        <message>
            <source>Upgrade Logo</source>
            <translation>ロゴ更新</translation>
        </message>
        <message>
            <source>About:</source>
            <translation>情報：</translation>
        </message>
        <message>
            <source>Expansion Screen Mode:</source>
            <translation>拡張画面モード：</translation>
        </message>
        <message>
            <source>English</source>
            <translation>英語</translation>
        </message>
        <message>
            <source>Simplified Chinese</source>
            <translation>簡体字中国語</translation>
        </message>
        <message>
            <source>Traditional Chinese</source>
            <translation>繁体字中国語</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>アラビア語</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>スペイン語</translation>
        </message>
        <message>
            <source>German</source>
            <translation>ドイツ語</translation>
        </message>
        <message>
            <source>French</source>
            <translation>フランス語</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>イタリア語</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>ポルトガル語</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>ポーランド語</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>トルコ語</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>日本語</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>韓国語</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>ロシア語</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>エクスポート</translation>
        </message>
        <message>
            <source>update</source>
            <translation>更新</translation>
        </message>
    </context>
    <context>
        <name>dispsettingwidget</name>
        <message>
            <source>Settings</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Setting:</source>
            <translation>設定：</translation>
        </message>
        <message>
            <source>Auto Run:</source>
            <translation>自動起動：</translation>
        </message>
        <message>
            <source>Minimize:</source>
            <translation>最小化：</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>単位：</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>言語：</translation>
        </message>
        <message>
            <source>Brightness:</source>
            <translation>明るさ：</translation>
        </message>
        <message>
            <source>Device Version</source>
            <translation>デバイスのバージョン</translation>
        </message>
        <message>
            <source>Upgrade Firmware</source>
            <translation>ファームウェア更新</translation>
        </message>
        <message>
            <source>Upgrade Logo</source>
            <translation>ロゴ更新</translation>
        </message>
        <message>
            <source>About:</source>
            <translation>情報：</translation>
        </message>
        <message>
            <source>Expansion Screen Mode:</source>
            <translation>拡張画面モード：</translation>
        </message>
        <message>
            <source>English</source>
            <translation>英語</translation>
        </message>
        <message>
            <source>Simplified Chinese</source>
            <translation>簡体字中国語</translation>
        </message>
        <message>
            <source>Traditional Chinese</source>
            <translation>繁体字中国語</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>アラビア語</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>スペイン語</translation>
        </message>
        <message>
            <source>German</source>
            <translation>ドイツ語</translation>
        </message>
        <message>
            <source>French</source>
            <translation>フランス語</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>イタリア語</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>ポルトガル語</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>ポーランド語</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>トルコ語</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>日本語</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>韓国語</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>ロシア語</translation>
        </message>
    </context>
    <context>
        <name>DispSettingPage</name>
        <message>
            <source>Export</source>
            <translation>エクスポート</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Information</source>
            <translation>情報</translation>
        </message>
        <message>
            <source>old version not support</source>
            <translation>古いバージョンは非対応です</translation>
        </message>
        <message>
            <source>size not right.</source>
            <translation>サイズが正しくありません。</translation>
        </message>
        <message>
            <source>device not support.</source>
            <translation>デバイスは非対応です。</translation>
        </message>
        <message>
            <source>Upgrade success.</source>
            <translation>更新に成功しました。</translation>
        </message>
        <message>
            <source>Upgrade fail.</source>
            <translation>更新に失敗しました。</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>app is already running.</source>
            <translation>アプリは既に実行中です。</translation>
        </message>
        <message>
            <source>Theme Name Is Empty</source>
            <translation>テーマ名が空です</translation>
        </message>
        <message>
            <source>Theme Name Is Invalid</source>
            <translation>テーマ名が無効です</translation>
        </message>
        <message>
            <source>Save Failed</source>
            <translation>保存に失敗しました</translation>
        </message>
        <message>
            <source>Save Finish</source>
            <translation>保存しました</translation>
        </message>
        <message>
            <source>theme name is exist</source>
            <translation>テーマ名は既に存在します</translation>
        </message>
        <message>
            <source>Import Theme is exist</source>
            <translation>インポートするテーマは既に存在します</translation>
        </message>
        <message>
            <source>Import Failed</source>
            <translation>インポートに失敗しました</translation>
        </message>
    </context>
    <context>
        <name>AutoStartManager</name>
        <message>
            <source>Failed to enable auto-start: both methods failed</source>
            <translation>自動起動を有効にできません: 両方の方法が失敗しました</translation>
        </message>
        <message>
            <source>Failed to create scheduled task</source>
            <translation>スケジュールされたタスクを作成できません</translation>
        </message>
        <message>
            <source>Failed to get startup folder path</source>
            <translation>スタートアップ フォルダーのパスを取得できません</translation>
        </message>
        <message>
            <source>Failed to create startup folder: </source>
            <translation>スタートアップ フォルダーを作成できません: </translation>
        </message>
        <message>
            <source>Failed to create shortcut in startup folder</source>
            <translation>スタートアップ フォルダーにショートカットを作成できません</translation>
        </message>
        <message>
            <source>Shortcut deletion failed; </source>
            <translation>ショートカットを削除できません; </translation>
        </message>
        <message>
            <source>Cannot find startup folder; </source>
            <translation>スタートアップ フォルダーが見つかりません; </translation>
        </message>
        <message>
            <source>Scheduled task deletion failed</source>
            <translation>スケジュールされたタスクを削除できません</translation>
        </message>
        <message>
            <source>Failed to fully disable auto-start: </source>
            <translation>自動起動を完全には無効にできません: </translation>
        </message>
    </context>
    <context>
        <name>DispMainWindow</name>
        <message>
            <source>Setting</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>終了</translation>
        </message>
    </context>
    <context>
        <name>DispMainWIndow</name>
        <message>
            <source>Setting</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>終了</translation>
        </message>
    </context>
    <context>
        <name>DispHomePage</name>
        <message>
            <source>Angle:</source>
            <translation>角度：</translation>
        </message>
        <message>
            <source>Topic Name:</source>
            <translation>テーマ名：</translation>
        </message>
        <message>
            <source>Save As:</source>
            <translation>名前を付けて保存：</translation>
        </message>
        <message>
            <source>Landscape Theme</source>
            <translation>横向きテーマ</translation>
        </message>
        <message>
            <source>Portrait Theme</source>
            <translation>縦向きテーマ</translation>
        </message>
        <message>
            <source>Import:</source>
            <translation>インポート：</translation>
        </message>
        <message>
            <source>Export:</source>
            <translation>エクスポート：</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>エラー</translation>
        </message>
        <message>
            <source>file %1 not found</source>
            <translation>ファイル %1 が見つかりません</translation>
        </message>
        <message>
            <source>file %1 cannot be read</source>
            <translation>ファイル %1 を読み込めません</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>情報</translation>
        </message>
        <message>
            <source>Theme Name Is Exist, Overlay?</source>
            <translation>テーマ名は既に存在します。上書きしますか？</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>エクスポート</translation>
        </message>
        <message>
            <source>theme folder(*)</source>
            <translation>テーマ フォルダー(*)</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>インポート</translation>
        </message>
    </context>
    <context>
        <name>DispThemeList</name>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
    </context>
    <context>
        <name>DispSceneView</name>
        <message>
            <source>Raise</source>
            <translation>前面へ</translation>
        </message>
        <message>
            <source>Lower</source>
            <translation>背面へ</translation>
        </message>
    </context>
    <context>
        <name>DispWidget</name>
        <message>
            <source>name:</source>
            <translation>名前：</translation>
        </message>
        <message>
            <source>x:</source>
            <translation>x:</translation>
        </message>
        <message>
            <source>y:</source>
            <translation>y:</translation>
        </message>
        <message>
            <source>w:</source>
            <translation>幅：</translation>
        </message>
        <message>
            <source>h:</source>
            <translation>高さ：</translation>
        </message>
    </context>
    <context>
        <name>DispColorSelectButton</name>
        <message>
            <source>color</source>
            <translation>色</translation>
        </message>
    </context>
    <context>
        <name>DispClippingWidget</name>
        <message>
            <source>Video Editing</source>
            <translation>ビデオ編集</translation>
        </message>
        <message>
            <source>Rendering...</source>
            <translation>レンダリング中...</translation>
        </message>
        <message>
            <source>Rendering failed</source>
            <translation>レンダリング失敗</translation>
        </message>
    </context>
    <context>
        <name>dispClippingWidget</name>
        <message>
            <source>Video Editing</source>
            <translation>ビデオ編集</translation>
        </message>
        <message>
            <source>Rendering...</source>
            <translation>レンダリング中...</translation>
        </message>
        <message>
            <source>Rendering failed</source>
            <translation>レンダリング失敗</translation>
        </message>
    </context>
    <context>
        <name>DispSensorManager</name>
        <message>
            <source>CPU Freq</source>
            <translation>CPU 周波数</translation>
        </message>
        <message>
            <source>CPU Temp</source>
            <translation>CPU 温度</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU 使用率</translation>
        </message>
        <message>
            <source>GPU Freq</source>
            <translation>GPU 周波数</translation>
        </message>
        <message>
            <source>GPU Temp</source>
            <translation>GPU 温度</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU 使用率</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>info(*.txt)</source>
            <translation>情報(*.txt)</translation>
        </message>
    </context>
    <context>
        <name>DispArcBox</name>
        <message>
            <source>Arc Display</source>
            <translation>円弧表示</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>項目を選択：</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>サイズ：</translation>
        </message>
        <message>
            <source>LineWidth:</source>
            <translation>線幅：</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>背景色：</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>前景色：</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>グラデーション色：</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>最大値：</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>透明</translation>
        </message>
        <message>
            <source>RoundCap</source>
            <translation>丸い端</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>不透明度：</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>追加</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>CPU 温度</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>CPU 周波数</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU 使用率</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>CPU 電力</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>CPU ファン</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>CPU 電圧</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>CPU 名</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>GPU 温度</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>GPU 周波数</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU 使用率</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>割り当て済み GPU メモリ</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>使用可能な GPU メモリ</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>GPU メモリ クロック</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>GPU メモリ使用率</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>GPU 電力</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>GPU ファン</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>GPU 電圧</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>GPU 名</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>メモリ使用率</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>使用中のメモリ</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>空きメモリ</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>合計メモリ</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>メモリ名</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>ケースファン</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>ポンプ</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>システムファン</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>ダウンロード速度</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>アップロード速度</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>音量</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>ディスク合計</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>ディスク使用量</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>ディスク空き容量</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>ディスク負荷</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>ディスク温度</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>FPS</translation>
        </message>
    </context>
    <context>
        <name>disparcbox</name>
        <message>
            <source>Arc Display</source>
            <translation>円弧表示</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>項目を選択：</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>サイズ：</translation>
        </message>
        <message>
            <source>LineWidth:</source>
            <translation>線幅：</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>背景色：</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>前景色：</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>グラデーション色：</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>最大値：</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>透明</translation>
        </message>
        <message>
            <source>RoundCap</source>
            <translation>丸い端</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>不透明度：</translation>
        </message>
    </context>
    <context>
        <name>dispsysteminfobox</name>
        <message>
            <source>CPU Temperature</source>
            <translation>CPU 温度</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>CPU 周波数</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU 使用率</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>CPU 電力</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>CPU ファン</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>CPU 電圧</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>CPU 名</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>GPU 温度</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>GPU 周波数</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU 使用率</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>割り当て済み GPU メモリ</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>使用可能な GPU メモリ</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>GPU メモリ クロック</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>GPU メモリ使用率</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>GPU 電力</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>GPU ファン</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>GPU 電圧</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>GPU 名</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>メモリ使用率</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>使用中のメモリ</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>空きメモリ</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>合計メモリ</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>メモリ名</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>ケースファン</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>ポンプ</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>システムファン</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>ダウンロード速度</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>アップロード速度</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>音量</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>ディスク合計</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>ディスク使用量</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>ディスク空き容量</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>ディスク負荷</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>ディスク温度</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>FPS</translation>
        </message>
        <message>
            <source>System Info</source>
            <translation>システム情報</translation>
        </message>
        <message>
            <source>Custom Name:</source>
            <translation>カスタム名：</translation>
        </message>
        <message>
            <source>Input Item Name</source>
            <translation>項目名を入力</translation>
        </message>
        <message>
            <source>Display Name:</source>
            <translation>名前を表示：</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>不透明度：</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>項目を選択：</translation>
        </message>
    </context>
    <context>
        <name>ColorAdjustWidget</name>
        <message>
            <source>Color Setting</source>
            <translation>色設定</translation>
        </message>
        <message>
            <source>Color Adiust</source>
            <translation>色調整</translation>
        </message>
        <message>
            <source>Breath Mode</source>
            <translation>呼吸モード</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>グラデーション</translation>
        </message>
        <message>
            <source>Rainbow Mode</source>
            <translation>レインボーモード</translation>
        </message>
        <message>
            <source>Temp Linkage</source>
            <translation>温度連動</translation>
        </message>
        <message>
            <source>Load Linkage</source>
            <translation>負荷連動</translation>
        </message>
        <message>
            <source>Monitor CPU</source>
            <translation>CPUを監視</translation>
        </message>
        <message>
            <source>Monitor GPU</source>
            <translation>GPUを監視</translation>
        </message>
        <message>
            <source>Function Select</source>
            <translation>機能選択</translation>
        </message>
    </context>
    <context>
        <name>Disp3DWidget</name>
        <message>
            <source>xAngle:</source>
            <translation>X 角度：</translation>
        </message>
        <message>
            <source>yAngle:</source>
            <translation>Y 角度：</translation>
        </message>
        <message>
            <source>zAngle:</source>
            <translation>Z 角度：</translation>
        </message>
        <message>
            <source>Src:</source>
            <translation>ソース：</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>色：</translation>
        </message>
    </context>
    <context>
        <name>DispAllSensorInfo</name>
        <message>
            <source>Parameter Setting</source>
            <translation>パラメーター設定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Project Name</source>
            <translation>項目名</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>値</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>備考</translation>
        </message>
    </context>
    <context>
        <name>dispAllSensorInfo</name>
        <message>
            <source>Parameter Setting</source>
            <translation>パラメーター設定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
    </context>
    <context>
        <name>DispCaptureBox</name>
        <message>
            <source>Capture Display</source>
            <translation>画面キャプチャ</translation>
        </message>
        <message>
            <source>show frame</source>
            <translation>枠を表示</translation>
        </message>
        <message>
            <source>Screen capture is not available on this desktop.</source>
            <translation>このデスクトップでは画面キャプチャを使用できません。</translation>
        </message>
    </context>
    <context>
        <name>dispcapturebox</name>
        <message>
            <source>Capture Display</source>
            <translation>画面キャプチャ</translation>
        </message>
        <message>
            <source>show frame</source>
            <translation>枠を表示</translation>
        </message>
    </context>
    <context>
        <name>ScreenshotArea</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
    </context>
    <context>
        <name>DispBackgroundBox</name>
        <message>
            <source>Background Display</source>
            <translation>背景表示</translation>
        </message>
        <message>
            <source>Background Edit</source>
            <translation>背景の編集</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>種類：</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>色</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>画像</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>ビデオ</translation>
        </message>
        <message>
            <source>Screen Capture</source>
            <translation>画面キャプチャ</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>色：</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>パス：</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>選択</translation>
        </message>
        <message>
            <source>Screenshot completed. Do you want to save it?</source>
            <translation>スクリーンショットが完了しました。保存しますか？</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>はい</translation>
        </message>
        <message>
            <source>No</source>
            <translation>いいえ</translation>
        </message>
        <message>
            <source>Open Image</source>
            <translation>画像を開く</translation>
        </message>
        <message>
            <source>Picture Files (*.png *.jpg *.bmp)</source>
            <translation>画像ファイル (*.png *.jpg *.bmp)</translation>
        </message>
        <message>
            <source>Video Files (*.gif *webp *.mp4 *.mkv)</source>
            <translation>ビデオファイル (*.gif *webp *.mp4 *.mkv)</translation>
        </message>
        <message>
            <source>warnning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Screen size not support</source>
            <translation>この画面サイズには対応していません</translation>
        </message>
        <message>
            <source>Screen capture is not available on this desktop.</source>
            <translation>このデスクトップでは画面キャプチャを使用できません。</translation>
        </message>
        <message>
            <source>The screenshot could not be saved.</source>
            <translation>スクリーンショットを保存できませんでした。</translation>
        </message>
    </context>
    <context>
        <name>dispbackgroundbox</name>
        <message>
            <source>Background Display</source>
            <translation>背景表示</translation>
        </message>
        <message>
            <source>Background Edit</source>
            <translation>背景の編集</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>種類：</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>色</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>画像</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>ビデオ</translation>
        </message>
        <message>
            <source>Screen Capture</source>
            <translation>画面キャプチャ</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>色：</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>パス：</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>選択</translation>
        </message>
        <message>
            <source>Screenshot completed. Do you want to save it?</source>
            <translation>スクリーンショットが完了しました。保存しますか？</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>はい</translation>
        </message>
        <message>
            <source>No</source>
            <translation>いいえ</translation>
        </message>
    </context>
    <context>
        <name>DispIconBox</name>
        <message>
            <source>ICO Display</source>
            <translation>アイコン表示</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>パス：</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>不透明度：</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>追加</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Open Image</source>
            <translation>画像を開く</translation>
        </message>
        <message>
            <source>Image/Video Files (*.png *.jpg *.bmp *.gif)</source>
            <translation>画像/ビデオファイル (*.png *.jpg *.bmp *.gif)</translation>
        </message>
    </context>
    <context>
        <name>dispiconbox</name>
        <message>
            <source>ICO Display</source>
            <translation>アイコン表示</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>パス：</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>不透明度：</translation>
        </message>
    </context>
    <context>
        <name>DispBarBox</name>
        <message>
            <source>Bar Display</source>
            <translation>バー表示</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>項目を選択：</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>長さ：</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>高さ：</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>背景色：</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>前景色：</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>グラデーション色：</translation>
        </message>
        <message>
            <source>borderColor:</source>
            <translation>枠線の色：</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>最大値：</translation>
        </message>
        <message>
            <source>Direction:</source>
            <translation>方向：</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>透明</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>塗りつぶし</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>不透明度：</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>追加</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>CPU 温度</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>CPU 周波数</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU 使用率</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>CPU 電力</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>CPU ファン</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>CPU 電圧</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>CPU 名</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>GPU 温度</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>GPU 周波数</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU 使用率</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>割り当て済み GPU メモリ</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>使用可能な GPU メモリ</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>GPU メモリ クロック</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>GPU メモリ使用率</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>GPU 電力</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>GPU ファン</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>GPU 電圧</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>GPU 名</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>メモリ使用率</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>使用中のメモリ</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>空きメモリ</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>合計メモリ</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>メモリ名</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>ケースファン</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>ポンプ</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>システムファン</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>ダウンロード速度</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>アップロード速度</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>音量</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>ディスク合計</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>ディスク使用量</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>ディスク空き容量</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>ディスク負荷</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>ディスク温度</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>FPS</translation>
        </message>
    </context>
    <context>
        <name>dispbarbox</name>
        <message>
            <source>Bar Display</source>
            <translation>バー表示</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>項目を選択：</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>長さ：</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>高さ：</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>背景色：</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>前景色：</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>グラデーション色：</translation>
        </message>
        <message>
            <source>borderColor:</source>
            <translation>枠線の色：</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>最大値：</translation>
        </message>
        <message>
            <source>Direction:</source>
            <translation>方向：</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>透明</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>塗りつぶし</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>不透明度：</translation>
        </message>
    </context>
    <context>
        <name>DispTimeBox</name>
        <message>
            <source>Date Display</source>
            <translation>日付表示</translation>
        </message>
        <message>
            <source>Date Type:</source>
            <translation>日付の種類：</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>不透明度：</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>追加</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
    </context>
    <context>
        <name>disptimebox</name>
        <message>
            <source>Date Display</source>
            <translation>日付表示</translation>
        </message>
        <message>
            <source>Date Type:</source>
            <translation>日付の種類：</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>不透明度：</translation>
        </message>
    </context>
    <context>
        <name>DispCustomTextBox</name>
        <message>
            <source>Custom Text</source>
            <translation>カスタムテキスト</translation>
        </message>
        <message>
            <source>Text Edit</source>
            <translation>テキストの編集</translation>
        </message>
        <message>
            <source>Input Content:</source>
            <translation>入力内容：</translation>
        </message>
        <message>
            <source>Input Content</source>
            <translation>内容を入力</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>不透明度：</translation>
        </message>
        <message>
            <source>Effect:</source>
            <translation>効果：</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>既定</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>左へ</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>右へ</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>上へ</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>下へ</translation>
        </message>
        <message>
            <source>Flicker</source>
            <translation>点滅</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>追加</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
    </context>
    <context>
        <name>dispcustomtextbox</name>
        <message>
            <source>Custom Text</source>
            <translation>カスタムテキスト</translation>
        </message>
        <message>
            <source>Text Edit</source>
            <translation>テキストの編集</translation>
        </message>
        <message>
            <source>Input Content:</source>
            <translation>入力内容：</translation>
        </message>
        <message>
            <source>Input Content</source>
            <translation>内容を入力</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>不透明度：</translation>
        </message>
        <message>
            <source>Effect:</source>
            <translation>効果：</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>既定</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>左へ</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>右へ</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>上へ</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>下へ</translation>
        </message>
        <message>
            <source>Flicker</source>
            <translation>点滅</translation>
        </message>
    </context>
    <context>
        <name>DispSystemInfoBox</name>
        <message>
            <source>System Info</source>
            <translation>システム情報</translation>
        </message>
        <message>
            <source>Custom Name:</source>
            <translation>カスタム名：</translation>
        </message>
        <message>
            <source>Input Item Name</source>
            <translation>項目名を入力</translation>
        </message>
        <message>
            <source>Display Name:</source>
            <translation>名前を表示：</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>不透明度：</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>項目を選択：</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>追加</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>CPU 温度</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>CPU 周波数</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU 使用率</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>CPU 電力</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>CPU ファン</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>CPU 電圧</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>CPU 名</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>GPU 温度</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>GPU 周波数</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU 使用率</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>割り当て済み GPU メモリ</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>使用可能な GPU メモリ</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>GPU メモリ クロック</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>GPU メモリ使用率</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>GPU 電力</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>GPU ファン</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>GPU 電圧</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>GPU 名</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>メモリ使用率</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>使用中のメモリ</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>空きメモリ</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>合計メモリ</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>メモリ名</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>ケースファン</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>ポンプ</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>システムファン</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>ダウンロード速度</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>アップロード速度</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>音量</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>ディスク合計</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>ディスク使用量</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>ディスク空き容量</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>ディスク負荷</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>ディスク温度</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>FPS</translation>
        </message>
    </context>
    <context>
        <name>DispAnalogClockWidget</name>
        <message>
            <source>Background:</source>
            <translation>背景：</translation>
        </message>
        <message>
            <source>Background Image</source>
            <translation>背景画像</translation>
        </message>
        <message>
            <source>Image (*.png *.jpg *.bmp)</source>
            <translation>画像 (*.png *.jpg *.bmp)</translation>
        </message>
        <message>
            <source>Hour Handle</source>
            <translation>時針</translation>
        </message>
        <message>
            <source>Hour Hanlde Image</source>
            <translation>時針の画像</translation>
        </message>
        <message>
            <source>Minute Handle</source>
            <translation>分針</translation>
        </message>
        <message>
            <source>Minute Hanlde Image</source>
            <translation>分針の画像</translation>
        </message>
        <message>
            <source>Second Handle</source>
            <translation>秒針</translation>
        </message>
        <message>
            <source>Second Hanlde Image</source>
            <translation>秒針の画像</translation>
        </message>
        <message>
            <source>Image (*.png)</source>
            <translation>画像 (*.png)</translation>
        </message>
        <message>
            <source>pivot:</source>
            <translation>回転軸：</translation>
        </message>
    </context>
    <context>
        <name>DispImageWidget</name>
        <message>
            <source>Open Image</source>
            <translation>画像を開く</translation>
        </message>
        <message>
            <source>Image/Video Files (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)</source>
            <translation>画像/動画ファイル (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)</translation>
        </message>
        <message>
            <source>path:</source>
            <translation>パス：</translation>
        </message>
        <message>
            <source>open...</source>
            <translation>開く...</translation>
        </message>
        <message>
            <source>speed(fps):</source>
            <translation>速度(fps)：</translation>
        </message>
    </context>
</TS>
