#pragma once

// Emulated panels of the seven products: the options that make the emulator one of them
// (its ids, and the codec its frames come in), and a start that says why it failed.
#include "PanelEmulator.h"
#include "PanelProducts.h"

#include <QDebug>

#include <memory>

inline PanelEmulator::Options productPanelOptions(int productNumber, QSize size, const QString& name,
                                                  const QString& portsDir)
{
    const PanelProduct& product = PanelProducts::all()[size_t(productNumber - 1)];
    PanelEmulator::Options options;
    options.name = name;
    options.portsDir = portsDir;
    options.vendorId = product.vendorId;
    options.productId = product.productId;
    options.size = size;
    options.codec = product.traits.encoding == FrameEncoding::Jpeg ? PanelEmulator::FrameCodec::Jpeg
                                                                    : PanelEmulator::FrameCodec::H264;
    return options;
}

// Null (with the reason logged) when the pty cannot be made.
inline std::unique_ptr<PanelEmulator> startPanelEmulator(const PanelEmulator::Options& options)
{
    auto panel = std::make_unique<PanelEmulator>(options);
    if (!panel->start()) {
        qWarning() << panel->error();
        return nullptr;
    }
    return panel;
}
