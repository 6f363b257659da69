#include "settings/IniFile.h"

#include <QFile>
#include <QSaveFile>

namespace corvane {

namespace {

const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

std::optional<QString> sectionNameOf(const QByteArray &line)
{
    const QByteArray trimmed = line.trimmed();
    if (!trimmed.startsWith('['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(']');
    if (close < 0)
        return std::nullopt;
    return QString::fromUtf8(trimmed.mid(1, close - 1).trimmed());
}

struct KeyLine
{
    QByteArray name;
    QByteArray value;
};

std::optional<KeyLine> keyLineOf(const QByteArray &line)
{
    const QByteArray trimmed = line.trimmed();
    if (trimmed.startsWith(';') || trimmed.startsWith('#') || trimmed.startsWith('['))
        return std::nullopt;
    const qsizetype equals = trimmed.indexOf('=');
    if (equals <= 0)
        return std::nullopt;
    KeyLine key{trimmed.left(equals).trimmed(), trimmed.mid(equals + 1).trimmed()};
    if (key.name.isEmpty())
        return std::nullopt;
    return key;
}

// Qt's texts sometimes name the file already; the user should read the path once.
QString describeFailure(const QString &path, const QString &systemText)
{
    if (systemText.contains(path))
        return systemText;
    return path + QStringLiteral(": ") + systemText;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

Status IniFile::load(const QString &path)
{
    *this = IniFile();
    QFile file(path);
    if (!file.exists())
        return Status::success();
    if (!file.open(QIODevice::ReadOnly))
        return Status::failure(describeFailure(path, file.errorString()));
    *this = fromBytes(file.readAll());
    return Status::success();
}

IniFile IniFile::fromBytes(const QByteArray &bytes)
{
    IniFile ini;
    QByteArray rest = bytes;
    if (rest.startsWith(kByteOrderMark)) {
        ini.m_byteOrderMark = true;
        rest.remove(0, kByteOrderMark.size());
    }
    bool newlineKnown = false;
    qsizetype start = 0;
    while (start < rest.size()) {
        const qsizetype lf = rest.indexOf('\n', start);
        Line line;
        if (lf < 0) {
            line.text = rest.mid(start);
            start = rest.size();
        } else {
            const bool crlf = lf > start && rest.at(lf - 1) == '\r';
            line.text = rest.mid(start, lf - start - (crlf ? 1 : 0));
            line.end = crlf ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
            start = lf + 1;
            if (!newlineKnown) {
                // New lines follow the line end the file already uses.
                ini.m_newline = line.end;
                newlineKnown = true;
            }
        }
        ini.m_lines.append(line);
    }
    return ini;
}

std::optional<IniFile::SectionRange> IniFile::findSection(const QString &section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const auto name = sectionNameOf(m_lines.at(i).text);
        if (!name || !sameName(*name, section))
            continue;
        SectionRange range{i, m_lines.size()};
        for (qsizetype j = i + 1; j < m_lines.size(); ++j) {
            if (sectionNameOf(m_lines.at(j).text)) {
                range.end = j;
                break;
            }
        }
        return range;
    }
    return std::nullopt;
}

std::optional<qsizetype> IniFile::findKey(const SectionRange &range, const QString &key) const
{
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        const auto line = keyLineOf(m_lines.at(i).text);
        if (line && sameName(QString::fromUtf8(line->name), key))
            return i;
    }
    return std::nullopt;
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const Line &line : m_lines) {
        if (const auto name = sectionNameOf(line.text))
            names << *name;
    }
    return names;
}

QStringList IniFile::keys(const QString &section) const
{
    QStringList names;
    const auto range = findSection(section);
    if (!range)
        return names;
    for (qsizetype i = range->header + 1; i < range->end; ++i) {
        if (const auto line = keyLineOf(m_lines.at(i).text))
            names << QString::fromUtf8(line->name);
    }
    return names;
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    const auto range = findSection(section);
    if (!range)
        return std::nullopt;
    const auto index = findKey(*range, key);
    if (!index)
        return std::nullopt;
    return QString::fromUtf8(keyLineOf(m_lines.at(*index).text)->value);
}

void IniFile::insertLine(qsizetype at, const QByteArray &text)
{
    if (at > 0 && m_lines.at(at - 1).end.isEmpty())
        m_lines[at - 1].end = m_newline;
    m_lines.insert(at, Line{text, m_newline});
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    const QByteArray encoded = value.toUtf8();
    const auto range = findSection(section);
    if (!range) {
        insertLine(m_lines.size(), '[' + section.toUtf8() + ']');
        insertLine(m_lines.size(), key.toUtf8() + '=' + encoded);
        return;
    }
    if (const auto index = findKey(*range, key)) {
        // The key keeps its spelling in the file; only its value changes.
        m_lines[*index].text = keyLineOf(m_lines.at(*index).text)->name + '=' + encoded;
        return;
    }
    // After the section's last non-blank line, so blank lines before the next section stay there.
    qsizetype at = range->header + 1;
    for (qsizetype i = range->end - 1; i > range->header; --i) {
        if (!m_lines.at(i).text.trimmed().isEmpty()) {
            at = i + 1;
            break;
        }
    }
    insertLine(at, key.toUtf8() + '=' + encoded);
}

QByteArray IniFile::toBytes() const
{
    QByteArray bytes;
    if (m_byteOrderMark)
        bytes += kByteOrderMark;
    for (const Line &line : m_lines)
        bytes += line.text + line.end;
    return bytes;
}

Status IniFile::save(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Status::failure(describeFailure(path, file.errorString()));
    const QByteArray bytes = toBytes();
    if (file.write(bytes) != bytes.size() || !file.commit())
        return Status::failure(describeFailure(path, file.errorString()));
    return Status::success();
}

} // namespace corvane
