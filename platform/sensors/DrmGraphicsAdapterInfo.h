#pragma once

#include "GraphicsAdapterInfo.h"

#include <QString>

// Reads /sys/class/drm/card*/device below a root folder: the card that booted the display
// (boot_vga 1) first, then a card whose temperatures read, else the lowest card number.
// Cards of other vendors than NVIDIA (0x10de), AMD (0x1002) and Intel (0x8086), and simple
// or virtual display drivers, count as the basic render adapter.
class DrmGraphicsAdapterInfo : public GraphicsAdapterInfo
{
public:
    // root: "" or "/" for the real machine; tests pass a fixture tree.
    explicit DrmGraphicsAdapterInfo(const QString& root = QString());

    QString firstAdapterName() override;

    // Whether a kernel driver only puts pixels on a screen (firmware or virtual device).
    static bool isBasicRenderDriver(const QString& driver);

private:
    QString m_root;
};
