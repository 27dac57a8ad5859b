// The sensor library's whole interface: seven plain C functions that the program finds
// by ordinal. Everything else in the library is hidden.
#include "SensorLibrary.h"

#define SENSORLIB_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Made when the library is loaded, so the calls need no guard for a first use.
SensorLibrary instance;

SensorLibrary& library()
{
    return instance;
}

} // namespace

SENSORLIB_EXPORT int ordinal_590(unsigned int flags)
{
    return library().init(flags, SensorLibrary::rootFromEnvironment());
}

SENSORLIB_EXPORT void ordinal_906()
{
    library().close();
}

SENSORLIB_EXPORT int ordinal_883()
{
    return library().sensorCount();
}

SENSORLIB_EXPORT void ordinal_726()
{
    library().refresh();
}

SENSORLIB_EXPORT void ordinal_749(int sensorIndex)
{
    library().selectSensor(sensorIndex);
}

SENSORLIB_EXPORT void ordinal_618(int sensorIndex, char* buffer, int size)
{
    library().sensorName(sensorIndex, buffer, size);
}

SENSORLIB_EXPORT bool ordinal_106(int readingType, int sensorIndex, int readingIndex, SensorReadingRecord* out)
{
    return library().reading(readingType, sensorIndex, readingIndex, out);
}
