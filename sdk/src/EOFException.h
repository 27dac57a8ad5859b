#pragma once

#include "IOException.h"

namespace vexa {

// A read found no more bytes.
class EOFException : public IOException
{
public:
    EOFException();
};

} // namespace vexa
