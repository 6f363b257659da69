#pragma once

#include <QLocale>
#include <QString>

namespace corvane {

// The translation context of core's texts. Core keeps its texts in English, the language of the
// rename log, the journal, JSON output and the settings file; what a front end shows goes
// through shownText, which looks the English text up in the user's language.
inline constexpr char kCoreTextContext[] = "corvane";

// A fixed text of core (one marked with QT_TRANSLATE_NOOP in kCoreTextContext) in the user's
// language; the English text itself where there is no translation.
QString shownText(const char *english);
QString shownText(const QString &english);

// Which language a text that core makes is wanted in: English for what is kept or read by
// programs (the rename log, the journal, the history, JSON), the user's own for the screen.
enum class TextLanguage { English, Shown };
// A fixed text marked with QT_TRANSLATE_NOOP in kCoreTextContext, in the language asked for.
QString textIn(TextLanguage language, const char *english);

// Where the compiled translations lie: "translations" beside the program (a build-tree or
// portable copy), else in the installed data folder. Empty when neither has them.
QString translationsFolder();

// Installs on the running application the program's translation for the locale's languages,
// and Qt's own (standard buttons, the command-line parser's texts). English, the language of
// the sources, needs none. Says whether the program's own translation was found.
bool installTranslations(const QLocale &locale = QLocale::system(),
                         const QString &folder = translationsFolder());

} // namespace corvane
