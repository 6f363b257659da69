#include "dlgHistory.h"

#include "ColorMapping.h"
#include "LongRunLoop.h"
#include "Prompter.h"
#include "ScreenFit.h"
#include "ThemeIcons.h"
#include "common/Colors.h"
#include "history/History.h"
#include "history/HistoryUndoRun.h"
#include "settings/ProgramSettings.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace corvane {

namespace {

QTableWidget *table(const QString &name, const QStringList &headers, QWidget *parent)
{
    auto *view = new QTableWidget(0, int(headers.size()), parent);
    view->setObjectName(name);
    view->setHorizontalHeaderLabels(headers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->setWordWrap(false);
    return view;
}

// Each column as wide as its texts, the last one filling what is left: fitting the columns to
// their texts takes the last one's stretch away until the table is next resized.
void fitColumns(QTableWidget *view)
{
    view->resizeColumnsToContents();
    view->horizontalHeader()->setStretchLastSection(false);
    view->horizontalHeader()->setStretchLastSection(true);
}

QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setToolTip(text);
    return item;
}

// The history's records and JSON name kinds and states in English; the list shows them in the
// user's language and keeps the English word for the checks.
[[maybe_unused]] const char *const kHistoryWords[] = {
    QT_TRANSLATE_NOOP("corvane::dlgHistory", "rename"),
    QT_TRANSLATE_NOOP("corvane::dlgHistory", "tags"),
    QT_TRANSLATE_NOOP("corvane::dlgHistory", "done"),
    QT_TRANSLATE_NOOP("corvane::dlgHistory", "undone"),
    QT_TRANSLATE_NOOP("corvane::dlgHistory", "partly undone"),
    QT_TRANSLATE_NOOP("corvane::dlgHistory", "interrupted"),
    QT_TRANSLATE_NOOP("corvane::dlgHistory", "running")};

QTableWidgetItem *wordCell(const QString &english)
{
    QTableWidgetItem *item =
        cell(QCoreApplication::translate("corvane::dlgHistory", english.toUtf8().constData()));
    item->setData(Qt::UserRole, english);
    return item;
}

} // namespace

dlgHistory::dlgHistory(LongRunLoop &runs, const ProgramSettings &settings, Prompter &prompter,
                       QWidget *parent)
    : QDialog(parent), m_runs(runs), m_settings(settings), m_prompter(prompter)
{
    setObjectName(QStringLiteral("dlgHistory"));
    setWindowTitle(tr("Rename History"));
    setMinimumSize(560, 360);

    m_batches = table(QStringLiteral("lstBatches"),
                      {tr("Time"), tr("Kind"), tr("Folder"), tr("Method or Fields"), tr("Items"),
                       tr("State"), tr("Batch")},
                      this);
    m_results =
        table(QStringLiteral("lstResults"), {tr("Result"), tr("Item"), tr("Description")}, this);
    // A description says what went wrong and which batch to undo first: it is read whole.
    m_results->setWordWrap(true);
    m_damaged = new QLabel(this);
    m_damaged->setObjectName(QStringLiteral("lblDamaged"));
    m_damaged->setWordWrap(true);
    m_damaged->hide();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_undo = buttons->addButton(tr("&Undo"), QDialogButtonBox::ActionRole);
    m_undo->setObjectName(QStringLiteral("cmdUndoBatch"));
    m_undo->setIcon(themeIcon(QStringLiteral("edit-undo"), QStyle::SP_ArrowBack));
    m_undo->setToolTip(tr("Undo the selected batch, for the items no newer batch changed"));
    connect(m_undo, &QPushButton::clicked, this, &dlgHistory::undoSelected);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_batches, &QTableWidget::itemSelectionChanged, this, &dlgHistory::selectionChanged);

    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(m_batches);
    split->addWidget(m_results);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(split);
    layout->addWidget(m_damaged);
    layout->addWidget(buttons);
    setTabOrder(m_batches, m_results);
    setTabOrder(m_results, m_undo);

    reload();
    // However large the scale, Undo and Close stay on the screen.
    fitIntoScreen(this, QSize(820, 520));
}

