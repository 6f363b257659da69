#include "tags/MaskEditor.h"

namespace corvane {

QStringList maskFieldCaptions()
{
    return {QStringLiteral("Title"), QStringLiteral("Album"), QStringLiteral("Artist"),
            QStringLiteral("Genre"), QStringLiteral("Year"),  QStringLiteral("Comment"),
            QStringLiteral("Track")};
}

QString maskInsertion(const QString &preview, bool chkSaperator, const QString &saperator,
                      MaskTag tag, const QString &field)
{
    QString insertion;
    if (!preview.isEmpty() && chkSaperator)
        insertion = saperator;
    insertion += tag == MaskTag::ID3V2   ? QStringLiteral("<ID3V2!")
                 : tag == MaskTag::ID3V1 ? QStringLiteral("<ID3V1!")
                                         : QStringLiteral("<ID3!");
    insertion += field + QLatin1Char('>');
    return insertion;
}

void MaskEditor::accept(const QString &preview, const QString &saperator)
{
    m_saperator = saperator;
    m_previewText = preview;
    m_ok = true;
}

std::optional<QString> MaskEditor::result() const
{
    if (!m_ok)
        return std::nullopt;
    return m_previewText;
}

} // namespace corvane
