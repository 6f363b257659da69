#include "common/JsonObject.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <gtest/gtest.h>
#include <limits>

using corvane::isoTimeText;
using corvane::JsonArray;
using corvane::JsonLine;
using corvane::JsonObject;

namespace {

// A JsonLine with one field, as the bytes it appends.
template <typename Value> QByteArray lineOf(const Value &value)
{
    QByteArray bytes("before\n");
    JsonLine(bytes).add("k", value).end();
    return bytes;
}

// What JsonObject writes for the same field, as one line of UTF-8.
template <typename Value> QByteArray objectLineOf(const Value &value)
{
    return "before\n" + JsonObject().add(u"k", value).text().toUtf8() + '\n';
}

} // namespace

TEST(JsonObjectTest, StringsAreEscapedSoThatEveryCharacterComesThrough)
{
    const struct
    {
        QString value;
        QString json;
    } cases[] = {
        {"", R"("")"},
        {"plain text", R"("plain text")"},
        {QString::fromLatin1("Title\0\0", 7), R"("Title\u0000\u0000")"},
        {"say \"hi\"\\", R"("say \"hi\"\\")"},
        {"a\tb\r\nc", R"("a\tb\r\nc")"},
        {QString(QChar(0x1F)) + QChar(0x7F), QString(R"("\u001f)") + QChar(0x7F) + '"'},
        {QString::fromUtf8("caf\xC3\xA9 \xF0\x9F\x8E\xB5"),
         QString::fromUtf8("\"caf\xC3\xA9 \xF0\x9F\x8E\xB5\"")},
        {QString(QChar(0xD800)) + "x" + QChar(0xDC00), R"("\ud800x\udc00")"},
        {QString("end") + QChar(0xD83C), R"("end\ud83c")"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(JsonObject::quoted(c.value), c.json) << c.json.toStdString();
        const QString text = JsonObject().add(u"k", c.value).text();
        EXPECT_EQ(text, "{\"k\": " + c.json + "}");
        EXPECT_EQ(lineOf(c.value), objectLineOf(c.value)) << c.json.toStdString();
        if (!c.value.contains(QChar(0xD800)) && !c.value.endsWith(QChar(0xD83C))) {
            EXPECT_EQ(QJsonDocument::fromJson(text.toUtf8()).object()["k"].toString(), c.value);
        }
    }
}

TEST(JsonObjectTest, NameBytesThatAreNotUtf8ComeOutAsTheirSurrogateEscapes)
{
    // "a", the byte 0xFF, "b", the byte 0x80: held as U+DCFF and U+DC80.
    const QString name = QStringLiteral("a") + QChar(0xDCFF) + QStringLiteral("b") + QChar(0xDC80);
    EXPECT_EQ(JsonObject::quoted(name), R"("a\udcffb\udc80")");
    EXPECT_EQ(lineOf(name), objectLineOf(name));
}

// A line built straight in UTF-8 is the same line, however long its values and whatever
// characters they hold (the bytes pass through a small buffer of its own).
TEST(JsonObjectTest, ALineInUtf8IsTheObjectsTextEncoded)
{
    QString mixed;
    for (int i = 0; i < 300; ++i)
        mixed += QString::fromUtf8("a\"\\\n\x01\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB5") +
                 QChar(0xDC80 + i % 128) + QChar(0xD800);
    const QString folder(5000, QChar(u'x'));
    QByteArray bytes;
    JsonLine(bytes)
        .add("item", 12)
        .add("folder", folder)
        .add("old", mixed)
        .add("new", u"")
        .add("dev", -1)
        .add("ino", std::numeric_limits<qint64>::max())
        .end();
    JsonLine(bytes).add("made", 3).end();
    const QString object = JsonObject()
                               .add(u"item", 12)
                               .add(u"folder", folder)
                               .add(u"old", mixed)
                               .add(u"new", u"")
                               .add(u"dev", -1)
                               .add(u"ino", std::numeric_limits<qint64>::max())
                               .text();
    EXPECT_EQ(bytes, object.toUtf8() + "\n{\"made\": 3}\n");
}

TEST(JsonObjectTest, ObjectsAndArraysNestAndEachObjectIsOneLine)
{
    const JsonArray problems = JsonArray().append(u"one").append(u"two\nlines");
    JsonObject row;
    row.add(u"row", 3)
        .add(u"size", qint64(5'000'000'000))
        .add(u"ok", false)
        .addNull(u"error")
        .addRaw(u"problems", problems.text())
        .addRaw(u"none", JsonArray().text())
        .addPath(u"path", u"/music/a\tb", u"x\"y")
        .addPath(u"root", u"/", u"top");
    QString text;
    QTextStream out(&text);
    corvane::writeJsonLine(out, row);
    out.flush();
    ASSERT_TRUE(text.endsWith(u'\n'));
    EXPECT_EQ(text.count(u'\n'), 1);
    const QJsonObject parsed = QJsonDocument::fromJson(text.toUtf8()).object();
    EXPECT_EQ(parsed["row"].toInteger(), 3);
    EXPECT_EQ(parsed["size"].toInteger(), 5'000'000'000);
    EXPECT_EQ(parsed["ok"], QJsonValue(false));
    EXPECT_TRUE(parsed["error"].isNull());
    EXPECT_EQ(parsed["problems"].toArray(),
              QJsonArray({QStringLiteral("one"), QStringLiteral("two\nlines")}));
    EXPECT_TRUE(parsed["none"].toArray().isEmpty());
    EXPECT_EQ(parsed["path"].toString(), QStringLiteral("/music/a\tb/x\"y"));
    EXPECT_EQ(parsed["root"].toString(), QStringLiteral("/top"));
    EXPECT_TRUE(JsonArray().isEmpty());
}

TEST(JsonObjectTest, TimesAreIso8601WithTheirOffset)
{
    const struct
    {
        qint64 seconds;
        int offset;
        const char *text;
    } cases[] = {
        {0, 0, "1970-01-01T00:00:00+00:00"},
        {1'798'124'769, 0, "2026-12-24T15:06:09+00:00"},
        {1'798'124'769, 3600, "2026-12-24T16:06:09+01:00"},
        {1'798'124'769, -(9 * 3600 + 30 * 60), "2026-12-24T05:36:09-09:30"},
        {1'798'124'769, 9 * 3600, "2026-12-25T00:06:09+09:00"},
        {951'782'400, 0, "2000-02-29T00:00:00+00:00"},
        {-1, 0, "1969-12-31T23:59:59+00:00"},
        {253'402'300'799, 0, "9999-12-31T23:59:59+00:00"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(isoTimeText(c.seconds, c.offset), QString::fromLatin1(c.text)) << c.text;
        const QDateTime read = QDateTime::fromString(QString::fromLatin1(c.text), Qt::ISODate);
        EXPECT_EQ(read.toSecsSinceEpoch(), c.seconds) << c.text;
    }
}

TEST(JsonObjectTest, NumbersAreWrittenInFull)
{
    const std::pair<qint64, const char *> cases[] = {
        {0, "0"},
        {7, "7"},
        {-5, "-5"},
        {-123, "-123"},
        {std::numeric_limits<qint64>::max(), "9223372036854775807"},
        {std::numeric_limits<qint64>::min(), "-9223372036854775808"},
    };
    for (const auto &[value, text] : cases) {
        EXPECT_EQ(JsonObject().add(u"n", value).text(),
                  QStringLiteral("{\"n\": ") + QLatin1String(text) + u'}');
        EXPECT_EQ(lineOf(value), objectLineOf(value)) << text;
    }
}
