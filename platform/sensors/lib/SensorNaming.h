#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Makes the texts the library hands out safe identities. The program finds a reading again
// at each refresh by its sensor and its texts, decoded as UTF-8 up to the first NUL of a
// fixed field; so two texts must stay different after that cut and that decoding.
class SensorNaming
{
public:
    // Valid UTF-8 without control characters or byte-order marks (each bad byte becomes
    // '?'), cut at a character boundary to at most maxBytes bytes.
    static std::string clean(const std::string& text, std::size_t maxBytes);
    // Cleans every text, then gives each repeat " #2", " #3", ... so that all differ;
    // the first of equal texts keeps its own. The result fits maxBytes too.
    static void makeUnique(std::vector<std::string*> texts, std::size_t maxBytes);
};
