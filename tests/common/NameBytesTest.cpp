#include "common/NameBytes.h"

#include <gtest/gtest.h>

using namespace corvane;

namespace {

QByteArray bytes(std::initializer_list<unsigned char> list)
{
    QByteArray out;
    for (unsigned char b : list)
        out.append(char(b));
    return out;
}

TEST(NameBytes, EscapesExactlyTheBytesThatAreNotWellFormedUtf8)
{
    struct Case
    {
        QByteArray name;
        QString text;
    };
    const Case cases[] = {
        {"plain.txt", QStringLiteral("plain.txt")},
        {bytes({'c', 0xC3, 0xA9, '.', 'm', 'p', '3'}), QStringLiteral("c\u00e9.mp3")},
        {bytes({0xF0, 0x9F, 0x8E, 0xB5}), QString::fromUcs4(U"\U0001F3B5", 1)},
        // Latin-1 "é" from an old archive.
        {bytes({'c', 0xE9, '.', 'm', 'p', '3'}), QString::fromUtf16(u"c"
                                                                    u"\xdce9"
                                                                    u".mp3")},
        // Overlong "/" and an encoded surrogate are not UTF-8; each byte stands for itself.
        {bytes({0xC0, 0xAF}), QString::fromUtf16(u"\xdcc0"
                                                 u"\xdcaf")},
        {bytes({0xED, 0xB2, 0x80}), QString::fromUtf16(u"\xdced"
                                                       u"\xdcb2"
                                                       u"\xdc80")},
        // Above U+10FFFF, a cut-off sequence, a lone continuation byte.
        {bytes({0xF4, 0x90, 0x80, 0x80}), QString::fromUtf16(u"\xdcf4"
                                                             u"\xdc90"
                                                             u"\xdc80"
                                                             u"\xdc80")},
        {bytes({0xE2, 0x82, 'A'}), QString::fromUtf16(u"\xdce2"
                                                      u"\xdc82"
                                                      u"A")},
        {bytes({0x80, 'x', 0xFF}), QString::fromUtf16(u"\xdc80"
                                                      u"x"
                                                      u"\xdcff")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toHex().toStdString());
        EXPECT_EQ(nameFromBytes(c.name), c.text);
        EXPECT_EQ(nameToBytes(c.text), c.name);
        EXPECT_EQ(holdsEscapedBytes(c.text), c.text != QString::fromUtf8(c.name));
    }
}

TEST(NameBytes, EveryTwoByteNameComesBackUnchanged)
{
    for (int a = 1; a < 256; ++a) {
        for (int b = 1; b < 256; ++b) {
            const QByteArray name =
                bytes({static_cast<unsigned char>(a), static_cast<unsigned char>(b), 0xE2, 0x82});
            ASSERT_EQ(nameToBytes(nameFromBytes(name)), name) << a << ' ' << b;
        }
    }
}

TEST(NameBytes, EditsOfTheTextKeepTheOtherBytes)
{
    const QByteArray old = bytes({'s', 'o', 'n', 'g', 0xE9, 0xFF, '.', 'm', 'p', '3'});
    const QString renamed = QStringLiteral("01 ") + nameFromBytes(old);
    EXPECT_EQ(nameToBytes(renamed), QByteArray("01 ") + old);
}

TEST(NameBytes, DisplayDrawsEscapedBytesAsTheReplacementMark)
{
    EXPECT_EQ(displayName(nameFromBytes(bytes({'a', 0xE9, 'b'}))), QStringLiteral("a\ufffdb"));
    // A pair whose low half lies in the escape range is one character, not an escaped byte.
    const QString pair = QString::fromUcs4(U"\U00010080", 1);
    EXPECT_FALSE(holdsEscapedBytes(pair));
    EXPECT_EQ(displayName(pair), pair);
    EXPECT_EQ(nameFromBytes(nameToBytes(pair)), pair);
}

TEST(NameBytes, ALoneSurrogateWithoutABecomesTheReplacementMark)
{
    EXPECT_EQ(nameToBytes(QStringView(u"a\xd83d"
                                      "b")),
              bytes({'a', 0xEF, 0xBF, 0xBD, 'b'}));
}

} // namespace

TEST(NameBytes, ArgumentsKeepTheBytesOfNamesThatAreNotUtf8)
{
    const char *argv[] = {"corvane-cli", "caf\xe9.mp3", "--title", "Caf\xc3\xa9"};
    const QStringList arguments = argumentsFromBytes(4, argv);
    ASSERT_EQ(arguments.size(), 4);
    EXPECT_EQ(nameToBytes(arguments[1]), QByteArray("caf\xe9.mp3"));
    EXPECT_EQ(arguments[3], QString::fromUtf8("Caf\xc3\xa9"));
    EXPECT_EQ(arguments[0], "corvane-cli");
}
