#include "pages/TagEditorBox.h"

#include "FieldHelpers.h"
#include "ThemeIcons.h"
#include "engine/MethodParameters.h"
#include "tags/GenreTable.h"
#include "discovery/TagDisplay.h"
#include "ui_TagEditorBox.h"

namespace corvane {

TagEditorBox::TagEditorBox(QWidget *parent)
    : QGroupBox(parent), m_ui(std::make_unique<Ui::TagEditorBox>())
{
    m_ui->setupUi(this);
    // Two lines of comment show without scrolling; the box keeps the page's natural height.
    m_ui->txtComments->setMaximumHeight(m_ui->txtComments->fontMetrics().lineSpacing() * 2 + 12);
    m_ui->cmdSetTag->setIcon(
        themeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton));
    for (QWidget *field :
         {static_cast<QWidget *>(m_ui->txtTitle), static_cast<QWidget *>(m_ui->txtArtist),
          static_cast<QWidget *>(m_ui->txtAlbum), static_cast<QWidget *>(m_ui->txtYear),
          static_cast<QWidget *>(m_ui->txtComments)})
        selectAllOnFocus(field);
    fillGenres();
    connect(m_ui->optID3V1, &QRadioButton::clicked, this, &TagEditorBox::versionClicked);
    connect(m_ui->optID3V2, &QRadioButton::clicked, this, &TagEditorBox::versionClicked);
}

TagEditorBox::~TagEditorBox() = default;

void TagEditorBox::read(TagEditorFields &fields) const
{
    fields.optID3V2 = m_ui->optID3V2->isChecked();
    fields.txtTitle = m_ui->txtTitle->text();
    fields.txtArtist = m_ui->txtArtist->text();
    fields.txtAlbum = m_ui->txtAlbum->text();
    fields.txtYear = m_ui->txtYear->text();
    fields.genre = m_ui->cmbGenre->currentIndex() >= 0 ? m_ui->cmbGenre->currentData().toInt() : -1;
    fields.txtComments = m_ui->txtComments->toPlainText();
}

void TagEditorBox::showValues(const TagFieldValues &values)
{
    m_ui->txtArtist->setText(values.artist);
    m_ui->txtTitle->setText(values.title);
    m_ui->txtAlbum->setText(values.album);
    if (values.genreIndex >= 0)
        m_ui->cmbGenre->setCurrentIndex(values.genreIndex);
    m_ui->txtYear->setText(values.year);
    m_ui->txtComments->setPlainText(values.comments);
}

bool TagEditorBox::v2Chosen() const
{
    return m_ui->optID3V2->isChecked();
}

void TagEditorBox::clearGenreChoice()
{
    m_ui->cmbGenre->setCurrentIndex(-1);
}

QPushButton *TagEditorBox::setTagButton() const
{
    return m_ui->cmdSetTag;
}

void TagEditorBox::fillGenres()
{
    m_ui->cmbGenre->clear();
    for (const GenreEntry &entry : GenrePickerEntries())
        m_ui->cmbGenre->addItem(entry.text, entry.genre);
}

} // namespace corvane
