#include "pages/TagEditorBox.h"

#include "FieldHelpers.h"
#include "ThemeIcons.h"
#include "discovery/TagDisplay.h"
#include "engine/MethodParameters.h"
#include "tags/GenreTable.h"
#include "ui_TagEditorBox.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScopedValueRollback>
#include <QStandardItemModel>

namespace corvane {

namespace {

struct FieldLabel
{
    TagEditorField field;
    const char *label;
};
constexpr FieldLabel kFieldLabels[] = {
    {TagEditorField::Title, "lblTitle"}, {TagEditorField::Artist, "lblArtist"},
    {TagEditorField::Album, "lblAlbum"}, {TagEditorField::Year, "lblYear"},
    {TagEditorField::Genre, "lblGenre"}, {TagEditorField::Comments, "lblComments"},
    {TagEditorField::Track, "lblTrack"},
};

// The item data of the entry that shows a tag's own genre name: no genre number.
constexpr int kOwnGenreName = -1;

} // namespace

TagEditorBox::TagEditorBox(QWidget *parent)
    : QGroupBox(parent), m_ui(std::make_unique<Ui::TagEditorBox>())
{
    m_ui->setupUi(this);
    // A changed field's label turns bold: each label is as wide as its bold self from the
    // start, so the fields beside the labels never move.
    for (const FieldLabel &entry : kFieldLabels) {
        auto *label = findChild<QLabel *>(QLatin1String(entry.label));
        QFont bold = label->font();
        bold.setBold(true);
        const QString shown = QString(label->text()).remove(QLatin1Char('&'));
        label->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(shown) + 2 * label->margin() +
                               qMax(0, label->indent()) + 1);
    }
    // Two lines of comment show without scrolling.
    m_ui->txtComments->setMaximumHeight(m_ui->txtComments->fontMetrics().lineSpacing() * 2 + 12);
    m_ui->cmdSetTag->setIcon(
        themeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton));
    const std::pair<QLineEdit *, TagEditorField> lines[] = {
        {m_ui->txtTitle, TagEditorField::Title}, {m_ui->txtArtist, TagEditorField::Artist},
        {m_ui->txtAlbum, TagEditorField::Album}, {m_ui->txtYear, TagEditorField::Year},
        {m_ui->txtTrack, TagEditorField::Track},
    };
    for (const auto &[line, field] : lines) {
        selectAllOnFocus(line);
        connect(line, &QLineEdit::textChanged, this, [this, f = field] { edited(f); });
    }
    selectAllOnFocus(m_ui->txtComments);
    connect(m_ui->txtComments, &QPlainTextEdit::textChanged, this,
            [this] { edited(TagEditorField::Comments); });
    fillGenres();
    connect(m_ui->cmbGenre, &QComboBox::currentIndexChanged, this,
            [this] { edited(TagEditorField::Genre); });
    connect(m_ui->cmbGenre, &QComboBox::activated, this, [this] { edited(TagEditorField::Genre); });
    connect(m_ui->optID3V1, &QRadioButton::clicked, this, &TagEditorBox::versionClicked);
    connect(m_ui->optID3V2, &QRadioButton::clicked, this, &TagEditorBox::versionClicked);
    connect(m_ui->optID3Both, &QRadioButton::clicked, this, &TagEditorBox::versionClicked);
    // Numbered tracks take the place of the typed one.
    const auto numbering = [this](bool on) {
        m_ui->txtTrack->setEnabled(!on);
        m_ui->spnTrackStart->setEnabled(on);
        m_ui->chkWithTotal->setEnabled(on);
    };
    connect(m_ui->chkNumberTracks, &QCheckBox::toggled, this, numbering);
    numbering(false);
    m_ui->cmdFromNames->setIcon(themeIcon(QStringLiteral("document-edit"), QStyle::SP_FileIcon));
}

TagEditorBox::~TagEditorBox() = default;

