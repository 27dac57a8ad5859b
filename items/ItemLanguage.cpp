/*
 * Holds one process-wide index behind a valid flag: a read fills it on demand, while invalidating
 * or replacing the source only clears the flag and reads nothing itself.
 */
#include "ItemLanguage.h"

#include "BaseInfoConfig.h"

namespace {

struct Cache
{
    ItemLanguage::Source source;
    bool valid = false;
    int index = 0;
};

Cache& cache()
{
    static Cache made;
    return made;
}

} // namespace

int ItemLanguage::current()
{
    Cache& c = cache();
    if (!c.valid) {
        c.index = c.source ? c.source() : BaseInfoConfig().language();
        c.valid = true;
    }
    return c.index;
}

void ItemLanguage::invalidate()
{
    cache().valid = false;
}

void ItemLanguage::setSource(Source source)
{
    Cache& c = cache();
    c.source = std::move(source);
    c.valid = false;
}
