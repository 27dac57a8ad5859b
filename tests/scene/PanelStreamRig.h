#pragma once

// A canvas streaming through its real transport to an emulated serial panel on a pty, for
// the tests that compare what the panel decodes with what the canvas drew.
#include "DispScene.h"
#include "PanelEmulator.h"
#include "Transport.h"

#include <QImage>
#include <QSize>
#include <QTemporaryDir>

#include <deque>
#include <memory>

// One canvas wired as the device registry wires it: the panel's size reply sizes it.
struct PanelStreamRig
{
    PanelStreamRig(quint16 vendor, quint16 product, const QSize& size, const QSize& transferSize = QSize())
    {
        PanelEmulator::Options options;
        options.portsDir = ports.path();
        options.vendorId = vendor;
        options.productId = product;
        options.size = size;
        options.transferSize = transferSize;
        // The decoded frames kept are compared with the frames in `sent`: a loaded machine
        // drops many frames before encoding, so eight decoded frames could span more than
        // the 45 handed-over frames kept there; three stay well inside.
        options.keptImages = 3;
        vendorId = vendor;
        productId = product;
        emulator = std::make_unique<PanelEmulator>(options);
        canvas = std::make_unique<DispScene>(nullptr, false);
        Transport* transport = canvas->transport();
        QObject::connect(transport, &Transport::searchDeviceFinish, canvas.get(), [this, transport] {
            canvas->initScene(transport->panelWidth(), transport->panelHeight());
        });
        QObject::connect(canvas.get(), &DispScene::frameHandedOver, canvas.get(), [this](const QImage& frame) {
            sent.push_back(frame);
            while (sent.size() > 45)
                sent.pop_front();
        });
    }

    bool connect()
    {
        if (!emulator->start())
            return false;
        return canvas->transport()->openPort(emulator->devicePath(), vendorId, productId);
    }

    int decoded() const { return emulator->stats().decodedFrames; }

    QImage latest() const
    {
        const std::deque<DecodedFrame> frames = emulator->recentFrames();
        return frames.empty() ? QImage() : frames.back().image;
    }

    QTemporaryDir ports;
    int vendorId = 0;
    int productId = 0;
    std::unique_ptr<PanelEmulator> emulator;
    std::unique_ptr<DispScene> canvas;
    std::deque<QImage> sent;
};
