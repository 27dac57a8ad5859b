#pragma once

#include "SensorLibraryLoader.h"

// dlopen + dlsym("ordinal_<n>"). The handle is deliberately kept open for the life of the
// process: the bound function pointers must never dangle.
class DlSensorLibraryLoader : public SensorLibraryLoader
{
public:
    SensorLibFunctions load(const QString& path) override;
};
