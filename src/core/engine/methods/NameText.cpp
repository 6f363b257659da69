#include "engine/methods/NameText.h"

namespace corvane {

namespace {

bool startsSurrogatePair(QStringView text, qsizetype i)
{
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
}

} // namespace

qsizetype unitOffset(QStringView text, qsizetype characters)
{
    qsizetype i = 0;
    for (qsizetype n = 0; n < characters && i < text.size(); ++n)
        i += startsSurrogatePair(text, i) ? 2 : 1;
    return i;
}

qsizetype characterCount(QStringView text)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++n)
        i += startsSurrogatePair(text, i) ? 2 : 1;
    return n;
}

QString reversedCharacters(QStringView text)
{
    QString result(text.size(), Qt::Uninitialized);
    QChar *out = result.data() + text.size();
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype width = startsSurrogatePair(text, i) ? 2 : 1;
        out -= width;
        for (qsizetype k = 0; k < width; ++k)
            out[k] = text[i + k];
        i += width;
    }
    return result;
}

} // namespace corvane
