#pragma once

#include <QString>

namespace corvane::cli {

// A JSON object written key by key, in the order the keys are added (the readers of our output
// see the fields in the documented order). Strings are escaped so that every character, NUL and
// lone surrogates included, comes through.
class JsonObject
{
public:
    JsonObject &add(const QString &key, const QString &value);
    JsonObject &add(const QString &key, qint64 value);
    JsonObject &add(const QString &key, bool value);
    // A value that is already JSON (a nested object or an array).
    JsonObject &addRaw(const QString &key, const QString &json);
    QString text() const { return m_text + QLatin1Char('}'); }

    static QString quoted(const QString &value);

private:
    void addKey(const QString &key);

    QString m_text = QStringLiteral("{");
    bool m_empty = true;
};

} // namespace corvane::cli
