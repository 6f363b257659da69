#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace corvane {

class LongRunLoop;
class Prompter;
struct ProgramSettings;

// The batches of the history, newest first (time, kind, folder, method or fields, items,
// state), with Undo for the one selected and a result per item, coloured as the grid's.
class dlgHistory final : public QDialog
{
    Q_OBJECT

public:
    dlgHistory(LongRunLoop &runs, const ProgramSettings &settings, Prompter &prompter,
               QWidget *parent = nullptr);

    // Lists the batches again.
    void reload();
    // How long a reload reads records before the window handles its events again; with 0
    // every slice reads one record, so tests count slices rather than time.
    void setSliceMs(int ms) { m_sliceMs = ms; }

private:
    void undoSelected();
    void selectionChanged();

    LongRunLoop &m_runs;
    const ProgramSettings &m_settings;
    Prompter &m_prompter;
    QTableWidget *m_batches = nullptr;
    QTableWidget *m_results = nullptr;
    QLabel *m_damaged = nullptr;
    QPushButton *m_undo = nullptr;
    int m_sliceMs = 50;
};

} // namespace corvane
