#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace corvane {

// The captions of the mask editor's field buttons, in button order: each button adds the
// token of its field.
QStringList maskFieldCaptions();

// Which tag a field's token reads: ID3v1, ID3v2, or ID3v2 where the file has the field and
// ID3v1 otherwise.
enum class MaskTag { ID3V1, ID3V2, Either };

// The text a field button appends to the mask: the separator (only when the mask is not empty
// and the separator box is ticked), then "<ID3V1!", "<ID3V2!" or "<ID3!", the field and ">".
QString maskInsertion(const QString &preview, bool chkSaperator, const QString &saperator,
                      MaskTag tag, const QString &field);
inline QString maskInsertion(const QString &preview, bool chkSaperator, const QString &saperator,
                             bool optID3V2, const QString &field)
{
    return maskInsertion(preview, chkSaperator, saperator,
                         optID3V2 ? MaskTag::ID3V2 : MaskTag::ID3V1, field);
}

// What the mask editor keeps while the program runs: the mask being edited, the separator
// (which carries over between openings) and whether the last opening ended with OK.
class MaskEditor
{
public:
    QString PreviewText() const { return m_previewText; }
    QString Saperator() const { return m_saperator; }
    bool OK() const { return m_ok; }

    // Opening with the main window's mask.
    void open(const QString &mask) { m_previewText = mask; }
    // The separator box starts ticked when there is a separator to use.
    bool saperatorChecked() const { return !m_saperator.isEmpty(); }
    void accept(const QString &preview, const QString &saperator);
    void cancel() { m_ok = false; }
    // The mask for the main window after the dialog closed; nothing when it keeps its own.
    // Closed by the window's close box, OK and PreviewText keep their values, so the mask
    // given at opening comes back unchanged.
    std::optional<QString> result() const;

private:
    QString m_previewText;
    QString m_saperator;
    bool m_ok = false;
};

} // namespace corvane
