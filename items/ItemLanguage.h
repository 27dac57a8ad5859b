#pragma once

#include <functional>

// The interface language index (0..13) as the date item needs it for the weekday's name.
// It is read from the settings store once and again only after a language change, never
// on a refresh: a date item ticks every second and the store opens its file on every read.
// GUI thread only.
class ItemLanguage
{
public:
    using Source = std::function<int()>;

    // The cached index, read on first use and after invalidate().
    static int current();
    // The language changed: the next current() reads again.
    static void invalidate();
    // Tests: another source of the index; an empty one brings the settings store back.
    // Either way the cache is dropped.
    static void setSource(Source source);
};
