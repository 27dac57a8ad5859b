/*
 * Opens the sensor library and fills the function table by symbol name. A failed open is logged
 * and gives an all-null table; a missing symbol leaves its own slot null without a log line, so
 * callers check complete() before use.
 */
#include "DlSensorLibraryLoader.h"

#include "DebugLog.h"

#include <QFile>

#include <dlfcn.h>

namespace {

// Fn is deduced from the slot, so the slot's declared type alone fixes the signature; dlsym cannot
// check it.
template <typename Fn>
void bind(void* handle, int ordinal, Fn* slot)
{
    const QByteArray name = "ordinal_" + QByteArray::number(ordinal);
    *slot = reinterpret_cast<Fn>(::dlsym(handle, name.constData()));
}

} // namespace

SensorLibFunctions DlSensorLibraryLoader::load(const QString& path)
{
    SensorLibFunctions functions;
    // RTLD_NOW makes unresolved symbols fail here instead of at a later call.
    void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = ::dlerror();
        DebugLog::write(QStringLiteral("DlSensorLibraryLoader::load: ") + QString::fromLocal8Bit(error ? error : "dlopen failed"));
        return functions;
    }
    // Same order as the library's documentation lists them.
    bind(handle, 590, &functions.init);
    bind(handle, 906, &functions.close);
    bind(handle, 883, &functions.sensorCount);
    bind(handle, 749, &functions.selectSensor);
    bind(handle, 618, &functions.sensorName);
    bind(handle, 106, &functions.reading);
    bind(handle, 726, &functions.refresh);
    return functions;
}
