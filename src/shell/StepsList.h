#pragma once

#include "engine/MethodParameters.h"

#include <QGroupBox>

#include <functional>
#include <vector>

class QListWidget;
class QPushButton;
class QToolButton;

namespace corvane {

// The Steps list beside the method tabs: a batch of methods run one after another. Each step
// is one method with its fields, shown as a one-line summary, ticked on or off, moved up and
// down and removed; a selected step's tab shows its fields for editing.
class StepsList final : public QGroupBox
{
    Q_OBJECT

public:
    explicit StepsList(QWidget *parent = nullptr);

    // Appends a step (a method's fields, its selectedTab naming the method) and selects it.
    void addStep(const MethodParameters &step);
    // The steps in order, each ticked or not.
    std::vector<RenameStep> steps() const;
    // Replaces every step (a recipe opened).
    void setSteps(const std::vector<RenameStep> &steps);
    bool isEmpty() const;

    // The selected step (from 0), or -1.
    int selectedStep() const;
    void selectStep(int index);
    // The selected step takes the fields that its tab holds now, when the tab is the step's
    // method: edits made on the tab after selecting the step belong to it.
    void takeEdits(const MethodParameters &tabs);
    // What the tabs hold now: asked when the selection leaves a step, so its edits stay with it.
    void setTabFields(std::function<MethodParameters()> tabFields);

Q_SIGNALS:
    // "Add Step" was clicked: the window adds the current tab's fields.
    void addRequested();
    // A step was selected: its tab should show its fields.
    void stepSelected(const MethodParameters &step);
    // A step was added, removed, moved, ticked or edited.
    void stepsChanged();

private:
    void refreshItem(int index);
    // The step the tabs show takes what its tab holds now.
    void keepShownEdits();
    void moveSelected(int by);
    void updateButtons();

    QListWidget *m_list = nullptr;
    QPushButton *m_add = nullptr;
    QToolButton *m_up = nullptr;
    QToolButton *m_down = nullptr;
    QToolButton *m_remove = nullptr;
    std::vector<MethodParameters> m_steps; // beside the list's items, in their order
    std::function<MethodParameters()> m_tabFields;
    int m_shown = -1; // the step whose fields the tabs show
};

} // namespace corvane
