/*
 * Supplies the display names of the sensor item kinds as a list indexed by kind. The texts are
 * only marked for translation here and stay in English, so whoever shows them must look them up in
 * the same context.
 */
#include "SensorItemKind.h"

#include <QtGlobal>

QStringList SensorItemKinds::names()
{
    // The array index is the enum value: index 7 is "GPU Temperature", as GpuTemperature is 7. A
    // new kind must go in at the same place here, in the enum and in the classifier's calls. Too
    // many texts fail to compile, but too few leave null pointers at the end, which become empty
    // names. The context is repeated as a literal because the translation tools read it from the
    // source; it must equal translationContext().
    static const char* const texts[SensorItemKindCount] = {
        QT_TRANSLATE_NOOP("dispsysteminfobox", "CPU Temperature"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "CPU Frequency"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "CPU Usage"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "CPU Power"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "CPU Fan"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "CPU Voltage"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "CPU Name"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "GPU Temperature"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "GPU Frequency"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "GPU Usage"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "GPU Memory Allocated"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "GPU Memory Available"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "GPU Memory Clock"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "GPU Memory Usage"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "GPU Power"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "GPU Fan"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "GPU Voltage"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "GPU Name"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "Memory Usage"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "Used memory"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "Unused memory"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "Total memory"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "Memory Name"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "CHA Fan"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "Pump Fan"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "System Fan"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "Download Speed"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "Upload Speed"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "Sound Volume"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "Disk Total"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "Disk Used"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "Disk Available"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "Disk Load"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "Disk Temperature"),
        QT_TRANSLATE_NOOP("dispsysteminfobox", "FPS"),
    };
    // Built afresh on each call, so a caller may change its list freely.
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromLatin1(text));
    return list;
}
