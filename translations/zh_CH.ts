<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>DispSettingWidget</name>
        <message>
            <source>Settings</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Setting:</source>
            <translation>设置：</translation>
        </message>
        <message>
            <source>Auto Run:</source>
            <translation>开机自启：</translation>
        </message>
        <message>
            <source>Minimize:</source>
            <translation>最小化：</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>单位：</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>语言：</translation>
        </message>
        <message>
            <source>Brightness:</source>
            <translation>亮度：</translation>
        </message>
        <message>
            <source>Device Version</source>
            <translation>设备版本</translation>
        </message>
        <message>
            <source>Upgrade Firmware</source>
            <translation>固件升级</translation>
        </message>
        <message>
            <source>Upgrade Logo</source>
            <translation>升级 Logo</translation>
        </message>
        <message>
            <source>About:</source>
            <translation>关于：</translation>
        </message>
        <message>
            <source>Expansion Screen Mode:</source>
            <translation>扩展屏模式：</translation>
        </message>
        <message>
            <source>English</source>
            <translation>英语</translation>
        </message>
        <message>
            <source>Simplified Chinese</source>
            <translation>简体中文</translation>
        </message>
        <message>
            <source>Traditional Chinese</source>
            <translation>繁体中文</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>阿拉伯语</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>西班牙语</translation>
        </message>
        <message>
            <source>German</source>
            <translation>德语</translation>
        </message>
        <message>
            <source>French</source>
            <translation>法语</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>意大利语</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>葡萄牙语</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>波兰语</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>土耳其语</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>日语</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>韩语</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>俄语</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>导出</translation>
        </message>
        <message>
            <source>update</source>
            <translation>升级</translation>
        </message>
    </context>
    <context>
        <name>dispsettingwidget</name>
        <message>
            <source>Settings</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Setting:</source>
            <translation>设置：</translation>
        </message>
        <message>
            <source>Auto Run:</source>
            <translation>开机自启：</translation>
        </message>
        <message>
            <source>Minimize:</source>
            <translation>最小化：</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>单位：</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>语言：</translation>
        </message>
        <message>
            <source>Brightness:</source>
            <translation>亮度：</translation>
        </message>
        <message>
            <source>Device Version</source>
            <translation>设备版本</translation>
        </message>
        <message>
            <source>Upgrade Firmware</source>
            <translation>固件升级</translation>
        </message>
        <message>
            <source>Upgrade Logo</source>
            <translation>升级 Logo</translation>
        </message>
        <message>
            <source>About:</source>
            <translation>关于：</translation>
        </message>
        <message>
            <source>Expansion Screen Mode:</source>
            <translation>扩展屏模式：</translation>
        </message>
        <message>
            <source>English</source>
            <translation>英语</translation>
        </message>
        <message>
            <source>Simplified Chinese</source>
            <translation>简体中文</translation>
        </message>
        <message>
            <source>Traditional Chinese</source>
            <translation>繁体中文</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>阿拉伯语</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>西班牙语</translation>
        </message>
        <message>
            <source>German</source>
            <translation>德语</translation>
        </message>
        <message>
            <source>French</source>
            <translation>法语</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>意大利语</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>葡萄牙语</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>波兰语</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>土耳其语</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>日语</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>韩语</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>俄语</translation>
        </message>
    </context>
    <context>
        <name>DispSettingPage</name>
        <message>
            <source>Export</source>
            <translation>导出</translation>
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
            <translation>旧版本不支持</translation>
        </message>
        <message>
            <source>size not right.</source>
            <translation>尺寸不正确。</translation>
        </message>
        <message>
            <source>device not support.</source>
            <translation>设备不支持。</translation>
        </message>
        <message>
            <source>Upgrade success.</source>
            <translation>升级成功。</translation>
        </message>
        <message>
            <source>Upgrade fail.</source>
            <translation>升级失败。</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>app is already running.</source>
            <translation>程序已在运行。</translation>
        </message>
        <message>
            <source>Theme Name Is Empty</source>
            <translation>主题名称为空</translation>
        </message>
        <message>
            <source>Theme Name Is Invalid</source>
            <translation>主题名称无效</translation>
        </message>
        <message>
            <source>Save Failed</source>
            <translation>保存失败</translation>
        </message>
        <message>
            <source>Save Finish</source>
            <translation>保存完成</translation>
        </message>
        <message>
            <source>theme name is exist</source>
            <translation>主题名称已存在</translation>
        </message>
        <message>
            <source>Import Theme is exist</source>
            <translation>导入的主题已存在</translation>
        </message>
        <message>
            <source>Import Failed</source>
            <translation>导入失败</translation>
        </message>
    </context>
    <context>
        <name>AutoStartManager</name>
        <message>
            <source>Failed to enable auto-start: both methods failed</source>
            <translation>无法启用开机自启：两种方式均失败</translation>
        </message>
        <message>
            <source>Failed to create scheduled task</source>
            <translation>无法创建计划任务</translation>
        </message>
        <message>
            <source>Failed to get startup folder path</source>
            <translation>无法获取启动文件夹路径</translation>
        </message>
        <message>
            <source>Failed to create startup folder: </source>
            <translation>无法创建启动文件夹：</translation>
        </message>
        <message>
            <source>Failed to create shortcut in startup folder</source>
            <translation>无法在启动文件夹中创建快捷方式</translation>
        </message>
        <message>
            <source>Shortcut deletion failed; </source>
            <translation>删除快捷方式失败；</translation>
        </message>
        <message>
            <source>Cannot find startup folder; </source>
            <translation>找不到启动文件夹；</translation>
        </message>
        <message>
            <source>Scheduled task deletion failed</source>
            <translation>删除计划任务失败</translation>
        </message>
        <message>
            <source>Failed to fully disable auto-start: </source>
            <translation>无法完全关闭开机自启：</translation>
        </message>
    </context>
    <context>
        <name>DispMainWindow</name>
        <message>
            <source>Setting</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>退出</translation>
        </message>
    </context>
    <context>
        <name>DispMainWIndow</name>
        <message>
            <source>Setting</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>退出</translation>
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
            <translation>主题名称：</translation>
        </message>
        <message>
            <source>Save As:</source>
            <translation>另存为：</translation>
        </message>
        <message>
            <source>Landscape Theme</source>
            <translation>横屏主题</translation>
        </message>
        <message>
            <source>Portrait Theme</source>
            <translation>竖屏主题</translation>
        </message>
        <message>
            <source>Import:</source>
            <translation>导入：</translation>
        </message>
        <message>
            <source>Export:</source>
            <translation>导出：</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>file %1 not found</source>
            <translation>未找到文件 %1</translation>
        </message>
        <message>
            <source>file %1 cannot be read</source>
            <translation>无法读取文件 %1</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>提示</translation>
        </message>
        <message>
            <source>Theme Name Is Exist, Overlay?</source>
            <translation>主题名称已存在，是否覆盖？</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>导出</translation>
        </message>
        <message>
            <source>theme folder(*)</source>
            <translation>主题文件夹(*)</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>导入</translation>
        </message>
    </context>
    <context>
        <name>DispThemeList</name>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
    </context>
    <context>
        <name>DispSceneView</name>
        <message>
            <source>Raise</source>
            <translation>上移一层</translation>
        </message>
        <message>
            <source>Lower</source>
            <translation>下移一层</translation>
        </message>
    </context>
    <context>
        <name>DispWidget</name>
        <message>
            <source>name:</source>
            <translation>名称：</translation>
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
            <translation>宽：</translation>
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
            <translation>颜色</translation>
        </message>
    </context>
    <context>
        <name>DispClippingWidget</name>
        <message>
            <source>Video Editing</source>
            <translation>视频编辑</translation>
        </message>
        <message>
            <source>Rendering...</source>
            <translation>渲染中...</translation>
        </message>
        <message>
            <source>Rendering failed</source>
            <translation>渲染失败</translation>
        </message>
    </context>
    <context>
        <name>dispClippingWidget</name>
        <message>
            <source>Video Editing</source>
            <translation>视频编辑</translation>
        </message>
        <message>
            <source>Rendering...</source>
            <translation>渲染中...</translation>
        </message>
        <message>
            <source>Rendering failed</source>
            <translation>渲染失败</translation>
        </message>
    </context>
    <context>
        <name>DispSensorManager</name>
        <message>
            <source>CPU Freq</source>
            <translation>CPU 频率</translation>
        </message>
        <message>
            <source>CPU Temp</source>
            <translation>CPU 温度</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU 占用</translation>
        </message>
        <message>
            <source>GPU Freq</source>
            <translation>GPU 频率</translation>
        </message>
        <message>
            <source>GPU Temp</source>
            <translation>GPU 温度</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU 占用</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>info(*.txt)</source>
            <translation>信息(*.txt)</translation>
        </message>
    </context>
    <context>
        <name>DispArcBox</name>
        <message>
            <source>Arc Display</source>
            <translation>圆弧显示</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>选择项目：</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>大小：</translation>
        </message>
        <message>
            <source>LineWidth:</source>
            <translation>线宽：</translation>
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
            <translation>渐变色：</translation>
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
            <translation>圆角端点</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>不透明度：</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>CPU 温度</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>CPU 频率</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU 占用率</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>CPU 功耗</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>CPU 风扇</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>CPU 电压</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>CPU 名称</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>GPU 温度</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>GPU 频率</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU 占用率</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>显存已分配</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>显存可用</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>显存频率</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>显存占用率</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>GPU 功耗</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>GPU 风扇</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>GPU 电压</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>GPU 名称</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>内存占用率</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>已用内存</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>可用内存</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>总内存</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>内存名称</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>机箱风扇</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>水泵风扇</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>系统风扇</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>下载速度</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>上传速度</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>音量</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>磁盘总量</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>磁盘已用</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>磁盘可用</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>磁盘负载</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>磁盘温度</translation>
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
            <translation>圆弧显示</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>选择项目：</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>大小：</translation>
        </message>
        <message>
            <source>LineWidth:</source>
            <translation>线宽：</translation>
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
            <translation>渐变色：</translation>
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
            <translation>圆角端点</translation>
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
            <translation>CPU 频率</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU 占用率</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>CPU 功耗</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>CPU 风扇</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>CPU 电压</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>CPU 名称</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>GPU 温度</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>GPU 频率</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU 占用率</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>显存已分配</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>显存可用</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>显存频率</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>显存占用率</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>GPU 功耗</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>GPU 风扇</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>GPU 电压</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>GPU 名称</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>内存占用率</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>已用内存</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>可用内存</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>总内存</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>内存名称</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>机箱风扇</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>水泵风扇</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>系统风扇</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>下载速度</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>上传速度</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>音量</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>磁盘总量</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>磁盘已用</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>磁盘可用</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>磁盘负载</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>磁盘温度</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>FPS</translation>
        </message>
        <message>
            <source>System Info</source>
            <translation>系统信息</translation>
        </message>
        <message>
            <source>Custom Name:</source>
            <translation>自定义名称：</translation>
        </message>
        <message>
            <source>Input Item Name</source>
            <translation>输入项目名称</translation>
        </message>
        <message>
            <source>Display Name:</source>
            <translation>显示名称：</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>不透明度：</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>选择项目：</translation>
        </message>
    </context>
    <context>
        <name>ColorAdjustWidget</name>
        <message>
            <source>Color Setting</source>
            <translation>颜色设置</translation>
        </message>
        <message>
            <source>Color Adiust</source>
            <translation>颜色调节</translation>
        </message>
        <message>
            <source>Breath Mode</source>
            <translation>呼吸模式</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>渐变</translation>
        </message>
        <message>
            <source>Rainbow Mode</source>
            <translation>彩虹模式</translation>
        </message>
        <message>
            <source>Temp Linkage</source>
            <translation>温度联动</translation>
        </message>
        <message>
            <source>Load Linkage</source>
            <translation>负载联动</translation>
        </message>
        <message>
            <source>Monitor CPU</source>
            <translation>监控CPU</translation>
        </message>
        <message>
            <source>Monitor GPU</source>
            <translation>监控GPU</translation>
        </message>
        <message>
            <source>Function Select</source>
            <translation>功能选择</translation>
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
            <translation>来源：</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>颜色：</translation>
        </message>
    </context>
    <context>
        <name>DispAllSensorInfo</name>
        <message>
            <source>Parameter Setting</source>
            <translation>参数设置</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Project Name</source>
            <translation>项目名称</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>数值</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>备注</translation>
        </message>
    </context>
    <context>
        <name>dispAllSensorInfo</name>
        <message>
            <source>Parameter Setting</source>
            <translation>参数设置</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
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
            <translation>屏幕捕获</translation>
        </message>
        <message>
            <source>show frame</source>
            <translation>显示边框</translation>
        </message>
        <message>
            <source>Screen capture is not available on this desktop.</source>
            <translation>此桌面不支持屏幕捕获。</translation>
        </message>
    </context>
    <context>
        <name>dispcapturebox</name>
        <message>
            <source>Capture Display</source>
            <translation>屏幕捕获</translation>
        </message>
        <message>
            <source>show frame</source>
            <translation>显示边框</translation>
        </message>
    </context>
    <context>
        <name>ScreenshotArea</name>
        <message>
            <source>OK</source>
            <translation>确定</translation>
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
            <translation>背景显示</translation>
        </message>
        <message>
            <source>Background Edit</source>
            <translation>背景编辑</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>类型：</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>颜色</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>图片</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>视频</translation>
        </message>
        <message>
            <source>Screen Capture</source>
            <translation>屏幕捕获</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>颜色：</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>路径：</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>选择</translation>
        </message>
        <message>
            <source>Screenshot completed. Do you want to save it?</source>
            <translation>截图完成。是否保存？</translation>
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
            <translation>打开图片</translation>
        </message>
        <message>
            <source>Picture Files (*.png *.jpg *.bmp)</source>
            <translation>图片文件 (*.png *.jpg *.bmp)</translation>
        </message>
        <message>
            <source>Video Files (*.gif *webp *.mp4 *.mkv)</source>
            <translation>视频文件 (*.gif *webp *.mp4 *.mkv)</translation>
        </message>
        <message>
            <source>warnning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Screen size not support</source>
            <translation>不支持此屏幕尺寸</translation>
        </message>
        <message>
            <source>Screen capture is not available on this desktop.</source>
            <translation>此桌面不支持屏幕捕获。</translation>
        </message>
        <message>
            <source>The screenshot could not be saved.</source>
            <translation>无法保存截图。</translation>
        </message>
    </context>
    <context>
        <name>dispbackgroundbox</name>
        <message>
            <source>Background Display</source>
            <translation>背景显示</translation>
        </message>
        <message>
            <source>Background Edit</source>
            <translation>背景编辑</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>类型：</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>颜色</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>图片</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>视频</translation>
        </message>
        <message>
            <source>Screen Capture</source>
            <translation>屏幕捕获</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>颜色：</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>路径：</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>选择</translation>
        </message>
        <message>
            <source>Screenshot completed. Do you want to save it?</source>
            <translation>截图完成。是否保存？</translation>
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
            <translation>图标显示</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>路径：</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>不透明度：</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Open Image</source>
            <translation>打开图片</translation>
        </message>
        <message>
            <source>Image/Video Files (*.png *.jpg *.bmp *.gif)</source>
            <translation>图片/视频文件 (*.png *.jpg *.bmp *.gif)</translation>
        </message>
    </context>
    <context>
        <name>dispiconbox</name>
        <message>
            <source>ICO Display</source>
            <translation>图标显示</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>路径：</translation>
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
            <translation>进度条显示</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>选择项目：</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>长度：</translation>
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
            <translation>渐变色：</translation>
        </message>
        <message>
            <source>borderColor:</source>
            <translation>边框色：</translation>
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
            <translation>填充</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>不透明度：</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>CPU 温度</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>CPU 频率</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU 占用率</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>CPU 功耗</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>CPU 风扇</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>CPU 电压</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>CPU 名称</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>GPU 温度</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>GPU 频率</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU 占用率</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>显存已分配</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>显存可用</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>显存频率</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>显存占用率</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>GPU 功耗</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>GPU 风扇</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>GPU 电压</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>GPU 名称</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>内存占用率</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>已用内存</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>可用内存</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>总内存</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>内存名称</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>机箱风扇</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>水泵风扇</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>系统风扇</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>下载速度</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>上传速度</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>音量</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>磁盘总量</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>磁盘已用</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>磁盘可用</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>磁盘负载</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>磁盘温度</translation>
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
            <translation>进度条显示</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>选择项目：</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>长度：</translation>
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
            <translation>渐变色：</translation>
        </message>
        <message>
            <source>borderColor:</source>
            <translation>边框色：</translation>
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
            <translation>填充</translation>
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
            <translation>日期显示</translation>
        </message>
        <message>
            <source>Date Type:</source>
            <translation>日期类型：</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>不透明度：</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
    </context>
    <context>
        <name>disptimebox</name>
        <message>
            <source>Date Display</source>
            <translation>日期显示</translation>
        </message>
        <message>
            <source>Date Type:</source>
            <translation>日期类型：</translation>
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
            <translation>自定义文本</translation>
        </message>
        <message>
            <source>Text Edit</source>
            <translation>文本编辑</translation>
        </message>
        <message>
            <source>Input Content:</source>
            <translation>输入内容：</translation>
        </message>
        <message>
            <source>Input Content</source>
            <translation>输入内容</translation>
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
            <translation>默认</translation>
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
            <translation>闪烁</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
    </context>
    <context>
        <name>dispcustomtextbox</name>
        <message>
            <source>Custom Text</source>
            <translation>自定义文本</translation>
        </message>
        <message>
            <source>Text Edit</source>
            <translation>文本编辑</translation>
        </message>
        <message>
            <source>Input Content:</source>
            <translation>输入内容：</translation>
        </message>
        <message>
            <source>Input Content</source>
            <translation>输入内容</translation>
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
            <translation>默认</translation>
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
            <translation>闪烁</translation>
        </message>
    </context>
    <context>
        <name>DispSystemInfoBox</name>
        <message>
            <source>System Info</source>
            <translation>系统信息</translation>
        </message>
        <message>
            <source>Custom Name:</source>
            <translation>自定义名称：</translation>
        </message>
        <message>
            <source>Input Item Name</source>
            <translation>输入项目名称</translation>
        </message>
        <message>
            <source>Display Name:</source>
            <translation>显示名称：</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>不透明度：</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>选择项目：</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>CPU 温度</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>CPU 频率</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU 占用率</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>CPU 功耗</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>CPU 风扇</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>CPU 电压</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>CPU 名称</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>GPU 温度</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>GPU 频率</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU 占用率</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>显存已分配</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>显存可用</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>显存频率</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>显存占用率</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>GPU 功耗</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>GPU 风扇</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>GPU 电压</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>GPU 名称</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>内存占用率</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>已用内存</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>可用内存</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>总内存</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>内存名称</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>机箱风扇</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>水泵风扇</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>系统风扇</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>下载速度</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>上传速度</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>音量</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>磁盘总量</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>磁盘已用</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>磁盘可用</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>磁盘负载</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>磁盘温度</translation>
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
            <translation>背景图片</translation>
        </message>
        <message>
            <source>Image (*.png *.jpg *.bmp)</source>
            <translation>图片 (*.png *.jpg *.bmp)</translation>
        </message>
        <message>
            <source>Hour Handle</source>
            <translation>时针</translation>
        </message>
        <message>
            <source>Hour Hanlde Image</source>
            <translation>时针图片</translation>
        </message>
        <message>
            <source>Minute Handle</source>
            <translation>分针</translation>
        </message>
        <message>
            <source>Minute Hanlde Image</source>
            <translation>分针图片</translation>
        </message>
        <message>
            <source>Second Handle</source>
            <translation>秒针</translation>
        </message>
        <message>
            <source>Second Hanlde Image</source>
            <translation>秒针图片</translation>
        </message>
        <message>
            <source>Image (*.png)</source>
            <translation>图片 (*.png)</translation>
        </message>
        <message>
            <source>pivot:</source>
            <translation>旋转中心：</translation>
        </message>
    </context>
    <context>
        <name>DispImageWidget</name>
        <message>
            <source>Open Image</source>
            <translation>打开图片</translation>
        </message>
        <message>
            <source>Image/Video Files (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)</source>
            <translation>图片/视频文件 (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)</translation>
        </message>
        <message>
            <source>path:</source>
            <translation>路径：</translation>
        </message>
        <message>
            <source>open...</source>
            <translation>打开...</translation>
        </message>
        <message>
            <source>speed(fps):</source>
            <translation>速度(fps)：</translation>
        </message>
    </context>
</TS>
