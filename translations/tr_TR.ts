<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
    <context>
        <name>DispSettingWidget</name>
        <message>
            <source>Settings</source>
            <translation>Ayarlar</translation>
        </message>
        <message>
            <source>Setting:</source>
            <translation>Ayar:</translation>
        </message>
        <message>
            <source>Auto Run:</source>
            <translation>Otomatik başlat:</translation>
        </message>
        <message>
            <source>Minimize:</source>
            <translation>Simge durumuna küçült:</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>Birim:</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>Dil:</translation>
        </message>
        <message>
            <source>Brightness:</source>
            <translation>Parlaklık:</translation>
        </message>
        <message>
            <source>Device Version</source>
            <translation>Cihaz sürümü</translation>
        </message>
        <message>
            <source>Upgrade Firmware</source>
            <translation>Donanım yazılımını güncelle</translation>
        </message>
        <message>
            <source>Upgrade Logo</source>
            <translation>Logoyu güncelle</translation>
        </message>
        <message>
            <source>About:</source>
            <translation>Hakkında:</translation>
        </message>
        <message>
            <source>Expansion Screen Mode:</source>
            <translation>Genişletilmiş ekran modu:</translation>
        </message>
        <message>
            <source>English</source>
            <translation>İngilizce</translation>
        </message>
        <message>
            <source>Simplified Chinese</source>
            <translation>Basitleştirilmiş Çince</translation>
        </message>
        <message>
            <source>Traditional Chinese</source>
            <translation>Geleneksel Çince</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>Arapça</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>İspanyolca</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Almanca</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Fransızca</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>İtalyanca</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>Portekizce</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>Lehçe</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>Türkçe</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>Japonca</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Korece</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Rusça</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Dışa aktar</translation>
        </message>
        <message>
            <source>update</source>
            <translation>Güncelle</translation>
        </message>
    </context>
    <context>
        <name>dispsettingwidget</name>
        <message>
            <source>Settings</source>
            <translation>Ayarlar</translation>
        </message>
        <message>
            <source>Setting:</source>
            <translation>Ayar:</translation>
        </message>
        <message>
            <source>Auto Run:</source>
            <translation>Otomatik başlat:</translation>
        </message>
        <message>
            <source>Minimize:</source>
            <translation>Simge durumuna küçült:</translation>
        </message>
        <message>
            <source>Unit:</source>
            <translation>Birim:</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>Dil:</translation>
        </message>
        <message>
            <source>Brightness:</source>
            <translation>Parlaklık:</translation>
        </message>
        <message>
            <source>Device Version</source>
            <translation>Cihaz sürümü</translation>
        </message>
        <message>
            <source>Upgrade Firmware</source>
            <translation>Donanım yazılımını güncelle</translation>
        </message>
        <message>
            <source>Upgrade Logo</source>
            <translation>Logoyu güncelle</translation>
        </message>
        <message>
            <source>About:</source>
            <translation>Hakkında:</translation>
        </message>
        <message>
            <source>Expansion Screen Mode:</source>
            <translation>Genişletilmiş ekran modu:</translation>
        </message>
        <message>
            <source>English</source>
            <translation>İngilizce</translation>
        </message>
        <message>
            <source>Simplified Chinese</source>
            <translation>Basitleştirilmiş Çince</translation>
        </message>
        <message>
            <source>Traditional Chinese</source>
            <translation>Geleneksel Çince</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>Arapça</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>İspanyolca</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Almanca</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Fransızca</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>İtalyanca</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>Portekizce</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>Lehçe</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>Türkçe</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>Japonca</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Korece</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Rusça</translation>
        </message>
    </context>
    <context>
        <name>DispSettingPage</name>
        <message>
            <source>Export</source>
            <translation>Dışa aktar</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Information</source>
            <translation>Bilgi</translation>
        </message>
        <message>
            <source>old version not support</source>
            <translation>Eski sürüm desteklenmiyor</translation>
        </message>
        <message>
            <source>size not right.</source>
            <translation>Boyut uygun değil.</translation>
        </message>
        <message>
            <source>device not support.</source>
            <translation>Cihaz desteklenmiyor.</translation>
        </message>
        <message>
            <source>Upgrade success.</source>
            <translation>Güncelleme başarılı.</translation>
        </message>
        <message>
            <source>Upgrade fail.</source>
            <translation>Güncelleme başarısız.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Uyarı</translation>
        </message>
        <message>
            <source>app is already running.</source>
            <translation>Uygulama zaten çalışıyor.</translation>
        </message>
        <message>
            <source>Theme Name Is Empty</source>
            <translation>Tema adı boş</translation>
        </message>
        <message>
            <source>Theme Name Is Invalid</source>
            <translation>Tema adı geçersiz</translation>
        </message>
        <message>
            <source>Save Failed</source>
            <translation>Kaydetme başarısız</translation>
        </message>
        <message>
            <source>Save Finish</source>
            <translation>Kaydetme tamamlandı</translation>
        </message>
        <message>
            <source>theme name is exist</source>
            <translation>Tema adı zaten var</translation>
        </message>
        <message>
            <source>Import Theme is exist</source>
            <translation>İçe aktarılan tema zaten var</translation>
        </message>
        <message>
            <source>Import Failed</source>
            <translation>İçe aktarma başarısız</translation>
        </message>
    </context>
    <context>
        <name>AutoStartManager</name>
        <message>
            <source>Failed to enable auto-start: both methods failed</source>
            <translation>Otomatik başlatma etkinleştirilemedi: iki yöntem de başarısız oldu</translation>
        </message>
        <message>
            <source>Failed to create scheduled task</source>
            <translation>Zamanlanmış görev oluşturulamadı</translation>
        </message>
        <message>
            <source>Failed to get startup folder path</source>
            <translation>Başlangıç klasörünün yolu alınamadı</translation>
        </message>
        <message>
            <source>Failed to create startup folder: </source>
            <translation>Başlangıç klasörü oluşturulamadı: </translation>
        </message>
        <message>
            <source>Failed to create shortcut in startup folder</source>
            <translation>Başlangıç klasöründe kısayol oluşturulamadı</translation>
        </message>
        <message>
            <source>Shortcut deletion failed; </source>
            <translation>Kısayol silinemedi; </translation>
        </message>
        <message>
            <source>Cannot find startup folder; </source>
            <translation>Başlangıç klasörü bulunamadı; </translation>
        </message>
        <message>
            <source>Scheduled task deletion failed</source>
            <translation>Zamanlanmış görev silinemedi</translation>
        </message>
        <message>
            <source>Failed to fully disable auto-start: </source>
            <translation>Otomatik başlatma tamamen devre dışı bırakılamadı: </translation>
        </message>
    </context>
    <context>
        <name>DispMainWindow</name>
        <message>
            <source>Setting</source>
            <translation>Ayarlar</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Çıkış</translation>
        </message>
    </context>
    <context>
        <name>DispMainWIndow</name>
        <message>
            <source>Setting</source>
            <translation>Ayarlar</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Çıkış</translation>
        </message>
    </context>
    <context>
        <name>DispHomePage</name>
        <message>
            <source>Angle:</source>
            <translation>Açı:</translation>
        </message>
        <message>
            <source>Topic Name:</source>
            <translation>Tema adı:</translation>
        </message>
        <message>
            <source>Save As:</source>
            <translation>Farklı kaydet:</translation>
        </message>
        <message>
            <source>Landscape Theme</source>
            <translation>Yatay tema</translation>
        </message>
        <message>
            <source>Portrait Theme</source>
            <translation>Dikey tema</translation>
        </message>
        <message>
            <source>Import:</source>
            <translation>İçe aktar:</translation>
        </message>
        <message>
            <source>Export:</source>
            <translation>Dışa aktar:</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Hata</translation>
        </message>
        <message>
            <source>file %1 not found</source>
            <translation>%1 dosyası bulunamadı</translation>
        </message>
        <message>
            <source>file %1 cannot be read</source>
            <translation>%1 dosyası okunamıyor</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Bilgi</translation>
        </message>
        <message>
            <source>Theme Name Is Exist, Overlay?</source>
            <translation>Tema adı zaten var. Üzerine yazılsın mı?</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Dışa aktar</translation>
        </message>
        <message>
            <source>theme folder(*)</source>
            <translation>Tema klasörü(*)</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>İçe aktar</translation>
        </message>
    </context>
    <context>
        <name>DispThemeList</name>
        <message>
            <source>Delete</source>
            <translation>Sil</translation>
        </message>
    </context>
    <context>
        <name>DispSceneView</name>
        <message>
            <source>Raise</source>
            <translation>Öne getir</translation>
        </message>
        <message>
            <source>Lower</source>
            <translation>Geri gönder</translation>
        </message>
    </context>
    <context>
        <name>DispWidget</name>
        <message>
            <source>name:</source>
            <translation>ad:</translation>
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
            <translation>g:</translation>
        </message>
        <message>
            <source>h:</source>
            <translation>y:</translation>
        </message>
    </context>
    <context>
        <name>DispColorSelectButton</name>
        <message>
            <source>color</source>
            <translation>renk</translation>
        </message>
    </context>
    <context>
        <name>DispClippingWidget</name>
        <message>
            <source>Video Editing</source>
            <translation>Video Düzenleme</translation>
        </message>
        <message>
            <source>Rendering...</source>
            <translation>İşleniyor...</translation>
        </message>
        <message>
            <source>Rendering failed</source>
            <translation>İşleme başarısız</translation>
        </message>
    </context>
    <context>
        <name>dispClippingWidget</name>
        <message>
            <source>Video Editing</source>
            <translation>Video Düzenleme</translation>
        </message>
        <message>
            <source>Rendering...</source>
            <translation>İşleniyor...</translation>
        </message>
        <message>
            <source>Rendering failed</source>
            <translation>İşleme başarısız</translation>
        </message>
    </context>
    <context>
        <name>DispSensorManager</name>
        <message>
            <source>CPU Freq</source>
            <translation>CPU frekansı</translation>
        </message>
        <message>
            <source>CPU Temp</source>
            <translation>CPU sıcaklığı</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU kullanımı</translation>
        </message>
        <message>
            <source>GPU Freq</source>
            <translation>GPU frekansı</translation>
        </message>
        <message>
            <source>GPU Temp</source>
            <translation>GPU sıcaklığı</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU kullanımı</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Kaydet</translation>
        </message>
        <message>
            <source>info(*.txt)</source>
            <translation>Bilgi(*.txt)</translation>
        </message>
    </context>
    <context>
        <name>DispArcBox</name>
        <message>
            <source>Arc Display</source>
            <translation>Yay göstergesi</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Öğe seç:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Boyut:</translation>
        </message>
        <message>
            <source>LineWidth:</source>
            <translation>Çizgi kalınlığı:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Arka plan rengi:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Ön plan rengi:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Geçiş rengi:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>En yüksek değer:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Saydam</translation>
        </message>
        <message>
            <source>RoundCap</source>
            <translation>Yuvarlak uçlar</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opaklık:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ekle</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Sil</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>CPU sıcaklığı</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>CPU frekansı</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU kullanımı</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>CPU gücü</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>CPU fanı</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>CPU voltajı</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>CPU adı</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>GPU sıcaklığı</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>GPU frekansı</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU kullanımı</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>Ayrılan GPU belleği</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>Kullanılabilir GPU belleği</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>GPU bellek saati</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>GPU bellek kullanımı</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>GPU gücü</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>GPU fanı</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>GPU voltajı</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>GPU adı</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Bellek kullanımı</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Kullanılan bellek</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Boş bellek</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Toplam bellek</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Bellek adı</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Kasa fanı</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Pompa</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Sistem fanı</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>İndirme hızı</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Yükleme hızı</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Ses düzeyi</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Toplam disk</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Kullanılan disk</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Kullanılabilir disk</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Disk yükü</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Disk sıcaklığı</translation>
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
            <translation>Yay göstergesi</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Öğe seç:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Boyut:</translation>
        </message>
        <message>
            <source>LineWidth:</source>
            <translation>Çizgi kalınlığı:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Arka plan rengi:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Ön plan rengi:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Geçiş rengi:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>En yüksek değer:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Saydam</translation>
        </message>
        <message>
            <source>RoundCap</source>
            <translation>Yuvarlak uçlar</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opaklık:</translation>
        </message>
    </context>
    <context>
        <name>dispsysteminfobox</name>
        <message>
            <source>CPU Temperature</source>
            <translation>CPU sıcaklığı</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>CPU frekansı</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU kullanımı</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>CPU gücü</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>CPU fanı</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>CPU voltajı</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>CPU adı</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>GPU sıcaklığı</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>GPU frekansı</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU kullanımı</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>Ayrılan GPU belleği</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>Kullanılabilir GPU belleği</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>GPU bellek saati</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>GPU bellek kullanımı</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>GPU gücü</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>GPU fanı</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>GPU voltajı</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>GPU adı</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Bellek kullanımı</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Kullanılan bellek</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Boş bellek</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Toplam bellek</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Bellek adı</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Kasa fanı</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Pompa</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Sistem fanı</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>İndirme hızı</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Yükleme hızı</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Ses düzeyi</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Toplam disk</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Kullanılan disk</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Kullanılabilir disk</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Disk yükü</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Disk sıcaklığı</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>FPS</translation>
        </message>
        <message>
            <source>System Info</source>
            <translation>Sistem bilgisi</translation>
        </message>
        <message>
            <source>Custom Name:</source>
            <translation>Özel ad:</translation>
        </message>
        <message>
            <source>Input Item Name</source>
            <translation>Öğe adını girin</translation>
        </message>
        <message>
            <source>Display Name:</source>
            <translation>Adı göster:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opaklık:</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Öğe seç:</translation>
        </message>
    </context>
    <context>
        <name>ColorAdjustWidget</name>
        <message>
            <source>Color Setting</source>
            <translation>Renk ayarı</translation>
        </message>
        <message>
            <source>Color Adiust</source>
            <translation>Renk ayarı</translation>
        </message>
        <message>
            <source>Breath Mode</source>
            <translation>Nefes modu</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>Geçiş</translation>
        </message>
        <message>
            <source>Rainbow Mode</source>
            <translation>Gökkuşağı modu</translation>
        </message>
        <message>
            <source>Temp Linkage</source>
            <translation>Sıcaklığa bağlı</translation>
        </message>
        <message>
            <source>Load Linkage</source>
            <translation>Yüke bağlı</translation>
        </message>
        <message>
            <source>Monitor CPU</source>
            <translation>CPU izle</translation>
        </message>
        <message>
            <source>Monitor GPU</source>
            <translation>GPU izle</translation>
        </message>
        <message>
            <source>Function Select</source>
            <translation>İşlev seçimi</translation>
        </message>
    </context>
    <context>
        <name>Disp3DWidget</name>
        <message>
            <source>xAngle:</source>
            <translation>X açısı:</translation>
        </message>
        <message>
            <source>yAngle:</source>
            <translation>Y açısı:</translation>
        </message>
        <message>
            <source>zAngle:</source>
            <translation>Z açısı:</translation>
        </message>
        <message>
            <source>Src:</source>
            <translation>Kaynak:</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>Renk:</translation>
        </message>
    </context>
    <context>
        <name>DispAllSensorInfo</name>
        <message>
            <source>Parameter Setting</source>
            <translation>Parametre ayarı</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Kaydet</translation>
        </message>
        <message>
            <source>Project Name</source>
            <translation>Öğe adı</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Değer</translation>
        </message>
        <message>
            <source>Remarks</source>
            <translation>Notlar</translation>
        </message>
    </context>
    <context>
        <name>dispAllSensorInfo</name>
        <message>
            <source>Parameter Setting</source>
            <translation>Parametre ayarı</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Kaydet</translation>
        </message>
    </context>
    <context>
        <name>DispCaptureBox</name>
        <message>
            <source>Capture Display</source>
            <translation>Ekran yakalama</translation>
        </message>
        <message>
            <source>show frame</source>
            <translation>çerçeveyi göster</translation>
        </message>
        <message>
            <source>Screen capture is not available on this desktop.</source>
            <translation>Bu masaüstünde ekran yakalama kullanılamıyor.</translation>
        </message>
    </context>
    <context>
        <name>dispcapturebox</name>
        <message>
            <source>Capture Display</source>
            <translation>Ekran yakalama</translation>
        </message>
        <message>
            <source>show frame</source>
            <translation>çerçeveyi göster</translation>
        </message>
    </context>
    <context>
        <name>ScreenshotArea</name>
        <message>
            <source>OK</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
    </context>
    <context>
        <name>DispBackgroundBox</name>
        <message>
            <source>Background Display</source>
            <translation>Arka Plan Görüntüsü</translation>
        </message>
        <message>
            <source>Background Edit</source>
            <translation>Arka Planı Düzenle</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>Tür:</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Renk</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>Resim</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>Screen Capture</source>
            <translation>Ekran Yakalama</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>Renk:</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Yol:</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Seç</translation>
        </message>
        <message>
            <source>Screenshot completed. Do you want to save it?</source>
            <translation>Ekran görüntüsü alındı. Kaydetmek istiyor musunuz?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Evet</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Hayır</translation>
        </message>
        <message>
            <source>Open Image</source>
            <translation>Resim Aç</translation>
        </message>
        <message>
            <source>Picture Files (*.png *.jpg *.bmp)</source>
            <translation>Resim Dosyaları (*.png *.jpg *.bmp)</translation>
        </message>
        <message>
            <source>Video Files (*.gif *webp *.mp4 *.mkv)</source>
            <translation>Video Dosyaları (*.gif *webp *.mp4 *.mkv)</translation>
        </message>
        <message>
            <source>warnning</source>
            <translation>Uyarı</translation>
        </message>
        <message>
            <source>Screen size not support</source>
            <translation>Ekran boyutu desteklenmiyor</translation>
        </message>
        <message>
            <source>Screen capture is not available on this desktop.</source>
            <translation>Bu masaüstünde ekran yakalama kullanılamıyor.</translation>
        </message>
        <message>
            <source>The screenshot could not be saved.</source>
            <translation>Ekran görüntüsü kaydedilemedi.</translation>
        </message>
    </context>
    <context>
        <name>dispbackgroundbox</name>
        <message>
            <source>Background Display</source>
            <translation>Arka Plan Görüntüsü</translation>
        </message>
        <message>
            <source>Background Edit</source>
            <translation>Arka Planı Düzenle</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>Tür:</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Renk</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>Resim</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>Screen Capture</source>
            <translation>Ekran Yakalama</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>Renk:</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Yol:</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Seç</translation>
        </message>
        <message>
            <source>Screenshot completed. Do you want to save it?</source>
            <translation>Ekran görüntüsü alındı. Kaydetmek istiyor musunuz?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Evet</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Hayır</translation>
        </message>
    </context>
    <context>
        <name>DispIconBox</name>
        <message>
            <source>ICO Display</source>
            <translation>Simge Görüntüsü</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Yol:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opaklık:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ekle</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Sil</translation>
        </message>
        <message>
            <source>Open Image</source>
            <translation>Resim Aç</translation>
        </message>
        <message>
            <source>Image/Video Files (*.png *.jpg *.bmp *.gif)</source>
            <translation>Resim/Video Dosyaları (*.png *.jpg *.bmp *.gif)</translation>
        </message>
    </context>
    <context>
        <name>dispiconbox</name>
        <message>
            <source>ICO Display</source>
            <translation>Simge Görüntüsü</translation>
        </message>
        <message>
            <source>Path:</source>
            <translation>Yol:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opaklık:</translation>
        </message>
    </context>
    <context>
        <name>DispBarBox</name>
        <message>
            <source>Bar Display</source>
            <translation>Çubuk göstergesi</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Öğe seç:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>Uzunluk:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Yükseklik:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Arka plan rengi:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Ön plan rengi:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Geçiş rengi:</translation>
        </message>
        <message>
            <source>borderColor:</source>
            <translation>Kenarlık rengi:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>En yüksek değer:</translation>
        </message>
        <message>
            <source>Direction:</source>
            <translation>Yön:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Saydam</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Doldur</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opaklık:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ekle</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Sil</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>CPU sıcaklığı</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>CPU frekansı</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU kullanımı</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>CPU gücü</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>CPU fanı</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>CPU voltajı</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>CPU adı</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>GPU sıcaklığı</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>GPU frekansı</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU kullanımı</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>Ayrılan GPU belleği</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>Kullanılabilir GPU belleği</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>GPU bellek saati</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>GPU bellek kullanımı</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>GPU gücü</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>GPU fanı</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>GPU voltajı</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>GPU adı</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Bellek kullanımı</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Kullanılan bellek</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Boş bellek</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Toplam bellek</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Bellek adı</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Kasa fanı</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Pompa</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Sistem fanı</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>İndirme hızı</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Yükleme hızı</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Ses düzeyi</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Toplam disk</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Kullanılan disk</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Kullanılabilir disk</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Disk yükü</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Disk sıcaklığı</translation>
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
            <translation>Çubuk göstergesi</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Öğe seç:</translation>
        </message>
        <message>
            <source>Length:</source>
            <translation>Uzunluk:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Yükseklik:</translation>
        </message>
        <message>
            <source>BackColor:</source>
            <translation>Arka plan rengi:</translation>
        </message>
        <message>
            <source>ForeColor:</source>
            <translation>Ön plan rengi:</translation>
        </message>
        <message>
            <source>gradientColor:</source>
            <translation>Geçiş rengi:</translation>
        </message>
        <message>
            <source>borderColor:</source>
            <translation>Kenarlık rengi:</translation>
        </message>
        <message>
            <source>Max Value:</source>
            <translation>En yüksek değer:</translation>
        </message>
        <message>
            <source>Direction:</source>
            <translation>Yön:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Saydam</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Doldur</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opaklık:</translation>
        </message>
    </context>
    <context>
        <name>DispTimeBox</name>
        <message>
            <source>Date Display</source>
            <translation>Tarih göstergesi</translation>
        </message>
        <message>
            <source>Date Type:</source>
            <translation>Tarih türü:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opaklık:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ekle</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Sil</translation>
        </message>
    </context>
    <context>
        <name>disptimebox</name>
        <message>
            <source>Date Display</source>
            <translation>Tarih göstergesi</translation>
        </message>
        <message>
            <source>Date Type:</source>
            <translation>Tarih türü:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opaklık:</translation>
        </message>
    </context>
    <context>
        <name>DispCustomTextBox</name>
        <message>
            <source>Custom Text</source>
            <translation>Özel metin</translation>
        </message>
        <message>
            <source>Text Edit</source>
            <translation>Metni düzenle</translation>
        </message>
        <message>
            <source>Input Content:</source>
            <translation>İçerik:</translation>
        </message>
        <message>
            <source>Input Content</source>
            <translation>İçerik girin</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opaklık:</translation>
        </message>
        <message>
            <source>Effect:</source>
            <translation>Efekt:</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Varsayılan</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Sol</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Sağ</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Yukarı</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Aşağı</translation>
        </message>
        <message>
            <source>Flicker</source>
            <translation>Yanıp sönme</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ekle</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Sil</translation>
        </message>
    </context>
    <context>
        <name>dispcustomtextbox</name>
        <message>
            <source>Custom Text</source>
            <translation>Özel metin</translation>
        </message>
        <message>
            <source>Text Edit</source>
            <translation>Metni düzenle</translation>
        </message>
        <message>
            <source>Input Content:</source>
            <translation>İçerik:</translation>
        </message>
        <message>
            <source>Input Content</source>
            <translation>İçerik girin</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opaklık:</translation>
        </message>
        <message>
            <source>Effect:</source>
            <translation>Efekt:</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Varsayılan</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Sol</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Sağ</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Yukarı</translation>
        </message>
        <message>
            <source>Down</source>
            <translation>Aşağı</translation>
        </message>
        <message>
            <source>Flicker</source>
            <translation>Yanıp sönme</translation>
        </message>
    </context>
    <context>
        <name>DispSystemInfoBox</name>
        <message>
            <source>System Info</source>
            <translation>Sistem bilgisi</translation>
        </message>
        <message>
            <source>Custom Name:</source>
            <translation>Özel ad:</translation>
        </message>
        <message>
            <source>Input Item Name</source>
            <translation>Öğe adını girin</translation>
        </message>
        <message>
            <source>Display Name:</source>
            <translation>Adı göster:</translation>
        </message>
        <message>
            <source>TransParent:</source>
            <translation>Opaklık:</translation>
        </message>
        <message>
            <source>Select Item:</source>
            <translation>Öğe seç:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ekle</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Sil</translation>
        </message>
        <message>
            <source>CPU Temperature</source>
            <translation>CPU sıcaklığı</translation>
        </message>
        <message>
            <source>CPU Frequency</source>
            <translation>CPU frekansı</translation>
        </message>
        <message>
            <source>CPU Usage</source>
            <translation>CPU kullanımı</translation>
        </message>
        <message>
            <source>CPU Power</source>
            <translation>CPU gücü</translation>
        </message>
        <message>
            <source>CPU Fan</source>
            <translation>CPU fanı</translation>
        </message>
        <message>
            <source>CPU Voltage</source>
            <translation>CPU voltajı</translation>
        </message>
        <message>
            <source>CPU Name</source>
            <translation>CPU adı</translation>
        </message>
        <message>
            <source>GPU Temperature</source>
            <translation>GPU sıcaklığı</translation>
        </message>
        <message>
            <source>GPU Frequency</source>
            <translation>GPU frekansı</translation>
        </message>
        <message>
            <source>GPU Usage</source>
            <translation>GPU kullanımı</translation>
        </message>
        <message>
            <source>GPU Memory Allocated</source>
            <translation>Ayrılan GPU belleği</translation>
        </message>
        <message>
            <source>GPU Memory Available</source>
            <translation>Kullanılabilir GPU belleği</translation>
        </message>
        <message>
            <source>GPU Memory Clock</source>
            <translation>GPU bellek saati</translation>
        </message>
        <message>
            <source>GPU Memory Usage</source>
            <translation>GPU bellek kullanımı</translation>
        </message>
        <message>
            <source>GPU Power</source>
            <translation>GPU gücü</translation>
        </message>
        <message>
            <source>GPU Fan</source>
            <translation>GPU fanı</translation>
        </message>
        <message>
            <source>GPU Voltage</source>
            <translation>GPU voltajı</translation>
        </message>
        <message>
            <source>GPU Name</source>
            <translation>GPU adı</translation>
        </message>
        <message>
            <source>Memory Usage</source>
            <translation>Bellek kullanımı</translation>
        </message>
        <message>
            <source>Used memory</source>
            <translation>Kullanılan bellek</translation>
        </message>
        <message>
            <source>Unused memory</source>
            <translation>Boş bellek</translation>
        </message>
        <message>
            <source>Total memory</source>
            <translation>Toplam bellek</translation>
        </message>
        <message>
            <source>Memory Name</source>
            <translation>Bellek adı</translation>
        </message>
        <message>
            <source>CHA Fan</source>
            <translation>Kasa fanı</translation>
        </message>
        <message>
            <source>Pump Fan</source>
            <translation>Pompa</translation>
        </message>
        <message>
            <source>System Fan</source>
            <translation>Sistem fanı</translation>
        </message>
        <message>
            <source>Download Speed</source>
            <translation>İndirme hızı</translation>
        </message>
        <message>
            <source>Upload Speed</source>
            <translation>Yükleme hızı</translation>
        </message>
        <message>
            <source>Sound Volume</source>
            <translation>Ses düzeyi</translation>
        </message>
        <message>
            <source>Disk Total</source>
            <translation>Toplam disk</translation>
        </message>
        <message>
            <source>Disk Used</source>
            <translation>Kullanılan disk</translation>
        </message>
        <message>
            <source>Disk Available</source>
            <translation>Kullanılabilir disk</translation>
        </message>
        <message>
            <source>Disk Load</source>
            <translation>Disk yükü</translation>
        </message>
        <message>
            <source>Disk Temperature</source>
            <translation>Disk sıcaklığı</translation>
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
            <translation>Arka plan:</translation>
        </message>
        <message>
            <source>Background Image</source>
            <translation>Arka plan resmi</translation>
        </message>
        <message>
            <source>Image (*.png *.jpg *.bmp)</source>
            <translation>Resim (*.png *.jpg *.bmp)</translation>
        </message>
        <message>
            <source>Hour Handle</source>
            <translation>Akrep</translation>
        </message>
        <message>
            <source>Hour Hanlde Image</source>
            <translation>Akrep resmi</translation>
        </message>
        <message>
            <source>Minute Handle</source>
            <translation>Yelkovan</translation>
        </message>
        <message>
            <source>Minute Hanlde Image</source>
            <translation>Yelkovan resmi</translation>
        </message>
        <message>
            <source>Second Handle</source>
            <translation>Saniye ibresi</translation>
        </message>
        <message>
            <source>Second Hanlde Image</source>
            <translation>Saniye ibresi resmi</translation>
        </message>
        <message>
            <source>Image (*.png)</source>
            <translation>Resim (*.png)</translation>
        </message>
        <message>
            <source>pivot:</source>
            <translation>Dönme noktası:</translation>
        </message>
    </context>
    <context>
        <name>DispImageWidget</name>
        <message>
            <source>Open Image</source>
            <translation>Resim aç</translation>
        </message>
        <message>
            <source>Image/Video Files (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)</source>
            <translation>Resim/video dosyaları (*.png *.jpg *.bmp *.gif *webp *.mp4 *.h264 *.mkv)</translation>
        </message>
        <message>
            <source>path:</source>
            <translation>Yol:</translation>
        </message>
        <message>
            <source>open...</source>
            <translation>Aç...</translation>
        </message>
        <message>
            <source>speed(fps):</source>
            <translation>Hız (fps):</translation>
        </message>
    </context>
</TS>
