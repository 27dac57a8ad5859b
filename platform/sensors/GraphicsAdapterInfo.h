#pragma once

#include <QString>

// The first graphics adapter of the machine, as the sensor manager needs it to pick the
// graphics sensor in use. Called on the GUI thread while the manager is built.
class GraphicsAdapterInfo
{
public:
    virtual ~GraphicsAdapterInfo() = default;

    // The adapter's description, holding its vendor word ("Intel", "NVIDIA", "AMD"); empty
    // when there is no adapter or it is a basic (firmware or virtual) display adapter.
    virtual QString firstAdapterName() = 0;
};
