<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>DispSettingWidget</name>
        <message>
            <source>Settings</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>Setting:</source>
            <translation>Настройка:</translation>
        </message>
        <message>
            <source>Auto Run:</source>
            <translation>Автозапуск:</translation>
        </message>
        <message>
            <source>Minimize:</source>
            <translation>Свернуть:</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>Единица:</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>Язык:</translation>
        </message>
        <message>
            <source>Brightness:</source>
            <translation>Яркость:</translation>
        </message>
        <message>
            <source>Device Version</source>
            <translation>Версия устройства</translation>
        </message>
        <message>
            <source>Upgrade Firmware</source>
            <translation>Обновить прошивку</translation>
        </message>
        <message>
            <source>Upgrade Logo</source>
            <translation>Обновить логотип</translation>
        </message>
        <message>
            <source>About:</source>
            <translation>О программе:</translation>
        </message>
        <message>
            <source>Expansion Screen Mode:</source>
            <translation>Режим расширенного экрана:</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Английский</translation>
        </message>
        <message>
            <source>Simplified Chinese</source>
            <translation>Китайский (упрощённый)</translation>
        </message>
        <message>
            <source>Traditional Chinese</source>
            <translation>Китайский (традиционный)</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>Арабский</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Испанский</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Немецкий</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Французский</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>Итальянский</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>Португальский</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>Польский</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>Турецкий</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>Японский</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Корейский</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Русский</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Экспорт</translation>
        </message>
        <message>
            <source>update</source>
            <translation>Обновление</translation>
        </message>
    </context>
    <context>
        <name>dispsettingwidget</name>
        <message>
            <source>Settings</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>Setting:</source>
            <translation>Настройка:</translation>
        </message>
        <message>
            <source>Auto Run:</source>
            <translation>Автозапуск:</translation>
        </message>
        <message>
            <source>Minimize:</source>
            <translation>Свернуть:</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>Единица:</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>Язык:</translation>
        </message>
        <message>
            <source>Brightness:</source>
            <translation>Яркость:</translation>
        </message>
        <message>
            <source>Device Version</source>
            <translation>Версия устройства</translation>
        </message>
        <message>
            <source>Upgrade Firmware</source>
            <translation>Обновить прошивку</translation>
        </message>
        <message>
            <source>Upgrade Logo</source>
            <translation>Обновить логотип</translation>
        </message>
        <message>
            <source>About:</source>
            <translation>О программе:</translation>
        </message>
        <message>
            <source>Expansion Screen Mode:</source>
            <translation>Режим расширенного экрана:</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Английский</translation>
        </message>
        <message>
            <source>Simplified Chinese</source>
            <translation>Китайский (упрощённый)</translation>
        </message>
        <message>
            <source>Traditional Chinese</source>
            <translation>Китайский (традиционный)</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>Арабский</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Испанский</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Немецкий</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Французский</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>Итальянский</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>Португальский</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>Польский</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>Турецкий</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>Японский</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Корейский</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Русский</translation>
        </message>
    </context>
    <context>
        <name>DispSettingPage</name>
        <message>
            <source>Export</source>
            <translation>Экспорт</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Information</source>
            <translation>Информация</translation>
        </message>
        <message>
            <source>old version not support</source>
            <translation>Старая версия не поддерживается</translation>
        </message>
        <message>
            <source>size not right.</source>
            <translation>Неверный размер.</translation>
        </message>
        <message>
            <source>device not support.</source>
            <translation>Устройство не поддерживается.</translation>
        </message>
        <message>
            <source>Upgrade success.</source>
            <translation>Обновление выполнено.</translation>
        </message>
        <message>
            <source>Upgrade fail.</source>
            <translation>Ошибка обновления.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Предупреждение</translation>
        </message>
        <message>
            <source>app is already running.</source>
            <translation>Приложение уже запущено.</translation>
        </message>
        <message>
            <source>Theme Name Is Empty</source>
            <translation>Имя темы не задано</translation>
        </message>
        <message>
            <source>Theme Name Is Invalid</source>
            <translation>Недопустимое имя темы</translation>
        </message>
        <message>
            <source>Save Failed</source>
            <translation>Не удалось сохранить</translation>
        </message>
        <message>
            <source>Save Finish</source>
            <translation>Сохранение завершено</translation>
        </message>
        <message>
            <source>theme name is exist</source>
            <translation>Тема с таким именем уже существует</translation>
        </message>
        <message>
            <source>Import Theme is exist</source>
            <translation>Импортируемая тема уже существует</translation>
        </message>
        <message>
            <source>Import Failed</source>
            <translation>Не удалось импортировать</translation>
        </message>
    </context>
    <context>
        <name>AutoStartManager</name>
        <message>
            <source>Failed to enable auto-start: both methods failed</source>
            <translation>Не удалось включить автозапуск: оба способа не сработали</translation>
        </message>
        <message>
            <source>Failed to create scheduled task</source>
            <translation>Не удалось создать запланированное задание</translation>
        </message>
        <message>
            <source>Failed to get startup folder path</source>
            <translation>Не удалось определить путь к папке автозагрузки</translation>
        </message>
        <message>
            <source>Failed to create startup folder: </source>
            <translation>Не удалось создать папку автозагрузки: </translation>
        </message>
        <message>
            <source>Failed to create shortcut in startup folder</source>
            <translation>Не удалось создать ярлык в папке автозагрузки</translation>
        </message>
        <message>
            <source>Shortcut deletion failed; </source>
            <translation>Не удалось удалить ярлык; </translation>
        </message>
        <message>
            <source>Cannot find startup folder; </source>
            <translation>Папка автозагрузки не найдена; </translation>
        </message>
        <message>
            <source>Scheduled task deletion failed</source>
            <translation>Не удалось удалить запланированное задание</translation>
        </message>
        <message>
            <source>Failed to fully disable auto-start: </source>
            <translation>Не удалось полностью отключить автозапуск: </translation>
        </message>
    </context>
    <context>
        <name>DispMainWindow</name>
        <message>
            <source>Setting</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Выход</translation>
        </message>
    </context>
    <context>
        <name>DispMainWIndow</name>
        <message>
            <source>Setting</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Выход</translation>
        </message>
    </context>
    <context>
        <name>DispHomePage</name>
        <message>
            <source>Angle:</source>
            <translation>Угол:</translation>
        </message>
        <message>
            <source>Topic Name:</source>
            <translation>Имя темы:</translation>
        </message>
        <message>
            <source>Save As:</source>
            <translation>Сохранить как:</translation>
        </message>
        <message>
            <source>Landscape Theme</source>
            <translation>Горизонтальная тема</translation>
        </message>
        <message>
            <source>Portrait Theme</source>
            <translation>Вертикальная тема</translation>
        </message>
        <message>
            <source>Import:</source>
            <translation>Импорт:</translation>
        </message>
        <message>
            <source>Export:</source>
            <translation>Экспорт:</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Ошибка</translation>
        </message>
        <message>
            <source>file %1 not found</source>
            <translation>Файл %1 не найден</translation>
        </message>
        <message>
            <source>file %1 cannot be read</source>
            <translation>Не удаётся прочитать файл %1</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Сведения</translation>
        </message>
        <message>
            <source>Theme Name Is Exist, Overlay?</source>
            <translation>Тема с таким именем уже существует. Заменить?</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Экспорт</translation>
        </message>
        <message>
            <source>theme folder(*)</source>
            <translation>Папка темы(*)</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Импорт</translation>
        </message>
    </context>
    <context>
        <name>DispThemeList</name>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
    </context>
    <context>
        <name>DispSceneView</name>
        <message>
            <source>Raise</source>
            <translation>Поднять</translation>
        </message>
        <message>
            <source>Lower</source>
            <translation>Опустить</translation>
        </message>
    </context>
    <context>
        <name>DispWidget</name>
        <message>
            <source>name:</source>
            <translation>имя:</translation>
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
            <translation>ш:</translation>
        </message>
        <message>
            <source>h:</source>
            <translation>в:</translation>
        </message>
    </context>
    <context>
        <name>DispColorSelectButton</name>
        <message>
            <source>color</source>
            <translation>цвет</translation>
        </message>
    </context>
    <context>
        <name>DispClippingWidget</name>
        <message>
            <source>Video Editing</source>
            <translation>Редактирование видео</translation>
        </message>
        <message>
            <source>Rendering...</source>
            <translation>Рендеринг...</translation>
        </message>
        <message>
            <source>Rendering failed</source>
            <translation>Ошибка рендеринга</translation>
        </message>
    </context>
    <context>
        <name>dispClippingWidget</name>
        <message>
            <source>Video Editing</source>
            <translation>Редактирование видео</translation>
        </message>
        <message>
            <source>Rendering...</source>
            <translation>Рендеринг...</translation>
        </message>
        <message>
            <source>Rendering failed</source>
            <translation>Ошибка рендеринга</translation>
        </message>
    </context>
    <context>
        <name>DispSensorManager</name>
        <message>
            <source>CPU Freq</source>
            <translation>Частота ЦП</translation>
        </message>
        <message>
            <source>CPU Temp</source>
            <translation>Темп. ЦП</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Загрузка ЦП</translation>
        </message>
        <message>
            <source>GPU Freq</source>
            <translation>Частота ГП</translation>
        </message>
        <message>
            <source>GPU Temp</source>
            <translation>Темп. ГП</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Загрузка ГП</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>info(*.txt)</source>
            <translation>Сведения(*.txt)</translation>
        </message>
    </context>
    <context>
        <name>DispArcBox</name>
        <message>
            <source>Arc Display</source>
            <translation>Дуга</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Элемент:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Размер:</translation>
        </message>
        <message>
            <source>LineWidth:</source>
            <translation>Толщина:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Цвет фона:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Основной цвет:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Цвет градиента:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Макс. значение:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Без фона</translation>
        </message>
        <message>
            <source>RoundCap</source>
            <translation>Скругление</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Непрозрачность:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Добавить</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>Температура ЦП</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>Частота ЦП</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Загрузка ЦП</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>Мощность ЦП</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>Вентилятор ЦП</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>Напряжение ЦП</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>Название ЦП</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>Температура ГП</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>Частота ГП</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Загрузка ГП</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>Выделено памяти ГП</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>Доступно памяти ГП</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>Частота памяти ГП</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>Загрузка памяти ГП</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>Мощность ГП</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>Вентилятор ГП</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>Напряжение ГП</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>Название ГП</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Загрузка памяти</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Занято памяти</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Свободно памяти</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Всего памяти</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Название памяти</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Вентилятор корпуса</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Помпа</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Системный вентилятор</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Скорость загрузки</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Скорость отдачи</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Громкость</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Всего на диске</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Занято на диске</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Свободно на диске</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Нагрузка на диск</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Температура диска</translation>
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
            <translation>Дуга</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Элемент:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Размер:</translation>
        </message>
        <message>
            <source>LineWidth:</source>
            <translation>Толщина:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Цвет фона:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Основной цвет:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Цвет градиента:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Макс. значение:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Без фона</translation>
        </message>
        <message>
            <source>RoundCap</source>
            <translation>Скругление</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Непрозрачность:</translation>
        </message>
    </context>
    <context>
        <name>dispsysteminfobox</name>
        <message>
            <source>CPU Temperature</source>
            <translation>Температура ЦП</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>Частота ЦП</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Загрузка ЦП</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>Мощность ЦП</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>Вентилятор ЦП</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>Напряжение ЦП</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>Название ЦП</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>Температура ГП</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>Частота ГП</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Загрузка ГП</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>Выделено памяти ГП</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>Доступно памяти ГП</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>Частота памяти ГП</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>Загрузка памяти ГП</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>Мощность ГП</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>Вентилятор ГП</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>Напряжение ГП</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>Название ГП</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Загрузка памяти</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Занято памяти</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Свободно памяти</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Всего памяти</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Название памяти</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Вентилятор корпуса</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Помпа</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Системный вентилятор</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Скорость загрузки</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Скорость отдачи</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Громкость</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Всего на диске</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Занято на диске</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Свободно на диске</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Нагрузка на диск</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Температура диска</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>FPS</translation>
        </message>
        <message>
            <source>System Info</source>
            <translation>Сведения о системе</translation>
        </message>
        <message>
            <source>Custom Name:</source>
            <translation>Своё имя:</translation>
        </message>
        <message>
            <source>Input Item Name</source>
            <translation>Введите имя</translation>
        </message>
        <message>
            <source>Display Name:</source>
            <translation>Показывать имя:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Непрозрачность:</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Элемент:</translation>
        </message>
    </context>
    <context>
        <name>ColorAdjustWidget</name>
        <message>
            <source>Color Setting</source>
            <translation>Настройка цвета</translation>
        </message>
        <message>
            <source>Color Adiust</source>
            <translation>Настройка цвета</translation>
        </message>
        <message>
            <source>Breath Mode</source>
            <translation>Режим дыхания</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>Градиент</translation>
        </message>
        <message>
            <source>Rainbow Mode</source>
            <translation>Режим радуги</translation>
        </message>
        <message>
            <source>Temp Linkage</source>
            <translation>По температуре</translation>
        </message>
        <message>
            <source>Load Linkage</source>
            <translation>По нагрузке</translation>
        </message>
        <message>
            <source>Monitor CPU</source>
            <translation>Мониторинг CPU</translation>
        </message>
        <message>
            <source>Monitor GPU</source>
            <translation>Мониторинг GPU</translation>
        </message>
        <message>
            <source>Function Select</source>
            <translation>Выбор функции</translation>
        </message>
    </context>
    <context>
        <name>Disp3DWidget</name>
        <message>
            <source>xAngle:</source>
            <translation>Угол X:</translation>
        </message>
        <message>
            <source>yAngle:</source>
            <translation>Угол Y:</translation>
        </message>
        <message>
            <source>zAngle:</source>
            <translation>Угол Z:</translation>
        </message>
        <message>
            <source>Src:</source>
            <translation>Источник:</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>Цвет:</translation>
        </message>
    </context>
    <context>
        <name>DispAllSensorInfo</name>
        <message>
            <source>Parameter Setting</source>
            <translation>Настройка параметров</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Project Name</source>
            <translation>Название</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Значение</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>Примечания</translation>
        </message>
    </context>
    <context>
        <name>dispAllSensorInfo</name>
        <message>
            <source>Parameter Setting</source>
            <translation>Настройка параметров</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
    </context>
    <context>
        <name>DispCaptureBox</name>
        <message>
            <source>Capture Display</source>
            <translation>Захват экрана</translation>
        </message>
        <message>
            <source>show frame</source>
            <translation>показать рамку</translation>
        </message>
        <message>
            <source>Screen capture is not available on this desktop.</source>
            <translation>Захват экрана недоступен на этом рабочем столе.</translation>
        </message>
    </context>
    <context>
        <name>dispcapturebox</name>
        <message>
            <source>Capture Display</source>
            <translation>Захват экрана</translation>
        </message>
        <message>
            <source>show frame</source>
            <translation>показать рамку</translation>
        </message>
    </context>
    <context>
        <name>ScreenshotArea</name>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>DispBackgroundBox</name>
        <message>
            <source>Background Display</source>
            <translation>Отображение фона</translation>
        </message>
        <message>
            <source>Background Edit</source>
            <translation>Редактирование фона</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>Тип:</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Цвет</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>Изображение</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Видео</translation>
        </message>
        <message>
            <source>Screen Capture</source>
            <translation>Захват экрана</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>Цвет:</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Путь:</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Обзор</translation>
        </message>
        <message>
            <source>Screenshot completed. Do you want to save it?</source>
            <translation>Снимок экрана готов. Сохранить его?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Open Image</source>
            <translation>Открыть изображение</translation>
        </message>
        <message>
            <source>Picture Files (*.png *.jpg *.bmp)</source>
            <translation>Файлы изображений (*.png *.jpg *.bmp)</translation>
        </message>
        <message>
            <source>Video Files (*.gif *webp *.mp4 *.mkv)</source>
            <translation>Видеофайлы (*.gif *webp *.mp4 *.mkv)</translation>
        </message>
        <message>
            <source>warnning</source>
            <translation>Предупреждение</translation>
        </message>
        <message>
            <source>Screen size not support</source>
            <translation>Размер экрана не поддерживается</translation>
        </message>
        <message>
            <source>Screen capture is not available on this desktop.</source>
            <translation>Захват экрана недоступен на этом рабочем столе.</translation>
        </message>
        <message>
            <source>The screenshot could not be saved.</source>
            <translation>Не удалось сохранить снимок экрана.</translation>
        </message>
    </context>
    <context>
        <name>dispbackgroundbox</name>
        <message>
            <source>Background Display</source>
            <translation>Отображение фона</translation>
        </message>
        <message>
            <source>Background Edit</source>
            <translation>Редактирование фона</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>Тип:</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Цвет</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>Изображение</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Видео</translation>
        </message>
        <message>
            <source>Screen Capture</source>
            <translation>Захват экрана</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>Цвет:</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Путь:</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Обзор</translation>
        </message>
        <message>
            <source>Screenshot completed. Do you want to save it?</source>
            <translation>Снимок экрана готов. Сохранить его?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
    </context>
    <context>
        <name>DispIconBox</name>
        <message>
            <source>ICO Display</source>
            <translation>Отображение значков</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Путь:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Непрозрачность:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Добавить</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Open Image</source>
            <translation>Открыть изображение</translation>
        </message>
        <message>
            <source>Image/Video Files (*.png *.jpg *.bmp *.gif)</source>
            <translation>Файлы изображений/видео (*.png *.jpg *.bmp *.gif)</translation>
        </message>
    </context>
    <context>
        <name>dispiconbox</name>
        <message>
            <source>ICO Display</source>
            <translation>Отображение значков</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Путь:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Непрозрачность:</translation>
        </message>
    </context>
    <context>
        <name>DispBarBox</name>
        <message>
            <source>Bar Display</source>
            <translation>Полоса</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Элемент:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>Длина:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Высота:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Цвет фона:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Основной цвет:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Цвет градиента:</translation>
        </message>
        <message>
            <source>borderColor:</source>
            <translation>Цвет рамки:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Макс. значение:</translation>
        </message>
        <message>
            <source>Direction:</source>
            <translation>Направление:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Без фона</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Заливка</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Непрозрачность:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Добавить</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>Температура ЦП</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>Частота ЦП</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Загрузка ЦП</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>Мощность ЦП</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>Вентилятор ЦП</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>Напряжение ЦП</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>Название ЦП</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>Температура ГП</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>Частота ГП</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Загрузка ГП</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>Выделено памяти ГП</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>Доступно памяти ГП</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>Частота памяти ГП</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>Загрузка памяти ГП</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>Мощность ГП</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>Вентилятор ГП</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>Напряжение ГП</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>Название ГП</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Загрузка памяти</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Занято памяти</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Свободно памяти</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Всего памяти</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Название памяти</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Вентилятор корпуса</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Помпа</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Системный вентилятор</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Скорость загрузки</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Скорость отдачи</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Громкость</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Всего на диске</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Занято на диске</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Свободно на диске</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Нагрузка на диск</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Температура диска</translation>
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
            <translation>Полоса</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Элемент:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>Длина:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Высота:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Цвет фона:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Основной цвет:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Цвет градиента:</translation>
        </message>
        <message>
            <source>borderColor:</source>
            <translation>Цвет рамки:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Макс. значение:</translation>
        </message>
        <message>
            <source>Direction:</source>
            <translation>Направление:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Без фона</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Заливка</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Непрозрачность:</translation>
        </message>
    </context>
    <context>
        <name>DispTimeBox</name>
        <message>
            <source>Date Display</source>
            <translation>Дата</translation>
        </message>
        <message>
            <source>Date Type:</source>
            <translation>Тип даты:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Непрозрачность:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Добавить</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
    </context>
    <context>
        <name>disptimebox</name>
        <message>
            <source>Date Display</source>
            <translation>Дата</translation>
        </message>
        <message>
            <source>Date Type:</source>
            <translation>Тип даты:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Непрозрачность:</translation>
        </message>
    </context>
    <context>
        <name>DispCustomTextBox</name>
        <message>
            <source>Custom Text</source>
            <translation>Свой текст</translation>
        </message>
        <message>
            <source>Text Edit</source>
            <translation>Редактирование текста</translation>
        </message>
        <message>
            <source>Input Content:</source>
            <translation>Содержимое:</translation>
        </message>
        <message>
            <source>Input Content</source>
            <translation>Введите текст</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Непрозрачность:</translation>
        </message>
        <message>
            <source>Effect:</source>
            <translation>Эффект:</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>По умолчанию</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Влево</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Вправо</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Вверх</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Вниз</translation>
        </message>
        <message>
            <source>Flicker</source>
            <translation>Мерцание</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Добавить</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
    </context>
    <context>
        <name>dispcustomtextbox</name>
        <message>
            <source>Custom Text</source>
            <translation>Свой текст</translation>
        </message>
        <message>
            <source>Text Edit</source>
            <translation>Редактирование текста</translation>
        </message>
        <message>
            <source>Input Content:</source>
            <translation>Содержимое:</translation>
        </message>
        <message>
            <source>Input Content</source>
            <translation>Введите текст</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Непрозрачность:</translation>
        </message>
        <message>
            <source>Effect:</source>
            <translation>Эффект:</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>По умолчанию</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Влево</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Вправо</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Вверх</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Вниз</translation>
        </message>
        <message>
            <source>Flicker</source>
            <translation>Мерцание</translation>
        </message>
    </context>
    <context>
        <name>DispSystemInfoBox</name>
        <message>
            <source>System Info</source>
            <translation>Сведения о системе</translation>
        </message>
        <message>
            <source>Custom Name:</source>
            <translation>Своё имя:</translation>
        </message>
        <message>
            <source>Input Item Name</source>
            <translation>Введите имя</translation>
        </message>
        <message>
            <source>Display Name:</source>
            <translation>Показывать имя:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Непрозрачность:</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Элемент:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Добавить</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>Температура ЦП</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>Частота ЦП</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Загрузка ЦП</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>Мощность ЦП</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>Вентилятор ЦП</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>Напряжение ЦП</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>Название ЦП</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>Температура ГП</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>Частота ГП</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Загрузка ГП</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>Выделено памяти ГП</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>Доступно памяти ГП</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>Частота памяти ГП</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>Загрузка памяти ГП</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>Мощность ГП</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>Вентилятор ГП</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>Напряжение ГП</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>Название ГП</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Загрузка памяти</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Занято памяти</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Свободно памяти</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Всего памяти</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Название памяти</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Вентилятор корпуса</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Помпа</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Системный вентилятор</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Скорость загрузки</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Скорость отдачи</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Громкость</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Всего на диске</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Занято на диске</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Свободно на диске</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Нагрузка на диск</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Температура диска</translation>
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
            <translation>Фон:</translation>
        </message>
        <message>
            <source>Background Image</source>
            <translation>Фоновое изображение</translation>
        </message>
        <message>
            <source>Image (*.png *.jpg *.bmp)</source>
            <translation>Изображение (*.png *.jpg *.bmp)</translation>
        </message>
        <message>
            <source>Hour Handle</source>
            <translation>Часовая стрелка</translation>
        </message>
        <message>
            <source>Hour Hanlde Image</source>
            <translation>Изображение часовой стрелки</translation>
        </message>
        <message>
            <source>Minute Handle</source>
            <translation>Минутная стрелка</translation>
        </message>
        <message>
            <source>Minute Hanlde Image</source>
            <translation>Изображение минутной стрелки</translation>
        </message>
        <message>
            <source>Second Handle</source>
            <translation>Секундная стрелка</translation>
        </message>
        <message>
            <source>Second Hanlde Image</source>
            <translation>Изображение секундной стрелки</translation>
        </message>
        <message>
            <source>Image (*.png)</source>
            <translation>Изображение (*.png)</translation>
        </message>
        <message>
            <source>pivot:</source>
            <translation>Ось вращения:</translation>
        </message>
    </context>
    <context>
        <name>DispImageWidget</name>
        <message>
            <source>Open Image</source>
            <translation>Открыть изображение</translation>
        </message>
        <message>
            <source>Image/Video Files (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)</source>
            <translation>Файлы изображений и видео (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)</translation>
        </message>
        <message>
            <source>path:</source>
            <translation>Путь:</translation>
        </message>
        <message>
            <source>open...</source>
            <translation>Открыть...</translation>
        </message>
        <message>
            <source>speed(fps):</source>
            <translation>Скорость (fps):</translation>
        </message>
    </context>
</TS>
