<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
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
            <translation>開機自啟：</translation>
        </message>
        <message>
            <source>Minimize:</source>
            <translation>最小化：</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>單位：</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>語言：</translation>
        </message>
        <message>
            <source>Brightness:</source>
            <translation>亮度：</translation>
        </message>
        <message>
            <source>Device Version</source>
            <translation>裝置版本</translation>
        </message>
        <message>
            <source>Upgrade Firmware</source>
            <translation>韌體升級</translation>
        </message>
        <message>
            <source>Upgrade Logo</source>
            <translation>升級 Logo</translation>
        </message>
        <message>
            <source>About:</source>
            <translation>關於：</translation>
        </message>
        <message>
            <source>Expansion Screen Mode:</source>
            <translation>擴充螢幕模式：</translation>
        </message>
        <message>
            <source>English</source>
            <translation>英語</translation>
        </message>
        <message>
            <source>Simplified Chinese</source>
            <translation>簡體中文</translation>
        </message>
        <message>
            <source>Traditional Chinese</source>
            <translation>繁體中文</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>阿拉伯語</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>西班牙語</translation>
        </message>
        <message>
            <source>German</source>
            <translation>德語</translation>
        </message>
        <message>
            <source>French</source>
            <translation>法語</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>義大利語</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>葡萄牙語</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>波蘭語</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>土耳其語</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>日語</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>韓語</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>俄語</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>匯出</translation>
        </message>
        <message>
            <source>update</source>
            <translation>升級</translation>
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
            <translation>開機自啟：</translation>
        </message>
        <message>
            <source>Minimize:</source>
            <translation>最小化：</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>單位：</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>語言：</translation>
        </message>
        <message>
            <source>Brightness:</source>
            <translation>亮度：</translation>
        </message>
        <message>
            <source>Device Version</source>
            <translation>裝置版本</translation>
        </message>
        <message>
            <source>Upgrade Firmware</source>
            <translation>韌體升級</translation>
        </message>
        <message>
            <source>Upgrade Logo</source>
            <translation>升級 Logo</translation>
        </message>
        <message>
            <source>About:</source>
            <translation>關於：</translation>
        </message>
        <message>
            <source>Expansion Screen Mode:</source>
            <translation>擴充螢幕模式：</translation>
        </message>
        <message>
            <source>English</source>
            <translation>英語</translation>
        </message>
        <message>
            <source>Simplified Chinese</source>
            <translation>簡體中文</translation>
        </message>
        <message>
            <source>Traditional Chinese</source>
            <translation>繁體中文</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>阿拉伯語</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>西班牙語</translation>
        </message>
        <message>
            <source>German</source>
            <translation>德語</translation>
        </message>
        <message>
            <source>French</source>
            <translation>法語</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>義大利語</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>葡萄牙語</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>波蘭語</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>土耳其語</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>日語</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>韓語</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>俄語</translation>
        </message>
    </context>
    <context>
        <name>DispSettingPage</name>
        <message>
            <source>Export</source>
            <translation>匯出</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Information</source>
            <translation>提示</translation>
        </message>
        <message>
            <source>old version not support</source>
            <translation>舊版本不支援</translation>
        </message>
        <message>
            <source>size not right.</source>
            <translation>尺寸不正確。</translation>
        </message>
        <message>
            <source>device not support.</source>
            <translation>裝置不支援。</translation>
        </message>
        <message>
            <source>Upgrade success.</source>
            <translation>升級成功。</translation>
        </message>
        <message>
            <source>Upgrade fail.</source>
            <translation>升級失敗。</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>app is already running.</source>
            <translation>程式已在執行。</translation>
        </message>
        <message>
            <source>Theme Name Is Empty</source>
            <translation>主題名稱為空</translation>
        </message>
        <message>
            <source>Theme Name Is Invalid</source>
            <translation>主題名稱無效</translation>
        </message>
        <message>
            <source>Save Failed</source>
            <translation>儲存失敗</translation>
        </message>
        <message>
            <source>Save Finish</source>
            <translation>儲存完成</translation>
        </message>
        <message>
            <source>theme name is exist</source>
            <translation>主題名稱已存在</translation>
        </message>
        <message>
            <source>Import Theme is exist</source>
            <translation>匯入的主題已存在</translation>
        </message>
        <message>
            <source>Import Failed</source>
            <translation>匯入失敗</translation>
        </message>
    </context>
    <context>
        <name>AutoStartManager</name>
        <message>
            <source>Failed to enable auto-start: both methods failed</source>
            <translation>無法啟用開機自啟：兩種方式皆失敗</translation>
        </message>
        <message>
            <source>Failed to create scheduled task</source>
            <translation>無法建立排程工作</translation>
        </message>
        <message>
            <source>Failed to get startup folder path</source>
            <translation>無法取得啟動資料夾路徑</translation>
        </message>
        <message>
            <source>Failed to create startup folder: </source>
            <translation>無法建立啟動資料夾：</translation>
        </message>
        <message>
            <source>Failed to create shortcut in startup folder</source>
            <translation>無法在啟動資料夾中建立捷徑</translation>
        </message>
        <message>
            <source>Shortcut deletion failed; </source>
            <translation>刪除捷徑失敗；</translation>
        </message>
        <message>
            <source>Cannot find startup folder; </source>
            <translation>找不到啟動資料夾；</translation>
        </message>
        <message>
            <source>Scheduled task deletion failed</source>
            <translation>刪除排程工作失敗</translation>
        </message>
        <message>
            <source>Failed to fully disable auto-start: </source>
            <translation>無法完全關閉開機自啟：</translation>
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
            <translation>結束</translation>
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
            <translation>結束</translation>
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
            <translation>主題名稱：</translation>
        </message>
        <message>
            <source>Save As:</source>
            <translation>另存新檔：</translation>
        </message>
        <message>
            <source>Landscape Theme</source>
            <translation>橫向主題</translation>
        </message>
        <message>
            <source>Portrait Theme</source>
            <translation>直向主題</translation>
        </message>
        <message>
            <source>Import:</source>
            <translation>匯入：</translation>
        </message>
        <message>
            <source>Export:</source>
            <translation>匯出：</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>錯誤</translation>
        </message>
        <message>
            <source>file %1 not found</source>
            <translation>找不到檔案 %1</translation>
        </message>
        <message>
            <source>file %1 cannot be read</source>
            <translation>無法讀取檔案 %1</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>提示</translation>
        </message>
        <message>
            <source>Theme Name Is Exist, Overlay?</source>
            <translation>主題名稱已存在，是否覆蓋？</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>匯出</translation>
        </message>
        <message>
            <source>theme folder(*)</source>
            <translation>主題資料夾(*)</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>匯入</translation>
        </message>
    </context>
    <context>
        <name>DispThemeList</name>
        <message>
            <source>Delete</source>
            <translation>刪除</translation>
        </message>
    </context>
    <context>
        <name>DispSceneView</name>
        <message>
            <source>Raise</source>
            <translation>上移一層</translation>
        </message>
        <message>
            <source>Lower</source>
            <translation>下移一層</translation>
        </message>
    </context>
    <context>
        <name>DispWidget</name>
        <message>
            <source>name:</source>
            <translation>名稱：</translation>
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
            <translation>寬：</translation>
        </message>
        <message>
            <source>h:</source>
            <translation>高：</translation>
        </message>
    </context>
    <context>
        <name>DispColorSelectButton</name>
        <message>
            <source>color</source>
            <translation>顏色</translation>
        </message>
    </context>
    <context>
        <name>DispClippingWidget</name>
        <message>
            <source>Video Editing</source>
            <translation>影片編輯</translation>
        </message>
        <message>
            <source>Rendering...</source>
            <translation>算繪中...</translation>
        </message>
        <message>
            <source>Rendering failed</source>
            <translation>算繪失敗</translation>
        </message>
    </context>
    <context>
        <name>dispClippingWidget</name>
        <message>
            <source>Video Editing</source>
            <translation>影片編輯</translation>
        </message>
        <message>
            <source>Rendering...</source>
            <translation>算繪中...</translation>
        </message>
        <message>
            <source>Rendering failed</source>
            <translation>算繪失敗</translation>
        </message>
    </context>
    <context>
        <name>DispSensorManager</name>
        <message>
            <source>CPU Freq</source>
            <translation>CPU 頻率</translation>
        </message>
        <message>
            <source>CPU Temp</source>
            <translation>CPU 溫度</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU 使用率</translation>
        </message>
        <message>
            <source>GPU Freq</source>
            <translation>GPU 頻率</translation>
        </message>
        <message>
            <source>GPU Temp</source>
            <translation>GPU 溫度</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU 使用率</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
        </message>
        <message>
            <source>info(*.txt)</source>
            <translation>資訊(*.txt)</translation>
        </message>
    </context>
    <context>
        <name>DispArcBox</name>
        <message>
            <source>Arc Display</source>
            <translation>圓弧顯示</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>選擇項目：</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>大小：</translation>
        </message>
        <message>
            <source>LineWidth:</source>
            <translation>線寬：</translation>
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
            <translation>漸層色：</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>最大值：</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>透明</translation>
        </message>
        <message>
            <source>RoundCap</source>
            <translation>圓角端點</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>不透明度：</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>新增</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>刪除</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>CPU 溫度</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>CPU 頻率</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU 使用率</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>CPU 功耗</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>CPU 風扇</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>CPU 電壓</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>CPU 名稱</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>GPU 溫度</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>GPU 頻率</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU 使用率</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>顯示記憶體已配置</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>顯示記憶體可用</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>顯示記憶體時脈</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>顯示記憶體使用率</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>GPU 功耗</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>GPU 風扇</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>GPU 電壓</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>GPU 名稱</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>記憶體使用率</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>已用記憶體</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>可用記憶體</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>總記憶體</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>記憶體名稱</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>機殼風扇</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>水泵風扇</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>系統風扇</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>下載速度</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>上傳速度</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>音量</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>磁碟總量</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>磁碟已用</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>磁碟可用</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>磁碟負載</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>磁碟溫度</translation>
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
            <translation>圓弧顯示</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>選擇項目：</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>大小：</translation>
        </message>
        <message>
            <source>LineWidth:</source>
            <translation>線寬：</translation>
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
            <translation>漸層色：</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>最大值：</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>透明</translation>
        </message>
        <message>
            <source>RoundCap</source>
            <translation>圓角端點</translation>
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
            <translation>CPU 溫度</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>CPU 頻率</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU 使用率</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>CPU 功耗</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>CPU 風扇</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>CPU 電壓</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>CPU 名稱</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>GPU 溫度</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>GPU 頻率</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU 使用率</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>顯示記憶體已配置</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>顯示記憶體可用</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>顯示記憶體時脈</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>顯示記憶體使用率</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>GPU 功耗</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>GPU 風扇</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>GPU 電壓</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>GPU 名稱</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>記憶體使用率</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>已用記憶體</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>可用記憶體</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>總記憶體</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>記憶體名稱</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>機殼風扇</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>水泵風扇</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>系統風扇</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>下載速度</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>上傳速度</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>音量</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>磁碟總量</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>磁碟已用</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>磁碟可用</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>磁碟負載</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>磁碟溫度</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>FPS</translation>
        </message>
        <message>
            <source>System Info</source>
            <translation>系統資訊</translation>
        </message>
        <message>
            <source>Custom Name:</source>
            <translation>自訂名稱：</translation>
        </message>
        <message>
            <source>Input Item Name</source>
            <translation>輸入項目名稱</translation>
        </message>
        <message>
            <source>Display Name:</source>
            <translation>顯示名稱：</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>不透明度：</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>選擇項目：</translation>
        </message>
    </context>
    <context>
        <name>ColorAdjustWidget</name>
        <message>
            <source>Color Setting</source>
            <translation>顏色設定</translation>
        </message>
        <message>
            <source>Color Adiust</source>
            <translation>顏色調節</translation>
        </message>
        <message>
            <source>Breath Mode</source>
            <translation>呼吸模式</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>漸變</translation>
        </message>
        <message>
            <source>Rainbow Mode</source>
            <translation>彩虹模式</translation>
        </message>
        <message>
            <source>Temp Linkage</source>
            <translation>溫度連動</translation>
        </message>
        <message>
            <source>Load Linkage</source>
            <translation>負載連動</translation>
        </message>
        <message>
            <source>Monitor CPU</source>
            <translation>監控CPU</translation>
        </message>
        <message>
            <source>Monitor GPU</source>
            <translation>監控GPU</translation>
        </message>
        <message>
            <source>Function Select</source>
            <translation>功能選擇</translation>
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
            <translation>來源：</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>顏色：</translation>
        </message>
    </context>
    <context>
        <name>DispAllSensorInfo</name>
        <message>
            <source>Parameter Setting</source>
            <translation>參數設定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
        </message>
        <message>
            <source>Project Name</source>
            <translation>項目名稱</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>數值</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>備註</translation>
        </message>
    </context>
    <context>
        <name>dispAllSensorInfo</name>
        <message>
            <source>Parameter Setting</source>
            <translation>參數設定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
        </message>
    </context>
    <context>
        <name>DispCaptureBox</name>
        <message>
            <source>Capture Display</source>
            <translation>螢幕擷取</translation>
        </message>
        <message>
            <source>show frame</source>
            <translation>顯示邊框</translation>
        </message>
        <message>
            <source>Screen capture is not available on this desktop.</source>
            <translation>此桌面不支援螢幕擷取。</translation>
        </message>
    </context>
    <context>
        <name>dispcapturebox</name>
        <message>
            <source>Capture Display</source>
            <translation>螢幕擷取</translation>
        </message>
        <message>
            <source>show frame</source>
            <translation>顯示邊框</translation>
        </message>
    </context>
    <context>
        <name>ScreenshotArea</name>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>DispBackgroundBox</name>
        <message>
            <source>Background Display</source>
            <translation>背景顯示</translation>
        </message>
        <message>
            <source>Background Edit</source>
            <translation>背景編輯</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>類型：</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>顏色</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>圖片</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>影片</translation>
        </message>
        <message>
            <source>Screen Capture</source>
            <translation>螢幕擷取</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>顏色：</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>路徑：</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>選擇</translation>
        </message>
        <message>
            <source>Screenshot completed. Do you want to save it?</source>
            <translation>螢幕截圖完成。是否儲存？</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>Open Image</source>
            <translation>開啟圖片</translation>
        </message>
        <message>
            <source>Picture Files (*.png *.jpg *.bmp)</source>
            <translation>圖片檔案 (*.png *.jpg *.bmp)</translation>
        </message>
        <message>
            <source>Video Files (*.gif *webp *.mp4 *.mkv)</source>
            <translation>影片檔案 (*.gif *webp *.mp4 *.mkv)</translation>
        </message>
        <message>
            <source>warnning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Screen size not support</source>
            <translation>不支援此螢幕尺寸</translation>
        </message>
        <message>
            <source>Screen capture is not available on this desktop.</source>
            <translation>此桌面不支援螢幕擷取。</translation>
        </message>
        <message>
            <source>The screenshot could not be saved.</source>
            <translation>無法儲存螢幕截圖。</translation>
        </message>
    </context>
    <context>
        <name>dispbackgroundbox</name>
        <message>
            <source>Background Display</source>
            <translation>背景顯示</translation>
        </message>
        <message>
            <source>Background Edit</source>
            <translation>背景編輯</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>類型：</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>顏色</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>圖片</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>影片</translation>
        </message>
        <message>
            <source>Screen Capture</source>
            <translation>螢幕擷取</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>顏色：</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>路徑：</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>選擇</translation>
        </message>
        <message>
            <source>Screenshot completed. Do you want to save it?</source>
            <translation>螢幕截圖完成。是否儲存？</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
    </context>
    <context>
        <name>DispIconBox</name>
        <message>
            <source>ICO Display</source>
            <translation>圖示顯示</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>路徑：</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>不透明度：</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>新增</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>刪除</translation>
        </message>
        <message>
            <source>Open Image</source>
            <translation>開啟圖片</translation>
        </message>
        <message>
            <source>Image/Video Files (*.png *.jpg *.bmp *.gif)</source>
            <translation>圖片/影片檔案 (*.png *.jpg *.bmp *.gif)</translation>
        </message>
    </context>
    <context>
        <name>dispiconbox</name>
        <message>
            <source>ICO Display</source>
            <translation>圖示顯示</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>路徑：</translation>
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
            <translation>進度條顯示</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>選擇項目：</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>長度：</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>高度：</translation>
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
            <translation>漸層色：</translation>
        </message>
        <message>
            <source>borderColor:</source>
            <translation>邊框色：</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>最大值：</translation>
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
            <translation>填滿</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>不透明度：</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>新增</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>刪除</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>CPU 溫度</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>CPU 頻率</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU 使用率</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>CPU 功耗</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>CPU 風扇</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>CPU 電壓</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>CPU 名稱</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>GPU 溫度</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>GPU 頻率</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU 使用率</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>顯示記憶體已配置</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>顯示記憶體可用</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>顯示記憶體時脈</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>顯示記憶體使用率</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>GPU 功耗</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>GPU 風扇</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>GPU 電壓</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>GPU 名稱</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>記憶體使用率</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>已用記憶體</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>可用記憶體</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>總記憶體</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>記憶體名稱</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>機殼風扇</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>水泵風扇</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>系統風扇</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>下載速度</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>上傳速度</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>音量</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>磁碟總量</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>磁碟已用</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>磁碟可用</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>磁碟負載</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>磁碟溫度</translation>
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
            <translation>進度條顯示</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>選擇項目：</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>長度：</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>高度：</translation>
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
            <translation>漸層色：</translation>
        </message>
        <message>
            <source>borderColor:</source>
            <translation>邊框色：</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>最大值：</translation>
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
            <translation>填滿</translation>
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
            <translation>日期顯示</translation>
        </message>
        <message>
            <source>Date Type:</source>
            <translation>日期類型：</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>不透明度：</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>新增</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>刪除</translation>
        </message>
    </context>
    <context>
        <name>disptimebox</name>
        <message>
            <source>Date Display</source>
            <translation>日期顯示</translation>
        </message>
        <message>
            <source>Date Type:</source>
            <translation>日期類型：</translation>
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
            <translation>自訂文字</translation>
        </message>
        <message>
            <source>Text Edit</source>
            <translation>文字編輯</translation>
        </message>
        <message>
            <source>Input Content:</source>
            <translation>輸入內容：</translation>
        </message>
        <message>
            <source>Input Content</source>
            <translation>輸入內容</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>不透明度：</translation>
        </message>
        <message>
            <source>Effect:</source>
            <translation>效果：</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>預設</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>向左</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>向右</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>向上</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>向下</translation>
        </message>
        <message>
            <source>Flicker</source>
            <translation>閃爍</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>新增</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>刪除</translation>
        </message>
    </context>
    <context>
        <name>dispcustomtextbox</name>
        <message>
            <source>Custom Text</source>
            <translation>自訂文字</translation>
        </message>
        <message>
            <source>Text Edit</source>
            <translation>文字編輯</translation>
        </message>
        <message>
            <source>Input Content:</source>
            <translation>輸入內容：</translation>
        </message>
        <message>
            <source>Input Content</source>
            <translation>輸入內容</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>不透明度：</translation>
        </message>
        <message>
            <source>Effect:</source>
            <translation>效果：</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>預設</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>向左</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>向右</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>向上</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>向下</translation>
        </message>
        <message>
            <source>Flicker</source>
            <translation>閃爍</translation>
        </message>
    </context>
    <context>
        <name>DispSystemInfoBox</name>
        <message>
            <source>System Info</source>
            <translation>系統資訊</translation>
        </message>
        <message>
            <source>Custom Name:</source>
            <translation>自訂名稱：</translation>
        </message>
        <message>
            <source>Input Item Name</source>
            <translation>輸入項目名稱</translation>
        </message>
        <message>
            <source>Display Name:</source>
            <translation>顯示名稱：</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>不透明度：</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>選擇項目：</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>新增</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>刪除</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>CPU 溫度</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>CPU 頻率</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU 使用率</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>CPU 功耗</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>CPU 風扇</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>CPU 電壓</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>CPU 名稱</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>GPU 溫度</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>GPU 頻率</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU 使用率</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>顯示記憶體已配置</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>顯示記憶體可用</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>顯示記憶體時脈</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>顯示記憶體使用率</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>GPU 功耗</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>GPU 風扇</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>GPU 電壓</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>GPU 名稱</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>記憶體使用率</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>已用記憶體</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>可用記憶體</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>總記憶體</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>記憶體名稱</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>機殼風扇</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>水泵風扇</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>系統風扇</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>下載速度</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>上傳速度</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>音量</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>磁碟總量</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>磁碟已用</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>磁碟可用</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>磁碟負載</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>磁碟溫度</translation>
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
            <translation>背景圖片</translation>
        </message>
        <message>
            <source>Image (*.png *.jpg *.bmp)</source>
            <translation>圖片 (*.png *.jpg *.bmp)</translation>
        </message>
        <message>
            <source>Hour Handle</source>
            <translation>時針</translation>
        </message>
        <message>
            <source>Hour Hanlde Image</source>
            <translation>時針圖片</translation>
        </message>
        <message>
            <source>Minute Handle</source>
            <translation>分針</translation>
        </message>
        <message>
            <source>Minute Hanlde Image</source>
            <translation>分針圖片</translation>
        </message>
        <message>
            <source>Second Handle</source>
            <translation>秒針</translation>
        </message>
        <message>
            <source>Second Hanlde Image</source>
            <translation>秒針圖片</translation>
        </message>
        <message>
            <source>Image (*.png)</source>
            <translation>圖片 (*.png)</translation>
        </message>
        <message>
            <source>pivot:</source>
            <translation>旋轉中心：</translation>
        </message>
    </context>
    <context>
        <name>DispImageWidget</name>
        <message>
            <source>Open Image</source>
            <translation>開啟圖片</translation>
        </message>
        <message>
            <source>Image/Video Files (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)</source>
            <translation>圖片/影片檔案 (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)</translation>
        </message>
        <message>
            <source>path:</source>
            <translation>路徑：</translation>
        </message>
        <message>
            <source>open...</source>
            <translation>開啟...</translation>
        </message>
        <message>
            <source>speed(fps):</source>
            <translation>速度(fps)：</translation>
        </message>
    </context>
</TS>
