#include "StepsList.h"

#include "ThemeIcons.h"
#include "common/Translations.h"
#include "engine/MethodTab.h"
#include "engine/StepSummary.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

QToolButton *stepButton(QWidget *parent, const QString &name, const QString &icon,
                        QStyle::StandardPixmap fallback, const QString &tip)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(themeIcon(icon, fallback));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setAutoRaise(true);
    return button;
}

// A step's own fields, without the batch they were taken from.
MethodParameters withoutBatch(const MethodParameters &fields)
{
    MethodParameters step = fields;
    step.steps.clear();
    step.recipeName.clear();
    return step;
}

} // namespace

StepsList::StepsList(QWidget *parent) : QGroupBox(tr("Steps"), parent)
{
    setObjectName(QStringLiteral("fraSteps"));
    auto *layout = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstSteps"));
    m_list->setAccessibleName(tr("Steps"));
    m_list->setMinimumWidth(220);
    m_list->setToolTip(
        tr("Preview and Apply run the ticked steps in order, each on the names the step before "
           "made; with no step the current tab runs alone."));
    layout->addWidget(m_list, 1);

    auto *buttons = new QHBoxLayout;
    m_add = new QPushButton(tr("Add S&tep"), this);
    m_add->setObjectName(QStringLiteral("cmdAddStep"));
    m_add->setIcon(themeIcon(QStringLiteral("list-add"), QStyle::SP_FileDialogNewFolder));
    m_add->setToolTip(tr("Adds the current tab's settings as the last step."));
    m_up = stepButton(this, QStringLiteral("cmdStepUp"), QStringLiteral("go-up"),
                      QStyle::SP_ArrowUp, tr("Move Step Up"));
    m_down = stepButton(this, QStringLiteral("cmdStepDown"), QStringLiteral("go-down"),
                        QStyle::SP_ArrowDown, tr("Move Step Down"));
    m_remove = stepButton(this, QStringLiteral("cmdRemoveStep"), QStringLiteral("list-remove"),
                          QStyle::SP_TrashIcon, tr("Remove Step"));
    buttons->addWidget(m_add);
    buttons->addStretch(1);
    buttons->addWidget(m_up);
    buttons->addWidget(m_down);
    buttons->addWidget(m_remove);
    layout->addLayout(buttons);

    connect(m_add, &QPushButton::clicked, this, &StepsList::addRequested);
    connect(m_up, &QToolButton::clicked, this, [this] { moveSelected(-1); });
    connect(m_down, &QToolButton::clicked, this, [this] { moveSelected(1); });
    connect(m_remove, &QToolButton::clicked, this, [this] {
        const int index = selectedStep();
        if (index < 0)
            return;
        m_shown = -1;
        m_steps.erase(m_steps.begin() + index);
        delete m_list->takeItem(index);
        for (int i = index; i < m_list->count(); ++i)
            refreshItem(i);
        updateButtons();
        Q_EMIT stepsChanged();
    });
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int index) {
        keepShownEdits();
        m_shown = index;
        updateButtons();
        if (index >= 0 && size_t(index) < m_steps.size())
            Q_EMIT stepSelected(m_steps[size_t(index)]);
    });
    connect(m_list, &QListWidget::itemChanged, this, [this] { Q_EMIT stepsChanged(); });
    updateButtons();
}

void StepsList::addStep(const MethodParameters &step)
{
    m_steps.push_back(withoutBatch(step));
    auto *item = new QListWidgetItem;
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
    {
        const QSignalBlocker blocker(m_list);
        m_list->addItem(item);
        refreshItem(m_list->count() - 1);
        m_list->setCurrentRow(m_list->count() - 1);
    }
    // The tabs show the fields the step was made from.
    m_shown = m_list->count() - 1;
    updateButtons();
    Q_EMIT stepsChanged();
}

std::vector<RenameStep> StepsList::steps() const
{
    std::vector<RenameStep> steps;
    for (size_t i = 0; i < m_steps.size(); ++i)
        steps.push_back(RenameStep{m_steps[i], m_list->item(int(i))->checkState() == Qt::Checked});
    return steps;
}

void StepsList::setSteps(const std::vector<RenameStep> &steps)
{
    {
        const QSignalBlocker blocker(m_list);
        m_list->clear();
        m_steps.clear();
        m_shown = -1;
        for (const RenameStep &step : steps) {
            m_steps.push_back(step.parameters);
            auto *item = new QListWidgetItem;
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(step.enabled ? Qt::Checked : Qt::Unchecked);
            m_list->addItem(item);
            refreshItem(m_list->count() - 1);
        }
    }
    updateButtons();
    Q_EMIT stepsChanged();
}

bool StepsList::isEmpty() const
{
    return m_steps.empty();
}

int StepsList::selectedStep() const
{
    const QListWidgetItem *item = m_list->currentItem();
    return item != nullptr && item->isSelected() ? m_list->row(item) : -1;
}

void StepsList::selectStep(int index)
{
    if (index == m_list->currentRow() && index >= 0 && size_t(index) < m_steps.size())
        Q_EMIT stepSelected(m_steps[size_t(index)]);
    else
        m_list->setCurrentRow(index);
}

void StepsList::keepShownEdits()
{
    if (!m_tabFields || m_shown < 0 || size_t(m_shown) >= m_steps.size())
        return;
    const MethodParameters tabs = m_tabFields();
    if (tabs.selectedTab != m_steps[size_t(m_shown)].selectedTab)
        return;
    m_steps[size_t(m_shown)] = withoutBatch(tabs);
    const QSignalBlocker blocker(m_list);
    refreshItem(m_shown);
}

void StepsList::takeEdits(const MethodParameters &tabs)
{
    const int index = selectedStep();
    if (index < 0 || m_steps[size_t(index)].selectedTab != tabs.selectedTab)
        return;
    m_steps[size_t(index)] = withoutBatch(tabs);
    const QSignalBlocker blocker(m_list);
    refreshItem(index);
}

void StepsList::setTabFields(std::function<MethodParameters()> tabFields)
{
    m_tabFields = std::move(tabFields);
}

void StepsList::refreshItem(int index)
{
    const MethodParameters &step = m_steps[size_t(index)];
    QListWidgetItem *item = m_list->item(index);
    item->setText(QStringLiteral("%1. %2").arg(index + 1).arg(stepSummary(step)));
    item->setToolTip(shownText(tabCaption(step.selectedTab)) + QStringLiteral(": ") +
                     stepSummary(step));
}

void StepsList::moveSelected(int by)
{
    const int from = selectedStep();
    const int to = from + by;
    if (from < 0 || to < 0 || to >= m_list->count())
        return;
    keepShownEdits();
    std::swap(m_steps[size_t(from)], m_steps[size_t(to)]);
    {
        const QSignalBlocker blocker(m_list);
        QListWidgetItem *item = m_list->takeItem(from);
        m_list->insertItem(to, item);
        refreshItem(from);
        refreshItem(to);
        m_list->setCurrentRow(to);
    }
    m_shown = to;
    updateButtons();
    Q_EMIT stepsChanged();
}

void StepsList::updateButtons()
{
    const int index = selectedStep();
    m_up->setEnabled(index > 0);
    m_down->setEnabled(index >= 0 && index + 1 < m_list->count());
    m_remove->setEnabled(index >= 0);
}

} // namespace corvane
