#include "MethodTabs.h"

#include "FieldHelpers.h"
#include "RuleValidator.h"
#include "UpDownControl.h"
#include "settings/ProgramSettings.h"
#include "tags/GenreTable.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

constexpr int kInsTextLimit = 100;
constexpr int kPositionDigits = 3;
constexpr int kStepSpinMaximum = 99999;
// The spinner stops where the field's input rule does.
constexpr int kAlphabeticStepMaximum = kAlphabeticStepLimit - 1;

// Pairs two options that share a parent with other options.
void pairOptions(QWidget *parent, QRadioButton *first, QRadioButton *second)
{
    auto *group = new QButtonGroup(parent);
    group->addButton(first);
    group->addButton(second);
    first->setChecked(true);
}

// A text field with its up-down control beside it, as one row item.
QWidget *withUpDown(QLineEdit *field, UpDownControl *upDown, int fieldWidth = 60)
{
    auto *box = new QWidget;
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    field->setParent(box);
    field->setFixedWidth(fieldWidth);
    upDown->setParent(box);
    layout->addWidget(field);
    layout->addWidget(upDown);
    layout->addStretch();
    return box;
}

UpDownControl *makeUpDown(QLineEdit *buddy, const QString &name, int minimum, int maximum)
{
    auto *upDown = new UpDownControl(buddy);
    upDown->setObjectName(name);
    upDown->setRange(minimum, maximum);
    return upDown;
}

// Writes only a changed text, so the field keeps its cursor and undo history otherwise.
void setTextIfChanged(QLineEdit *field, const QString &text)
{
    if (field->text() != text)
        field->setText(text);
}

void selectText(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

// Tab moves through a page in reading order, also where fields sit in a box with their spinner.
void chainTabOrder(const QList<QWidget *> &order)
{
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

QGridLayout *pageGrid(QWidget *page)
{
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    return grid;
}

} // namespace

MethodTabs::MethodTabs(const ProgramSettings &settings, QWidget *parent)
    : QTabWidget(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("tabFN"));
    // The pages keep their natural height; the grid above takes what the window has to spare.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    const std::pair<MethodTab, QWidget *> pages[] = {
        {MethodTab::AlphaNumeric, buildAlphaNumeric()},
        {MethodTab::InsertDelete, buildInsertDelete()},
        {MethodTab::ReplaceRemove, buildReplaceRemove()},
        {MethodTab::PrefixSuffix, buildPrefixSuffix()},
        {MethodTab::Date, buildDate()},
        {MethodTab::General, buildGeneral()},
        {MethodTab::ID3Tag, buildId3Tag()}};
    for (const auto &[tab, page] : pages) {
        page->setObjectName(QStringLiteral("fmeTab(%1)").arg(static_cast<int>(tab)));
        addTab(page, tabCaption(tab));
    }
    chainTabOrder({optNumeric, optAlphabetic, optIncrement, optDecrement, txtStartWith,
                   txtIncrement, txtPadding, chkInsertBefore, chkInsertAfter, cmdSettings});
    chainTabOrder(
        {optInsert, optDelete, txtInsText, txtInsCharPos, txtDelFromChar, txtDelNoOfChars});
    chainTabOrder({optReplace, optRemove, txtReplaceThis, txtReplaceWith, chkCaseSensitive,
                   chkAllOccurance, txtStartOnOccurance, txtOccuranceCount});
    chainTabOrder({txtPrefix, txtSuffix});
    chainTabOrder({optDtIncrement, optDtDecrement, dtpStartDate, txtDtIncrementBy, cmbPeriod,
                   cmbDtPart1, txtSep1, cmbDtPart2, txtSep2, cmbDtPart3, txtDtPrefix, txtDtSuffix});
    chainTabOrder({cmbNewFileNameFormat, cmbExtensionFormat, chkReverseFileName, chkRemoveExtension,
                   chkAddChangeExtension, txtAddChangeExtension});
    chainTabOrder({txtMaskPreview, cmdMaskEditor, optID3V1, optID3V2, txtTitle, txtArtist, txtAlbum,
                   txtYear, cmbGenre, txtTrack, txtComments, cmdSetTag});
    fillGenres();
    setParameters(defaultMethodParameters(settings));
    optID3V1->setChecked(true);
}

MethodTab MethodTabs::selectedTab() const
{
    return static_cast<MethodTab>(currentIndex());
}

void MethodTabs::selectTab(MethodTab tab)
{
    setCurrentIndex(static_cast<int>(tab));
}

