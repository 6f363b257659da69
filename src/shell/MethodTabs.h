#pragma once

#include "engine/MethodParameters.h"

#include <QTabWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace corvane {

class UpDownControl;
struct ProgramSettings;

// The tab strip `tabFN` with one page `fmeTab(i)` of parameter controls per rename method.
// It turns its controls into the parameter record and back, and keeps the couplings between
// controls of one page (greyed fields, captions that follow an option).
class MethodTabs final : public QTabWidget
{
    Q_OBJECT

public:
    explicit MethodTabs(const ProgramSettings &settings, QWidget *parent = nullptr);

    MethodTab selectedTab() const;
    void selectTab(MethodTab tab);

    // What the controls hold (the shared reset-on-each-folder box is the window's).
    MethodParameters parameters() const;
    void setParameters(const MethodParameters &parameters);
    // Restores one tab's controls to their defaults.
    void resetTab(MethodTab tab);
    // Writes back the fields that validation corrected.
    void applyCorrections(const MethodParameters &corrected);

    // The genre picker's entries (the empty entry first).
    void fillGenres();

    // AlphaNumeric
    QRadioButton *optIncrement, *optDecrement, *optNumeric, *optAlphabetic;
    QLabel *lblIncrementDecrement;
    QLineEdit *txtPadding, *txtStartWith, *txtIncrement;
    UpDownControl *udStartWith, *udIncrement;
    QCheckBox *chkInsertBefore, *chkInsertAfter;
    QPushButton *cmdSettings;
    // InsertDelete
    QRadioButton *optInsert, *optDelete;
    QFrame *fmeInsert, *fmeDelete;
    QLineEdit *txtInsText, *txtInsCharPos, *txtDelFromChar, *txtDelNoOfChars;
    UpDownControl *udInsCharPos, *udDelFromChar, *udDelNoOfChars;
    // ReplaceRemove
    QRadioButton *optReplace, *optRemove;
    QLineEdit *txtReplaceThis, *txtReplaceWith, *txtStartOnOccurance, *txtOccuranceCount;
    QCheckBox *chkCaseSensitive, *chkAllOccurance;
    UpDownControl *udStartOnOccurance, *udOccuranceCount;
    // PrefixSuffix
    QLineEdit *txtPrefix, *txtSuffix;
    // Date
    QRadioButton *optDtIncrement, *optDtDecrement;
    QLabel *lblDtIncrementBy;
    QDateEdit *dtpStartDate;
    QLineEdit *txtDtIncrementBy, *txtSep1, *txtSep2, *txtDtPrefix, *txtDtSuffix;
    UpDownControl *udDtIncrementby;
    QComboBox *cmbPeriod, *cmbDtPart1, *cmbDtPart2, *cmbDtPart3;
    // General
    QComboBox *cmbNewFileNameFormat, *cmbExtensionFormat;
    QCheckBox *chkReverseFileName, *chkRemoveExtension, *chkAddChangeExtension;
    QLineEdit *txtAddChangeExtension;
    // ID3 Tag: the mask and the tag editor
    QPlainTextEdit *txtMaskPreview;
    QPushButton *cmdMaskEditor;
    QRadioButton *optID3V1, *optID3V2;
    QLineEdit *txtTitle, *txtArtist, *txtAlbum, *txtYear, *txtTrack;
    QComboBox *cmbGenre;
    QPlainTextEdit *txtComments;
    QPushButton *cmdSetTag;

private:
    QWidget *buildAlphaNumeric();
    QWidget *buildInsertDelete();
    QWidget *buildReplaceRemove();
    QWidget *buildPrefixSuffix();
    QWidget *buildDate();
    QWidget *buildGeneral();
    QWidget *buildId3Tag();

    void numericChosen();
    void alphabeticChosen();
    void showSequenceKind(bool alphabetic);
    void paddingChanged();
    void insertChosen();
    void deleteChosen();
    void replaceChosen(bool replace);
    void allOccuranceToggled(bool checked);
    void periodChanged();
    void addChangeExtensionToggled(bool checked);

    const ProgramSettings &m_settings;
};

} // namespace corvane
