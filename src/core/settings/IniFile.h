#pragma once

#include "common/Status.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace corvane {

// An INI text file edited the way the settings need it: every line the program does not
// touch (comments, blank lines, other sections, keys it does not know) is written back as it
// was, a key is replaced where it stands, and section and key names match without regard to
// letter case. Values are UTF-8. Key names are taken verbatim, so "Show/Hide" is an ordinary key.
class IniFile
{
public:
    // Reads the file; a missing file is an empty document, not a failure.
    Status load(const QString &path);
    static IniFile fromBytes(const QByteArray &bytes);

    // The value with surrounding whitespace removed; nullopt when the key, its section or the
    // whole file is absent. A key present with nothing after "=" gives an empty text.
    std::optional<QString> value(const QString &section, const QString &key) const;

    // Replaces the key's value in place, or adds the key after the last line of its section,
    // or adds the section at the end of the document.
    void setValue(const QString &section, const QString &key, const QString &value);

    // The sections in the order they stand, and the keys of one as they are written.
    QStringList sections() const;
    QStringList keys(const QString &section) const;

    QByteArray toBytes() const;
    // Replaces the file atomically: on failure the old file is left as it was.
    Status save(const QString &path) const;

private:
    struct Line
    {
        QByteArray text;
        QByteArray end; // "\r\n", "\n", or empty for a last line without a line end
    };
    struct SectionRange
    {
        qsizetype header = -1;
        qsizetype end = -1; // the next section's header, or the line count
    };

    std::optional<SectionRange> findSection(const QString &section) const;
    std::optional<qsizetype> findKey(const SectionRange &range, const QString &key) const;
    void insertLine(qsizetype at, const QByteArray &text);

    QList<Line> m_lines;
    QByteArray m_newline = QByteArrayLiteral("\n");
    bool m_byteOrderMark = false;
};

} // namespace corvane
