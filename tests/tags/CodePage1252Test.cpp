#include "tags/CodePage1252.h"

#include <gtest/gtest.h>

#include <iconv.h>

using namespace corvane;

namespace {

// glibc's own Windows-1252 converter, as an independent reference; it refuses the five
// unassigned bytes.
QString referenceDecode(unsigned char byte, bool *assigned)
{
    iconv_t cd = iconv_open("UTF-16LE", "CP1252");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    char in[1] = {static_cast<char>(byte)};
    char16_t out[2] = {};
    char *inPtr = in;
    char *outPtr = reinterpret_cast<char *>(out);
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    *assigned = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1);
    iconv_close(cd);
    return QString(reinterpret_cast<const QChar *>(out), 1);
}

} // namespace

TEST(CodePage1252Test, EveryByteDecodesLikeTheReferenceAndRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = CodePage1252::toUnicode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(CodePage1252::fromUnicode(text), all);
    EXPECT_TRUE(CodePage1252::canEncode(text));

    for (int b = 0; b < 256; ++b) {
        bool assigned = false;
        const QString expected = referenceDecode(static_cast<unsigned char>(b), &assigned);
        if (assigned)
            EXPECT_EQ(text.at(b), expected.at(0)) << "byte " << b;
        else
            EXPECT_EQ(text.at(b).unicode(), b) << "unassigned byte keeps its number";
    }
}

TEST(CodePage1252Test, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach)
{
    struct Case
    {
        QString text;
        QByteArray bytes;
        bool encodable;
    };
    const Case cases[] = {
        {"Caf\u00e9 \u20ac5 \u201cq\u201d",
         "Caf\xe9 \x80"
         "5 \x93q\x94",
         true},
        {QString::fromLatin1("a\0b", 3), QByteArray("a\0b", 3), true},
        {"\u0100\u6f22", "??", false},
        {"a\U0001F600b", "a?b", false},
        {"\u00ff\u0178", "\xff\x9f", true},
        // A file name's byte that is not UTF-8 goes into the tag as that byte.
        {QString::fromUtf16(u"caf\xdce9\xdc81"), "caf\xe9\x81", true},
        // Long texts, with the one character that decides at their very end.
        {QString(5000, 'c') + "\u03a9", QByteArray(5000, 'c') + "?", false},
        {QString(5001, 'c') + "\u20ac", QByteArray(5001, 'c') + "\x80", true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CodePage1252::fromUnicode(c.text), c.bytes) << c.text.toStdString();
        EXPECT_EQ(CodePage1252::canEncode(c.text), c.encodable) << c.text.toStdString();
        // Appending keeps what was there; a text it cannot hold whole adds nothing.
        QByteArray appended("x");
        EXPECT_EQ(CodePage1252::appendEncoded(appended, c.text), c.encodable);
        EXPECT_EQ(appended, c.encodable ? "x" + c.bytes : QByteArray("x")) << c.text.toStdString();
    }
}
