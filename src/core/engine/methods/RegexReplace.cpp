#include "engine/methods/RegexReplace.h"

#include "common/NameBytes.h"
#include "discovery/FileGrid.h"

namespace corvane {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The expression engine matches well-formed text only: a name holding a byte that is not UTF-8
// (a lone surrogate in its text) would match nothing at all. For the match, each such byte
// stands as a character of the last private-use plane, U+10FF00 + byte, and turns back into
// the byte afterwards.
constexpr char32_t kStandInBase = 0x10FF00;

bool isStandIn(char32_t c)
{
    return c >= kStandInBase + 0x80 && c <= kStandInBase + 0xFF;
}

QString withStandIns(QStringView text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
        } else if (const int byte = escapedByte(c); byte >= 0) {
            out += QStringView(QChar::fromUcs4(kStandInBase + char32_t(byte)));
        } else {
            out += c;
        }
    }
    return out;
}

QString withoutStandIns(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t u = QChar::surrogateToUcs4(c, text[i + 1]);
            if (isStandIn(u))
                out += QChar(char16_t(0xDC00 + (u - kStandInBase)));
            else
                out += QStringView(QChar::fromUcs4(u));
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// The engine's own limit of steps per match is ten million, which a pattern that can match the
// same text in many ways (such as "(\w+\s?)*$") reaches only after seconds on a long name; the
// lower limit keeps a preview of many names quick, and is one the message can state.
constexpr int kMatchStepLimit = 1000000;
QString stepLimitPrefix()
{
    return QStringLiteral("(*LIMIT_MATCH=%1)").arg(kMatchStepLimit);
}

// Whether the engine gave up on the name before it knew whether more matches follow the last one
// found (ending at lastEnd): then the iterator ends as if there were none.
bool gaveUp(const QRegularExpression &pattern, const QRegularExpressionMatchIterator &matches,
            const QString &subject, qsizetype lastEnd)
{
    // A valid look-ahead is a plain end without further matches.
    if (matches.isValid())
        return false;
    return !pattern.match(subject, lastEnd).isValid();
}

QString matchLimitRefusal(const QRegularExpression &pattern)
{
    return QStringLiteral("The regular expression \"%1\" gives up on this name: matching it "
                          "takes more than the %2 steps the engine allows.")
        .arg(pattern.pattern().mid(stepLimitPrefix().size()))
        .arg(kMatchStepLimit);
}

bool holdsStandIns(QStringView text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate() &&
            isStandIn(QChar::surrogateToUcs4(text[i], text[i + 1])))
            return true;
    }
    return false;
}

} // namespace

Result<RegexReplacement> RegexReplacement::parse(const QString &text,
                                                 const QRegularExpression &pattern)
{
    RegexReplacement replacement;
    QString literal;
    const auto flush = [&] {
        if (!literal.isEmpty())
            replacement.m_pieces.push_back({std::move(literal), -1});
        literal.clear();
    };
    const auto addGroup = [&](int group) {
        flush();
        replacement.m_pieces.push_back({QString(), group});
    };
    const QStringList names = pattern.namedCaptureGroups();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (c != QLatin1Char('$')) {
            literal += c;
        } else if (next == QLatin1Char('$')) {
            literal += c;
            ++i;
        } else if (isAsciiDigit(next)) {
            const int group = next.digitValue();
            if (group > pattern.captureCount())
                return Result<RegexReplacement>::failure(
                    QStringLiteral("The replacement refers to group $%1, which the pattern does "
                                   "not have.")
                        .arg(group));
            addGroup(group);
            ++i;
        } else if (next == QLatin1Char('{')) {
            const qsizetype close = text.indexOf(QLatin1Char('}'), i + 2);
            if (close < 0) {
                literal += c;
                continue;
            }
            const QString name = text.mid(i + 2, close - i - 2);
            const qsizetype group = names.indexOf(name);
            if (name.isEmpty() || group < 1)
                return Result<RegexReplacement>::failure(
                    QStringLiteral("The replacement refers to group ${%1}, which the pattern "
                                   "does not have.")
                        .arg(name));
            addGroup(static_cast<int>(group));
            i = close;
        } else {
            literal += c;
        }
    }
    flush();
    return Result<RegexReplacement>::success(std::move(replacement));
}

QString RegexReplacement::expand(const QRegularExpressionMatch &match) const
{
    QString text;
    for (const Piece &piece : m_pieces)
        text += piece.group < 0 ? QStringView(piece.literal) : match.capturedView(piece.group);
    return text;
}

Result<QRegularExpression> compileFindPattern(const QString &pattern, bool caseSensitive)
{
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (!caseSensitive)
        options |= QRegularExpression::CaseInsensitiveOption;
    const QRegularExpression checked(pattern, options);
    if (!checked.isValid())
        return Result<QRegularExpression>::failure(
            QStringLiteral("The regular expression is not valid: %1 (at character %2).")
                .arg(checked.errorString())
                .arg(checked.patternErrorOffset() + 1));
    QRegularExpression expression(stepLimitPrefix() + pattern, options);
    expression.optimize();
    return Result<QRegularExpression>::success(std::move(expression));
}

Status GenerateRegexReplaceNames(MethodContext &context, const QRegularExpression &pattern,
                                 const RegexReplacement &replacement, qint16 firstOccurrence,
                                 qint16 occurrenceCount)
{
    context.beginRun();
    const FileGrid &grid = context.grid;
    // A first occurrence of 1, 0 or less is the first match, as for plain text.
    const int skip = firstOccurrence > 1 ? firstOccurrence - 1 : 0;
    for (int r = 1; r <= grid.rows(); ++r) {
        if (!grid.isChecked(r))
            continue;
        if (occurrenceCount < -1)
            return context.fail(QStringLiteral("Invalid argument: the occurrence count must be "
                                               "-1 for all occurrences, or 0 or more."));

        const GridRow &row = context.row(r);
        const bool bytes = holdsEscapedBytes(baseName(row));
        if (bytes && holdsStandIns(baseName(row)))
            return context.fail(
                QStringLiteral("%1 holds bytes that are not UTF-8 as well as characters "
                               "U+10FF80 to U+10FFFF, which a regular expression cannot tell "
                               "apart from them.")
                    .arg(displayName(row.fileName)));
        const QString base = bytes ? withStandIns(baseName(row)) : baseName(row);
        QString newBase;
        qsizetype from = 0;
        qsizetype lastEnd = 0;
        int seen = 0;
        int replaced = 0;
        bool limitReached = false;
        QRegularExpressionMatchIterator matches = pattern.globalMatch(base);
        while (occurrenceCount < 0 || replaced < occurrenceCount) {
            if (!matches.hasNext()) {
                limitReached = gaveUp(pattern, matches, base, lastEnd);
                break;
            }
            const QRegularExpressionMatch match = matches.next();
            lastEnd = match.capturedEnd();
            if (seen++ < skip)
                continue;
            newBase += QStringView(base).mid(from, match.capturedStart() - from);
            newBase += replacement.expand(match);
            from = match.capturedEnd();
            ++replaced;
        }
        if (limitReached) {
            context.addFailedRecord(r, matchLimitRefusal(pattern));
            continue;
        }
        // Fewer matches than the first one asked for leave the name as it is.
        newBase += QStringView(base).mid(from);
        if (bytes)
            newBase = withoutStandIns(newBase);
        context.addRecord(r, withExtension(newBase, row.extension));
    }
    return Status::success();
}

} // namespace corvane
