<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>DispSettingWidget</name>
        <message>
            <source>Settings</source>
            <translation>Configuración</translation>
        </message>
        <message>
            <source>Setting:</source>
            <translation>Configuración:</translation>
        </message>
        <message>
            <source>Auto Run:</source>
            <translation>Inicio automático:</translation>
        </message>
        <message>
            <source>Minimize:</source>
            <translation>Minimizar:</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>Unidad:</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>Idioma:</translation>
        </message>
        <message>
            <source>Brightness:</source>
            <translation>Brillo:</translation>
        </message>
        <message>
            <source>Device Version</source>
            <translation>Versión del dispositivo</translation>
        </message>
        <message>
            <source>Upgrade Firmware</source>
            <translation>Actualizar firmware</translation>
        </message>
        <message>
            <source>Upgrade Logo</source>
            <translation>Actualizar logotipo</translation>
        </message>
        <message>
            <source>About:</source>
            <translation>Acerca de:</translation>
        </message>
        <message>
            <source>Expansion Screen Mode:</source>
            <translation>Modo de pantalla extendida:</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Inglés</translation>
        </message>
        <message>
            <source>Simplified Chinese</source>
            <translation>Chino simplificado</translation>
        </message>
        <message>
            <source>Traditional Chinese</source>
            <translation>Chino tradicional</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>Árabe</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Español</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Alemán</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Francés</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>Italiano</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>Portugués</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>Polaco</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>Turco</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>Japonés</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Coreano</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Ruso</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>update</source>
            <translation>Actualizar</translation>
        </message>
    </context>
    <context>
        <name>dispsettingwidget</name>
        <message>
            <source>Settings</source>
            <translation>Configuración</translation>
        </message>
        <message>
            <source>Setting:</source>
            <translation>Configuración:</translation>
        </message>
        <message>
            <source>Auto Run:</source>
            <translation>Inicio automático:</translation>
        </message>
        <message>
            <source>Minimize:</source>
            <translation>Minimizar:</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>Unidad:</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>Idioma:</translation>
        </message>
        <message>
            <source>Brightness:</source>
            <translation>Brillo:</translation>
        </message>
        <message>
            <source>Device Version</source>
            <translation>Versión del dispositivo</translation>
        </message>
        <message>
            <source>Upgrade Firmware</source>
            <translation>Actualizar firmware</translation>
        </message>
        <message>
            <source>Upgrade Logo</source>
            <translation>Actualizar logotipo</translation>
        </message>
        <message>
            <source>About:</source>
            <translation>Acerca de:</translation>
        </message>
        <message>
            <source>Expansion Screen Mode:</source>
            <translation>Modo de pantalla extendida:</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Inglés</translation>
        </message>
        <message>
            <source>Simplified Chinese</source>
            <translation>Chino simplificado</translation>
        </message>
        <message>
            <source>Traditional Chinese</source>
            <translation>Chino tradicional</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>Árabe</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Español</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Alemán</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Francés</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>Italiano</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>Portugués</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>Polaco</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>Turco</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>Japonés</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Coreano</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Ruso</translation>
        </message>
    </context>
    <context>
        <name>DispSettingPage</name>
        <message>
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Information</source>
            <translation>Información</translation>
        </message>
        <message>
            <source>old version not support</source>
            <translation>Versión antigua no compatible</translation>
        </message>
        <message>
            <source>size not right.</source>
            <translation>Tamaño incorrecto.</translation>
        </message>
        <message>
            <source>device not support.</source>
            <translation>Dispositivo no compatible.</translation>
        </message>
        <message>
            <source>Upgrade success.</source>
            <translation>Actualización correcta.</translation>
        </message>
        <message>
            <source>Upgrade fail.</source>
            <translation>Error en la actualización.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Advertencia</translation>
        </message>
        <message>
            <source>app is already running.</source>
            <translation>La aplicación ya se está ejecutando.</translation>
        </message>
        <message>
            <source>Theme Name Is Empty</source>
            <translation>El nombre del tema está vacío</translation>
        </message>
        <message>
            <source>Theme Name Is Invalid</source>
            <translation>El nombre del tema no es válido</translation>
        </message>
        <message>
            <source>Save Failed</source>
            <translation>Error al guardar</translation>
        </message>
        <message>
            <source>Save Finish</source>
            <translation>Guardado completado</translation>
        </message>
        <message>
            <source>theme name is exist</source>
            <translation>El nombre del tema ya existe</translation>
        </message>
        <message>
            <source>Import Theme is exist</source>
            <translation>El tema importado ya existe</translation>
        </message>
        <message>
            <source>Import Failed</source>
            <translation>Error al importar</translation>
        </message>
    </context>
    <context>
        <name>AutoStartManager</name>
        <message>
            <source>Failed to enable auto-start: both methods failed</source>
            <translation>No se pudo activar el inicio automático: ambos métodos fallaron</translation>
        </message>
        <message>
            <source>Failed to create scheduled task</source>
            <translation>No se pudo crear la tarea programada</translation>
        </message>
        <message>
            <source>Failed to get startup folder path</source>
            <translation>No se pudo obtener la ruta de la carpeta de inicio</translation>
        </message>
        <message>
            <source>Failed to create startup folder: </source>
            <translation>No se pudo crear la carpeta de inicio: </translation>
        </message>
        <message>
            <source>Failed to create shortcut in startup folder</source>
            <translation>No se pudo crear el acceso directo en la carpeta de inicio</translation>
        </message>
        <message>
            <source>Shortcut deletion failed; </source>
            <translation>Error al eliminar el acceso directo; </translation>
        </message>
        <message>
            <source>Cannot find startup folder; </source>
            <translation>No se encuentra la carpeta de inicio; </translation>
        </message>
        <message>
            <source>Scheduled task deletion failed</source>
            <translation>Error al eliminar la tarea programada</translation>
        </message>
        <message>
            <source>Failed to fully disable auto-start: </source>
            <translation>No se pudo desactivar por completo el inicio automático: </translation>
        </message>
    </context>
    <context>
        <name>DispMainWindow</name>
        <message>
            <source>Setting</source>
            <translation>Configuración</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
    </context>
    <context>
        <name>DispMainWIndow</name>
        <message>
            <source>Setting</source>
            <translation>Configuración</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
    </context>
    <context>
        <name>DispHomePage</name>
        <message>
            <source>Angle:</source>
            <translation>Ángulo:</translation>
        </message>
        <message>
            <source>Topic Name:</source>
            <translation>Nombre del tema:</translation>
        </message>
        <message>
            <source>Save As:</source>
            <translation>Guardar como:</translation>
        </message>
        <message>
            <source>Landscape Theme</source>
            <translation>Tema horizontal</translation>
        </message>
        <message>
            <source>Portrait Theme</source>
            <translation>Tema vertical</translation>
        </message>
        <message>
            <source>Import:</source>
            <translation>Importar:</translation>
        </message>
        <message>
            <source>Export:</source>
            <translation>Exportar:</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>file %1 not found</source>
            <translation>No se encontró el archivo %1</translation>
        </message>
        <message>
            <source>file %1 cannot be read</source>
            <translation>No se puede leer el archivo %1</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Información</translation>
        </message>
        <message>
            <source>Theme Name Is Exist, Overlay?</source>
            <translation>El nombre del tema ya existe. ¿Sobrescribir?</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>theme folder(*)</source>
            <translation>Carpeta del tema(*)</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importar</translation>
        </message>
    </context>
    <context>
        <name>DispThemeList</name>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
    </context>
    <context>
        <name>DispSceneView</name>
        <message>
            <source>Raise</source>
            <translation>Subir</translation>
        </message>
        <message>
            <source>Lower</source>
            <translation>Bajar</translation>
        </message>
    </context>
    <context>
        <name>DispWidget</name>
        <message>
            <source>name:</source>
            <translation>nombre:</translation>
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
            <translation>an:</translation>
        </message>
        <message>
            <source>h:</source>
            <translation>al:</translation>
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
            <translation>Edición de vídeo</translation>
        </message>
        <message>
            <source>Rendering...</source>
            <translation>Renderizando...</translation>
        </message>
        <message>
            <source>Rendering failed</source>
            <translation>Error al renderizar</translation>
        </message>
    </context>
    <context>
        <name>dispClippingWidget</name>
        <message>
            <source>Video Editing</source>
            <translation>Edición de vídeo</translation>
        </message>
        <message>
            <source>Rendering...</source>
            <translation>Renderizando...</translation>
        </message>
        <message>
            <source>Rendering failed</source>
            <translation>Error al renderizar</translation>
        </message>
    </context>
    <context>
        <name>DispSensorManager</name>
        <message>
            <source>CPU Freq</source>
            <translation>Frec. CPU</translation>
        </message>
        <message>
            <source>CPU Temp</source>
            <translation>Temp. CPU</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Uso de CPU</translation>
        </message>
        <message>
            <source>GPU Freq</source>
            <translation>Frec. GPU</translation>
        </message>
        <message>
            <source>GPU Temp</source>
            <translation>Temp. GPU</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Uso de GPU</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>info(*.txt)</source>
            <translation>Información(*.txt)</translation>
        </message>
    </context>
    <context>
        <name>DispArcBox</name>
        <message>
            <source>Arc Display</source>
            <translation>Arco</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Elemento:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Tamaño:</translation>
        </message>
        <message>
            <source>LineWidth:</source>
            <translation>Grosor:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Color de fondo:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Color principal:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Color de degradado:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Valor máximo:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Sin fondo</translation>
        </message>
        <message>
            <source>RoundCap</source>
            <translation>Redondeado</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacidad:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Añadir</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>Temperatura de CPU</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>Frecuencia de CPU</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Uso de CPU</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>Potencia de CPU</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>Ventilador de CPU</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>Voltaje de CPU</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>Nombre de CPU</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>Temperatura de GPU</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>Frecuencia de GPU</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Uso de GPU</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>Memoria de GPU asignada</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>Memoria de GPU disponible</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>Reloj de memoria de GPU</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>Uso de memoria de GPU</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>Potencia de GPU</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>Ventilador de GPU</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>Voltaje de GPU</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>Nombre de GPU</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Uso de memoria</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Memoria usada</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Memoria libre</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Memoria total</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Nombre de memoria</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Ventilador de chasis</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Bomba</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Ventilador del sistema</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Velocidad de descarga</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Velocidad de subida</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Volumen</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Disco total</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Disco usado</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Disco disponible</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Carga de disco</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Temperatura de disco</translation>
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
            <translation>Arco</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Elemento:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Tamaño:</translation>
        </message>
        <message>
            <source>LineWidth:</source>
            <translation>Grosor:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Color de fondo:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Color principal:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Color de degradado:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Valor máximo:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Sin fondo</translation>
        </message>
        <message>
            <source>RoundCap</source>
            <translation>Redondeado</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacidad:</translation>
        </message>
    </context>
    <context>
        <name>dispsysteminfobox</name>
        <message>
            <source>CPU Temperature</source>
            <translation>Temperatura de CPU</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>Frecuencia de CPU</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Uso de CPU</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>Potencia de CPU</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>Ventilador de CPU</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>Voltaje de CPU</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>Nombre de CPU</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>Temperatura de GPU</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>Frecuencia de GPU</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Uso de GPU</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>Memoria de GPU asignada</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>Memoria de GPU disponible</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>Reloj de memoria de GPU</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>Uso de memoria de GPU</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>Potencia de GPU</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>Ventilador de GPU</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>Voltaje de GPU</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>Nombre de GPU</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Uso de memoria</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Memoria usada</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Memoria libre</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Memoria total</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Nombre de memoria</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Ventilador de chasis</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Bomba</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Ventilador del sistema</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Velocidad de descarga</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Velocidad de subida</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Volumen</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Disco total</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Disco usado</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Disco disponible</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Carga de disco</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Temperatura de disco</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>FPS</translation>
        </message>
        <message>
            <source>System Info</source>
            <translation>Información del sistema</translation>
        </message>
        <message>
            <source>Custom Name:</source>
            <translation>Nombre propio:</translation>
        </message>
        <message>
            <source>Input Item Name</source>
            <translation>Escriba el nombre</translation>
        </message>
        <message>
            <source>Display Name:</source>
            <translation>Mostrar nombre:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacidad:</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Elemento:</translation>
        </message>
    </context>
    <context>
        <name>ColorAdjustWidget</name>
        <message>
            <source>Color Setting</source>
            <translation>Ajuste de color</translation>
        </message>
        <message>
            <source>Color Adiust</source>
            <translation>Ajuste de color</translation>
        </message>
        <message>
            <source>Breath Mode</source>
            <translation>Modo respiración</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>Degradado</translation>
        </message>
        <message>
            <source>Rainbow Mode</source>
            <translation>Modo arcoíris</translation>
        </message>
        <message>
            <source>Temp Linkage</source>
            <translation>Según temperatura</translation>
        </message>
        <message>
            <source>Load Linkage</source>
            <translation>Según carga</translation>
        </message>
        <message>
            <source>Monitor CPU</source>
            <translation>Supervisar CPU</translation>
        </message>
        <message>
            <source>Monitor GPU</source>
            <translation>Supervisar GPU</translation>
        </message>
        <message>
            <source>Function Select</source>
            <translation>Selección de función</translation>
        </message>
    </context>
    <context>
        <name>Disp3DWidget</name>
        <message>
            <source>xAngle:</source>
            <translation>Ángulo X:</translation>
        </message>
        <message>
            <source>yAngle:</source>
            <translation>Ángulo Y:</translation>
        </message>
        <message>
            <source>zAngle:</source>
            <translation>Ángulo Z:</translation>
        </message>
        <message>
            <source>Src:</source>
            <translation>Origen:</translation>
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
            <translation>Configuración de parámetros</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Project Name</source>
            <translation>Nombre del elemento</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>Observaciones</translation>
        </message>
    </context>
    <context>
        <name>dispAllSensorInfo</name>
        <message>
            <source>Parameter Setting</source>
            <translation>Configuración de parámetros</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
    </context>
    <context>
        <name>DispCaptureBox</name>
        <message>
            <source>Capture Display</source>
            <translation>Captura de pantalla</translation>
        </message>
        <message>
            <source>show frame</source>
            <translation>mostrar marco</translation>
        </message>
        <message>
            <source>Screen capture is not available on this desktop.</source>
            <translation>La captura de pantalla no está disponible en este escritorio.</translation>
        </message>
    </context>
    <context>
        <name>dispcapturebox</name>
        <message>
            <source>Capture Display</source>
            <translation>Captura de pantalla</translation>
        </message>
        <message>
            <source>show frame</source>
            <translation>mostrar marco</translation>
        </message>
    </context>
    <context>
        <name>ScreenshotArea</name>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>DispBackgroundBox</name>
        <message>
            <source>Background Display</source>
            <translation>Visualización del fondo</translation>
        </message>
        <message>
            <source>Background Edit</source>
            <translation>Edición del fondo</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>Tipo:</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>Imagen</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vídeo</translation>
        </message>
        <message>
            <source>Screen Capture</source>
            <translation>Captura de pantalla</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>Color:</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Ruta:</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Elegir</translation>
        </message>
        <message>
            <source>Screenshot completed. Do you want to save it?</source>
            <translation>Captura completada. ¿Desea guardarla?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sí</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Open Image</source>
            <translation>Abrir imagen</translation>
        </message>
        <message>
            <source>Picture Files (*.png *.jpg *.bmp)</source>
            <translation>Archivos de imagen (*.png *.jpg *.bmp)</translation>
        </message>
        <message>
            <source>Video Files (*.gif *webp *.mp4 *.mkv)</source>
            <translation>Archivos de vídeo (*.gif *webp *.mp4 *.mkv)</translation>
        </message>
        <message>
            <source>warnning</source>
            <translation>Advertencia</translation>
        </message>
        <message>
            <source>Screen size not support</source>
            <translation>Tamaño de pantalla no compatible</translation>
        </message>
        <message>
            <source>Screen capture is not available on this desktop.</source>
            <translation>La captura de pantalla no está disponible en este escritorio.</translation>
        </message>
        <message>
            <source>The screenshot could not be saved.</source>
            <translation>No se pudo guardar la captura de pantalla.</translation>
        </message>
    </context>
    <context>
        <name>dispbackgroundbox</name>
        <message>
            <source>Background Display</source>
            <translation>Visualización del fondo</translation>
        </message>
        <message>
            <source>Background Edit</source>
            <translation>Edición del fondo</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>Tipo:</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>Imagen</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vídeo</translation>
        </message>
        <message>
            <source>Screen Capture</source>
            <translation>Captura de pantalla</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>Color:</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Ruta:</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Elegir</translation>
        </message>
        <message>
            <source>Screenshot completed. Do you want to save it?</source>
            <translation>Captura completada. ¿Desea guardarla?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sí</translation>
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
            <translation>Visualización de iconos</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Ruta:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacidad:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Añadir</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Open Image</source>
            <translation>Abrir imagen</translation>
        </message>
        <message>
            <source>Image/Video Files (*.png *.jpg *.bmp *.gif)</source>
            <translation>Archivos de imagen/vídeo (*.png *.jpg *.bmp *.gif)</translation>
        </message>
    </context>
    <context>
        <name>dispiconbox</name>
        <message>
            <source>ICO Display</source>
            <translation>Visualización de iconos</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Ruta:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacidad:</translation>
        </message>
    </context>
    <context>
        <name>DispBarBox</name>
        <message>
            <source>Bar Display</source>
            <translation>Barra</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Elemento:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>Longitud:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Altura:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Color de fondo:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Color principal:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Color de degradado:</translation>
        </message>
        <message>
            <source>borderColor:</source>
            <translation>Color del borde:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Valor máximo:</translation>
        </message>
        <message>
            <source>Direction:</source>
            <translation>Dirección:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Sin fondo</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Relleno</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacidad:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Añadir</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>Temperatura de CPU</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>Frecuencia de CPU</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Uso de CPU</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>Potencia de CPU</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>Ventilador de CPU</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>Voltaje de CPU</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>Nombre de CPU</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>Temperatura de GPU</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>Frecuencia de GPU</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Uso de GPU</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>Memoria de GPU asignada</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>Memoria de GPU disponible</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>Reloj de memoria de GPU</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>Uso de memoria de GPU</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>Potencia de GPU</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>Ventilador de GPU</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>Voltaje de GPU</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>Nombre de GPU</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Uso de memoria</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Memoria usada</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Memoria libre</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Memoria total</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Nombre de memoria</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Ventilador de chasis</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Bomba</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Ventilador del sistema</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Velocidad de descarga</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Velocidad de subida</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Volumen</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Disco total</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Disco usado</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Disco disponible</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Carga de disco</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Temperatura de disco</translation>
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
            <translation>Barra</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Elemento:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>Longitud:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Altura:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Color de fondo:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Color principal:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Color de degradado:</translation>
        </message>
        <message>
            <source>borderColor:</source>
            <translation>Color del borde:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Valor máximo:</translation>
        </message>
        <message>
            <source>Direction:</source>
            <translation>Dirección:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Sin fondo</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Relleno</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacidad:</translation>
        </message>
    </context>
    <context>
        <name>DispTimeBox</name>
        <message>
            <source>Date Display</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Date Type:</source>
            <translation>Tipo de fecha:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacidad:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Añadir</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
    </context>
    <context>
        <name>disptimebox</name>
        <message>
            <source>Date Display</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Date Type:</source>
            <translation>Tipo de fecha:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacidad:</translation>
        </message>
    </context>
    <context>
        <name>DispCustomTextBox</name>
        <message>
            <source>Custom Text</source>
            <translation>Texto personalizado</translation>
        </message>
        <message>
            <source>Text Edit</source>
            <translation>Edición de texto</translation>
        </message>
        <message>
            <source>Input Content:</source>
            <translation>Contenido:</translation>
        </message>
        <message>
            <source>Input Content</source>
            <translation>Escriba el contenido</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacidad:</translation>
        </message>
        <message>
            <source>Effect:</source>
            <translation>Efecto:</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Predeterminado</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Izquierda</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Derecha</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Arriba</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Abajo</translation>
        </message>
        <message>
            <source>Flicker</source>
            <translation>Parpadeo</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Añadir</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
    </context>
    <context>
        <name>dispcustomtextbox</name>
        <message>
            <source>Custom Text</source>
            <translation>Texto personalizado</translation>
        </message>
        <message>
            <source>Text Edit</source>
            <translation>Edición de texto</translation>
        </message>
        <message>
            <source>Input Content:</source>
            <translation>Contenido:</translation>
        </message>
        <message>
            <source>Input Content</source>
            <translation>Escriba el contenido</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacidad:</translation>
        </message>
        <message>
            <source>Effect:</source>
            <translation>Efecto:</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Predeterminado</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Izquierda</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Derecha</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Arriba</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Abajo</translation>
        </message>
        <message>
            <source>Flicker</source>
            <translation>Parpadeo</translation>
        </message>
    </context>
    <context>
        <name>DispSystemInfoBox</name>
        <message>
            <source>System Info</source>
            <translation>Información del sistema</translation>
        </message>
        <message>
            <source>Custom Name:</source>
            <translation>Nombre propio:</translation>
        </message>
        <message>
            <source>Input Item Name</source>
            <translation>Escriba el nombre</translation>
        </message>
        <message>
            <source>Display Name:</source>
            <translation>Mostrar nombre:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacidad:</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Elemento:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Añadir</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>Temperatura de CPU</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>Frecuencia de CPU</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Uso de CPU</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>Potencia de CPU</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>Ventilador de CPU</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>Voltaje de CPU</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>Nombre de CPU</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>Temperatura de GPU</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>Frecuencia de GPU</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Uso de GPU</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>Memoria de GPU asignada</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>Memoria de GPU disponible</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>Reloj de memoria de GPU</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>Uso de memoria de GPU</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>Potencia de GPU</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>Ventilador de GPU</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>Voltaje de GPU</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>Nombre de GPU</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Uso de memoria</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Memoria usada</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Memoria libre</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Memoria total</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Nombre de memoria</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Ventilador de chasis</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Bomba</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Ventilador del sistema</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Velocidad de descarga</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Velocidad de subida</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Volumen</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Disco total</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Disco usado</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Disco disponible</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Carga de disco</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Temperatura de disco</translation>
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
            <translation>Fondo:</translation>
        </message>
        <message>
            <source>Background Image</source>
            <translation>Imagen de fondo</translation>
        </message>
        <message>
            <source>Image (*.png *.jpg *.bmp)</source>
            <translation>Imagen (*.png *.jpg *.bmp)</translation>
        </message>
        <message>
            <source>Hour Handle</source>
            <translation>Aguja horaria</translation>
        </message>
        <message>
            <source>Hour Hanlde Image</source>
            <translation>Imagen de la aguja horaria</translation>
        </message>
        <message>
            <source>Minute Handle</source>
            <translation>Minutero</translation>
        </message>
        <message>
            <source>Minute Hanlde Image</source>
            <translation>Imagen del minutero</translation>
        </message>
        <message>
            <source>Second Handle</source>
            <translation>Segundero</translation>
        </message>
        <message>
            <source>Second Hanlde Image</source>
            <translation>Imagen del segundero</translation>
        </message>
        <message>
            <source>Image (*.png)</source>
            <translation>Imagen (*.png)</translation>
        </message>
        <message>
            <source>pivot:</source>
            <translation>Pivote:</translation>
        </message>
    </context>
    <context>
        <name>DispImageWidget</name>
        <message>
            <source>Open Image</source>
            <translation>Abrir imagen</translation>
        </message>
        <message>
            <source>Image/Video Files (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)</source>
            <translation>Archivos de imagen/vídeo (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)</translation>
        </message>
        <message>
            <source>path:</source>
            <translation>Ruta:</translation>
        </message>
        <message>
            <source>open...</source>
            <translation>Abrir...</translation>
        </message>
        <message>
            <source>speed(fps):</source>
            <translation>Velocidad (fps):</translation>
        </message>
    </context>
</TS>
