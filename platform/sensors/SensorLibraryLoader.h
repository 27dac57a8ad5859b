#pragma once

#include "SensorLibFunctions.h"

#include <QString>

// Binds the sensor library's functions by export ordinal. A library once loaded is never
// unloaded. Called on the GUI thread while the sensor manager is built.
class SensorLibraryLoader
{
public:
    virtual ~SensorLibraryLoader() = default;

    // The functions found in the library at path; a missing library or ordinal leaves its
    // pointers null (see SensorLibFunctions::complete).
    virtual SensorLibFunctions load(const QString& path) = 0;
};
