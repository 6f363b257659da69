#include "common/TerminalText.h"

#include <gtest/gtest.h>

using namespace corvane;

namespace {

TEST(TerminalText, ControlCharactersAreShownEscapedAndEverythingElseStays)
{
    struct Case
    {
        QByteArray in;
        QByteArray shown;
    };
    const Case cases[] = {
        {"plain.txt\t20 KB\n", "plain.txt\t20 KB\n"},
        {"a\x1b[31mred", "a\\x1b[31mred"},
        {"bell\a", "bell\\x07"},
        {"over\rwrite", "over\\x0dwrite"},
        {"del\x7f", "del\\x7f"},
        // C1 controls are two bytes in UTF-8; other characters of that lead byte stay.
        {"csi\xc2\x9b"
         "2J",
         "csi\\u009b2J"},
        {"caf\xc3\xa9 \xc2\xa9", "caf\xc3\xa9 \xc2\xa9"},
        // A byte that is not UTF-8 stays as it is: only characters are escaped.
        {"raw\x9b", "raw\x9b"},
        {"back\\slash", "back\\slash"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(terminalBytes(c.in), c.shown) << c.in.toStdString();
}

} // namespace
