#pragma once

// A device canvas that streams to an emulated H.264 serial panel of 480 x 480, sized by
// the panel's answer as the home page sizes it when a panel arrives; for the tests that
// load a saved theme onto a device and look at the frames the panel decodes.
#include "DispScene.h"
#include "PanelEmulator.h"
#include "ThemeDevice.h"
#include "Transport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <deque>

constexpr int kStreamWaitMs = 60000;

inline QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool reddish(QRgb p)
{
    return qRed(p) > 170 && qGreen(p) < 100 && qBlue(p) < 100;
}

struct StreamingDevice
{
    static constexpr quint16 kVendor = 0x7a11; // an H.264 panel
    static constexpr quint16 kProduct = 0x0001;
    static constexpr QSize kSize{480, 480};

    explicit StreamingDevice(DispSensorManager* sensors = nullptr)
        : canvas(sensors, false)
    {
        Transport* transport = canvas.transport();
        QObject::connect(transport, &Transport::searchDeviceFinish, &canvas, [this, transport] {
            canvas.initScene(transport->panelWidth(), transport->panelHeight());
        });
    }
    ~StreamingDevice() { canvas.clearThread(); }

    // Starts the panel and opens its port; the emulator's error, or empty once the canvas
    // ticks frames.
    QString start()
    {
        if (!emulator.start())
            return emulator.error();
        if (!canvas.transport()->openPort(emulator.devicePath(), kVendor, kProduct))
            return QStringLiteral("the panel's port did not open");
        if (!QTest::qWaitFor([this] { return canvas.isFrameTickRunning(); }, kStreamWaitMs))
            return QStringLiteral("the canvas never started its frame tick");
        return QString();
    }

    // The device as the theme library knows it.
    ThemeDevice themeDevice() const
    {
        ThemeDevice record;
        record.name = PanelEmulator::Options().name;
        record.width = kSize.width();
        record.height = kSize.height();
        return record;
    }

    // The newest frame the panel decoded at its size; null before there is one.
    QImage latestFrame() const
    {
        const std::deque<DecodedFrame> frames = emulator.recentFrames();
        if (frames.empty() || frames.back().image.size() != kSize)
            return QImage();
        return frames.back().image;
    }

    QTemporaryDir ports;
    PanelEmulator emulator{[this] {
        PanelEmulator::Options options;
        options.portsDir = ports.path();
        options.vendorId = kVendor;
        options.productId = kProduct;
        options.size = kSize;
        return options;
    }()};
    DispScene canvas;
};
