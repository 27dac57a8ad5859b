#pragma once

// One item group of a theme section, read whole into plain values before any of it is
// applied. Each panel kind derives its own group with its fields and its codec.
class SectionGroup
{
public:
    virtual ~SectionGroup() = default;
};