QWidget *MethodTabs::buildAlphaNumeric()
{
    auto *page = new QWidget;
    auto *grid = pageGrid(page);
    optNumeric = makeOption(page, QStringLiteral("optNumeric"), QStringLiteral("Numeric"));
    optAlphabetic = makeOption(page, QStringLiteral("optAlphabetic"), QStringLiteral("Alphabetic"));
    optIncrement = makeOption(page, QStringLiteral("optIncrement"), QStringLiteral("Increment"));
    optDecrement = makeOption(page, QStringLiteral("optDecrement"), QStringLiteral("Decrement"));
    pairOptions(page, optNumeric, optAlphabetic);
    pairOptions(page, optIncrement, optDecrement);

    txtStartWith = makeField(page, QStringLiteral("txtStartWith"), InputRule::Digits);
    udStartWith = makeUpDown(txtStartWith, QStringLiteral("udStartWith"), 0, kStepSpinMaximum);
    txtIncrement = makeField(page, QStringLiteral("txtIncrement"), InputRule::Digits);
    udIncrement = makeUpDown(txtIncrement, QStringLiteral("udIncrement"), 1, kStepSpinMaximum);
    txtPadding = makeField(page, QStringLiteral("txtPadding"), InputRule::FileNameText);
    chkInsertBefore =
        makeCheck(page, QStringLiteral("chkInsertBefore"), QStringLiteral("Insert Before"));
    chkInsertAfter =
        makeCheck(page, QStringLiteral("chkInsertAfter"), QStringLiteral("Insert After"));
    cmdSettings = new QPushButton(QStringLiteral("Se&ttings..."), page);
    cmdSettings->setObjectName(QStringLiteral("cmdSettings"));
    lblIncrementDecrement = makeLabel(page, QStringLiteral("lblIncrementDecrement"),
                                      QStringLiteral("Increment By"), txtIncrement);

    grid->addWidget(optNumeric, 0, 0);
    grid->addWidget(optAlphabetic, 0, 1);
    grid->addWidget(optIncrement, 0, 3);
    grid->addWidget(optDecrement, 0, 4);
    grid->addWidget(
        makeLabel(page, QStringLiteral("lblStartWith"), QStringLiteral("Start With"), txtStartWith),
        1, 0);
    grid->addWidget(withUpDown(txtStartWith, udStartWith, 90), 1, 1);
    grid->addWidget(
        makeLabel(page, QStringLiteral("lblPadding"), QStringLiteral("Padding Mask"), txtPadding),
        1, 3);
    grid->addWidget(txtPadding, 1, 4);
    grid->addWidget(lblIncrementDecrement, 2, 0);
    grid->addWidget(withUpDown(txtIncrement, udIncrement, 90), 2, 1);
    grid->addWidget(chkInsertBefore, 2, 3);
    grid->addWidget(chkInsertAfter, 2, 4);
    grid->addWidget(cmdSettings, 3, 4, Qt::AlignRight);
    grid->setColumnMinimumWidth(2, 16);
    grid->setColumnStretch(5, 1);
    grid->setRowStretch(4, 1);

    connect(optNumeric, &QRadioButton::clicked, this, &MethodTabs::numericChosen);
    connect(optAlphabetic, &QRadioButton::clicked, this, &MethodTabs::alphabeticChosen);
    connect(optIncrement, &QRadioButton::toggled, this, [this](bool increment) {
        lblIncrementDecrement->setText(increment ? QStringLiteral("Increment By")
                                                 : QStringLiteral("Decrement By"));
    });
    connect(txtPadding, &QLineEdit::textChanged, this, &MethodTabs::paddingChanged);
    return page;
}

