<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
    <context>
        <name>DispSettingWidget</name>
        <message>
            <source>Settings</source>
            <translation>Settings</translation>
        </message>
        <message>
            <source>Setting:</source>
            <translation>Setting:</translation>
        </message>
        <message>
            <source>Auto Run:</source>
            <translation>Auto Run:</translation>
        </message>
        <message>
            <source>Minimize:</source>
            <translation>Minimize:</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>Unit:</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>Language:</translation>
        </message>
        <message>
            <source>Brightness:</source>
            <translation>Brightness:</translation>
        </message>
        <message>
            <source>Device Version</source>
            <translation>Device Version</translation>
        </message>
        <message>
            <source>Upgrade Firmware</source>
            <translation>Upgrade Firmware</translation>
        </message>
        <message>
            <source>Upgrade Logo</source>
            <translation>Upgrade Logo</translation>
        </message>
        <message>
            <source>About:</source>
            <translation>About:</translation>
        </message>
        <message>
            <source>Expansion Screen Mode:</source>
            <translation>Expansion Screen Mode:</translation>
        </message>
        <message>
            <source>English</source>
            <translation>English</translation>
        </message>
        <message>
            <source>Simplified Chinese</source>
            <translation>Simplified Chinese</translation>
        </message>
        <message>
            <source>Traditional Chinese</source>
            <translation>Traditional Chinese</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>Arabic</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Spanish</translation>
        </message>
        <message>
            <source>German</source>
            <translation>German</translation>
        </message>
        <message>
            <source>French</source>
            <translation>French</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>Italian</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>Portuguese</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>Polish</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>Turkish</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>Japanese</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Korean</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Russian</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>update</source>
            <translation>update</translation>
        </message>
    </context>
    <context>
        <name>dispsettingwidget</name>
        <message>
            <source>Settings</source>
            <translation>Settings</translation>
        </message>
        <message>
            <source>Setting:</source>
            <translation>Setting:</translation>
        </message>
        <message>
            <source>Auto Run:</source>
            <translation>Auto Run:</translation>
        </message>
        <message>
            <source>Minimize:</source>
            <translation>Minimize:</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>Unit:</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>Language:</translation>
        </message>
        <message>
            <source>Brightness:</source>
            <translation>Brightness:</translation>
        </message>
        <message>
            <source>Device Version</source>
            <translation>Device Version</translation>
        </message>
        <message>
            <source>Upgrade Firmware</source>
            <translation>Upgrade Firmware</translation>
        </message>
        <message>
            <source>Upgrade Logo</source>
            <translation>Upgrade Logo</translation>
        </message>
        <message>
            <source>About:</source>
            <translation>About:</translation>
        </message>
        <message>
            <source>Expansion Screen Mode:</source>
            <translation>Expansion Screen Mode:</translation>
        </message>
        <message>
            <source>English</source>
            <translation>English</translation>
        </message>
        <message>
            <source>Simplified Chinese</source>
            <translation>Simplified Chinese</translation>
        </message>
        <message>
            <source>Traditional Chinese</source>
            <translation>Traditional Chinese</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>Arabic</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Spanish</translation>
        </message>
        <message>
            <source>German</source>
            <translation>German</translation>
        </message>
        <message>
            <source>French</source>
            <translation>French</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>Italian</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>Portuguese</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>Polish</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>Turkish</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>Japanese</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Korean</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Russian</translation>
        </message>
    </context>
    <context>
        <name>DispSettingPage</name>
        <message>
            <source>Export</source>
            <translation>Export</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>old version not support</source>
            <translation>old version not support</translation>
        </message>
        <message>
            <source>size not right.</source>
            <translation>size not right.</translation>
        </message>
        <message>
            <source>device not support.</source>
            <translation>device not support.</translation>
        </message>
        <message>
            <source>Upgrade success.</source>
            <translation>Upgrade success.</translation>
        </message>
        <message>
            <source>Upgrade fail.</source>
            <translation>Upgrade fail.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>app is already running.</source>
            <translation>app is already running.</translation>
        </message>
        <message>
            <source>Theme Name Is Empty</source>
            <translation>Theme Name Is Empty</translation>
        </message>
        <message>
            <source>Theme Name Is Invalid</source>
            <translation>Theme Name Is Invalid</translation>
        </message>
        <message>
            <source>Save Failed</source>
            <translation>Save Failed</translation>
        </message>
        <message>
            <source>Save Finish</source>
            <translation>Save Finish</translation>
        </message>
        <message>
            <source>theme name is exist</source>
            <translation>theme name is exist</translation>
        </message>
        <message>
            <source>Import Theme is exist</source>
            <translation>Import Theme is exist</translation>
        </message>
        <message>
            <source>Import Failed</source>
            <translation>Import Failed</translation>
        </message>
    </context>
    <context>
        <name>AutoStartManager</name>
        <message>
            <source>Failed to enable auto-start: both methods failed</source>
            <translation>Failed to enable auto-start: both methods failed</translation>
        </message>
        <message>
            <source>Failed to create scheduled task</source>
            <translation>Failed to create scheduled task</translation>
        </message>
        <message>
            <source>Failed to get startup folder path</source>
            <translation>Failed to get startup folder path</translation>
        </message>
        <message>
            <source>Failed to create startup folder: </source>
            <translation>Failed to create startup folder: </translation>
        </message>
        <message>
            <source>Failed to create shortcut in startup folder</source>
            <translation>Failed to create shortcut in startup folder</translation>
        </message>
        <message>
            <source>Shortcut deletion failed; </source>
            <translation>Shortcut deletion failed; </translation>
        </message>
        <message>
            <source>Cannot find startup folder; </source>
            <translation>Cannot find startup folder; </translation>
        </message>
        <message>
            <source>Scheduled task deletion failed</source>
            <translation>Scheduled task deletion failed</translation>
        </message>
        <message>
            <source>Failed to fully disable auto-start: </source>
            <translation>Failed to fully disable auto-start: </translation>
        </message>
    </context>
    <context>
        <name>DispMainWindow</name>
        <message>
            <source>Setting</source>
            <translation>Setting</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Exit</translation>
        </message>
    </context>
    <context>
        <name>DispMainWIndow</name>
        <message>
            <source>Setting</source>
            <translation>Setting</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Exit</translation>
        </message>
    </context>
    <context>
        <name>DispHomePage</name>
        <message>
            <source>Angle:</source>
            <translation>Angle:</translation>
        </message>
        <message>
            <source>Topic Name:</source>
            <translation>Topic Name:</translation>
        </message>
        <message>
            <source>Save As:</source>
            <translation>Save As:</translation>
        </message>
        <message>
            <source>Landscape Theme</source>
            <translation>Landscape Theme</translation>
        </message>
        <message>
            <source>Portrait Theme</source>
            <translation>Portrait Theme</translation>
        </message>
        <message>
            <source>Import:</source>
            <translation>Import:</translation>
        </message>
        <message>
            <source>Export:</source>
            <translation>Export:</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>file %1 not found</source>
            <translation>file %1 not found</translation>
        </message>
        <message>
            <source>file %1 cannot be read</source>
            <translation>file %1 cannot be read</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>Theme Name Is Exist, Overlay?</source>
            <translation>Theme Name Is Exist, Overlay?</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>theme folder(*)</source>
            <translation>theme folder(*)</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Import</translation>
        </message>
    </context>
    <context>
        <name>DispThemeList</name>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
    </context>
    <context>
        <name>DispSceneView</name>
        <message>
            <source>Raise</source>
            <translation>Raise</translation>
        </message>
        <message>
            <source>Lower</source>
            <translation>Lower</translation>
        </message>
    </context>
    <context>
        <name>DispWidget</name>
        <message>
            <source>name:</source>
            <translation>name:</translation>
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
            <translation>w:</translation>
        </message>
        <message>
            <source>h:</source>
            <translation>h:</translation>
        </message>
    </context>
    <context>
        <name>DispColorSelectButton</name>
        <message>
            <source>color</source>
            <translation>color</translation>
        </message>
    </context>
    <context>
        <name>DispClippingWidget</name>
        <message>
            <source>Video Editing</source>
            <translation>Video Editing</translation>
        </message>
        <message>
            <source>Rendering...</source>
            <translation>Rendering...</translation>
        </message>
        <message>
            <source>Rendering failed</source>
            <translation>Rendering failed</translation>
        </message>
    </context>
    <context>
        <name>dispClippingWidget</name>
        <message>
            <source>Video Editing</source>
            <translation>Video Editing</translation>
        </message>
        <message>
            <source>Rendering...</source>
            <translation>Rendering...</translation>
        </message>
        <message>
            <source>Rendering failed</source>
            <translation>Rendering failed</translation>
        </message>
    </context>
    <context>
        <name>DispSensorManager</name>
        <message>
            <source>CPU Freq</source>
            <translation>CPU Freq</translation>
        </message>
        <message>
            <source>CPU Temp</source>
            <translation>CPU Temp</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU Usage</translation>
        </message>
        <message>
            <source>GPU Freq</source>
            <translation>GPU Freq</translation>
        </message>
        <message>
            <source>GPU Temp</source>
            <translation>GPU Temp</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU Usage</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>info(*.txt)</source>
            <translation>info(*.txt)</translation>
        </message>
    </context>
    <context>
        <name>DispArcBox</name>
        <message>
            <source>Arc Display</source>
            <translation>Arc Display</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Select Item:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Size:</translation>
        </message>
        <message>
            <source>LineWidth:</source>
            <translation>LineWidth:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>BackColor:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>ForeColor:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>gradientColor:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Max Value:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Transparent</translation>
        </message>
        <message>
            <source>RoundCap</source>
            <translation>RoundCap</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>TransParent:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>CPU Temperature</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>CPU Frequency</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU Usage</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>CPU Power</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>CPU Fan</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>CPU Voltage</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>CPU Name</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>GPU Temperature</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>GPU Frequency</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU Usage</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>GPU Memory Allocated</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>GPU Memory Available</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>GPU Memory Clock</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>GPU Memory Usage</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>GPU Power</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>GPU Fan</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>GPU Voltage</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>GPU Name</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Memory Usage</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Used memory</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Unused memory</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Total memory</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Memory Name</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>CHA Fan</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Pump Fan</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>System Fan</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Download Speed</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Upload Speed</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Sound Volume</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Disk Total</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Disk Used</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Disk Available</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Disk Load</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Disk Temperature</translation>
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
            <translation>Arc Display</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Select Item:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Size:</translation>
        </message>
        <message>
            <source>LineWidth:</source>
            <translation>LineWidth:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>BackColor:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>ForeColor:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>gradientColor:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Max Value:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Transparent</translation>
        </message>
        <message>
            <source>RoundCap</source>
            <translation>RoundCap</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>TransParent:</translation>
        </message>
    </context>
    <context>
        <name>dispsysteminfobox</name>
        <message>
            <source>CPU Temperature</source>
            <translation>CPU Temperature</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>CPU Frequency</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU Usage</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>CPU Power</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>CPU Fan</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>CPU Voltage</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>CPU Name</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>GPU Temperature</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>GPU Frequency</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU Usage</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>GPU Memory Allocated</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>GPU Memory Available</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>GPU Memory Clock</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>GPU Memory Usage</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>GPU Power</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>GPU Fan</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>GPU Voltage</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>GPU Name</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Memory Usage</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Used memory</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Unused memory</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Total memory</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Memory Name</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>CHA Fan</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Pump Fan</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>System Fan</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Download Speed</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Upload Speed</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Sound Volume</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Disk Total</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Disk Used</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Disk Available</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Disk Load</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Disk Temperature</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>FPS</translation>
        </message>
        <message>
            <source>System Info</source>
            <translation>System Info</translation>
        </message>
        <message>
            <source>Custom Name:</source>
            <translation>Custom Name:</translation>
        </message>
        <message>
            <source>Input Item Name</source>
            <translation>Input Item Name</translation>
        </message>
        <message>
            <source>Display Name:</source>
            <translation>Display Name:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>TransParent:</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Select Item:</translation>
        </message>
    </context>
    <context>
        <name>ColorAdjustWidget</name>
        <message>
            <source>Color Setting</source>
            <translation>Color Setting</translation>
        </message>
        <message>
            <source>Color Adiust</source>
            <translation>Color Adiust</translation>
        </message>
        <message>
            <source>Breath Mode</source>
            <translation>Breath Mode</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>Gradient</translation>
        </message>
        <message>
            <source>Rainbow Mode</source>
            <translation>Rainbow Mode</translation>
        </message>
        <message>
            <source>Temp Linkage</source>
            <translation>Temp Linkage</translation>
        </message>
        <message>
            <source>Load Linkage</source>
            <translation>Load Linkage</translation>
        </message>
        <message>
            <source>Monitor CPU</source>
            <translation>Monitor CPU</translation>
        </message>
        <message>
            <source>Monitor GPU</source>
            <translation>Monitor GPU</translation>
        </message>
        <message>
            <source>Function Select</source>
            <translation>Function Select</translation>
        </message>
    </context>
    <context>
        <name>Disp3DWidget</name>
        <message>
            <source>xAngle:</source>
            <translation>xAngle:</translation>
        </message>
        <message>
            <source>yAngle:</source>
            <translation>yAngle:</translation>
        </message>
        <message>
            <source>zAngle:</source>
            <translation>zAngle:</translation>
        </message>
        <message>
            <source>Src:</source>
            <translation>Src:</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>Color:</translation>
        </message>
    </context>
    <context>
        <name>DispAllSensorInfo</name>
        <message>
            <source>Parameter Setting</source>
            <translation>Parameter Setting</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Project Name</source>
            <translation>Project Name</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>Remarks</translation>
        </message>
    </context>
    <context>
        <name>dispAllSensorInfo</name>
        <message>
            <source>Parameter Setting</source>
            <translation>Parameter Setting</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
    </context>
    <context>
        <name>DispCaptureBox</name>
        <message>
            <source>Capture Display</source>
            <translation>Capture Display</translation>
        </message>
        <message>
            <source>show frame</source>
            <translation>show frame</translation>
        </message>
        <message>
            <source>Screen capture is not available on this desktop.</source>
            <translation>Screen capture is not available on this desktop.</translation>
        </message>
    </context>
    <context>
        <name>dispcapturebox</name>
        <message>
            <source>Capture Display</source>
            <translation>Capture Display</translation>
        </message>
        <message>
            <source>show frame</source>
            <translation>show frame</translation>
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
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>DispBackgroundBox</name>
        <message>
            <source>Background Display</source>
            <translation>Background Display</translation>
        </message>
        <message>
            <source>Background Edit</source>
            <translation>Background Edit</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>Type:</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>Picture</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>Screen Capture</source>
            <translation>Screen Capture</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>Color:</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Path:</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Select</translation>
        </message>
        <message>
            <source>Screenshot completed. Do you want to save it?</source>
            <translation>Screenshot completed. Do you want to save it?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Open Image</source>
            <translation>Open Image</translation>
        </message>
        <message>
            <source>Picture Files (*.png *.jpg *.bmp)</source>
            <translation>Picture Files (*.png *.jpg *.bmp)</translation>
        </message>
        <message>
            <source>Video Files (*.gif *webp *.mp4 *.mkv)</source>
            <translation>Video Files (*.gif *webp *.mp4 *.mkv)</translation>
        </message>
        <message>
            <source>warnning</source>
            <translation>warnning</translation>
        </message>
        <message>
            <source>Screen size not support</source>
            <translation>Screen size not support</translation>
        </message>
        <message>
            <source>Screen capture is not available on this desktop.</source>
            <translation>Screen capture is not available on this desktop.</translation>
        </message>
        <message>
            <source>The screenshot could not be saved.</source>
            <translation>The screenshot could not be saved.</translation>
        </message>
    </context>
    <context>
        <name>dispbackgroundbox</name>
        <message>
            <source>Background Display</source>
            <translation>Background Display</translation>
        </message>
        <message>
            <source>Background Edit</source>
            <translation>Background Edit</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>Type:</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>Picture</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>Screen Capture</source>
            <translation>Screen Capture</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>Color:</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Path:</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Select</translation>
        </message>
        <message>
            <source>Screenshot completed. Do you want to save it?</source>
            <translation>Screenshot completed. Do you want to save it?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
    </context>
    <context>
        <name>DispIconBox</name>
        <message>
            <source>ICO Display</source>
            <translation>ICO Display</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Path:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>TransParent:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Open Image</source>
            <translation>Open Image</translation>
        </message>
        <message>
            <source>Image/Video Files (*.png *.jpg *.bmp *.gif)</source>
            <translation>Image/Video Files (*.png *.jpg *.bmp *.gif)</translation>
        </message>
    </context>
    <context>
        <name>dispiconbox</name>
        <message>
            <source>ICO Display</source>
            <translation>ICO Display</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Path:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>TransParent:</translation>
        </message>
    </context>
    <context>
        <name>DispBarBox</name>
        <message>
            <source>Bar Display</source>
            <translation>Bar Display</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Select Item:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>Length:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Height:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>BackColor:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>ForeColor:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>gradientColor:</translation>
        </message>
        <message>
            <source>borderColor:</source>
            <translation>borderColor:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Max Value:</translation>
        </message>
        <message>
            <source>Direction:</source>
            <translation>Direction:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Transparent</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Fill</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>TransParent:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>CPU Temperature</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>CPU Frequency</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU Usage</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>CPU Power</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>CPU Fan</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>CPU Voltage</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>CPU Name</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>GPU Temperature</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>GPU Frequency</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU Usage</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>GPU Memory Allocated</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>GPU Memory Available</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>GPU Memory Clock</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>GPU Memory Usage</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>GPU Power</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>GPU Fan</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>GPU Voltage</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>GPU Name</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Memory Usage</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Used memory</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Unused memory</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Total memory</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Memory Name</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>CHA Fan</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Pump Fan</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>System Fan</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Download Speed</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Upload Speed</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Sound Volume</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Disk Total</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Disk Used</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Disk Available</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Disk Load</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Disk Temperature</translation>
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
            <translation>Bar Display</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Select Item:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>Length:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Height:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>BackColor:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>ForeColor:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>gradientColor:</translation>
        </message>
        <message>
            <source>borderColor:</source>
            <translation>borderColor:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Max Value:</translation>
        </message>
        <message>
            <source>Direction:</source>
            <translation>Direction:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Transparent</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Fill</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>TransParent:</translation>
        </message>
    </context>
    <context>
        <name>DispTimeBox</name>
        <message>
            <source>Date Display</source>
            <translation>Date Display</translation>
        </message>
        <message>
            <source>Date Type:</source>
            <translation>Date Type:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>TransParent:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
    </context>
    <context>
        <name>disptimebox</name>
        <message>
            <source>Date Display</source>
            <translation>Date Display</translation>
        </message>
        <message>
            <source>Date Type:</source>
            <translation>Date Type:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>TransParent:</translation>
        </message>
    </context>
    <context>
        <name>DispCustomTextBox</name>
        <message>
            <source>Custom Text</source>
            <translation>Custom Text</translation>
        </message>
        <message>
            <source>Text Edit</source>
            <translation>Text Edit</translation>
        </message>
        <message>
            <source>Input Content:</source>
            <translation>Input Content:</translation>
        </message>
        <message>
            <source>Input Content</source>
            <translation>Input Content</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>TransParent:</translation>
        </message>
        <message>
            <source>Effect:</source>
            <translation>Effect:</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Default</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Left</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Right</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Up</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Down</translation>
        </message>
        <message>
            <source>Flicker</source>
            <translation>Flicker</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
    </context>
    <context>
        <name>dispcustomtextbox</name>
        <message>
            <source>Custom Text</source>
            <translation>Custom Text</translation>
        </message>
        <message>
            <source>Text Edit</source>
            <translation>Text Edit</translation>
        </message>
        <message>
            <source>Input Content:</source>
            <translation>Input Content:</translation>
        </message>
        <message>
            <source>Input Content</source>
            <translation>Input Content</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>TransParent:</translation>
        </message>
        <message>
            <source>Effect:</source>
            <translation>Effect:</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Default</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Left</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Right</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Up</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Down</translation>
        </message>
        <message>
            <source>Flicker</source>
            <translation>Flicker</translation>
        </message>
    </context>
    <context>
        <name>DispSystemInfoBox</name>
        <message>
            <source>System Info</source>
            <translation>System Info</translation>
        </message>
        <message>
            <source>Custom Name:</source>
            <translation>Custom Name:</translation>
        </message>
        <message>
            <source>Input Item Name</source>
            <translation>Input Item Name</translation>
        </message>
        <message>
            <source>Display Name:</source>
            <translation>Display Name:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>TransParent:</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Select Item:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>CPU Temperature</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>CPU Frequency</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU Usage</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>CPU Power</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>CPU Fan</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>CPU Voltage</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>CPU Name</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>GPU Temperature</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>GPU Frequency</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU Usage</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>GPU Memory Allocated</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>GPU Memory Available</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>GPU Memory Clock</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>GPU Memory Usage</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>GPU Power</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>GPU Fan</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>GPU Voltage</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>GPU Name</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Memory Usage</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Used memory</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Unused memory</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Total memory</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Memory Name</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>CHA Fan</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Pump Fan</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>System Fan</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Download Speed</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Upload Speed</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Sound Volume</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Disk Total</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Disk Used</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Disk Available</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Disk Load</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Disk Temperature</translation>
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
            <translation>Background:</translation>
        </message>
        <message>
            <source>Background Image</source>
            <translation>Background Image</translation>
        </message>
        <message>
            <source>Image (*.png *.jpg *.bmp)</source>
            <translation>Image (*.png *.jpg *.bmp)</translation>
        </message>
        <message>
            <source>Hour Handle</source>
            <translation>Hour Handle</translation>
        </message>
        <message>
            <source>Hour Hanlde Image</source>
            <translation>Hour Hanlde Image</translation>
        </message>
        <message>
            <source>Minute Handle</source>
            <translation>Minute Handle</translation>
        </message>
        <message>
            <source>Minute Hanlde Image</source>
            <translation>Minute Hanlde Image</translation>
        </message>
        <message>
            <source>Second Handle</source>
            <translation>Second Handle</translation>
        </message>
        <message>
            <source>Second Hanlde Image</source>
            <translation>Second Hanlde Image</translation>
        </message>
        <message>
            <source>Image (*.png)</source>
            <translation>Image (*.png)</translation>
        </message>
        <message>
            <source>pivot:</source>
            <translation>pivot:</translation>
        </message>
    </context>
    <context>
        <name>DispImageWidget</name>
        <message>
            <source>Open Image</source>
            <translation>Open Image</translation>
        </message>
        <message>
            <source>Image/Video Files (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)</source>
            <translation>Image/Video Files (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)</translation>
        </message>
        <message>
            <source>path:</source>
            <translation>path:</translation>
        </message>
        <message>
            <source>open...</source>
            <translation>open...</translation>
        </message>
        <message>
            <source>speed(fps):</source>
            <translation>speed(fps):</translation>
        </message>
    </context>
</TS>
