#include "common/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>

namespace corvane {

QString shownText(const char *english)
{
    return QCoreApplication::translate(kCoreTextContext, english);
}

QString shownText(const QString &english)
{
    return QCoreApplication::translate(kCoreTextContext, english.toUtf8().constData());
}

QString textIn(TextLanguage language, const char *english)
{
    return language == TextLanguage::English ? QString::fromUtf8(english) : shownText(english);
}

QString translationsFolder()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString beside = programFolder + QStringLiteral("/translations");
    if (QFileInfo(beside).isDir())
        return beside;
    // An installed copy keeps its data under the same prefix as the program, wherever that is.
    const QString installed = programFolder + QStringLiteral("/../share/corvane/translations");
    if (QFileInfo(installed).isDir())
        return QFileInfo(installed).canonicalFilePath();
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                  QStringLiteral("corvane/translations"),
                                  QStandardPaths::LocateDirectory);
}

namespace {

// Loads one catalogue for the first of the locale's languages that has it; the translator
// belongs to the application from then on.
bool installCatalogue(const QLocale &locale, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (folder.isEmpty() || !translator->load(locale, name, QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace

bool installTranslations(const QLocale &locale, const QString &folder)
{
    // Qt's own first: the translator installed last is asked first, so Qt's texts never hide
    // the program's.
    installCatalogue(locale, QStringLiteral("qtbase"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return installCatalogue(locale, QStringLiteral("corvane"), folder);
}

} // namespace corvane
