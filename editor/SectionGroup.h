#pragma once

// One item group of a theme section, read whole into plain values (StoredFields: every
// field read and checked) before any of it is applied. Each panel kind derives its own
// group with its fields and its codec.
class SectionGroup
{
public:
    virtual ~SectionGroup() = default;

    // False when a part the group carries as opaque bytes (a style record) could not be
    // taken, or when a value out of range was taken with a fallback: the group still
    // applies. The panel prefers another reading of the same bytes in which every part
    // holds as written (a font in the other stream layout shifts the fields after it).
    bool isWhole() const { return !tookFallback && partsWhole(); }

    // Set by the group's reader from StoredFields::tookFallback.
    bool tookFallback = false;

protected:
    virtual bool partsWhole() const { return true; }
};
