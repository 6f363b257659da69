#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace corvane {

// The texts of the "Type" column, each kept once for the whole program: a row holds the small
// number of its text, so a million rows of a few dozen types hold no text of their own. Any
// thread may ask; numbers stay valid until the program ends.
class TypeTexts
{
public:
    // The number of a text, given out the first time it is asked for; 0 for an empty text. When
    // the numbers run out (tens of thousands of different texts), nothing: the caller keeps the
    // text itself.
    static std::optional<std::uint16_t> idOf(const QString &text);
    // The text of a number that idOf gave out; empty for 0.
    static QString text(std::uint16_t id);
};

} // namespace corvane
