<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
    <context>
        <name>DispSettingWidget</name>
        <message>
            <source>Settings</source>
            <translation>الإعدادات</translation>
        </message>
        <message>
            <source>Setting:</source>
            <translation>الإعداد:</translation>
        </message>
        <message>
            <source>Auto Run:</source>
            <translation>التشغيل التلقائي:</translation>
        </message>
        <message>
            <source>Minimize:</source>
            <translation>تصغير:</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>الوحدة:</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>اللغة:</translation>
        </message>
        <message>
            <source>Brightness:</source>
            <translation>السطوع:</translation>
        </message>
        <message>
            <source>Device Version</source>
            <translation>إصدار الجهاز</translation>
        </message>
        <message>
            <source>Upgrade Firmware</source>
            <translation>ترقية البرنامج الثابت</translation>
        </message>
        <message>
            <source>Upgrade Logo</source>
            <translation>ترقية الشعار</translation>
        </message>
        <message>
            <source>About:</source>
            <translation>حول:</translation>
        </message>
        <message>
            <source>Expansion Screen Mode:</source>
            <translation>وضع الشاشة الموسعة:</translation>
        </message>
        <message>
            <source>English</source>
            <translation>الإنجليزية</translation>
        </message>
        <message>
            <source>Simplified Chinese</source>
            <translation>الصينية المبسطة</translation>
        </message>
        <message>
            <source>Traditional Chinese</source>
            <translation>الصينية التقليدية</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>العربية</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>الإسبانية</translation>
        </message>
        <message>
            <source>German</source>
            <translation>الألمانية</translation>
        </message>
        <message>
            <source>French</source>
            <translation>الفرنسية</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>الإيطالية</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>البرتغالية</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>البولندية</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>التركية</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>اليابانية</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>الكورية</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>الروسية</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>تصدير</translation>
        </message>
        <message>
            <source>update</source>
            <translation>تحديث</translation>
        </message>
    </context>
    <context>
        <name>dispsettingwidget</name>
        <message>
            <source>Settings</source>
            <translation>الإعدادات</translation>
        </message>
        <message>
            <source>Setting:</source>
            <translation>الإعداد:</translation>
        </message>
        <message>
            <source>Auto Run:</source>
            <translation>التشغيل التلقائي:</translation>
        </message>
        <message>
            <source>Minimize:</source>
            <translation>تصغير:</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>الوحدة:</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>اللغة:</translation>
        </message>
        <message>
            <source>Brightness:</source>
            <translation>السطوع:</translation>
        </message>
        <message>
            <source>Device Version</source>
            <translation>إصدار الجهاز</translation>
        </message>
        <message>
            <source>Upgrade Firmware</source>
            <translation>ترقية البرنامج الثابت</translation>
        </message>
        <message>
            <source>Upgrade Logo</source>
            <translation>ترقية الشعار</translation>
        </message>
        <message>
            <source>About:</source>
            <translation>حول:</translation>
        </message>
        <message>
            <source>Expansion Screen Mode:</source>
            <translation>وضع الشاشة الموسعة:</translation>
        </message>
        <message>
            <source>English</source>
            <translation>الإنجليزية</translation>
        </message>
        <message>
            <source>Simplified Chinese</source>
            <translation>الصينية المبسطة</translation>
        </message>
        <message>
            <source>Traditional Chinese</source>
            <translation>الصينية التقليدية</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>العربية</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>الإسبانية</translation>
        </message>
        <message>
            <source>German</source>
            <translation>الألمانية</translation>
        </message>
        <message>
            <source>French</source>
            <translation>الفرنسية</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>الإيطالية</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>البرتغالية</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>البولندية</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>التركية</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>اليابانية</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>الكورية</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>الروسية</translation>
        </message>
    </context>
    <context>
        <name>DispSettingPage</name>
        <message>
            <source>Export</source>
            <translation>تصدير</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Information</source>
            <translation>معلومات</translation>
        </message>
        <message>
            <source>old version not support</source>
            <translation>الإصدار القديم غير مدعوم</translation>
        </message>
        <message>
            <source>size not right.</source>
            <translation>الحجم غير صحيح.</translation>
        </message>
        <message>
            <source>device not support.</source>
            <translation>الجهاز غير مدعوم.</translation>
        </message>
        <message>
            <source>Upgrade success.</source>
            <translation>تمت الترقية بنجاح.</translation>
        </message>
        <message>
            <source>Upgrade fail.</source>
            <translation>فشلت الترقية.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>تحذير</translation>
        </message>
        <message>
            <source>app is already running.</source>
            <translation>التطبيق قيد التشغيل بالفعل.</translation>
        </message>
        <message>
            <source>Theme Name Is Empty</source>
            <translation>اسم السمة فارغ</translation>
        </message>
        <message>
            <source>Theme Name Is Invalid</source>
            <translation>اسم السمة غير صالح</translation>
        </message>
        <message>
            <source>Save Failed</source>
            <translation>فشل الحفظ</translation>
        </message>
        <message>
            <source>Save Finish</source>
            <translation>اكتمل الحفظ</translation>
        </message>
        <message>
            <source>theme name is exist</source>
            <translation>اسم السمة موجود بالفعل</translation>
        </message>
        <message>
            <source>Import Theme is exist</source>
            <translation>السمة المستوردة موجودة بالفعل</translation>
        </message>
        <message>
            <source>Import Failed</source>
            <translation>فشل الاستيراد</translation>
        </message>
    </context>
    <context>
        <name>AutoStartManager</name>
        <message>
            <source>Failed to enable auto-start: both methods failed</source>
            <translation>تعذر تفعيل التشغيل التلقائي: فشلت الطريقتان</translation>
        </message>
        <message>
            <source>Failed to create scheduled task</source>
            <translation>تعذر إنشاء المهمة المجدولة</translation>
        </message>
        <message>
            <source>Failed to get startup folder path</source>
            <translation>تعذر الحصول على مسار مجلد بدء التشغيل</translation>
        </message>
        <message>
            <source>Failed to create startup folder: </source>
            <translation>تعذر إنشاء مجلد بدء التشغيل: </translation>
        </message>
        <message>
            <source>Failed to create shortcut in startup folder</source>
            <translation>تعذر إنشاء اختصار في مجلد بدء التشغيل</translation>
        </message>
        <message>
            <source>Shortcut deletion failed; </source>
            <translation>فشل حذف الاختصار؛ </translation>
        </message>
        <message>
            <source>Cannot find startup folder; </source>
            <translation>تعذر العثور على مجلد بدء التشغيل؛ </translation>
        </message>
        <message>
            <source>Scheduled task deletion failed</source>
            <translation>فشل حذف المهمة المجدولة</translation>
        </message>
        <message>
            <source>Failed to fully disable auto-start: </source>
            <translation>تعذر تعطيل التشغيل التلقائي بالكامل: </translation>
        </message>
    </context>
    <context>
        <name>DispMainWindow</name>
        <message>
            <source>Setting</source>
            <translation>الإعدادات</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>خروج</translation>
        </message>
    </context>
    <context>
        <name>DispMainWIndow</name>
        <message>
            <source>Setting</source>
            <translation>الإعدادات</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>خروج</translation>
        </message>
    </context>
    <context>
        <name>DispHomePage</name>
        <message>
            <source>Angle:</source>
            <translation>الزاوية:</translation>
        </message>
        <message>
            <source>Topic Name:</source>
            <translation>اسم السمة:</translation>
        </message>
        <message>
            <source>Save As:</source>
            <translation>حفظ باسم:</translation>
        </message>
        <message>
            <source>Landscape Theme</source>
            <translation>سمة أفقية</translation>
        </message>
        <message>
            <source>Portrait Theme</source>
            <translation>سمة عمودية</translation>
        </message>
        <message>
            <source>Import:</source>
            <translation>استيراد:</translation>
        </message>
        <message>
            <source>Export:</source>
            <translation>تصدير:</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>خطأ</translation>
        </message>
        <message>
            <source>file %1 not found</source>
            <translation>لم يُعثر على الملف %1</translation>
        </message>
        <message>
            <source>file %1 cannot be read</source>
            <translation>تعذّرت قراءة الملف %1</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>معلومات</translation>
        </message>
        <message>
            <source>Theme Name Is Exist, Overlay?</source>
            <translation>اسم السمة موجود بالفعل، هل تريد الاستبدال؟</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>تصدير</translation>
        </message>
        <message>
            <source>theme folder(*)</source>
            <translation>مجلد السمة(*)</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>استيراد</translation>
        </message>
    </context>
    <context>
        <name>DispThemeList</name>
        <message>
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
    </context>
    <context>
        <name>DispSceneView</name>
        <message>
            <source>Raise</source>
            <translation>رفع</translation>
        </message>
        <message>
            <source>Lower</source>
            <translation>خفض</translation>
        </message>
    </context>
    <context>
        <name>DispWidget</name>
        <message>
            <source>name:</source>
            <translation>الاسم:</translation>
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
            <translation>العرض:</translation>
        </message>
        <message>
            <source>h:</source>
            <translation>الارتفاع:</translation>
        </message>
    </context>
    <context>
        <name>DispColorSelectButton</name>
        <message>
            <source>color</source>
            <translation>اللون</translation>
        </message>
    </context>
    <context>
        <name>DispClippingWidget</name>
        <message>
            <source>Video Editing</source>
            <translation>تحرير الفيديو</translation>
        </message>
        <message>
            <source>Rendering...</source>
            <translation>جارٍ العرض...</translation>
        </message>
        <message>
            <source>Rendering failed</source>
            <translation>فشل العرض</translation>
        </message>
    </context>
    <context>
        <name>dispClippingWidget</name>
        <message>
            <source>Video Editing</source>
            <translation>تحرير الفيديو</translation>
        </message>
        <message>
            <source>Rendering...</source>
            <translation>جارٍ العرض...</translation>
        </message>
        <message>
            <source>Rendering failed</source>
            <translation>فشل العرض</translation>
        </message>
    </context>
    <context>
        <name>DispSensorManager</name>
        <message>
            <source>CPU Freq</source>
            <translation>تردد المعالج</translation>
        </message>
        <message>
            <source>CPU Temp</source>
            <translation>حرارة المعالج</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>استخدام المعالج</translation>
        </message>
        <message>
            <source>GPU Freq</source>
            <translation>تردد معالج الرسومات</translation>
        </message>
        <message>
            <source>GPU Temp</source>
            <translation>حرارة معالج الرسومات</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>استخدام معالج الرسومات</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <source>info(*.txt)</source>
            <translation>معلومات(*.txt)</translation>
        </message>
    </context>
    <context>
        <name>DispArcBox</name>
        <message>
            <source>Arc Display</source>
            <translation>عرض القوس</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>اختر العنصر:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>الحجم:</translation>
        </message>
        <message>
            <source>LineWidth:</source>
            <translation>عرض الخط:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>لون الخلفية:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>لون المقدمة:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>لون التدرج:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>القيمة القصوى:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>شفاف</translation>
        </message>
        <message>
            <source>RoundCap</source>
            <translation>أطراف مستديرة</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>الشفافية:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>إضافة</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>حرارة المعالج</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>تردد المعالج</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>استخدام المعالج</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>طاقة المعالج</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>مروحة المعالج</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>جهد المعالج</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>اسم المعالج</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>حرارة معالج الرسومات</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>تردد معالج الرسومات</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>استخدام معالج الرسومات</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>ذاكرة الرسومات المخصصة</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>ذاكرة الرسومات المتاحة</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>تردد ذاكرة الرسومات</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>استخدام ذاكرة الرسومات</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>طاقة معالج الرسومات</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>مروحة معالج الرسومات</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>جهد معالج الرسومات</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>اسم معالج الرسومات</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>استخدام الذاكرة</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>الذاكرة المستخدمة</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>الذاكرة غير المستخدمة</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>إجمالي الذاكرة</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>اسم الذاكرة</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>مروحة الهيكل</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>مروحة المضخة</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>مروحة النظام</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>سرعة التنزيل</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>سرعة الرفع</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>مستوى الصوت</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>إجمالي القرص</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>المستخدم من القرص</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>المتاح من القرص</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>حمل القرص</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>حرارة القرص</translation>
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
            <translation>عرض القوس</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>اختر العنصر:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>الحجم:</translation>
        </message>
        <message>
            <source>LineWidth:</source>
            <translation>عرض الخط:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>لون الخلفية:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>لون المقدمة:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>لون التدرج:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>القيمة القصوى:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>شفاف</translation>
        </message>
        <message>
            <source>RoundCap</source>
            <translation>أطراف مستديرة</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>الشفافية:</translation>
        </message>
    </context>
    <context>
        <name>dispsysteminfobox</name>
        <message>
            <source>CPU Temperature</source>
            <translation>حرارة المعالج</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>تردد المعالج</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>استخدام المعالج</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>طاقة المعالج</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>مروحة المعالج</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>جهد المعالج</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>اسم المعالج</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>حرارة معالج الرسومات</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>تردد معالج الرسومات</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>استخدام معالج الرسومات</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>ذاكرة الرسومات المخصصة</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>ذاكرة الرسومات المتاحة</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>تردد ذاكرة الرسومات</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>استخدام ذاكرة الرسومات</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>طاقة معالج الرسومات</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>مروحة معالج الرسومات</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>جهد معالج الرسومات</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>اسم معالج الرسومات</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>استخدام الذاكرة</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>الذاكرة المستخدمة</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>الذاكرة غير المستخدمة</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>إجمالي الذاكرة</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>اسم الذاكرة</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>مروحة الهيكل</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>مروحة المضخة</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>مروحة النظام</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>سرعة التنزيل</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>سرعة الرفع</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>مستوى الصوت</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>إجمالي القرص</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>المستخدم من القرص</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>المتاح من القرص</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>حمل القرص</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>حرارة القرص</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>FPS</translation>
        </message>
        <message>
            <source>System Info</source>
            <translation>معلومات النظام</translation>
        </message>
        <message>
            <source>Custom Name:</source>
            <translation>اسم مخصص:</translation>
        </message>
        <message>
            <source>Input Item Name</source>
            <translation>أدخل اسم العنصر</translation>
        </message>
        <message>
            <source>Display Name:</source>
            <translation>عرض الاسم:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>الشفافية:</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>اختر العنصر:</translation>
        </message>
    </context>
    <context>
        <name>ColorAdjustWidget</name>
        <message>
            <source>Color Setting</source>
            <translation>إعداد اللون</translation>
        </message>
        <message>
            <source>Color Adiust</source>
            <translation>ضبط اللون</translation>
        </message>
        <message>
            <source>Breath Mode</source>
            <translation>وضع التنفس</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>تدرج</translation>
        </message>
        <message>
            <source>Rainbow Mode</source>
            <translation>وضع قوس قزح</translation>
        </message>
        <message>
            <source>Temp Linkage</source>
            <translation>ربط بالحرارة</translation>
        </message>
        <message>
            <source>Load Linkage</source>
            <translation>ربط بالحمل</translation>
        </message>
        <message>
            <source>Monitor CPU</source>
            <translation>مراقبة المعالج</translation>
        </message>
        <message>
            <source>Monitor GPU</source>
            <translation>مراقبة معالج الرسومات</translation>
        </message>
        <message>
            <source>Function Select</source>
            <translation>اختيار الوظيفة</translation>
        </message>
    </context>
    <context>
        <name>Disp3DWidget</name>
        <message>
            <source>xAngle:</source>
            <translation>زاوية X:</translation>
        </message>
        <message>
            <source>yAngle:</source>
            <translation>زاوية Y:</translation>
        </message>
        <message>
            <source>zAngle:</source>
            <translation>زاوية Z:</translation>
        </message>
        <message>
            <source>Src:</source>
            <translation>المصدر:</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>اللون:</translation>
        </message>
    </context>
    <context>
        <name>DispAllSensorInfo</name>
        <message>
            <source>Parameter Setting</source>
            <translation>إعدادات المعلمات</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <source>Project Name</source>
            <translation>اسم العنصر</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>القيمة</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>ملاحظات</translation>
        </message>
    </context>
    <context>
        <name>dispAllSensorInfo</name>
        <message>
            <source>Parameter Setting</source>
            <translation>إعدادات المعلمات</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
    </context>
    <context>
        <name>DispCaptureBox</name>
        <message>
            <source>Capture Display</source>
            <translation>التقاط الشاشة</translation>
        </message>
        <message>
            <source>show frame</source>
            <translation>إظهار الإطار</translation>
        </message>
        <message>
            <source>Screen capture is not available on this desktop.</source>
            <translation>التقاط الشاشة غير متاح على سطح المكتب هذا.</translation>
        </message>
    </context>
    <context>
        <name>dispcapturebox</name>
        <message>
            <source>Capture Display</source>
            <translation>التقاط الشاشة</translation>
        </message>
        <message>
            <source>show frame</source>
            <translation>إظهار الإطار</translation>
        </message>
    </context>
    <context>
        <name>ScreenshotArea</name>
        <message>
            <source>OK</source>
            <translation>موافق</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
    </context>
    <context>
        <name>DispBackgroundBox</name>
        <message>
            <source>Background Display</source>
            <translation>عرض الخلفية</translation>
        </message>
        <message>
            <source>Background Edit</source>
            <translation>تحرير الخلفية</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>النوع:</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>اللون</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>صورة</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>فيديو</translation>
        </message>
        <message>
            <source>Screen Capture</source>
            <translation>التقاط الشاشة</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>اللون:</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>المسار:</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>اختيار</translation>
        </message>
        <message>
            <source>Screenshot completed. Do you want to save it?</source>
            <translation>اكتملت لقطة الشاشة. هل تريد حفظها؟</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>نعم</translation>
        </message>
        <message>
            <source>No</source>
            <translation>لا</translation>
        </message>
        <message>
            <source>Open Image</source>
            <translation>فتح صورة</translation>
        </message>
        <message>
            <source>Picture Files (*.png *.jpg *.bmp)</source>
            <translation>ملفات الصور (*.png *.jpg *.bmp)</translation>
        </message>
        <message>
            <source>Video Files (*.gif *webp *.mp4 *.mkv)</source>
            <translation>ملفات الفيديو (*.gif *webp *.mp4 *.mkv)</translation>
        </message>
        <message>
            <source>warnning</source>
            <translation>تحذير</translation>
        </message>
        <message>
            <source>Screen size not support</source>
            <translation>حجم الشاشة غير مدعوم</translation>
        </message>
        <message>
            <source>Screen capture is not available on this desktop.</source>
            <translation>التقاط الشاشة غير متاح على سطح المكتب هذا.</translation>
        </message>
        <message>
            <source>The screenshot could not be saved.</source>
            <translation>تعذّر حفظ لقطة الشاشة.</translation>
        </message>
    </context>
    <context>
        <name>dispbackgroundbox</name>
        <message>
            <source>Background Display</source>
            <translation>عرض الخلفية</translation>
        </message>
        <message>
            <source>Background Edit</source>
            <translation>تحرير الخلفية</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>النوع:</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>اللون</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>صورة</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>فيديو</translation>
        </message>
        <message>
            <source>Screen Capture</source>
            <translation>التقاط الشاشة</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>اللون:</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>المسار:</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>اختيار</translation>
        </message>
        <message>
            <source>Screenshot completed. Do you want to save it?</source>
            <translation>اكتملت لقطة الشاشة. هل تريد حفظها؟</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>نعم</translation>
        </message>
        <message>
            <source>No</source>
            <translation>لا</translation>
        </message>
    </context>
    <context>
        <name>DispIconBox</name>
        <message>
            <source>ICO Display</source>
            <translation>عرض الأيقونات</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>المسار:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>الشفافية:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>إضافة</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>Open Image</source>
            <translation>فتح صورة</translation>
        </message>
        <message>
            <source>Image/Video Files (*.png *.jpg *.bmp *.gif)</source>
            <translation>ملفات الصور/الفيديو (*.png *.jpg *.bmp *.gif)</translation>
        </message>
    </context>
    <context>
        <name>dispiconbox</name>
        <message>
            <source>ICO Display</source>
            <translation>عرض الأيقونات</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>المسار:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>الشفافية:</translation>
        </message>
    </context>
    <context>
        <name>DispBarBox</name>
        <message>
            <source>Bar Display</source>
            <translation>عرض الشريط</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>اختر العنصر:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>الطول:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>الارتفاع:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>لون الخلفية:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>لون المقدمة:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>لون التدرج:</translation>
        </message>
        <message>
            <source>borderColor:</source>
            <translation>لون الحد:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>القيمة القصوى:</translation>
        </message>
        <message>
            <source>Direction:</source>
            <translation>الاتجاه:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>شفاف</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>تعبئة</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>الشفافية:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>إضافة</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>حرارة المعالج</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>تردد المعالج</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>استخدام المعالج</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>طاقة المعالج</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>مروحة المعالج</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>جهد المعالج</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>اسم المعالج</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>حرارة معالج الرسومات</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>تردد معالج الرسومات</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>استخدام معالج الرسومات</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>ذاكرة الرسومات المخصصة</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>ذاكرة الرسومات المتاحة</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>تردد ذاكرة الرسومات</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>استخدام ذاكرة الرسومات</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>طاقة معالج الرسومات</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>مروحة معالج الرسومات</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>جهد معالج الرسومات</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>اسم معالج الرسومات</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>استخدام الذاكرة</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>الذاكرة المستخدمة</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>الذاكرة غير المستخدمة</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>إجمالي الذاكرة</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>اسم الذاكرة</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>مروحة الهيكل</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>مروحة المضخة</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>مروحة النظام</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>سرعة التنزيل</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>سرعة الرفع</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>مستوى الصوت</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>إجمالي القرص</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>المستخدم من القرص</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>المتاح من القرص</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>حمل القرص</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>حرارة القرص</translation>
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
            <translation>عرض الشريط</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>اختر العنصر:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>الطول:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>الارتفاع:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>لون الخلفية:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>لون المقدمة:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>لون التدرج:</translation>
        </message>
        <message>
            <source>borderColor:</source>
            <translation>لون الحد:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>القيمة القصوى:</translation>
        </message>
        <message>
            <source>Direction:</source>
            <translation>الاتجاه:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>شفاف</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>تعبئة</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>الشفافية:</translation>
        </message>
    </context>
    <context>
        <name>DispTimeBox</name>
        <message>
            <source>Date Display</source>
            <translation>عرض التاريخ</translation>
        </message>
        <message>
            <source>Date Type:</source>
            <translation>نوع التاريخ:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>الشفافية:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>إضافة</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
    </context>
    <context>
        <name>disptimebox</name>
        <message>
            <source>Date Display</source>
            <translation>عرض التاريخ</translation>
        </message>
        <message>
            <source>Date Type:</source>
            <translation>نوع التاريخ:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>الشفافية:</translation>
        </message>
    </context>
    <context>
        <name>DispCustomTextBox</name>
        <message>
            <source>Custom Text</source>
            <translation>نص مخصص</translation>
        </message>
        <message>
            <source>Text Edit</source>
            <translation>تحرير النص</translation>
        </message>
        <message>
            <source>Input Content:</source>
            <translation>أدخل المحتوى:</translation>
        </message>
        <message>
            <source>Input Content</source>
            <translation>أدخل المحتوى</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>الشفافية:</translation>
        </message>
        <message>
            <source>Effect:</source>
            <translation>التأثير:</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>افتراضي</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>يسار</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>يمين</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>أعلى</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>أسفل</translation>
        </message>
        <message>
            <source>Flicker</source>
            <translation>وميض</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>إضافة</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
    </context>
    <context>
        <name>dispcustomtextbox</name>
        <message>
            <source>Custom Text</source>
            <translation>نص مخصص</translation>
        </message>
        <message>
            <source>Text Edit</source>
            <translation>تحرير النص</translation>
        </message>
        <message>
            <source>Input Content:</source>
            <translation>أدخل المحتوى:</translation>
        </message>
        <message>
            <source>Input Content</source>
            <translation>أدخل المحتوى</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>الشفافية:</translation>
        </message>
        <message>
            <source>Effect:</source>
            <translation>التأثير:</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>افتراضي</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>يسار</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>يمين</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>أعلى</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>أسفل</translation>
        </message>
        <message>
            <source>Flicker</source>
            <translation>وميض</translation>
        </message>
    </context>
    <context>
        <name>DispSystemInfoBox</name>
        <message>
            <source>System Info</source>
            <translation>معلومات النظام</translation>
        </message>
        <message>
            <source>Custom Name:</source>
            <translation>اسم مخصص:</translation>
        </message>
        <message>
            <source>Input Item Name</source>
            <translation>أدخل اسم العنصر</translation>
        </message>
        <message>
            <source>Display Name:</source>
            <translation>عرض الاسم:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>الشفافية:</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>اختر العنصر:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>إضافة</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>حرارة المعالج</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>تردد المعالج</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>استخدام المعالج</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>طاقة المعالج</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>مروحة المعالج</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>جهد المعالج</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>اسم المعالج</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>حرارة معالج الرسومات</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>تردد معالج الرسومات</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>استخدام معالج الرسومات</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>ذاكرة الرسومات المخصصة</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>ذاكرة الرسومات المتاحة</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>تردد ذاكرة الرسومات</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>استخدام ذاكرة الرسومات</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>طاقة معالج الرسومات</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>مروحة معالج الرسومات</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>جهد معالج الرسومات</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>اسم معالج الرسومات</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>استخدام الذاكرة</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>الذاكرة المستخدمة</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>الذاكرة غير المستخدمة</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>إجمالي الذاكرة</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>اسم الذاكرة</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>مروحة الهيكل</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>مروحة المضخة</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>مروحة النظام</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>سرعة التنزيل</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>سرعة الرفع</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>مستوى الصوت</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>إجمالي القرص</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>المستخدم من القرص</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>المتاح من القرص</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>حمل القرص</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>حرارة القرص</translation>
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
            <translation>الخلفية:</translation>
        </message>
        <message>
            <source>Background Image</source>
            <translation>صورة الخلفية</translation>
        </message>
        <message>
            <source>Image (*.png *.jpg *.bmp)</source>
            <translation>صورة (*.png *.jpg *.bmp)</translation>
        </message>
        <message>
            <source>Hour Handle</source>
            <translation>عقرب الساعات</translation>
        </message>
        <message>
            <source>Hour Hanlde Image</source>
            <translation>صورة عقرب الساعات</translation>
        </message>
        <message>
            <source>Minute Handle</source>
            <translation>عقرب الدقائق</translation>
        </message>
        <message>
            <source>Minute Hanlde Image</source>
            <translation>صورة عقرب الدقائق</translation>
        </message>
        <message>
            <source>Second Handle</source>
            <translation>عقرب الثواني</translation>
        </message>
        <message>
            <source>Second Hanlde Image</source>
            <translation>صورة عقرب الثواني</translation>
        </message>
        <message>
            <source>Image (*.png)</source>
            <translation>صورة (*.png)</translation>
        </message>
        <message>
            <source>pivot:</source>
            <translation>نقطة الارتكاز:</translation>
        </message>
    </context>
    <context>
        <name>DispImageWidget</name>
        <message>
            <source>Open Image</source>
            <translation>فتح صورة</translation>
        </message>
        <message>
            <source>Image/Video Files (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)</source>
            <translation>ملفات الصور/الفيديو (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)</translation>
        </message>
        <message>
            <source>path:</source>
            <translation>المسار:</translation>
        </message>
        <message>
            <source>open...</source>
            <translation>فتح...</translation>
        </message>
        <message>
            <source>speed(fps):</source>
            <translation>السرعة (fps):</translation>
        </message>
    </context>
</TS>
