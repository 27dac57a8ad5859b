/*
 * Looks up timing rows by walking the custom rows and then a constant table from the native index
 * on, so a custom row hides a later match. The pointers returned refer to the caller's array or to
 * the static tables, and the lookups change no state.
 */
#include "TimingFinder.h"

#include "TimingTables.h"

#include <algorithm>

namespace vexa {

// A null array counts as 0 rows, so the searches do not touch it; a count of 20 becomes 16 and -1
// becomes 0.
TimingFinder::TimingFinder(const TimingRow* customRows, int customCount, int nativeIndex)
    : m_customRows(customRows)
    , m_customCount(customRows ? std::clamp(customCount, 0, kMaxCustomRows) : 0)
    , m_nativeIndex(nativeIndex)
{
}

const TimingRow* TimingFinder::find(int width, int height) const
{
    // An index outside the built-in table fails the whole search, custom rows included; findByCode
    // differs and tries its custom rows first.
    if (m_nativeIndex < 0 || m_nativeIndex >= TimingTables::kBuiltinRows)
        return nullptr;
    for (int i = 0; i < m_customCount; ++i) {
        if (m_customRows[i].width == width && m_customRows[i].height == height)
            return &m_customRows[i];
    }
    for (int row = m_nativeIndex; row < TimingTables::kBuiltinRows; ++row) {
        const TimingRow& t = TimingTables::builtinRow(row);
        if (t.width == width && t.height == height)
            return &t;
    }
    return nullptr;
}

const TimingRow* TimingFinder::findByCode(uint8_t code) const
{
    for (int i = 0; i < m_customCount; ++i) {
        if (m_customRows[i].code == code)
            return &m_customRows[i];
    }
    if (m_nativeIndex < 0 || m_nativeIndex >= TimingTables::kCatalogueRows)
        return nullptr;
    for (int row = m_nativeIndex; row < TimingTables::kCatalogueRows; ++row) {
        const TimingRow& t = TimingTables::catalogueRow(row);
        if (t.code == code)
            return &t;
    }
    return nullptr;
}

const TimingRow* TimingFinder::findExact(int width, int height, int refreshHz) const
{
    if (m_nativeIndex < 0 || m_nativeIndex >= TimingTables::kBuiltinRows)
        return nullptr;
    for (int i = 0; i < m_customCount; ++i) {
        const TimingRow& t = m_customRows[i];
        // Rates are compared in whole hertz: 5994 gives (5994 + 50) / 100 = 60, so it matches a
        // request for 60.
        if (t.width == width && t.height == height && t.refreshHz() == refreshHz)
            return &t;
    }
    for (int row = m_nativeIndex; row < TimingTables::kBuiltinRows; ++row) {
        const TimingRow& t = TimingTables::builtinRow(row);
        if (t.width == width && t.height == height && t.refreshHz() == refreshHz)
            return &t;
    }
    return nullptr;
}

} // namespace vexa
