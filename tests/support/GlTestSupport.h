#pragma once

// What the tests of the 3D text view need around OpenGL: whether a context can be made
// here, and the driver kept loaded until the process ends.
#include <QImage>
#include <QOpenGLContext>
#include <QRect>

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace gltest {

inline int pinDriver(dl_phdr_info* info, size_t, void*)
{
    const char* name = info->dlpi_name;
    const size_t length = name ? std::strlen(name) : 0;
    const char suffix[] = "_dri.so";
    const size_t suffixLength = sizeof(suffix) - 1;
    if (length > suffixLength && std::strcmp(name + length - suffixLength, suffix) == 0)
        dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

// The Mesa driver leaks a few blocks of its own and is unloaded before the leak check,
// which then cannot name the module the blocks came from. Kept loaded, its frames stay
// named for the sanitizer's suppression list. Call once a context has been made.
inline void keepDriverLoaded()
{
    dl_iterate_phdr(pinDriver, nullptr);
}

// True when this process can make an OpenGL context (and then keeps its driver loaded).
inline bool contextAvailable()
{
    QOpenGLContext probe;
    if (!probe.create())
        return false;
    keepDriverLoaded();
    return true;
}

// The colour of the item's lit text in its first colour, green, front or side.
inline bool litGreen(QRgb p)
{
    return qGreen(p) > 100 && qRed(p) < 60 && qBlue(p) < 60;
}

// The box of the pixels in area that pass the test; null when none does.
template <class Test>
QRect pixelsWhere(const QImage& image, const QRect& area, Test test)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (test(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace gltest
