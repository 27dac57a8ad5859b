<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>DispSettingWidget</name>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Setting:</source>
            <translation>Réglage :</translation>
        </message>
        <message>
            <source>Auto Run:</source>
            <translation>Démarrage automatique :</translation>
        </message>
        <message>
            <source>Minimize:</source>
            <translation>Réduire :</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>Unité :</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>Langue :</translation>
        </message>
        <message>
            <source>Brightness:</source>
            <translation>Luminosité :</translation>
        </message>
        <message>
            <source>Device Version</source>
            <translation>Version de l'appareil</translation>
        </message>
        <message>
            <source>Upgrade Firmware</source>
            <translation>Mettre à jour le micrologiciel</translation>
        </message>
        <message>
            <source>Upgrade Logo</source>
            <translation>Mettre à jour le logo</translation>
        </message>
        <message>
            <source>About:</source>
            <translation>À propos :</translation>
        </message>
        <message>
            <source>Expansion Screen Mode:</source>
            <translation>Mode écran étendu :</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Anglais</translation>
        </message>
        <message>
            <source>Simplified Chinese</source>
            <translation>Chinois simplifié</translation>
        </message>
        <message>
            <source>Traditional Chinese</source>
            <translation>Chinois traditionnel</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>Arabe</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Espagnol</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Allemand</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Français</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>Italien</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>Portugais</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>Polonais</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>Turc</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>Japonais</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Coréen</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Russe</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>update</source>
            <translation>Mettre à jour</translation>
        </message>
    </context>
    <context>
        <name>dispsettingwidget</name>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Setting:</source>
            <translation>Réglage :</translation>
        </message>
        <message>
            <source>Auto Run:</source>
            <translation>Démarrage automatique :</translation>
        </message>
        <message>
            <source>Minimize:</source>
            <translation>Réduire :</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>Unité :</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>Langue :</translation>
        </message>
        <message>
            <source>Brightness:</source>
            <translation>Luminosité :</translation>
        </message>
        <message>
            <source>Device Version</source>
            <translation>Version de l'appareil</translation>
        </message>
        <message>
            <source>Upgrade Firmware</source>
            <translation>Mettre à jour le micrologiciel</translation>
        </message>
        <message>
            <source>Upgrade Logo</source>
            <translation>Mettre à jour le logo</translation>
        </message>
        <message>
            <source>About:</source>
            <translation>À propos :</translation>
        </message>
        <message>
            <source>Expansion Screen Mode:</source>
            <translation>Mode écran étendu :</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Anglais</translation>
        </message>
        <message>
            <source>Simplified Chinese</source>
            <translation>Chinois simplifié</translation>
        </message>
        <message>
            <source>Traditional Chinese</source>
            <translation>Chinois traditionnel</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>Arabe</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Espagnol</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Allemand</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Français</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>Italien</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>Portugais</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>Polonais</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>Turc</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>Japonais</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Coréen</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Russe</translation>
        </message>
    </context>
    <context>
        <name>DispSettingPage</name>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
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
            <translation>Ancienne version non prise en charge</translation>
        </message>
        <message>
            <source>size not right.</source>
            <translation>Taille incorrecte.</translation>
        </message>
        <message>
            <source>device not support.</source>
            <translation>Appareil non pris en charge.</translation>
        </message>
        <message>
            <source>Upgrade success.</source>
            <translation>Mise à jour réussie.</translation>
        </message>
        <message>
            <source>Upgrade fail.</source>
            <translation>Échec de la mise à jour.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Avertissement</translation>
        </message>
        <message>
            <source>app is already running.</source>
            <translation>L'application est déjà en cours d'exécution.</translation>
        </message>
        <message>
            <source>Theme Name Is Empty</source>
            <translation>Le nom du thème est vide</translation>
        </message>
        <message>
            <source>Theme Name Is Invalid</source>
            <translation>Le nom du thème n'est pas valide</translation>
        </message>
        <message>
            <source>Save Failed</source>
            <translation>Échec de l'enregistrement</translation>
        </message>
        <message>
            <source>Save Finish</source>
            <translation>Enregistrement terminé</translation>
        </message>
        <message>
            <source>theme name is exist</source>
            <translation>Ce nom de thème existe déjà</translation>
        </message>
        <message>
            <source>Import Theme is exist</source>
            <translation>Le thème importé existe déjà</translation>
        </message>
        <message>
            <source>Import Failed</source>
            <translation>Échec de l'importation</translation>
        </message>
    </context>
    <context>
        <name>AutoStartManager</name>
        <message>
            <source>Failed to enable auto-start: both methods failed</source>
            <translation>Impossible d'activer le démarrage automatique : les deux méthodes ont échoué</translation>
        </message>
        <message>
            <source>Failed to create scheduled task</source>
            <translation>Impossible de créer la tâche planifiée</translation>
        </message>
        <message>
            <source>Failed to get startup folder path</source>
            <translation>Impossible d'obtenir le chemin du dossier de démarrage</translation>
        </message>
        <message>
            <source>Failed to create startup folder: </source>
            <translation>Impossible de créer le dossier de démarrage : </translation>
        </message>
        <message>
            <source>Failed to create shortcut in startup folder</source>
            <translation>Impossible de créer le raccourci dans le dossier de démarrage</translation>
        </message>
        <message>
            <source>Shortcut deletion failed; </source>
            <translation>Échec de la suppression du raccourci ; </translation>
        </message>
        <message>
            <source>Cannot find startup folder; </source>
            <translation>Dossier de démarrage introuvable ; </translation>
        </message>
        <message>
            <source>Scheduled task deletion failed</source>
            <translation>Échec de la suppression de la tâche planifiée</translation>
        </message>
        <message>
            <source>Failed to fully disable auto-start: </source>
            <translation>Impossible de désactiver complètement le démarrage automatique : </translation>
        </message>
    </context>
    <context>
        <name>DispMainWindow</name>
        <message>
            <source>Setting</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
    </context>
    <context>
        <name>DispMainWIndow</name>
        <message>
            <source>Setting</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
    </context>
    <context>
        <name>DispHomePage</name>
        <message>
            <source>Angle:</source>
            <translation>Angle :</translation>
        </message>
        <message>
            <source>Topic Name:</source>
            <translation>Nom du thème :</translation>
        </message>
        <message>
            <source>Save As:</source>
            <translation>Enregistrer sous :</translation>
        </message>
        <message>
            <source>Landscape Theme</source>
            <translation>Thème paysage</translation>
        </message>
        <message>
            <source>Portrait Theme</source>
            <translation>Thème portrait</translation>
        </message>
        <message>
            <source>Import:</source>
            <translation>Importer :</translation>
        </message>
        <message>
            <source>Export:</source>
            <translation>Exporter :</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erreur</translation>
        </message>
        <message>
            <source>file %1 not found</source>
            <translation>Fichier %1 introuvable</translation>
        </message>
        <message>
            <source>file %1 cannot be read</source>
            <translation>Impossible de lire le fichier %1</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>Theme Name Is Exist, Overlay?</source>
            <translation>Ce nom de thème existe déjà. Le remplacer ?</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>theme folder(*)</source>
            <translation>Dossier du thème(*)</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importer</translation>
        </message>
    </context>
    <context>
        <name>DispThemeList</name>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
    </context>
    <context>
        <name>DispSceneView</name>
        <message>
            <source>Raise</source>
            <translation>Avancer</translation>
        </message>
        <message>
            <source>Lower</source>
            <translation>Reculer</translation>
        </message>
    </context>
    <context>
        <name>DispWidget</name>
        <message>
            <source>name:</source>
            <translation>nom :</translation>
        </message>
        <message>
            <source>x:</source>
            <translation>x :</translation>
        </message>
        <message>
            <source>y:</source>
            <translation>y :</translation>
        </message>
        <message>
            <source>w:</source>
            <translation>l :</translation>
        </message>
        <message>
            <source>h:</source>
            <translation>h :</translation>
        </message>
    </context>
    <context>
        <name>DispColorSelectButton</name>
        <message>
            <source>color</source>
            <translation>couleur</translation>
        </message>
    </context>
    <context>
        <name>DispClippingWidget</name>
        <message>
            <source>Video Editing</source>
            <translation>Montage vidéo</translation>
        </message>
        <message>
            <source>Rendering...</source>
            <translation>Rendu en cours...</translation>
        </message>
        <message>
            <source>Rendering failed</source>
            <translation>Échec du rendu</translation>
        </message>
    </context>
    <context>
        <name>dispClippingWidget</name>
        <message>
            <source>Video Editing</source>
            <translation>Montage vidéo</translation>
        </message>
        <message>
            <source>Rendering...</source>
            <translation>Rendu en cours...</translation>
        </message>
        <message>
            <source>Rendering failed</source>
            <translation>Échec du rendu</translation>
        </message>
    </context>
    <context>
        <name>DispSensorManager</name>
        <message>
            <source>CPU Freq</source>
            <translation>Fréq. CPU</translation>
        </message>
        <message>
            <source>CPU Temp</source>
            <translation>Temp. CPU</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Utilisation CPU</translation>
        </message>
        <message>
            <source>GPU Freq</source>
            <translation>Fréq. GPU</translation>
        </message>
        <message>
            <source>GPU Temp</source>
            <translation>Temp. GPU</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Utilisation GPU</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>info(*.txt)</source>
            <translation>Infos(*.txt)</translation>
        </message>
    </context>
    <context>
        <name>DispArcBox</name>
        <message>
            <source>Arc Display</source>
            <translation>Arc</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Élément :</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Taille :</translation>
        </message>
        <message>
            <source>LineWidth:</source>
            <translation>Épaisseur :</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Couleur de fond :</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Couleur principale :</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Couleur du dégradé :</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Valeur max. :</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Transparent</translation>
        </message>
        <message>
            <source>RoundCap</source>
            <translation>Arrondi</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacité :</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>Température CPU</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>Fréquence CPU</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Utilisation CPU</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>Puissance CPU</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>Ventilateur CPU</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>Tension CPU</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>Nom du CPU</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>Température GPU</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>Fréquence GPU</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Utilisation GPU</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>Mémoire GPU allouée</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>Mémoire GPU disponible</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>Fréquence mémoire GPU</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>Utilisation mémoire GPU</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>Puissance GPU</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>Ventilateur GPU</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>Tension GPU</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>Nom du GPU</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Utilisation mémoire</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Mémoire utilisée</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Mémoire libre</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Mémoire totale</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Nom de la mémoire</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Ventilateur boîtier</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Pompe</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Ventilateur système</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Vitesse de téléchargement</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Vitesse d'envoi</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Disque total</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Disque utilisé</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Disque disponible</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Charge disque</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Température disque</translation>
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
            <translation>Arc</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Élément :</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Taille :</translation>
        </message>
        <message>
            <source>LineWidth:</source>
            <translation>Épaisseur :</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Couleur de fond :</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Couleur principale :</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Couleur du dégradé :</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Valeur max. :</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Transparent</translation>
        </message>
        <message>
            <source>RoundCap</source>
            <translation>Arrondi</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacité :</translation>
        </message>
    </context>
    <context>
        <name>dispsysteminfobox</name>
        <message>
            <source>CPU Temperature</source>
            <translation>Température CPU</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>Fréquence CPU</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Utilisation CPU</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>Puissance CPU</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>Ventilateur CPU</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>Tension CPU</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>Nom du CPU</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>Température GPU</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>Fréquence GPU</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Utilisation GPU</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>Mémoire GPU allouée</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>Mémoire GPU disponible</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>Fréquence mémoire GPU</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>Utilisation mémoire GPU</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>Puissance GPU</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>Ventilateur GPU</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>Tension GPU</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>Nom du GPU</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Utilisation mémoire</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Mémoire utilisée</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Mémoire libre</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Mémoire totale</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Nom de la mémoire</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Ventilateur boîtier</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Pompe</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Ventilateur système</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Vitesse de téléchargement</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Vitesse d'envoi</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Disque total</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Disque utilisé</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Disque disponible</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Charge disque</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Température disque</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>FPS</translation>
        </message>
        <message>
            <source>System Info</source>
            <translation>Infos système</translation>
        </message>
        <message>
            <source>Custom Name:</source>
            <translation>Nom personnalisé :</translation>
        </message>
        <message>
            <source>Input Item Name</source>
            <translation>Saisir le nom</translation>
        </message>
        <message>
            <source>Display Name:</source>
            <translation>Afficher le nom :</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacité :</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Élément :</translation>
        </message>
    </context>
    <context>
        <name>ColorAdjustWidget</name>
        <message>
            <source>Color Setting</source>
            <translation>Réglage de la couleur</translation>
        </message>
        <message>
            <source>Color Adiust</source>
            <translation>Réglage couleur</translation>
        </message>
        <message>
            <source>Breath Mode</source>
            <translation>Mode respiration</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>Dégradé</translation>
        </message>
        <message>
            <source>Rainbow Mode</source>
            <translation>Mode arc-en-ciel</translation>
        </message>
        <message>
            <source>Temp Linkage</source>
            <translation>Lié à la température</translation>
        </message>
        <message>
            <source>Load Linkage</source>
            <translation>Lié à la charge</translation>
        </message>
        <message>
            <source>Monitor CPU</source>
            <translation>Surveiller le CPU</translation>
        </message>
        <message>
            <source>Monitor GPU</source>
            <translation>Surveiller le GPU</translation>
        </message>
        <message>
            <source>Function Select</source>
            <translation>Choix de la fonction</translation>
        </message>
    </context>
    <context>
        <name>Disp3DWidget</name>
        <message>
            <source>xAngle:</source>
            <translation>Angle X :</translation>
        </message>
        <message>
            <source>yAngle:</source>
            <translation>Angle Y :</translation>
        </message>
        <message>
            <source>zAngle:</source>
            <translation>Angle Z :</translation>
        </message>
        <message>
            <source>Src:</source>
            <translation>Source :</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>Couleur :</translation>
        </message>
    </context>
    <context>
        <name>DispAllSensorInfo</name>
        <message>
            <source>Parameter Setting</source>
            <translation>Réglage des paramètres</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Project Name</source>
            <translation>Nom de l'élément</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Valeur</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>Remarques</translation>
        </message>
    </context>
    <context>
        <name>dispAllSensorInfo</name>
        <message>
            <source>Parameter Setting</source>
            <translation>Réglage des paramètres</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
    </context>
    <context>
        <name>DispCaptureBox</name>
        <message>
            <source>Capture Display</source>
            <translation>Capture d'écran</translation>
        </message>
        <message>
            <source>show frame</source>
            <translation>afficher le cadre</translation>
        </message>
        <message>
            <source>Screen capture is not available on this desktop.</source>
            <translation>La capture d'écran n'est pas disponible sur ce bureau.</translation>
        </message>
    </context>
    <context>
        <name>dispcapturebox</name>
        <message>
            <source>Capture Display</source>
            <translation>Capture d'écran</translation>
        </message>
        <message>
            <source>show frame</source>
            <translation>afficher le cadre</translation>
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
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>DispBackgroundBox</name>
        <message>
            <source>Background Display</source>
            <translation>Affichage de l'arrière-plan</translation>
        </message>
        <message>
            <source>Background Edit</source>
            <translation>Modifier l'arrière-plan</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>Type :</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Couleur</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>Image</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vidéo</translation>
        </message>
        <message>
            <source>Screen Capture</source>
            <translation>Capture d'écran</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>Couleur :</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Chemin :</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Choisir</translation>
        </message>
        <message>
            <source>Screenshot completed. Do you want to save it?</source>
            <translation>Capture d'écran terminée. Voulez-vous l'enregistrer ?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Oui</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
        <message>
            <source>Open Image</source>
            <translation>Ouvrir une image</translation>
        </message>
        <message>
            <source>Picture Files (*.png *.jpg *.bmp)</source>
            <translation>Fichiers image (*.png *.jpg *.bmp)</translation>
        </message>
        <message>
            <source>Video Files (*.gif *webp *.mp4 *.mkv)</source>
            <translation>Fichiers vidéo (*.gif *webp *.mp4 *.mkv)</translation>
        </message>
        <message>
            <source>warnning</source>
            <translation>Avertissement</translation>
        </message>
        <message>
            <source>Screen size not support</source>
            <translation>Taille d'écran non prise en charge</translation>
        </message>
        <message>
            <source>Screen capture is not available on this desktop.</source>
            <translation>La capture d'écran n'est pas disponible sur ce bureau.</translation>
        </message>
        <message>
            <source>The screenshot could not be saved.</source>
            <translation>La capture d'écran n'a pas pu être enregistrée.</translation>
        </message>
    </context>
    <context>
        <name>dispbackgroundbox</name>
        <message>
            <source>Background Display</source>
            <translation>Affichage de l'arrière-plan</translation>
        </message>
        <message>
            <source>Background Edit</source>
            <translation>Modifier l'arrière-plan</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>Type :</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Couleur</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>Image</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vidéo</translation>
        </message>
        <message>
            <source>Screen Capture</source>
            <translation>Capture d'écran</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>Couleur :</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Chemin :</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Choisir</translation>
        </message>
        <message>
            <source>Screenshot completed. Do you want to save it?</source>
            <translation>Capture d'écran terminée. Voulez-vous l'enregistrer ?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Oui</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
    </context>
    <context>
        <name>DispIconBox</name>
        <message>
            <source>ICO Display</source>
            <translation>Affichage des icônes</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Chemin :</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacité :</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Open Image</source>
            <translation>Ouvrir une image</translation>
        </message>
        <message>
            <source>Image/Video Files (*.png *.jpg *.bmp *.gif)</source>
            <translation>Fichiers image/vidéo (*.png *.jpg *.bmp *.gif)</translation>
        </message>
    </context>
    <context>
        <name>dispiconbox</name>
        <message>
            <source>ICO Display</source>
            <translation>Affichage des icônes</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Chemin :</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacité :</translation>
        </message>
    </context>
    <context>
        <name>DispBarBox</name>
        <message>
            <source>Bar Display</source>
            <translation>Barre</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Élément :</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>Longueur :</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Hauteur :</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Couleur de fond :</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Couleur principale :</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Couleur du dégradé :</translation>
        </message>
        <message>
            <source>borderColor:</source>
            <translation>Couleur de bordure :</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Valeur max. :</translation>
        </message>
        <message>
            <source>Direction:</source>
            <translation>Direction :</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Transparent</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Remplir</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacité :</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>Température CPU</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>Fréquence CPU</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Utilisation CPU</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>Puissance CPU</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>Ventilateur CPU</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>Tension CPU</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>Nom du CPU</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>Température GPU</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>Fréquence GPU</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Utilisation GPU</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>Mémoire GPU allouée</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>Mémoire GPU disponible</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>Fréquence mémoire GPU</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>Utilisation mémoire GPU</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>Puissance GPU</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>Ventilateur GPU</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>Tension GPU</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>Nom du GPU</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Utilisation mémoire</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Mémoire utilisée</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Mémoire libre</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Mémoire totale</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Nom de la mémoire</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Ventilateur boîtier</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Pompe</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Ventilateur système</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Vitesse de téléchargement</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Vitesse d'envoi</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Disque total</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Disque utilisé</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Disque disponible</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Charge disque</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Température disque</translation>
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
            <translation>Barre</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Élément :</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>Longueur :</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Hauteur :</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Couleur de fond :</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Couleur principale :</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Couleur du dégradé :</translation>
        </message>
        <message>
            <source>borderColor:</source>
            <translation>Couleur de bordure :</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>Valeur max. :</translation>
        </message>
        <message>
            <source>Direction:</source>
            <translation>Direction :</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Transparent</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Remplir</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacité :</translation>
        </message>
    </context>
    <context>
        <name>DispTimeBox</name>
        <message>
            <source>Date Display</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Date Type:</source>
            <translation>Type de date :</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacité :</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
    </context>
    <context>
        <name>disptimebox</name>
        <message>
            <source>Date Display</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Date Type:</source>
            <translation>Type de date :</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacité :</translation>
        </message>
    </context>
    <context>
        <name>DispCustomTextBox</name>
        <message>
            <source>Custom Text</source>
            <translation>Texte personnalisé</translation>
        </message>
        <message>
            <source>Text Edit</source>
            <translation>Modifier le texte</translation>
        </message>
        <message>
            <source>Input Content:</source>
            <translation>Contenu :</translation>
        </message>
        <message>
            <source>Input Content</source>
            <translation>Saisir le contenu</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacité :</translation>
        </message>
        <message>
            <source>Effect:</source>
            <translation>Effet :</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Par défaut</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Gauche</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Droite</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Haut</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Bas</translation>
        </message>
        <message>
            <source>Flicker</source>
            <translation>Clignotement</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
    </context>
    <context>
        <name>dispcustomtextbox</name>
        <message>
            <source>Custom Text</source>
            <translation>Texte personnalisé</translation>
        </message>
        <message>
            <source>Text Edit</source>
            <translation>Modifier le texte</translation>
        </message>
        <message>
            <source>Input Content:</source>
            <translation>Contenu :</translation>
        </message>
        <message>
            <source>Input Content</source>
            <translation>Saisir le contenu</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacité :</translation>
        </message>
        <message>
            <source>Effect:</source>
            <translation>Effet :</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Par défaut</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Gauche</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Droite</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Haut</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Bas</translation>
        </message>
        <message>
            <source>Flicker</source>
            <translation>Clignotement</translation>
        </message>
    </context>
    <context>
        <name>DispSystemInfoBox</name>
        <message>
            <source>System Info</source>
            <translation>Infos système</translation>
        </message>
        <message>
            <source>Custom Name:</source>
            <translation>Nom personnalisé :</translation>
        </message>
        <message>
            <source>Input Item Name</source>
            <translation>Saisir le nom</translation>
        </message>
        <message>
            <source>Display Name:</source>
            <translation>Afficher le nom :</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opacité :</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Élément :</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>Température CPU</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>Fréquence CPU</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>Utilisation CPU</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>Puissance CPU</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>Ventilateur CPU</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>Tension CPU</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>Nom du CPU</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>Température GPU</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>Fréquence GPU</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>Utilisation GPU</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>Mémoire GPU allouée</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>Mémoire GPU disponible</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>Fréquence mémoire GPU</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>Utilisation mémoire GPU</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>Puissance GPU</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>Ventilateur GPU</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>Tension GPU</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>Nom du GPU</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Utilisation mémoire</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Mémoire utilisée</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Mémoire libre</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Mémoire totale</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Nom de la mémoire</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Ventilateur boîtier</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Pompe</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Ventilateur système</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>Vitesse de téléchargement</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Vitesse d'envoi</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Disque total</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Disque utilisé</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Disque disponible</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Charge disque</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Température disque</translation>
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
            <translation>Arrière-plan :</translation>
        </message>
        <message>
            <source>Background Image</source>
            <translation>Image d'arrière-plan</translation>
        </message>
        <message>
            <source>Image (*.png *.jpg *.bmp)</source>
            <translation>Image (*.png *.jpg *.bmp)</translation>
        </message>
        <message>
            <source>Hour Handle</source>
            <translation>Aiguille des heures</translation>
        </message>
        <message>
            <source>Hour Hanlde Image</source>
            <translation>Image de l'aiguille des heures</translation>
        </message>
        <message>
            <source>Minute Handle</source>
            <translation>Aiguille des minutes</translation>
        </message>
        <message>
            <source>Minute Hanlde Image</source>
            <translation>Image de l'aiguille des minutes</translation>
        </message>
        <message>
            <source>Second Handle</source>
            <translation>Trotteuse</translation>
        </message>
        <message>
            <source>Second Hanlde Image</source>
            <translation>Image de la trotteuse</translation>
        </message>
        <message>
            <source>Image (*.png)</source>
            <translation>Image (*.png)</translation>
        </message>
        <message>
            <source>pivot:</source>
            <translation>Pivot :</translation>
        </message>
    </context>
    <context>
        <name>DispImageWidget</name>
        <message>
            <source>Open Image</source>
            <translation>Ouvrir une image</translation>
        </message>
        <message>
            <source>Image/Video Files (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)</source>
            <translation>Fichiers image/vidéo (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)</translation>
        </message>
        <message>
            <source>path:</source>
            <translation>Chemin :</translation>
        </message>
        <message>
            <source>open...</source>
            <translation>Ouvrir...</translation>
        </message>
        <message>
            <source>speed(fps):</source>
            <translation>Vitesse (fps) :</translation>
        </message>
    </context>
</TS>
