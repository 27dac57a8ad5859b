<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>DispSettingWidget</name>
        <message>
            <source>Settings</source>
            <translation>Definições</translation>
        </message>
        <message>
            <source>Setting:</source>
            <translation>Definição:</translation>
        </message>
        <message>
            <source>Auto Run:</source>
            <translation>Arranque automático:</translation>
        </message>
        <message>
            <source>Minimize:</source>
            <translation>Minimizar:</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>Unidade:</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>Idioma:</translation>
        </message>
        <message>
            <source>Brightness:</source>
            <translation>Brilho:</translation>
        </message>
        <message>
            <source>Device Version</source>
            <translation>Versão do dispositivo</translation>
        </message>
        <message>
            <source>Upgrade Firmware</source>
            <translation>Atualizar firmware</translation>
        </message>
        <message>
            <source>Upgrade Logo</source>
            <translation>Atualizar logótipo</translation>
        </message>
        <message>
            <source>About:</source>
            <translation>Acerca de:</translation>
        </message>
        <message>
            <source>Expansion Screen Mode:</source>
            <translation>Modo de ecrã alargado:</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Inglês</translation>
        </message>
        <message>
            <source>Simplified Chinese</source>
            <translation>Chinês simplificado</translation>
        </message>
        <message>
            <source>Traditional Chinese</source>
            <translation>Chinês tradicional</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>Árabe</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Espanhol</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Alemão</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Francês</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>Italiano</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>Português</translation>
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
            <translation>Japonês</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Coreano</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Russo</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>update</source>
            <translation>Atualizar</translation>
        </message>
    </context>
    <context>
        <name>dispsettingwidget</name>
        <message>
            <source>Settings</source>
            <translation>Definições</translation>
        </message>
        <message>
            <source>Setting:</source>
            <translation>Definição:</translation>
        </message>
        <message>
            <source>Auto Run:</source>
            <translation>Arranque automático:</translation>
        </message>
        <message>
            <source>Minimize:</source>
            <translation>Minimizar:</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>Unidade:</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>Idioma:</translation>
        </message>
        <message>
            <source>Brightness:</source>
            <translation>Brilho:</translation>
        </message>
        <message>
            <source>Device Version</source>
            <translation>Versão do dispositivo</translation>
        </message>
        <message>
            <source>Upgrade Firmware</source>
            <translation>Atualizar firmware</translation>
        </message>
        <message>
            <source>Upgrade Logo</source>
            <translation>Atualizar logótipo</translation>
        </message>
        <message>
            <source>About:</source>
            <translation>Acerca de:</translation>
        </message>
        <message>
            <source>Expansion Screen Mode:</source>
            <translation>Modo de ecrã alargado:</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Inglês</translation>
        </message>
        <message>
            <source>Simplified Chinese</source>
            <translation>Chinês simplificado</translation>
        </message>
        <message>
            <source>Traditional Chinese</source>
            <translation>Chinês tradicional</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>Árabe</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Espanhol</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Alemão</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Francês</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>Italiano</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>Português</translation>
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
            <translation>Japonês</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Coreano</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Russo</translation>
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
            <translation>Informação</translation>
        </message>
        <message>
            <source>old version not support</source>
            <translation>Versão antiga não suportada</translation>
        </message>
        <message>
            <source>size not right.</source>
            <translation>Tamanho incorreto.</translation>
        </message>
        <message>
            <source>device not support.</source>
            <translation>Dispositivo não suportado.</translation>
        </message>
        <message>
            <source>Upgrade success.</source>
            <translation>Atualização concluída.</translation>
        </message>
        <message>
            <source>Upgrade fail.</source>
            <translation>Falha na atualização.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>app is already running.</source>
            <translation>A aplicação já está em execução.</translation>
        </message>
        <message>
            <source>Theme Name Is Empty</source>
            <translation>O nome do tema está vazio</translation>
        </message>
        <message>
            <source>Theme Name Is Invalid</source>
            <translation>O nome do tema não é válido</translation>
        </message>
        <message>
            <source>Save Failed</source>
            <translation>Falha ao guardar</translation>
        </message>
        <message>
            <source>Save Finish</source>
            <translation>Gravação concluída</translation>
        </message>
        <message>
            <source>theme name is exist</source>
            <translation>O nome do tema já existe</translation>
        </message>
        <message>
            <source>Import Theme is exist</source>
            <translation>O tema importado já existe</translation>
        </message>
        <message>
            <source>Import Failed</source>
            <translation>Falha ao importar</translation>
        </message>
    </context>
    <context>
        <name>AutoStartManager</name>
        <message>
            <source>Failed to enable auto-start: both methods failed</source>
            <translation>Não foi possível ativar o arranque automático: ambos os métodos falharam</translation>
        </message>
        <message>
            <source>Failed to create scheduled task</source>
            <translation>Não foi possível criar a tarefa agendada</translation>
        </message>
        <message>
            <source>Failed to get startup folder path</source>
            <translation>Não foi possível obter o caminho da pasta de arranque</translation>
        </message>
        <message>
            <source>Failed to create startup folder: </source>
            <translation>Não foi possível criar a pasta de arranque: </translation>
        </message>
        <message>
            <source>Failed to create shortcut in startup folder</source>
            <translation>Não foi possível criar o atalho na pasta de arranque</translation>
        </message>
        <message>
            <source>Shortcut deletion failed; </source>
            <translation>Falha ao eliminar o atalho; </translation>
        </message>
        <message>
            <source>Cannot find startup folder; </source>
            <translation>Pasta de arranque não encontrada; </translation>
        </message>
        <message>
            <source>Scheduled task deletion failed</source>
            <translation>Falha ao eliminar a tarefa agendada</translation>
        </message>
        <message>
            <source>Failed to fully disable auto-start: </source>
            <translation>Não foi possível desativar totalmente o arranque automático: </translation>
        </message>
    </context>
    <context>
        <name>DispMainWindow</name>
        <message>
            <source>Setting</source>
            <translation>Definições</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Sair</translation>
        </message>
    </context>
    <context>
        <name>DispMainWIndow</name>
        <message>
            <source>Setting</source>
            <translation>Definições</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Sair</translation>
        </message>
    </context>
    <context>
        <name>DispHomePage</name>
        <message>
            <source>Angle:</source>
            <translation>Ângulo:</translation>
        </message>
        <message>
            <source>Topic Name:</source>
            <translation>Nome do tema:</translation>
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
            <translation>Erro</translation>
        </message>
        <message>
            <source>file %1 not found</source>
            <translation>Ficheiro %1 não encontrado</translation>
        </message>
        <message>
            <source>file %1 cannot be read</source>
            <translation>Não é possível ler o ficheiro %1</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Informação</translation>
        </message>
        <message>
            <source>Theme Name Is Exist, Overlay?</source>
            <translation>O nome do tema já existe. Substituir?</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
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
            <translation>Pasta do tema(*)</translation>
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
            <translation>Trazer para a frente</translation>
        </message>
        <message>
            <source>Lower</source>
            <translation>Enviar para trás</translation>
        </message>
    </context>
    <context>
        <name>DispWidget</name>
        <message>
            <source>name:</source>
            <translation>nome:</translation>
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
            <translation>l:</translation>
        </message>
        <message>
            <source>h:</source>
            <translation>a:</translation>
        </message>
    </context>
    <context>
        <name>DispColorSelectButton</name>
        <message>
            <source>color</source>
            <translation>cor</translation>
        </message>
    </context>
    <context>
        <name>DispClippingWidget</name>
        <message>
            <source>Video Editing</source>
            <translation>Edição de vídeo</translation>
        </message>
        <message>
            <source>Rendering...</source>
            <translation>A renderizar...</translation>
        </message>
        <message>
            <source>Rendering failed</source>
            <translation>Falha na renderização</translation>
        </message>
    </context>
    <context>
        <name>dispClippingWidget</name>
        <message>
            <source>Video Editing</source>
            <translation>Edição de vídeo</translation>
        </message>
        <message>
            <source>Rendering...</source>
            <translation>A renderizar...</translation>
        </message>
        <message>
            <source>Rendering failed</source>
            <translation>Falha na renderização</translation>
        </message>
    </context>
    <context>
        <name>DispSensorManager</name>
        <message>
            <source>CPU Freq</source>
            <translation>Freq. CPU</translation>
        </message>
        <message>
            <source>CPU Temp</source>
            <translation>Temp. CPU</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Utilização da CPU</translation>
        </message>
        <message>
            <source>GPU Freq</source>
            <translation>Freq. GPU</translation>
        </message>
        <message>
            <source>GPU Temp</source>
            <translation>Temp. GPU</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Utilização da GPU</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>info(*.txt)</source>
            <translation>Informação(*.txt)</translation>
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
            <translation>Tamanho:</translation>
        </message>
        <message>
            <source>LineWidth:</source>
            <translation>Espessura:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Cor de fundo:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Cor principal:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Cor do gradiente:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Valor máximo:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Sem fundo</translation>
        </message>
        <message>
            <source>RoundCap</source>
            <translation>Arredondado</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacidade:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Adicionar</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>Temperatura da CPU</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>Frequência da CPU</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Utilização da CPU</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>Potência da CPU</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>Ventoinha da CPU</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>Tensão da CPU</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>Nome da CPU</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>Temperatura da GPU</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>Frequência da GPU</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Utilização da GPU</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>Memória da GPU alocada</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>Memória da GPU disponível</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>Frequência da memória da GPU</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>Utilização da memória da GPU</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>Potência da GPU</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>Ventoinha da GPU</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>Tensão da GPU</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>Nome da GPU</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Utilização da memória</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Memória usada</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Memória livre</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Memória total</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Nome da memória</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Ventoinha da caixa</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Bomba</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Ventoinha do sistema</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Velocidade de transferência</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Velocidade de envio</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Volume</translation>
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
            <translation>Disco disponível</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Carga do disco</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Temperatura do disco</translation>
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
            <translation>Tamanho:</translation>
        </message>
        <message>
            <source>LineWidth:</source>
            <translation>Espessura:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Cor de fundo:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Cor principal:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Cor do gradiente:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Valor máximo:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Sem fundo</translation>
        </message>
        <message>
            <source>RoundCap</source>
            <translation>Arredondado</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacidade:</translation>
        </message>
    </context>
    <context>
        <name>dispsysteminfobox</name>
        <message>
            <source>CPU Temperature</source>
            <translation>Temperatura da CPU</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>Frequência da CPU</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Utilização da CPU</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>Potência da CPU</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>Ventoinha da CPU</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>Tensão da CPU</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>Nome da CPU</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>Temperatura da GPU</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>Frequência da GPU</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Utilização da GPU</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>Memória da GPU alocada</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>Memória da GPU disponível</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>Frequência da memória da GPU</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>Utilização da memória da GPU</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>Potência da GPU</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>Ventoinha da GPU</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>Tensão da GPU</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>Nome da GPU</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Utilização da memória</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Memória usada</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Memória livre</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Memória total</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Nome da memória</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Ventoinha da caixa</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Bomba</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Ventoinha do sistema</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Velocidade de transferência</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Velocidade de envio</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Volume</translation>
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
            <translation>Disco disponível</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Carga do disco</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Temperatura do disco</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>FPS</translation>
        </message>
        <message>
            <source>System Info</source>
            <translation>Informação do sistema</translation>
        </message>
        <message>
            <source>Custom Name:</source>
            <translation>Nome próprio:</translation>
        </message>
        <message>
            <source>Input Item Name</source>
            <translation>Introduza o nome</translation>
        </message>
        <message>
            <source>Display Name:</source>
            <translation>Mostrar nome:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacidade:</translation>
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
            <translation>Definição de cor</translation>
        </message>
        <message>
            <source>Color Adiust</source>
            <translation>Ajuste de cor</translation>
        </message>
        <message>
            <source>Breath Mode</source>
            <translation>Modo respiração</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>Gradiente</translation>
        </message>
        <message>
            <source>Rainbow Mode</source>
            <translation>Modo arco-íris</translation>
        </message>
        <message>
            <source>Temp Linkage</source>
            <translation>Ligado à temperatura</translation>
        </message>
        <message>
            <source>Load Linkage</source>
            <translation>Ligado à carga</translation>
        </message>
        <message>
            <source>Monitor CPU</source>
            <translation>Monitorizar CPU</translation>
        </message>
        <message>
            <source>Monitor GPU</source>
            <translation>Monitorizar GPU</translation>
        </message>
        <message>
            <source>Function Select</source>
            <translation>Seleção de função</translation>
        </message>
    </context>
    <context>
        <name>Disp3DWidget</name>
        <message>
            <source>xAngle:</source>
            <translation>Ângulo X:</translation>
        </message>
        <message>
            <source>yAngle:</source>
            <translation>Ângulo Y:</translation>
        </message>
        <message>
            <source>zAngle:</source>
            <translation>Ângulo Z:</translation>
        </message>
        <message>
            <source>Src:</source>
            <translation>Origem:</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>Cor:</translation>
        </message>
    </context>
    <context>
        <name>DispAllSensorInfo</name>
        <message>
            <source>Parameter Setting</source>
            <translation>Configuração de parâmetros</translation>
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
            <translation>Nome do item</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Valor</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>Observações</translation>
        </message>
    </context>
    <context>
        <name>dispAllSensorInfo</name>
        <message>
            <source>Parameter Setting</source>
            <translation>Configuração de parâmetros</translation>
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
            <translation>Captura de ecrã</translation>
        </message>
        <message>
            <source>show frame</source>
            <translation>mostrar moldura</translation>
        </message>
        <message>
            <source>Screen capture is not available on this desktop.</source>
            <translation>A captura de ecrã não está disponível neste ambiente de trabalho.</translation>
        </message>
    </context>
    <context>
        <name>dispcapturebox</name>
        <message>
            <source>Capture Display</source>
            <translation>Captura de ecrã</translation>
        </message>
        <message>
            <source>show frame</source>
            <translation>mostrar moldura</translation>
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
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>DispBackgroundBox</name>
        <message>
            <source>Background Display</source>
            <translation>Apresentação do fundo</translation>
        </message>
        <message>
            <source>Background Edit</source>
            <translation>Editar fundo</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>Tipo:</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Cor</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>Imagem</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vídeo</translation>
        </message>
        <message>
            <source>Screen Capture</source>
            <translation>Captura de ecrã</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>Cor:</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Caminho:</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Escolher</translation>
        </message>
        <message>
            <source>Screenshot completed. Do you want to save it?</source>
            <translation>Captura de ecrã concluída. Pretende guardá-la?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sim</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Não</translation>
        </message>
        <message>
            <source>Open Image</source>
            <translation>Abrir imagem</translation>
        </message>
        <message>
            <source>Picture Files (*.png *.jpg *.bmp)</source>
            <translation>Ficheiros de imagem (*.png *.jpg *.bmp)</translation>
        </message>
        <message>
            <source>Video Files (*.gif *webp *.mp4 *.mkv)</source>
            <translation>Ficheiros de vídeo (*.gif *webp *.mp4 *.mkv)</translation>
        </message>
        <message>
            <source>warnning</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Screen size not support</source>
            <translation>Tamanho de ecrã não suportado</translation>
        </message>
        <message>
            <source>Screen capture is not available on this desktop.</source>
            <translation>A captura de ecrã não está disponível neste ambiente de trabalho.</translation>
        </message>
        <message>
            <source>The screenshot could not be saved.</source>
            <translation>Não foi possível guardar a captura de ecrã.</translation>
        </message>
    </context>
    <context>
        <name>dispbackgroundbox</name>
        <message>
            <source>Background Display</source>
            <translation>Apresentação do fundo</translation>
        </message>
        <message>
            <source>Background Edit</source>
            <translation>Editar fundo</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>Tipo:</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Cor</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>Imagem</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vídeo</translation>
        </message>
        <message>
            <source>Screen Capture</source>
            <translation>Captura de ecrã</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>Cor:</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Caminho:</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Escolher</translation>
        </message>
        <message>
            <source>Screenshot completed. Do you want to save it?</source>
            <translation>Captura de ecrã concluída. Pretende guardá-la?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sim</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Não</translation>
        </message>
    </context>
    <context>
        <name>DispIconBox</name>
        <message>
            <source>ICO Display</source>
            <translation>Apresentação de ícones</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Caminho:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacidade:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Adicionar</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Open Image</source>
            <translation>Abrir imagem</translation>
        </message>
        <message>
            <source>Image/Video Files (*.png *.jpg *.bmp *.gif)</source>
            <translation>Ficheiros de imagem/vídeo (*.png *.jpg *.bmp *.gif)</translation>
        </message>
    </context>
    <context>
        <name>dispiconbox</name>
        <message>
            <source>ICO Display</source>
            <translation>Apresentação de ícones</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Caminho:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacidade:</translation>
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
            <translation>Comprimento:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Altura:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Cor de fundo:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Cor principal:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Cor do gradiente:</translation>
        </message>
        <message>
            <source>borderColor:</source>
            <translation>Cor da borda:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Valor máximo:</translation>
        </message>
        <message>
            <source>Direction:</source>
            <translation>Direção:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Sem fundo</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Preencher</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacidade:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Adicionar</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>Temperatura da CPU</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>Frequência da CPU</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Utilização da CPU</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>Potência da CPU</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>Ventoinha da CPU</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>Tensão da CPU</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>Nome da CPU</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>Temperatura da GPU</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>Frequência da GPU</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Utilização da GPU</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>Memória da GPU alocada</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>Memória da GPU disponível</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>Frequência da memória da GPU</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>Utilização da memória da GPU</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>Potência da GPU</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>Ventoinha da GPU</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>Tensão da GPU</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>Nome da GPU</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Utilização da memória</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Memória usada</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Memória livre</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Memória total</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Nome da memória</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Ventoinha da caixa</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Bomba</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Ventoinha do sistema</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Velocidade de transferência</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Velocidade de envio</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Volume</translation>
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
            <translation>Disco disponível</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Carga do disco</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Temperatura do disco</translation>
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
            <translation>Comprimento:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Altura:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Cor de fundo:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Cor principal:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Cor do gradiente:</translation>
        </message>
        <message>
            <source>borderColor:</source>
            <translation>Cor da borda:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Valor máximo:</translation>
        </message>
        <message>
            <source>Direction:</source>
            <translation>Direção:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Sem fundo</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Preencher</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacidade:</translation>
        </message>
    </context>
    <context>
        <name>DispTimeBox</name>
        <message>
            <source>Date Display</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Date Type:</source>
            <translation>Tipo de data:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacidade:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Adicionar</translation>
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
            <translation>Data</translation>
        </message>
        <message>
            <source>Date Type:</source>
            <translation>Tipo de data:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacidade:</translation>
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
            <translation>Editar texto</translation>
        </message>
        <message>
            <source>Input Content:</source>
            <translation>Conteúdo:</translation>
        </message>
        <message>
            <source>Input Content</source>
            <translation>Introduza o conteúdo</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacidade:</translation>
        </message>
        <message>
            <source>Effect:</source>
            <translation>Efeito:</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Predefinido</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Esquerda</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Direita</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Cima</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Baixo</translation>
        </message>
        <message>
            <source>Flicker</source>
            <translation>Intermitente</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Adicionar</translation>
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
            <translation>Editar texto</translation>
        </message>
        <message>
            <source>Input Content:</source>
            <translation>Conteúdo:</translation>
        </message>
        <message>
            <source>Input Content</source>
            <translation>Introduza o conteúdo</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacidade:</translation>
        </message>
        <message>
            <source>Effect:</source>
            <translation>Efeito:</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Predefinido</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Esquerda</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Direita</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Cima</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Baixo</translation>
        </message>
        <message>
            <source>Flicker</source>
            <translation>Intermitente</translation>
        </message>
    </context>
    <context>
        <name>DispSystemInfoBox</name>
        <message>
            <source>System Info</source>
            <translation>Informação do sistema</translation>
        </message>
        <message>
            <source>Custom Name:</source>
            <translation>Nome próprio:</translation>
        </message>
        <message>
            <source>Input Item Name</source>
            <translation>Introduza o nome</translation>
        </message>
        <message>
            <source>Display Name:</source>
            <translation>Mostrar nome:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacidade:</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Elemento:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Adicionar</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>Temperatura da CPU</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>Frequência da CPU</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Utilização da CPU</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>Potência da CPU</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>Ventoinha da CPU</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>Tensão da CPU</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>Nome da CPU</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>Temperatura da GPU</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>Frequência da GPU</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Utilização da GPU</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>Memória da GPU alocada</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>Memória da GPU disponível</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>Frequência da memória da GPU</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>Utilização da memória da GPU</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>Potência da GPU</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>Ventoinha da GPU</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>Tensão da GPU</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>Nome da GPU</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Utilização da memória</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Memória usada</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Memória livre</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Memória total</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Nome da memória</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Ventoinha da caixa</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Bomba</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Ventoinha do sistema</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Velocidade de transferência</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Velocidade de envio</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Volume</translation>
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
            <translation>Disco disponível</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Carga do disco</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Temperatura do disco</translation>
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
            <translation>Fundo:</translation>
        </message>
        <message>
            <source>Background Image</source>
            <translation>Imagem de fundo</translation>
        </message>
        <message>
            <source>Image (*.png *.jpg *.bmp)</source>
            <translation>Imagem (*.png *.jpg *.bmp)</translation>
        </message>
        <message>
            <source>Hour Handle</source>
            <translation>Ponteiro das horas</translation>
        </message>
        <message>
            <source>Hour Hanlde Image</source>
            <translation>Imagem do ponteiro das horas</translation>
        </message>
        <message>
            <source>Minute Handle</source>
            <translation>Ponteiro dos minutos</translation>
        </message>
        <message>
            <source>Minute Hanlde Image</source>
            <translation>Imagem do ponteiro dos minutos</translation>
        </message>
        <message>
            <source>Second Handle</source>
            <translation>Ponteiro dos segundos</translation>
        </message>
        <message>
            <source>Second Hanlde Image</source>
            <translation>Imagem do ponteiro dos segundos</translation>
        </message>
        <message>
            <source>Image (*.png)</source>
            <translation>Imagem (*.png)</translation>
        </message>
        <message>
            <source>pivot:</source>
            <translation>Pivô:</translation>
        </message>
    </context>
    <context>
        <name>DispImageWidget</name>
        <message>
            <source>Open Image</source>
            <translation>Abrir imagem</translation>
        </message>
        <message>
            <source>Image/Video Files (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)</source>
            <translation>Ficheiros de imagem/vídeo (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)</translation>
        </message>
        <message>
            <source>path:</source>
            <translation>Caminho:</translation>
        </message>
        <message>
            <source>open...</source>
            <translation>Abrir...</translation>
        </message>
        <message>
            <source>speed(fps):</source>
            <translation>Velocidade (fps):</translation>
        </message>
    </context>
</TS>
