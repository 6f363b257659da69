#include "Id3v2TestSupport.h"

#include "tags/Id3v2Format.h"

#include <gtest/gtest.h>

using namespace corvane;
using namespace corvane::id3v2;
using corvane::test::utf16le;

TEST(Id3v2FormatTest, SynchsafeIntegersUseSevenBitsPerByte)
{
    const struct
    {
        quint32 value;
        QByteArray bytes;
    } cases[] = {
        {0, QByteArray(4, '\0')},
        {127, QByteArray("\0\0\0\x7F", 4)},
        {128, QByteArray("\0\0\x01\0", 4)},
        {2038, QByteArray("\0\0\x0F\x76", 4)},
        {(1u << 28) - 1, QByteArray("\x7F\x7F\x7F\x7F", 4)},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(encodeSynchsafe(c.value), c.bytes) << c.value;
        EXPECT_EQ(decodeSynchsafe(c.bytes), c.value) << c.value;
    }
    // The top bit of each byte is not part of the value.
    EXPECT_EQ(decodeSynchsafe(QByteArray("\x80\x80\x81\x80", 4)), 128u);
    EXPECT_EQ(decodeBigEndian32(QByteArray("\x01\x02\x03\x04", 4)), 0x01020304u);
    EXPECT_EQ(encodeBigEndian32(0x01020304u), QByteArray("\x01\x02\x03\x04", 4));
}

TEST(Id3v2FormatTest, UnsynchronisationDropsTheZeroAfterEach0xFF)
{
    EXPECT_EQ(removeUnsynchronisation(QByteArray("\xFF\x00\xE0\xFF\x00\x00\x41\xFF", 8)),
              QByteArray("\xFF\xE0\xFF\x00\x41\xFF", 6));
}

TEST(Id3v2FormatTest, FrameTextIsDecodedByItsEncodingAndTakenBehindTheLastNul)
{
    const struct
    {
        const char *id;
        QByteArray data;
        QString text;
    } cases[] = {
        {"TIT2", QByteArray("\0Song", 5), "Song"},
        // A terminator closes the text; it does not separate it.
        {"TIT2", QByteArray("\0Song\0", 6), "Song"},
        {"TIT2", QByteArray("\0One\0Two", 8), "Two"},
        {"TIT2", QByteArray("\0\x80uro", 5), QString::fromUtf8("€uro")},
        {"TIT2", QByteArray("\x01") + utf16le("Ωmega") + QByteArray(2, '\0'), "Ωmega"},
        {"TIT2", QByteArray("\x01\xFE\xFF\x03\xA9\0m", 7), "Ωm"},
        {"TIT2", QByteArray("\x02\x03\xA9\0m\0\0", 7), "Ωm"},
        {"TIT2", QByteArray("\x03") + QString("Ωmega").toUtf8() + '\0', "Ωmega"},
        // A first byte that is no encoding: the whole data, one character per byte.
        {"TIT2",
         QByteArray("\x05"
                    "abc",
                    4),
         "\x05"
         "abc"},
        {"TIT2", QByteArray(), ""},
        // The three language bytes are not text, even when one of them is NUL.
        {"COMM", QByteArray("\0\0nt\0Hello", 10), "Hello"},
        {"COMM", QByteArray("\0engdesc\0Hello\0", 15), "Hello"},
        {"COMM",
         QByteArray("\x01"
                    "eng") +
             utf16le("d") + QByteArray(2, '\0') + utf16le("Hé"),
         "Hé"},
        {"COMM", QByteArray("\0en", 3), ""},
        {"USLT", QByteArray("\0\0nt\0La la", 10), "La la"},
        {"WXXX", QByteArray("\0\0http://a.example/", 19), "http://a.example/"},
        {"WXXX", QByteArray("\x01") + utf16le("d") + QByteArray(2, '\0') + "http://a.example/",
         "http://a.example/"},
        // URL frames have no encoding byte.
        {"WOAR", QByteArray("http://a.example/"), "http://a.example/"},
        {"PRIV", QByteArray("owner\0\x01\x02", 8), "\x01\x02"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(frameText(c.id, c.data), c.text) << c.id << " " << c.data.toHex().constData();
}

TEST(Id3v2FormatTest, FrameDataUsesTheCodePageAndFallsBackToUtf16)
{
    EXPECT_EQ(frameData("TIT2", u"Song"), QByteArray("\0Song", 5));
    EXPECT_EQ(frameData("TIT2", u""), QByteArray(1, '\0'));
    EXPECT_EQ(frameData("TIT2", u"€"), QByteArray("\0\x80", 2));
    EXPECT_EQ(frameData("COMM", QStringLiteral(u"\0nt\0Hi")), QByteArray("\0\0nt\0Hi", 7));
    EXPECT_EQ(frameData("COMM", QStringLiteral(u"\0nt\0")), QByteArray("\0\0nt\0", 5));
    EXPECT_EQ(frameData("TIT2", u"Ωm"), QByteArray("\x01\xFF\xFE\xA9\x03m\0", 7));
    EXPECT_EQ(frameData("COMM", QStringLiteral(u"\0nt\0Ω")),
              QByteArray("\x01\0nt\xFF\xFE\0\0\xFF\xFE\xA9\x03", 12));
    EXPECT_EQ(frameData("WOAR", u"http://a.example/"), QByteArray("http://a.example/"));
    EXPECT_EQ(frameData("WXXX", QStringLiteral(u"\0http://a.example/")),
              QByteArray("\0\0http://a.example/", 19));

    for (const QString &text : {QString("Plain"), QString("Ωmega ✓"), QString("日本")}) {
        EXPECT_EQ(frameText("TIT2", frameData("TIT2", text)), text);
        EXPECT_EQ(frameText("COMM", frameData("COMM", QStringLiteral(u"\0nt\0") + text)), text);
    }
}

TEST(Id3v2FormatTest, GenreTextGivesANumberAndAName)
{
    const struct
    {
        QString text;
        quint8 genre;
        QString name;
    } cases[] = {
        {"(17)", 17, "Rock"},        {"(17)Rock", 17, "Rock"}, {"(7)", 7, "Hip Hop"},
        {"(300)", 255, "(300)"},     {"Rock", 255, "Rock"},    {"(17)Hard", 17, "Hard"},
        {"(17)X", 17, "Rock"},       {"( 17 )Pop", 17, "Pop"}, {"(abc)", 255, "(abc)"},
        {"(-1)", 255, "(-1)"},       {")17(", 255, ")17("},    {"(123)", 123, ""},
        {"Hip Hop", 255, "Hip Hop"}, {"(17", 255, "(17"},      {"", 255, ""},
    };
    for (const auto &c : cases) {
        const GenreText parsed = parseGenreText(c.text, 255);
        EXPECT_EQ(parsed.genre, c.genre) << c.text.toStdString();
        EXPECT_EQ(parsed.otherGenreName, c.name) << c.text.toStdString();
    }
    // Without a usable number the genre stays what it was.
    EXPECT_EQ(parseGenreText("Rock", 13).genre, 13);
}
