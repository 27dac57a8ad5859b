/*
 * Gives the end-of-file exception its fixed message through IOException's constructor.
 */
#include "EOFException.h"

namespace vexa {

EOFException::EOFException()
    : IOException(u"End of file reached")
{
}

} // namespace vexa