void dlgHistory::reload()
{
    // A long history is read a few records at a time, the window repainting in between.
    History::ListingRun run;
    if (m_runs.running()) {
        run.runToEnd();
    } else {
        BusyLook look;
        look.frozen = {m_batches, m_undo};
        look.cursor = Qt::BusyCursor;
        look.progressName = QStringLiteral("prgHistoryList");
        look.sliceMs = m_sliceMs;
        m_runs.run(run, look);
    }
    const History::Listing listing = run.takeListing();
    m_batches->setRowCount(0);
    m_batches->setRowCount(int(listing.batches.size()));
    for (int r = 0; r < int(listing.batches.size()); ++r) {
        const History::Summary &batch = listing.batches[size_t(r)];
        QTableWidgetItem *time = cell(History::timeText(batch.header.time));
        time->setData(Qt::UserRole, batch.id);
        m_batches->setItem(r, 0, time);
        m_batches->setItem(r, 1, wordCell(History::kindText(batch.header.kind)));
        m_batches->setItem(r, 2, cell(batch.header.folder));
        m_batches->setItem(r, 3, cell(History::shownWhat(batch.header.kind, batch.header.what)));
        m_batches->setItem(r, 4, cell(QString::number(batch.items)));
        m_batches->setItem(r, 5, wordCell(batch.state));
        // Two batches of one second differ in their ids, which messages name too.
        m_batches->setItem(r, 6, cell(batch.id));
    }
    fitColumns(m_batches);
    m_damaged->setText(listing.damaged.join(QLatin1Char('\n')));
    m_damaged->setVisible(!listing.damaged.isEmpty());
    if (m_batches->rowCount() > 0)
        m_batches->selectRow(0);
    selectionChanged();
}

void dlgHistory::selectionChanged()
{
    const int r = m_batches->currentRow();
    const QTableWidgetItem *state = r >= 0 ? m_batches->item(r, 5) : nullptr;
    const QString stateWord = state ? state->data(Qt::UserRole).toString() : QString();
    m_undo->setEnabled(state && stateWord != QLatin1String("undone") &&
                       stateWord != QLatin1String("running") && !m_runs.running());
}

void dlgHistory::undoSelected()
{
    const int r = m_batches->currentRow();
    if (r < 0 || m_runs.running())
        return;
    const QString id = m_batches->item(r, 0)->data(Qt::UserRole).toString();
    HistoryUndoRun run(id);
    // Only the user can tell whether a drive plugged in again holds the same items.
    run.askUncertain([this](const QString &question) {
        return m_prompter.askToGoOn(this, question, History::uncertainButton());
    });
    m_undo->setEnabled(false);
    m_runs.showMessage(run.messageText());
    m_runs.runCommand(run, m_runs.wholeWindow(QStringLiteral("prgHistoryUndo"), 50));

    const QColor normal = toQColor(m_settings.ForeColor, palette());
    const QColor red = toQColor(kColorRed, palette());
    const auto &lines = run.result().lines;
    m_results->setRowCount(0);
    m_results->setRowCount(int(lines.size()));
    for (int i = 0; i < int(lines.size()); ++i) {
        const RenameJournal::UndoLine &line = lines[size_t(i)];
        QTableWidgetItem *result = cell(line.ok ? tr("Undo (OK)") : tr("Undo (Error)"));
        result->setForeground(line.ok ? normal : red);
        m_results->setItem(i, 0, result);
        m_results->setItem(i, 1, cell(line.path));
        m_results->setItem(i, 2, cell(line.description));
    }
    fitColumns(m_results);
    m_results->resizeRowsToContents();
    reload();
    for (int row = 0; row < m_batches->rowCount(); ++row) {
        if (m_batches->item(row, 0)->data(Qt::UserRole).toString() == id)
            m_batches->selectRow(row);
    }
}

} // namespace corvane
