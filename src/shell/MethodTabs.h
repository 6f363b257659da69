#pragma once

#include "engine/MethodParameters.h"

#include <QTabWidget>

#include <array>

class QPlainTextEdit;
class QPushButton;

namespace corvane {

class Clock;
class Id3TagPage;
class ListPage;
class MethodPage;
class TagEditorBox;
struct ProgramSettings;

// The tab strip `tabFN` with one page `fmeTab(i)` per rename method. Each page turns its own
// controls into its method's part of the parameter record and back.
class MethodTabs final : public QTabWidget
{
    Q_OBJECT

public:
    // The Date tab starts from the clock's day.
    MethodTabs(const ProgramSettings &settings, const Clock &clock, QWidget *parent = nullptr);

    MethodTab selectedTab() const;
    void selectTab(MethodTab tab);

    // What the controls hold (the shared reset-on-each-folder box is the window's).
    MethodParameters parameters() const;
    void setParameters(const MethodParameters &parameters);
    // Restores one tab's controls to their defaults.
    void resetTab(MethodTab tab);
    // Writes back the fields that validation corrected.
    void applyCorrections(const MethodParameters &corrected);
    // Selects a step's tab and shows the step's fields on it; the other tabs keep theirs.
    void showStep(const MethodParameters &step);

    // "Settings..." of the AlphaNumeric tab.
    QPushButton *settingsButton() const;
    // The ID3 mask, its editor's button and the tag editor of the ID3 Tag tab.
    QPlainTextEdit *maskField() const;
    QPushButton *maskEditorButton() const;
    TagEditorBox &tagEditor() const;
    // The List tab's "Load..." and its names.
    ListPage &listPage() const;

Q_SIGNALS:
    // A field of a method changed, by the user or by a reset; the tag editor's fields are not
    // the method's.
    void fieldsEdited();

private:
    void watchFields();
    MethodPage &page(MethodTab tab) const;
    Id3TagPage &id3TagPage() const;

    const ProgramSettings &m_settings;
    const Clock &m_clock;
    std::array<MethodPage *, kMethodTabCount> m_pages{};
};

} // namespace corvane
