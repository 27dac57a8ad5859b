#pragma once

#include <QStringList>

// The 35 kinds a sensor item can show; an editor's "Select Item:" row number is the kind.
enum SensorItemKind
{
    CpuTemperature = 0,
    CpuFrequency,
    CpuUsage,
    CpuPower,
    CpuFan,
    CpuVoltage,
    CpuName,
    GpuTemperature,
    GpuFrequency,
    GpuUsage,
    GpuMemoryAllocated,
    GpuMemoryAvailable,
    GpuMemoryClock,
    GpuMemoryUsage,
    GpuPower,
    GpuFan,
    GpuVoltage,
    GpuName,
    MemoryUsage,
    UsedMemory,
    UnusedMemory,
    TotalMemory,
    MemoryName,
    ChaFan,
    PumpFan,
    SystemFan,
    DownloadSpeed,
    UploadSpeed,
    SoundVolume,
    DiskTotal,
    DiskUsed,
    DiskAvailable,
    DiskLoad,
    DiskTemperature,
    Fps,
    SensorItemKindCount
};

class SensorItemKinds
{
public:
    // The untranslated names in kind order ("CPU Temperature" ... "FPS"); editors translate
    // them in the context "dispsysteminfobox".
    static QStringList names();
    static const char* translationContext() { return "dispsysteminfobox"; }
};
