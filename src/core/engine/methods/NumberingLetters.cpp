#include "engine/methods/NumberingLetters.h"

#include <vector>

namespace corvane {

namespace {

constexpr int kA = 97;
constexpr int kZ = 122;

} // namespace

QString letterValueTooLongText()
{
    return QStringLiteral("An alphabetic value cannot be longer than 255 characters.");
}

Result<QString> NextLetterValue(const QString &value, qint16 n)
{
    const qsizetype length = value.size();
    if (length > kMaxLetterValueLength)
        return Result<QString>::failure(letterValueTooLongText());
    // Counting on from nothing gives the n-th letter, as "a" - 1 gives nothing.
    if (length == 0)
        return Result<QString>::success(QString(QChar(char16_t(kA - 1 + n))));

    // a[0] receives the carry out of the first character.
    std::vector<int> a(static_cast<size_t>(length) + 1, 0);
    for (qsizetype i = 0; i < length; ++i)
        a[static_cast<size_t>(i) + 1] = value.at(i).unicode();
    const size_t last = static_cast<size_t>(length);
    a[last] += n;
    for (size_t i = last; i >= 1; --i) {
        if (a[i] > kZ) {
            a[i] = i == last ? kA - 1 + n : kA;
            if (i > 1)
                a[i - 1] += 1;
            else
                a[0] = kA;
        }
    }

    QString result;
    result.reserve(length + 1);
    if (a[0] > 0)
        result += QChar(char16_t(a[0]));
    for (size_t i = 1; i <= last; ++i)
        result += QChar(char16_t(a[i]));
    return Result<QString>::success(result);
}

QString PreviousLetterValue(const QString &value, qint16 n)
{
    const qsizetype length = value.size();
    if (length == 0)
        return {};
    std::vector<int> a(static_cast<size_t>(length) + 1, 0);
    for (qsizetype i = 0; i < length; ++i)
        a[static_cast<size_t>(i) + 1] = value.at(i).unicode();
    const size_t last = static_cast<size_t>(length);
    a[last] -= n;
    for (size_t i = last; i >= 1; --i) {
        if (a[i] < kA) {
            a[i] = i == last ? kZ + 1 - n : kZ;
            if (i > 1)
                a[i - 1] -= 1;
            else
                a[i] = 0; // the first character is borrowed away
        }
    }

    QString result;
    result.reserve(length);
    for (size_t i = 1; i <= last; ++i) {
        if (a[i] > 0)
            result += QChar(char16_t(a[i]));
    }
    return result;
}

} // namespace corvane
