#pragma once

#include <QString>

// Names of the installed memory modules (manufacturer and part number), one text. Called
// on the GUI thread while the sensor manager is built; may block up to its time bound.
class MemoryModuleInfo
{
public:
    virtual ~MemoryModuleInfo() = default;

    // Empty when the system does not tell.
    virtual QString moduleNames() = 0;
};
