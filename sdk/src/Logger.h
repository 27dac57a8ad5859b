#pragma once

#include <string>

namespace vexa {

// Something that takes log messages of a level.
class Logger
{
public:
    virtual ~Logger() = default;
    virtual void print(int level, const std::u16string& text) = 0;
    virtual bool acceptsLevel(int level) = 0;
};

} // namespace vexa