QWidget *MethodTabs::buildInsertDelete()
{
    auto *page = new QWidget;
    auto *grid = pageGrid(page);
    optInsert = makeOption(page, QStringLiteral("optInsert"), QStringLiteral("Insert"));
    optDelete = makeOption(page, QStringLiteral("optDelete"), QStringLiteral("Delete"));
    pairOptions(page, optInsert, optDelete);

    fmeInsert = new QFrame(page);
    fmeInsert->setObjectName(QStringLiteral("fmeInsert"));
    fmeInsert->setFrameShape(QFrame::StyledPanel);
    auto *insert = new QGridLayout(fmeInsert);
    txtInsText = makeField(fmeInsert, QStringLiteral("txtInsText"), InputRule::FileNameText);
    txtInsText->setMaxLength(kInsTextLimit);
    txtInsCharPos = makeField(fmeInsert, QStringLiteral("txtInsCharPos"), InputRule::CharPosition);
    txtInsCharPos->setMaxLength(kPositionDigits);
    udInsCharPos =
        makeUpDown(txtInsCharPos, QStringLiteral("udInsCharPos"), 1, kCharPositionLimit - 1);
    insert->addWidget(
        makeLabel(fmeInsert, QStringLiteral("lblInsText"), QStringLiteral("*Insert"), txtInsText),
        0, 0);
    insert->addWidget(txtInsText, 0, 1);
    insert->addWidget(makeLabel(fmeInsert, QStringLiteral("lblInsCharPos"),
                                QStringLiteral("At Character Position"), txtInsCharPos),
                      1, 0);
    insert->addWidget(withUpDown(txtInsCharPos, udInsCharPos), 1, 1);

    fmeDelete = new QFrame(page);
    fmeDelete->setObjectName(QStringLiteral("fmeDelete"));
    fmeDelete->setFrameShape(QFrame::StyledPanel);
    auto *del = new QGridLayout(fmeDelete);
    txtDelFromChar =
        makeField(fmeDelete, QStringLiteral("txtDelFromChar"), InputRule::CharPosition);
    txtDelFromChar->setMaxLength(kPositionDigits);
    udDelFromChar =
        makeUpDown(txtDelFromChar, QStringLiteral("udDelFromChar"), 1, kCharPositionLimit - 1);
    txtDelNoOfChars = makeField(fmeDelete, QStringLiteral("txtDelNoOfChars"), InputRule::Digits);
    txtDelNoOfChars->setMaxLength(kPositionDigits);
    udDelNoOfChars =
        makeUpDown(txtDelNoOfChars, QStringLiteral("udDelNoOfChars"), 1, kCharPositionLimit - 1);
    del->addWidget(makeLabel(fmeDelete, QStringLiteral("lblDelFromChar"),
                             QStringLiteral("From Character Position"), txtDelFromChar),
                   0, 0);
    del->addWidget(withUpDown(txtDelFromChar, udDelFromChar), 0, 1);
    del->addWidget(makeLabel(fmeDelete, QStringLiteral("lblDelNoOfChars"),
                             QStringLiteral("Number of Characters"), txtDelNoOfChars),
                   1, 0);
    del->addWidget(withUpDown(txtDelNoOfChars, udDelNoOfChars), 1, 1);

    grid->addWidget(optInsert, 0, 0);
    grid->addWidget(optDelete, 0, 1);
    grid->addWidget(fmeInsert, 1, 0);
    grid->addWidget(fmeDelete, 1, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setRowStretch(2, 1);

    connect(optInsert, &QRadioButton::clicked, this, &MethodTabs::insertChosen);
    connect(optDelete, &QRadioButton::clicked, this, &MethodTabs::deleteChosen);
    return page;
}

QWidget *MethodTabs::buildReplaceRemove()
{
    auto *page = new QWidget;
    auto *grid = pageGrid(page);
    optReplace = makeOption(page, QStringLiteral("optReplace"), QStringLiteral("Replace"));
    optRemove = makeOption(page, QStringLiteral("optRemove"), QStringLiteral("Remove"));
    pairOptions(page, optReplace, optRemove);
    txtReplaceThis = makeField(page, QStringLiteral("txtReplaceThis"), InputRule::FileNameText);
    txtReplaceWith = makeField(page, QStringLiteral("txtReplaceWith"), InputRule::FileNameText);
    chkCaseSensitive =
        makeCheck(page, QStringLiteral("chkCaseSensitive"), QStringLiteral("Case Sensitive"));
    chkAllOccurance =
        makeCheck(page, QStringLiteral("chkAllOccurance"), QStringLiteral("All Occurance"));
    txtStartOnOccurance = makeField(page, QStringLiteral("txtStartOnOccurance"));
    udStartOnOccurance =
        makeUpDown(txtStartOnOccurance, QStringLiteral("udStartOnOccurance"), 1, 32767);
    txtOccuranceCount = makeField(page, QStringLiteral("txtOccuranceCount"));
    udOccuranceCount = makeUpDown(txtOccuranceCount, QStringLiteral("udOccuranceCount"), 1, 32767);

    grid->addWidget(optReplace, 0, 0);
    grid->addWidget(optRemove, 0, 1);
    grid->addWidget(
        makeLabel(page, QStringLiteral("lblReplaceThis"), QStringLiteral("*This"), txtReplaceThis),
        1, 0);
    grid->addWidget(txtReplaceThis, 1, 1);
    grid->addWidget(chkCaseSensitive, 1, 3);
    grid->addWidget(
        makeLabel(page, QStringLiteral("lblReplaceWith"), QStringLiteral("With"), txtReplaceWith),
        2, 0);
    grid->addWidget(txtReplaceWith, 2, 1);
    grid->addWidget(chkAllOccurance, 2, 3);
    grid->addWidget(makeLabel(page, QStringLiteral("lblStartOnOccurance"),
                              QStringLiteral("Start on Occurance"), txtStartOnOccurance),
                    3, 0);
    grid->addWidget(withUpDown(txtStartOnOccurance, udStartOnOccurance), 3, 1);
    grid->addWidget(makeLabel(page, QStringLiteral("lblOccuranceCount"),
                              QStringLiteral("Occurance Count"), txtOccuranceCount),
                    3, 3);
    grid->addWidget(withUpDown(txtOccuranceCount, udOccuranceCount), 3, 4);
    grid->setColumnMinimumWidth(2, 16);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(5, 1);
    grid->setRowStretch(4, 1);

    connect(optReplace, &QRadioButton::clicked, this, [this] { replaceChosen(true); });
    connect(optRemove, &QRadioButton::clicked, this, [this] { replaceChosen(false); });
    connect(chkAllOccurance, &QCheckBox::toggled, this, &MethodTabs::allOccuranceToggled);
    return page;
}

QWidget *MethodTabs::buildPrefixSuffix()
{
    auto *page = new QWidget;
    auto *grid = pageGrid(page);
    txtPrefix = makeField(page, QStringLiteral("txtPrefix"), InputRule::FileNameText);
    txtSuffix = makeField(page, QStringLiteral("txtSuffix"), InputRule::FileNameText);
    grid->addWidget(
        makeLabel(page, QStringLiteral("lblPrefix"), QStringLiteral("Prefix"), txtPrefix), 0, 0);
    grid->addWidget(txtPrefix, 0, 1);
    grid->addWidget(
        makeLabel(page, QStringLiteral("lblSuffix"), QStringLiteral("Suffix"), txtSuffix), 1, 0);
    grid->addWidget(txtSuffix, 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(2, 1);
    return page;
}

QWidget *MethodTabs::buildDate()
{
    auto *page = new QWidget;
    auto *grid = pageGrid(page);
    optDtIncrement =
        makeOption(page, QStringLiteral("optDtIncrement"), QStringLiteral("Increment"));
    optDtDecrement =
        makeOption(page, QStringLiteral("optDtDecrement"), QStringLiteral("Decrement"));
    pairOptions(page, optDtIncrement, optDtDecrement);
    dtpStartDate = new QDateEdit(page);
    dtpStartDate->setObjectName(QStringLiteral("dtpStartDate"));
    dtpStartDate->setCalendarPopup(true);
    dtpStartDate->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    txtDtIncrementBy = makeField(page, QStringLiteral("txtDtIncrementBy"), InputRule::Digits);
    udDtIncrementby = makeUpDown(txtDtIncrementBy, QStringLiteral("udDtIncrementby"), 0, 31);
    cmbPeriod = makeCombo(page, QStringLiteral("cmbPeriod"), periodChoices());
    lblDtIncrementBy = makeLabel(page, QStringLiteral("lblDtIncrementBy"),
                                 QStringLiteral("Increment By"), txtDtIncrementBy);
    cmbDtPart1 = makeCombo(page, QStringLiteral("cmbDtPart1"), datePartChoices());
    cmbDtPart2 = makeCombo(page, QStringLiteral("cmbDtPart2"), datePartChoices());
    cmbDtPart3 = makeCombo(page, QStringLiteral("cmbDtPart3"), datePartChoices());
    txtSep1 = makeField(page, QStringLiteral("txtSep1"), InputRule::FileNameText);
    txtSep2 = makeField(page, QStringLiteral("txtSep2"), InputRule::FileNameText);
    txtSep1->setFixedWidth(40);
    txtSep2->setFixedWidth(40);
    txtDtPrefix = makeField(page, QStringLiteral("txtDtPrefix"), InputRule::FileNameText);
    txtDtSuffix = makeField(page, QStringLiteral("txtDtSuffix"), InputRule::FileNameText);

    auto *step = new QWidget(page);
    auto *stepRow = new QHBoxLayout(step);
    stepRow->setContentsMargins(0, 0, 0, 0);
    stepRow->addWidget(withUpDown(txtDtIncrementBy, udDtIncrementby));
    stepRow->addWidget(cmbPeriod);
    stepRow->addStretch();

    auto *parts = new QWidget(page);
    auto *partRow = new QHBoxLayout(parts);
    partRow->setContentsMargins(0, 0, 0, 0);
    partRow->addWidget(
        makeLabel(parts, QStringLiteral("lblDtPart1"), QStringLiteral("Part 1"), cmbDtPart1));
    partRow->addWidget(cmbDtPart1);
    partRow->addWidget(txtSep1);
    partRow->addWidget(
        makeLabel(parts, QStringLiteral("lblDtPart2"), QStringLiteral("Part 2"), cmbDtPart2));
    partRow->addWidget(cmbDtPart2);
    partRow->addWidget(txtSep2);
    partRow->addWidget(
        makeLabel(parts, QStringLiteral("lblDtPart3"), QStringLiteral("Part 3"), cmbDtPart3));
    partRow->addWidget(cmbDtPart3);
    partRow->addStretch();

    grid->addWidget(optDtIncrement, 0, 0);
    grid->addWidget(optDtDecrement, 0, 1);
    grid->addWidget(
        makeLabel(page, QStringLiteral("lblStartDate"), QStringLiteral("Start From"), dtpStartDate),
        0, 3);
    grid->addWidget(dtpStartDate, 0, 4);
    grid->addWidget(lblDtIncrementBy, 1, 0);
    grid->addWidget(step, 1, 1, 1, 2);
    grid->addWidget(parts, 2, 0, 1, 6);
    grid->addWidget(
        makeLabel(page, QStringLiteral("lblDtPrefix"), QStringLiteral("Prefix"), txtDtPrefix), 3,
        0);
    grid->addWidget(txtDtPrefix, 3, 1);
    grid->addWidget(
        makeLabel(page, QStringLiteral("lblDtSuffix"), QStringLiteral("Suffix"), txtDtSuffix), 3,
        3);
    grid->addWidget(txtDtSuffix, 3, 4);
    grid->setColumnMinimumWidth(2, 16);
    grid->setColumnStretch(5, 1);
    grid->setRowStretch(4, 1);

    connect(optDtIncrement, &QRadioButton::toggled, this, [this](bool increment) {
        lblDtIncrementBy->setText(increment ? QStringLiteral("Increment By")
                                            : QStringLiteral("Decrement By"));
    });
    connect(cmbPeriod, &QComboBox::currentIndexChanged, this, &MethodTabs::periodChanged);
    return page;
}

QWidget *MethodTabs::buildGeneral()
{
    auto *page = new QWidget;
    auto *grid = pageGrid(page);
    cmbNewFileNameFormat =
        makeCombo(page, QStringLiteral("cmbNewFileNameFormat"), caseFormatChoices());
    cmbExtensionFormat = makeCombo(page, QStringLiteral("cmbExtensionFormat"), caseFormatChoices());
    chkReverseFileName =
        makeCheck(page, QStringLiteral("chkReverseFileName"), QStringLiteral("Reverse File Name"));
    chkRemoveExtension =
        makeCheck(page, QStringLiteral("chkRemoveExtension"), QStringLiteral("Remove Extension"));
    chkAddChangeExtension = makeCheck(page, QStringLiteral("chkAddChangeExtension"),
                                      QStringLiteral("Add/Change Extension"));
    txtAddChangeExtension = makeField(page, QStringLiteral("txtAddChangeExtension"));
    txtAddChangeExtension->setVisible(false);

    grid->addWidget(makeLabel(page, QStringLiteral("lblNewFileNameFormat"),
                              QStringLiteral("Convert File Name to"), cmbNewFileNameFormat),
                    0, 0);
    grid->addWidget(cmbNewFileNameFormat, 0, 1);
    grid->addWidget(chkReverseFileName, 0, 3);
    grid->addWidget(makeLabel(page, QStringLiteral("lblExtensionFormat"),
                              QStringLiteral("Convert Extension to"), cmbExtensionFormat),
                    1, 0);
    grid->addWidget(cmbExtensionFormat, 1, 1);
    grid->addWidget(chkRemoveExtension, 1, 3);
    grid->addWidget(chkAddChangeExtension, 2, 3);
    grid->addWidget(txtAddChangeExtension, 2, 4);
    grid->setColumnMinimumWidth(2, 16);
    grid->setColumnStretch(5, 1);
    grid->setRowStretch(3, 1);

    connect(chkAddChangeExtension, &QCheckBox::toggled, this,
            &MethodTabs::addChangeExtensionToggled);
    connect(chkRemoveExtension, &QCheckBox::toggled, this, [this](bool checked) {
        GeneralParameters g = parameters().general;
        setRemoveExtension(g, checked);
        chkAddChangeExtension->setChecked(g.chkAddChangeExtension);
    });
    return page;
}

QWidget *MethodTabs::buildId3Tag()
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 8);

    auto *mask = new QVBoxLayout;
    txtMaskPreview = new QPlainTextEdit(page);
    txtMaskPreview->setObjectName(QStringLiteral("txtMaskPreview"));
    txtMaskPreview->setTabChangesFocus(true);
    txtMaskPreview->setMaximumHeight(txtMaskPreview->fontMetrics().lineSpacing() * 4 + 12);
    cmdMaskEditor = new QPushButton(QStringLiteral("&Mask Editor"), page);
    cmdMaskEditor->setObjectName(QStringLiteral("cmdMaskEditor"));
    cmdMaskEditor->setToolTip(QStringLiteral("Open Mask Editor"));
    mask->addWidget(txtMaskPreview, 1);
    mask->addWidget(cmdMaskEditor, 0, Qt::AlignLeft);
    layout->addLayout(mask, 2);

    auto *editor = new QGroupBox(page);
    editor->setObjectName(QStringLiteral("fmeTagEditor"));
    auto *grid = new QGridLayout(editor);
    grid->setVerticalSpacing(4);
    optID3V1 = makeOption(editor, QStringLiteral("optID3V1"), QStringLiteral("ID3V1"));
    optID3V2 = makeOption(editor, QStringLiteral("optID3V2"), QStringLiteral("ID3V2"));
    pairOptions(editor, optID3V1, optID3V2);
    txtTitle = makeField(editor, QStringLiteral("txtTitle"));
    txtArtist = makeField(editor, QStringLiteral("txtArtist"));
    txtAlbum = makeField(editor, QStringLiteral("txtAlbum"));
    txtYear = makeField(editor, QStringLiteral("txtYear"));
    txtTrack = makeField(editor, QStringLiteral("txtTrack"));
    txtTrack->setToolTip(QStringLiteral("Track number, such as 3 or 3/12"));
    cmbGenre = makeCombo(editor, QStringLiteral("cmbGenre"), {});
    txtComments = new QPlainTextEdit(editor);
    txtComments->setObjectName(QStringLiteral("txtComments"));
    txtComments->setTabChangesFocus(true);
    txtComments->setMaximumHeight(txtComments->fontMetrics().lineSpacing() * 2 + 12);
    cmdSetTag = new QPushButton(QStringLiteral("&Set Tag"), editor);
    cmdSetTag->setObjectName(QStringLiteral("cmdSetTag"));
    cmdSetTag->setToolTip(QStringLiteral("Set Tag Info to selected files"));
    for (QWidget *field : {static_cast<QWidget *>(txtTitle), static_cast<QWidget *>(txtArtist),
                           static_cast<QWidget *>(txtAlbum), static_cast<QWidget *>(txtYear),
                           static_cast<QWidget *>(txtTrack), static_cast<QWidget *>(txtComments)})
        selectAllOnFocus(field);

    grid->addWidget(optID3V1, 0, 1);
    grid->addWidget(optID3V2, 0, 2);
    grid->addWidget(
        makeLabel(editor, QStringLiteral("lblTitle"), QStringLiteral("Title"), txtTitle), 1, 0);
    grid->addWidget(txtTitle, 1, 1, 1, 2);
    grid->addWidget(
        makeLabel(editor, QStringLiteral("lblArtist"), QStringLiteral("Artist"), txtArtist), 1, 3);
    grid->addWidget(txtArtist, 1, 4);
    grid->addWidget(
        makeLabel(editor, QStringLiteral("lblAlbum"), QStringLiteral("Album"), txtAlbum), 2, 0);
    grid->addWidget(txtAlbum, 2, 1, 1, 2);
    grid->addWidget(makeLabel(editor, QStringLiteral("lblYear"), QStringLiteral("Year"), txtYear),
                    2, 3);
    grid->addWidget(txtYear, 2, 4);
    grid->addWidget(
        makeLabel(editor, QStringLiteral("lblGenre"), QStringLiteral("Genre"), cmbGenre), 3, 0);
    grid->addWidget(cmbGenre, 3, 1, 1, 2);
    grid->addWidget(
        makeLabel(editor, QStringLiteral("lblTrack"), QStringLiteral("Track"), txtTrack), 3, 3);
    grid->addWidget(txtTrack, 3, 4);
    grid->addWidget(cmdSetTag, 0, 4, Qt::AlignRight);
    grid->addWidget(
        makeLabel(editor, QStringLiteral("lblComments"), QStringLiteral("Comments"), txtComments),
        4, 0);
    grid->addWidget(txtComments, 4, 1, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    layout->addWidget(editor, 3);
    return page;
}

void MethodTabs::fillGenres()
{
    cmbGenre->clear();
    for (const GenreEntry &entry : GenrePickerEntries())
        cmbGenre->addItem(entry.text, entry.genre);
}

MethodParameters MethodTabs::parameters() const
{
    MethodParameters p;
    p.selectedTab = selectedTab();

    p.alphaNumeric.optDecrement = optDecrement->isChecked();
    p.alphaNumeric.optAlphabetic = optAlphabetic->isChecked();
    p.alphaNumeric.txtPadding = txtPadding->text();
    p.alphaNumeric.txtStartWith = txtStartWith->text();
    p.alphaNumeric.txtIncrement = txtIncrement->text();
    p.alphaNumeric.chkInsertBefore = chkInsertBefore->isChecked();
    p.alphaNumeric.chkInsertAfter = chkInsertAfter->isChecked();

    p.insertDelete.optDelete = optDelete->isChecked();
    p.insertDelete.txtInsText = txtInsText->text();
    p.insertDelete.txtInsCharPos = txtInsCharPos->text();
    p.insertDelete.txtDelFromChar = txtDelFromChar->text();
    p.insertDelete.txtDelNoOfChars = txtDelNoOfChars->text();

    p.replaceRemove.optRemove = optRemove->isChecked();
    p.replaceRemove.txtReplaceThis = txtReplaceThis->text();
    p.replaceRemove.txtReplaceWith = txtReplaceWith->text();
    p.replaceRemove.chkCaseSensitive = chkCaseSensitive->isChecked();
    p.replaceRemove.chkAllOccurance = chkAllOccurance->isChecked();
    p.replaceRemove.txtStartOnOccurance = txtStartOnOccurance->text();
    p.replaceRemove.txtOccuranceCount = txtOccuranceCount->text();

    p.prefixSuffix.txtPrefix = txtPrefix->text();
    p.prefixSuffix.txtSuffix = txtSuffix->text();

    p.date.optDtDecrement = optDtDecrement->isChecked();
    p.date.dtpStartDate = dtpStartDate->date();
    p.date.txtDtIncrementBy = txtDtIncrementBy->text();
    p.date.cmbPeriod = cmbPeriod->currentText();
    p.date.cmbDtPart1 = cmbDtPart1->currentText();
    p.date.cmbDtPart2 = cmbDtPart2->currentText();
    p.date.cmbDtPart3 = cmbDtPart3->currentText();
    p.date.txtSep1 = txtSep1->text();
    p.date.txtSep2 = txtSep2->text();
    p.date.txtDtPrefix = txtDtPrefix->text();
    p.date.txtDtSuffix = txtDtSuffix->text();

    p.general.cmbNewFileNameFormat = cmbNewFileNameFormat->currentText();
    p.general.cmbExtensionFormat = cmbExtensionFormat->currentText();
    p.general.chkReverseFileName = chkReverseFileName->isChecked();
    p.general.chkRemoveExtension = chkRemoveExtension->isChecked();
    p.general.chkAddChangeExtension = chkAddChangeExtension->isChecked();
    p.general.txtAddChangeExtension = txtAddChangeExtension->text();

    p.id3Mask.txtMaskPreview = txtMaskPreview->toPlainText();

    p.tagEditor.optID3V2 = optID3V2->isChecked();
    p.tagEditor.txtTitle = txtTitle->text();
    p.tagEditor.txtArtist = txtArtist->text();
    p.tagEditor.txtAlbum = txtAlbum->text();
    p.tagEditor.txtYear = txtYear->text();
    p.tagEditor.genre = cmbGenre->currentIndex() >= 0 ? cmbGenre->currentData().toInt() : -1;
    p.tagEditor.genreIndex = cmbGenre->currentIndex();
    p.tagEditor.txtComments = txtComments->toPlainText();
    p.tagEditor.txtTrack = txtTrack->text();
    return p;
}

void MethodTabs::setParameters(const MethodParameters &p)
{
    const AlphaNumericParameters &a = p.alphaNumeric;
    (a.optDecrement ? optDecrement : optIncrement)->setChecked(true);
    (a.optAlphabetic ? optAlphabetic : optNumeric)->setChecked(true);
    applyRule(txtStartWith, a.optAlphabetic ? InputRule::AlphabeticStart : InputRule::Digits);
    applyRule(txtIncrement, a.optAlphabetic ? InputRule::AlphabeticStep : InputRule::Digits);
    udStartWith->setVisible(!a.optAlphabetic);
    udStartWith->setMinimum(m_settings.MinNumVal);
    udIncrement->setMaximum(a.optAlphabetic ? kAlphabeticStepMaximum : kStepSpinMaximum);
    txtPadding->setText(a.txtPadding);
    txtStartWith->setText(a.txtStartWith);
    txtIncrement->setText(a.txtIncrement);
    chkInsertBefore->setChecked(a.chkInsertBefore);
    chkInsertAfter->setChecked(a.chkInsertAfter);

    const InsertDeleteParameters &i = p.insertDelete;
    txtInsText->setText(i.txtInsText);
    txtInsCharPos->setText(i.txtInsCharPos);
    txtDelFromChar->setText(i.txtDelFromChar);
    txtDelNoOfChars->setText(i.txtDelNoOfChars);
    (i.optDelete ? optDelete : optInsert)->setChecked(true);
    i.optDelete ? deleteChosen() : insertChosen();

    const ReplaceRemoveParameters &r = p.replaceRemove;
    (r.optRemove ? optRemove : optReplace)->setChecked(true);
    replaceChosen(!r.optRemove);
    txtReplaceThis->setText(r.txtReplaceThis);
    txtReplaceWith->setText(r.txtReplaceWith);
    chkCaseSensitive->setChecked(r.chkCaseSensitive);
    chkAllOccurance->setChecked(r.chkAllOccurance);
    allOccuranceToggled(r.chkAllOccurance);
    txtStartOnOccurance->setText(r.txtStartOnOccurance);
    txtOccuranceCount->setText(r.txtOccuranceCount);

    txtPrefix->setText(p.prefixSuffix.txtPrefix);
    txtSuffix->setText(p.prefixSuffix.txtSuffix);

    const DateParameters &d = p.date;
    (d.optDtDecrement ? optDtDecrement : optDtIncrement)->setChecked(true);
    dtpStartDate->setDate(d.dtpStartDate);
    txtDtIncrementBy->setText(d.txtDtIncrementBy);
    selectText(cmbPeriod, d.cmbPeriod);
    periodChanged();
    selectText(cmbDtPart1, d.cmbDtPart1);
    selectText(cmbDtPart2, d.cmbDtPart2);
    selectText(cmbDtPart3, d.cmbDtPart3);
    txtSep1->setText(d.txtSep1);
    txtSep2->setText(d.txtSep2);
    txtDtPrefix->setText(d.txtDtPrefix);
    txtDtSuffix->setText(d.txtDtSuffix);

    const GeneralParameters &g = p.general;
    selectText(cmbNewFileNameFormat, g.cmbNewFileNameFormat);
    selectText(cmbExtensionFormat, g.cmbExtensionFormat);
    chkReverseFileName->setChecked(g.chkReverseFileName);
    chkRemoveExtension->setChecked(g.chkRemoveExtension);
    chkAddChangeExtension->setChecked(g.chkAddChangeExtension);
    txtAddChangeExtension->setVisible(g.chkAddChangeExtension);
    txtAddChangeExtension->setText(g.txtAddChangeExtension);

    txtMaskPreview->setPlainText(p.id3Mask.txtMaskPreview);
}

void MethodTabs::resetTab(MethodTab tab)
{
    if (tab == MethodTab::ID3Tag)
        return;
    MethodParameters p = parameters();
    resetMethod(p, tab, m_settings);
    setParameters(p);
}

void MethodTabs::applyCorrections(const MethodParameters &corrected)
{
    // Only the fields validation may change; a write of the same text changes nothing.
    if (txtStartWith->text() != corrected.alphaNumeric.txtStartWith)
        txtStartWith->setText(corrected.alphaNumeric.txtStartWith);
    if (txtIncrement->text() != corrected.alphaNumeric.txtIncrement)
        txtIncrement->setText(corrected.alphaNumeric.txtIncrement);
}

void MethodTabs::numericChosen()
{
    udStartWith->setVisible(true);
    udStartWith->setMinimum(m_settings.MinNumVal);
    udIncrement->setMaximum(kStepSpinMaximum);
    applyRule(txtStartWith, InputRule::Digits);
    applyRule(txtIncrement, InputRule::Digits);
    showSequenceKind(false);
}

void MethodTabs::alphabeticChosen()
{
    udStartWith->setVisible(false);
    udIncrement->setMaximum(kAlphabeticStepMaximum);
    applyRule(txtStartWith, InputRule::AlphabeticStart);
    applyRule(txtIncrement, InputRule::AlphabeticStep);
    showSequenceKind(true);
}

void MethodTabs::showSequenceKind(bool alphabetic)
{
    AlphaNumericParameters a = parameters().alphaNumeric;
    chooseSequenceKind(a, alphabetic, m_settings);
    txtStartWith->setText(a.txtStartWith);
    setTextIfChanged(txtIncrement, a.txtIncrement);
}

void MethodTabs::paddingChanged()
{
    // The mask limits what can be typed into the start and step fields; longer texts already
    // there are cut when the preview validates them.
    const int limit = static_cast<int>(txtPadding->text().size());
    ruleValidator(txtStartWith)->setLengthLimit(limit);
    ruleValidator(txtIncrement)->setLengthLimit(limit);
}

void MethodTabs::insertChosen()
{
    InsertDeleteParameters i = parameters().insertDelete;
    chooseInsertOrDelete(i, false);
    setTextIfChanged(txtInsCharPos, i.txtInsCharPos);
    fmeInsert->setEnabled(true);
    fmeDelete->setEnabled(false);
    for (QWidget *field : {txtInsText, txtInsCharPos})
        setGreyed(field, false);
    for (QWidget *field : {txtDelFromChar, txtDelNoOfChars})
        setGreyed(field, true);
}

void MethodTabs::deleteChosen()
{
    InsertDeleteParameters i = parameters().insertDelete;
    chooseInsertOrDelete(i, true);
    setTextIfChanged(txtDelFromChar, i.txtDelFromChar);
    fmeDelete->setEnabled(true);
    fmeInsert->setEnabled(false);
    for (QWidget *field : {txtDelFromChar, txtDelNoOfChars})
        setGreyed(field, false);
    for (QWidget *field : {txtInsText, txtInsCharPos})
        setGreyed(field, true);
}

void MethodTabs::replaceChosen(bool replace)
{
    txtReplaceWith->setEnabled(replace);
    setGreyed(txtReplaceWith, !replace);
}

void MethodTabs::allOccuranceToggled(bool checked)
{
    ReplaceRemoveParameters r = parameters().replaceRemove;
    setAllOccurance(r, checked);
    setTextIfChanged(txtStartOnOccurance, r.txtStartOnOccurance);
    setTextIfChanged(txtOccuranceCount, r.txtOccuranceCount);
    for (QWidget *control :
         {static_cast<QWidget *>(txtStartOnOccurance), static_cast<QWidget *>(txtOccuranceCount),
          static_cast<QWidget *>(udStartOnOccurance), static_cast<QWidget *>(udOccuranceCount)})
        control->setEnabled(!checked);
    setGreyed(txtStartOnOccurance, checked);
    setGreyed(txtOccuranceCount, checked);
}

void MethodTabs::periodChanged()
{
    const QString period = cmbPeriod->currentText();
    udDtIncrementby->setMaximum(period == QLatin1String("Year")    ? 9999
                                : period == QLatin1String("Month") ? 12
                                                                   : 31);
}

void MethodTabs::addChangeExtensionToggled(bool checked)
{
    GeneralParameters g = parameters().general;
    setAddChangeExtension(g, checked);
    chkRemoveExtension->setChecked(g.chkRemoveExtension);
    setTextIfChanged(txtAddChangeExtension, g.txtAddChangeExtension);
    txtAddChangeExtension->setVisible(checked);
}

} // namespace corvane
