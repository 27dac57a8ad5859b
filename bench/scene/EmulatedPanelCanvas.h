#pragma once

// A canvas streaming to an emulated H.264 panel (product 1) on a pty, as a plugged-in
// panel's canvas does: the canvas is sized by the panel's answer and its transport
// encodes on its own thread. The panel only counts frames (decoding them would take cores
// from the tick), and the canvas's own timers are stopped: the benchmark drives the ticks.
#include "DispScene.h"
#include "PanelEmulator.h"
#include "PanelProducts.h"
#include "Transport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

struct EmulatedPanelCanvas
{
    static constexpr int kConnectWaitMs = 60000;

    EmulatedPanelCanvas(int panelWidth, int panelHeight, DispSensorManager* sensors = nullptr)
        : panel(panelOptions(ports.path(), panelWidth, panelHeight)), canvas(sensors, false)
    {
        Transport* transport = canvas.transport();
        QObject::connect(transport, &Transport::searchDeviceFinish, &canvas, [this, transport] {
            canvas.initScene(transport->panelWidth(), transport->panelHeight());
        });
        if (!panel.start() || !transport->openPort(panel.devicePath(), panelVendor(), panelProduct()))
            return;
        QElapsedTimer clock;
        clock.start();
        while (!(canvas.isFrameTickRunning() && transport->isEncoderReady()) && clock.elapsed() < kConnectWaitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (!canvas.isFrameTickRunning())
            return;
        stopCanvasTimers();
        connected = true;
    }
    ~EmulatedPanelCanvas() { canvas.clearThread(); }

    // A resize starts the canvas's timers again.
    void stopCanvasTimers()
    {
        for (QTimer* timer : canvas.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
            timer->stop();
    }

    static int panelVendor() { return PanelProducts::all()[0].vendorId; }
    static int panelProduct() { return PanelProducts::all()[0].productId; }

    static PanelEmulator::Options panelOptions(const QString& portsDir, int width, int height)
    {
        PanelEmulator::Options options;
        options.name = QStringLiteral("benchTickPanel");
        options.portsDir = portsDir;
        options.vendorId = quint16(panelVendor());
        options.productId = quint16(panelProduct());
        options.size = QSize(width, height);
        options.transferSize = PanelProducts::transferSize(options.size, panelVendor(), panelProduct());
        options.codec = PanelEmulator::FrameCodec::Opaque;
        options.keepFramePayloads = false;
        options.keptImages = 0;
        return options;
    }

    QTemporaryDir ports;
    PanelEmulator panel;
    DispScene canvas;
    bool connected = false;
};
