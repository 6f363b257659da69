#include "JsonObject.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using corvane::cli::JsonObject;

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
        const QString text = JsonObject().add("k", c.value).text();
        EXPECT_EQ(text, "{\"k\": " + c.json + "}");
        if (!c.value.contains(QChar(0xD800)) && !c.value.endsWith(QChar(0xD83C))) {
            EXPECT_EQ(QJsonDocument::fromJson(text.toUtf8()).object()["k"].toString(), c.value);
        }
    }
}
