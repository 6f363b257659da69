#include "pages/Id3TagPage.h"

#include "FieldHelpers.h"
#include "ThemeIcons.h"
#include "engine/MethodParameters.h"
#include "engine/MissingData.h"
#include "engine/methods/Id3TagMethod.h"
#include "pages/TagEditorBox.h"
#include "ui_Id3TagPage.h"

namespace corvane {

Id3TagPage::Id3TagPage(QWidget *parent)
    : MethodPage(parent), m_ui(std::make_unique<Ui::Id3TagPage>())
{
    m_ui->setupUi(this);
    // Four lines of mask show without scrolling.
    m_ui->txtMaskPreview->setMaximumHeight(m_ui->txtMaskPreview->fontMetrics().lineSpacing() * 4 +
                                           12);
    m_ui->cmdMaskEditor->setIcon(
        themeIcon(QStringLiteral("document-edit"), QStyle::SP_FileDialogDetailedView));
    // From the mask on into the tag editor, whose own order runs from the version options to
    // Set Tag.
    addChoices(m_ui->cmbId3Missing, id3MissingChoices());
    QWidget::setTabOrder(m_ui->cmbId3Missing,
                         m_ui->fmeTagEditor->findChild<QWidget *>(QStringLiteral("optID3V1")));
}

Id3TagPage::~Id3TagPage() = default;

void Id3TagPage::read(MethodParameters &parameters) const
{
    parameters.id3Mask.txtMaskPreview = m_ui->txtMaskPreview->toPlainText();
    parameters.id3Mask.cmbId3Missing = choiceOf(m_ui->cmbId3Missing);
    m_ui->fmeTagEditor->read(parameters.tagEditor);
}

void Id3TagPage::fill(const MethodParameters &parameters)
{
    // An unchanged mask keeps its cursor and undo history.
    if (m_ui->txtMaskPreview->toPlainText() != parameters.id3Mask.txtMaskPreview)
        m_ui->txtMaskPreview->setPlainText(parameters.id3Mask.txtMaskPreview);
    selectText(m_ui->cmbId3Missing, parameters.id3Mask.cmbId3Missing);
}

QPlainTextEdit *Id3TagPage::maskField() const
{
    return m_ui->txtMaskPreview;
}

QPushButton *Id3TagPage::maskEditorButton() const
{
    return m_ui->cmdMaskEditor;
}

TagEditorBox &Id3TagPage::tagEditor() const
{
    return *m_ui->fmeTagEditor;
}

} // namespace corvane
