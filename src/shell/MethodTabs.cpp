#include "MethodTabs.h"
#include "engine/MethodTable.h"

#include "common/Clock.h"
#include "common/Translations.h"
#include "pages/AlphaNumericPage.h"
#include "pages/DatePage.h"
#include "pages/FieldFormPage.h"
#include "pages/GeneralPage.h"
#include "pages/Id3TagPage.h"
#include "pages/InsertDeletePage.h"
#include "pages/ListPage.h"
#include "pages/ReplaceRemovePage.h"
#include "pages/TagEditorBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace corvane {

namespace {

// The pages drawn by hand; a method whose fields make a plain form gets one made from them.
MethodPage *createPage(MethodTab tab, const ProgramSettings &settings)
{
    switch (tab) {
    case MethodTab::AlphaNumeric:
        return new AlphaNumericPage(settings);
    case MethodTab::InsertDelete:
        return new InsertDeletePage;
    case MethodTab::ReplaceRemove:
        return new ReplaceRemovePage;
    case MethodTab::Date:
        return new DatePage;
    case MethodTab::General:
        return new GeneralPage;
    case MethodTab::ID3Tag:
        return new Id3TagPage;
    case MethodTab::List:
        return new ListPage;
    default:
        return new FieldFormPage(tab);
    }
}

} // namespace

MethodTabs::MethodTabs(const ProgramSettings &settings, const Clock &clock, QWidget *parent)
    : QTabWidget(parent), m_settings(settings), m_clock(clock)
{
    setObjectName(QStringLiteral("tabFN"));
    // The pages keep their natural height; the grid above takes what the window has to spare.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    for (int i = 0; i < kMethodTabCount; ++i) {
        const auto tab = static_cast<MethodTab>(i);
        MethodPage *page = createPage(tab, settings);
        page->setObjectName(QStringLiteral("fmeTab(%1)").arg(i));
        addTab(page, shownText(tabCaption(tab)));
        m_pages[static_cast<std::size_t>(i)] = page;
    }
    setParameters(defaultMethodParameters(settings, clock.now().date()));
    watchFields();
}

void MethodTabs::watchFields()
{
    const auto isMethodField = [](const QWidget *field) {
        for (const QObject *o = field; o; o = o->parent()) {
            if (qobject_cast<const TagEditorBox *>(o))
                return false;
        }
        return true;
    };
    const auto edited = [this] { Q_EMIT fieldsEdited(); };
    // Spin boxes, date fields and editable lists change through a line edit of their own.
    for (QLineEdit *field : findChildren<QLineEdit *>()) {
        if (isMethodField(field))
            connect(field, &QLineEdit::textChanged, this, edited);
    }
    for (QPlainTextEdit *field : findChildren<QPlainTextEdit *>()) {
        if (isMethodField(field))
            connect(field, &QPlainTextEdit::textChanged, this, edited);
    }
    for (QAbstractButton *field : findChildren<QAbstractButton *>()) {
        if (field->isCheckable() && isMethodField(field))
            connect(field, &QAbstractButton::toggled, this, edited);
    }
    for (QComboBox *field : findChildren<QComboBox *>()) {
        if (isMethodField(field))
            connect(field, &QComboBox::currentIndexChanged, this, edited);
    }
}

MethodTab MethodTabs::selectedTab() const
{
    return static_cast<MethodTab>(currentIndex());
}

void MethodTabs::selectTab(MethodTab tab)
{
    setCurrentIndex(static_cast<int>(tab));
}

MethodParameters MethodTabs::parameters() const
{
    MethodParameters p;
    p.selectedTab = selectedTab();
    for (const MethodPage *page : m_pages)
        page->read(p);
    return p;
}

void MethodTabs::setParameters(const MethodParameters &parameters)
{
    for (MethodPage *page : m_pages)
        page->fill(parameters);
}

void MethodTabs::resetTab(MethodTab tab)
{
    MethodParameters p = parameters();
    resetMethod(p, tab, m_settings, m_clock.now().date());
    page(tab).fill(p);
}

void MethodTabs::applyCorrections(const MethodParameters &corrected)
{
    page(corrected.selectedTab).applyCorrections(corrected);
}

void MethodTabs::showStep(const MethodParameters &step)
{
    page(step.selectedTab).fill(step);
    selectTab(step.selectedTab);
}

ListPage &MethodTabs::listPage() const
{
    return static_cast<ListPage &>(page(MethodTab::List));
}

QPushButton *MethodTabs::settingsButton() const
{
    return static_cast<AlphaNumericPage &>(page(MethodTab::AlphaNumeric)).settingsButton();
}

QPlainTextEdit *MethodTabs::maskField() const
{
    return id3TagPage().maskField();
}

QPushButton *MethodTabs::maskEditorButton() const
{
    return id3TagPage().maskEditorButton();
}

TagEditorBox &MethodTabs::tagEditor() const
{
    return id3TagPage().tagEditor();
}

MethodPage &MethodTabs::page(MethodTab tab) const
{
    return *m_pages[static_cast<std::size_t>(tab)];
}

Id3TagPage &MethodTabs::id3TagPage() const
{
    return static_cast<Id3TagPage &>(page(MethodTab::ID3Tag));
}

} // namespace corvane
