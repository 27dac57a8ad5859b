#pragma once

// One item group of a theme section, read whole into plain values (StoredFields: every
// field read and checked) before any of it is applied. Each panel kind derives its own
// group with its fields and its codec.
class SectionGroup
{
public:
    virtual ~SectionGroup() = default;

    // False when a part the group carries as opaque bytes (a style record) could not be
    // taken: the group still applies, without that part. The panel prefers another reading
    // of the same bytes in which every part holds.
    virtual bool isWhole() const { return true; }
};
