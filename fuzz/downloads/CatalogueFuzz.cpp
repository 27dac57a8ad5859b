// The catalogue reader on arbitrary "themeInfo.ini" bytes: every address it takes must
// name a file that is safe to create.
#include "ThemeCatalogue.h"
#include "ThemeNames.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    for (const ThemeCatalogue::Entry& entry : ThemeCatalogue::parse(bytes)) {
        if (!ThemeNames::isSafeName(entry.baseName) || entry.url.host().isEmpty())
            std::abort();
    }
    return 0;
}