void TagEditorBox::read(TagEditorFields &fields) const
{
    fields.optBoth = m_ui->optID3Both->isChecked();
    fields.optID3V2 = m_ui->optID3V2->isChecked() || fields.optBoth;
    fields.txtTitle = m_ui->txtTitle->text();
    fields.txtArtist = m_ui->txtArtist->text();
    fields.txtAlbum = m_ui->txtAlbum->text();
    fields.txtYear = m_ui->txtYear->text();
    const bool ownName = m_ui->cmbGenre->currentIndex() >= m_tableEntries;
    fields.genre = m_ui->cmbGenre->currentIndex() >= 0 && !ownName
                       ? m_ui->cmbGenre->currentData().toInt()
                       : -1;
    fields.genreIndex = ownName ? -1 : m_ui->cmbGenre->currentIndex();
    fields.txtComments = m_ui->txtComments->toPlainText();
    fields.txtTrack = m_ui->txtTrack->text();
    fields.numberTracks = m_ui->chkNumberTracks->isChecked();
    fields.trackStart = m_ui->spnTrackStart->value();
    fields.withTotal = m_ui->chkWithTotal->isChecked();
}

void TagEditorBox::showValues(const TagFieldValues &values)
{
    const QScopedValueRollback filling(m_filling, true);
    m_ui->txtArtist->setText(values.artist);
    m_ui->txtTitle->setText(values.title);
    m_ui->txtAlbum->setText(values.album);
    if (!values.genreName.isEmpty()) {
        showOwnGenreName(values.genreName);
    } else {
        // Another file's own name never stays in the picker.
        dropOwnGenreName();
        if (values.genreIndex >= 0)
            m_ui->cmbGenre->setCurrentIndex(values.genreIndex);
    }
    m_ui->txtYear->setText(values.year);
    m_ui->txtComments->setPlainText(values.comments);
    m_ui->txtComments->setPlaceholderText(values.hint);
    m_ui->txtTrack->setText(values.track);
}

bool TagEditorBox::v2Chosen() const
{
    // Writing both tags, the editor shows the ID3v2 one, which holds more.
    return m_ui->optID3V2->isChecked() || m_ui->optID3Both->isChecked();
}

void TagEditorBox::clearGenreChoice()
{
    const QScopedValueRollback filling(m_filling, true);
    m_ui->cmbGenre->setCurrentIndex(-1);
    dropOwnGenreName();
}

// A genre name outside the table shows as one more entry, greyed so it cannot be chosen: the
// picker writes genre numbers only, and leaving the field alone keeps the name in the file.
void TagEditorBox::showOwnGenreName(const QString &name)
{
    dropOwnGenreName();
    m_ui->cmbGenre->addItem(name, kOwnGenreName);
    if (auto *model = qobject_cast<QStandardItemModel *>(m_ui->cmbGenre->model()))
        model->item(m_tableEntries)->setEnabled(false);
    m_ui->cmbGenre->setCurrentIndex(m_tableEntries);
}

void TagEditorBox::dropOwnGenreName()
{
    if (m_ui->cmbGenre->count() <= m_tableEntries)
        return;
    const bool shown = m_ui->cmbGenre->currentIndex() >= m_tableEntries;
    m_ui->cmbGenre->removeItem(m_tableEntries);
    if (shown)
        m_ui->cmbGenre->setCurrentIndex(-1);
}

void TagEditorBox::markFields(TagEditorFieldSet fields)
{
    for (const FieldLabel &entry : kFieldLabels) {
        auto *label = findChild<QLabel *>(QLatin1String(entry.label));
        QFont font = label->font();
        font.setBold(fields.testFlag(entry.field));
        label->setFont(font);
    }
}

QPushButton *TagEditorBox::setTagButton() const
{
    return m_ui->cmdSetTag;
}

QPushButton *TagEditorBox::fromNamesButton() const
{
    return m_ui->cmdFromNames;
}

void TagEditorBox::edited(TagEditorField field)
{
    if (!m_filling)
        Q_EMIT fieldEdited(field);
}

void TagEditorBox::fillGenres()
{
    const QScopedValueRollback filling(m_filling, true);
    m_ui->cmbGenre->clear();
    for (const GenreEntry &entry : GenrePickerEntries())
        m_ui->cmbGenre->addItem(entry.text, entry.genre);
    m_tableEntries = m_ui->cmbGenre->count();
}

} // namespace corvane
