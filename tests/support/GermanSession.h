#pragma once

#include "common/Translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace corvane::test {

// The program's German translation (and Qt's own) installed for as long as the object lives,
// from the build tree's compiled files: a German session without a German system locale.
class GermanSession
{
public:
    GermanSession()
    {
        loaded = installTranslations(QLocale(QLocale::German, QLocale::Germany),
                                     QStringLiteral(CORVANE_TRANSLATIONS_DIR));
    }
    ~GermanSession()
    {
        for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>(
                 Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    GermanSession(const GermanSession &) = delete;
    GermanSession &operator=(const GermanSession &) = delete;

    bool loaded = false;
};

} // namespace corvane::test
