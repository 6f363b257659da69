#include "FieldHelpers.h"

#include "ColorMapping.h"
#include "RuleValidator.h"
#include "common/Colors.h"
#include "common/Translations.h"
#include "tags/MaskEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace corvane {

namespace {

class SelectAllFilter final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // After the focus event, so a mouse click that gave the focus does not undo it.
            QTimer::singleShot(0, watched, [watched] {
                if (auto *line = qobject_cast<QLineEdit *>(watched))
                    line->selectAll();
                else if (auto *text = qobject_cast<QPlainTextEdit *>(watched))
                    text->selectAll();
            });
        }
        return false;
    }
};

} // namespace

void setTextIfChanged(QLineEdit *field, const QString &text)
{
    if (field->text() != text)
        field->setText(text);
}

void addChoices(QComboBox *combo, const QStringList &choices)
{
    for (const QString &choice : choices)
        combo->addItem(shownText(choice), choice);
}

QString choiceOf(const QComboBox *combo)
{
    const QVariant choice = combo->currentData();
    return choice.isValid() ? choice.toString() : combo->currentText();
}

void selectText(QComboBox *combo, const QString &text)
{
    int index = combo->findData(text);
    if (index < 0)
        index = combo->findText(text);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

void setGreyed(QWidget *field, bool greyed)
{
    QPalette pal = field->palette();
    // "Not greyed" is the desktop's own field colour, so dark themes stay readable.
    pal.setColor(QPalette::Base,
                 greyed ? toQColor(kColorGreyed, pal) : QPalette().color(QPalette::Base));
    field->setPalette(pal);
}

void selectAllOnFocus(QWidget *field)
{
    field->installEventFilter(new SelectAllFilter(field));
}

} // namespace corvane

namespace corvane {

QList<QWidget *> addMaskFieldButtons(QWidget *frame, QGridLayout *layout, int perRow,
                                     const std::function<void(const QString &)> &insert)
{
    QList<QWidget *> buttons;
    const QStringList captions = maskFieldCaptions();
    for (qsizetype i = 0; i < captions.size(); ++i) {
        auto *button = new QPushButton(captions[i], frame);
        button->setObjectName(QStringLiteral("cmdID3Tag(%1)").arg(i));
        button->setAutoDefault(false);
        button->setToolTip(QCoreApplication::translate("corvane", "Add the %1 field to the mask")
                               .arg(captions[i]));
        layout->addWidget(button, static_cast<int>(i / perRow), static_cast<int>(i % perRow));
        buttons.append(button);
        QObject::connect(button, &QPushButton::clicked, frame,
                         [insert, field = captions[i]] { insert(field); });
    }
    return buttons;
}

} // namespace corvane
