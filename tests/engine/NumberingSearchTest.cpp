#include "engine/methods/NumberingSearch.h"
#include "engine/methods/NumberingLetters.h"

#include <gtest/gtest.h>

#include <optional>

using namespace corvane;

// The search computes the skipping; these tests hold it against the plain walk that steps
// one value at a time, over small values where the walk is cheap.

namespace {

NumberingLimits digitLimits(int lo, int hi)
{
    NumberingLimits limits;
    limits.minDigit = lo;
    limits.maxDigit = hi;
    return limits;
}

NumberingLimits letterLimits(char16_t lo, char16_t hi)
{
    NumberingLimits limits;
    limits.minLetter = lo;
    limits.maxLetter = hi;
    return limits;
}

// Empty when the walk gives up.
std::optional<quint64> walkNumeric(quint64 v, quint64 step, bool decrement,
                                   const NumberingLimits &limits, int maxSteps)
{
    const quint64 d = step > 0 ? step : 1;
    const quint64 lowest = static_cast<quint64>(limits.minDigit);
    for (int i = 0; i < maxSteps; ++i) {
        if (decrement)
            v = v >= d ? v - d : 0;
        else
            v += d;
        if (v < lowest)
            v = lowest;
        if (limits.digitsWithin(QString::number(v)))
            return v;
    }
    return std::nullopt;
}

std::optional<QString> walkLetters(QString v, qint16 step, bool decrement,
                                   const NumberingLimits &limits, int maxSteps)
{
    const qint16 n = step > 0 ? step : qint16(1);
    for (int i = 0; i < maxSteps; ++i) {
        if (decrement) {
            v = PreviousLetterValue(v, n);
            if (v.isEmpty())
                v = limits.lowestLetterValue();
        } else {
            v = NextLetterValue(v, n).value();
        }
        if (limits.lettersWithin(v))
            return v;
    }
    return std::nullopt;
}

} // namespace

TEST(NumberingSearchTest, NumericSearchMatchesTheWalk)
{
    const quint64 starts[] = {0, 1, 2, 3, 5, 7, 9, 10, 11, 19, 23, 33, 45, 88, 99, 100, 109, 111};
    const quint64 steps[] = {1, 2, 3, 7, 10, 25};
    constexpr int kWalk = 5000;
    for (int lo = 0; lo <= 9; ++lo) {
        for (int hi = lo; hi <= 9; ++hi) {
            const NumberingLimits limits = digitLimits(lo, hi);
            for (const quint64 start : starts) {
                for (const quint64 step : steps) {
                    for (const bool decrement : {false, true}) {
                        SCOPED_TRACE(testing::Message()
                                     << "limits " << lo << "-" << hi << " from " << start
                                     << " step " << step << (decrement ? " down" : " up"));
                        const quint64 v = std::max(start, static_cast<quint64>(lo));
                        const auto walked = walkNumeric(v, step, decrement, limits, kWalk);
                        const auto found =
                            advanceNumeric(Decimal(v), Decimal(step), decrement, limits);
                        if (walked) {
                            ASSERT_TRUE(found) << found.error().toStdString();
                            EXPECT_EQ(found.value(), Decimal(*walked));
                        } else if (found) {
                            // Only a value beyond the walk's reach is acceptable.
                            EXPECT_FALSE(decrement);
                            EXPECT_GT(found.value(), Decimal(v + kWalk * step));
                        }
                    }
                }
            }
        }
    }
}

TEST(NumberingSearchTest, AlphabeticSearchMatchesTheWalk)
{
    const char16_t bounds[] = {u'a', u'c', u'm', u'y', u'z'};
    const char *starts[] = {"a", "c", "y", "z", "az", "cc", "zz", "abc"};
    const qint16 steps[] = {1, 2, 3, 13, 26};
    constexpr int kWalk = 5000;
    for (const char16_t lo : bounds) {
        for (const char16_t hi : bounds) {
            if (lo > hi || (lo == u'a' && hi == u'z'))
                continue;
            const NumberingLimits limits = letterLimits(lo, hi);
            for (const char *start : starts) {
                for (const qint16 step : steps) {
                    for (const bool decrement : {false, true}) {
                        SCOPED_TRACE(testing::Message()
                                     << "limits " << char(lo) << "-" << char(hi) << " from "
                                     << start << " step " << step << (decrement ? " down" : " up"));
                        QString value = start;
                        for (int i = 0; i < 4; ++i) {
                            const auto walked = walkLetters(value, step, decrement, limits, kWalk);
                            if (!walked)
                                break;
                            const auto found = advanceAlphabetic(value, step, decrement, limits);
                            ASSERT_TRUE(found) << found.error().toStdString();
                            ASSERT_EQ(found.value(), *walked);
                            value = *walked;
                        }
                    }
                }
            }
        }
    }
}

TEST(NumberingSearchTest, AlphabeticSearchFailsWhereNoValueCanQualify)
{
    // From "a" by 2 the last letter is odd-placed until it passes "z", even-placed after.
    EXPECT_TRUE(advanceAlphabetic("a", 2, false, letterLimits(u'b', u'b')));
    EXPECT_FALSE(advanceAlphabetic("z", 3, false, letterLimits(u'z', u'z')));
    // Counting down always ends at the lowest letter.
    EXPECT_EQ(advanceAlphabetic("z", 3, true, letterLimits(u'z', u'z')).value(), "z");
    EXPECT_EQ(advanceAlphabetic("b", 1, true, letterLimits(u'c', u'd')).value(), "c");
}
