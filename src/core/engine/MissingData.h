#pragma once

#include "common/Translations.h"
#include "engine/CFile.h"

#include <QString>
#include <QStringList>

#include <span>

namespace corvane {

// A row whose data a method lacks (a photo without a capture time, an MP3 whose tags give the
// mask nothing) is never named from something else without saying so: the method's choice for
// it is one of these captions, and what the row lacks is a short reason ("no capture time").

QString missingUseModified(); // "Use the modification time"
QString missingKeep();        // "Leave unchanged", the default
QString missingStopPreview(); // "Stop the preview"
QString missingStop();        // "Stop"

// The choices of the Date tab (for dates taken) and of the ID3 Tag tab, in the order the lists
// show them.
QStringList dateMissingChoices();
QStringList id3MissingChoices();
// The command line's word for a choice: "use-modified", "keep" or "stop".
QString missingChoiceWord(const QString &choice);
// True for either caption that stops the preview.
bool stopsPreview(const QString &choice);

// The reasons.
QString noCaptureTime();  // "no capture time"
QString noTagValues();    // "no tag values"
QString onlySeparators(); // "only separators"

// The check's problem of a row left unchanged: "No capture time: the name is left unchanged."
QString leftUnchangedProblem(const QString &reason, TextLanguage language = TextLanguage::English);
// The warning of a row named from its modification time instead.
QString modificationTimeUsedWarning(const QString &reason);
// The warning of a row that one step of a batch left as it was, while others renamed it.
QString stepLeftNameWarning(const QString &reason);
// The description a stopped preview gives: "photo.jpg: no capture time."
QString missingStopDescription(const QString &name, const QString &reason);
// The status bar's count: "3 files left unchanged: no capture time".
QString leftUnchangedText(int count, const QString &reason,
                          TextLanguage language = TextLanguage::English);
// "2 files named from other data: no capture time" (the modification time, other steps).
QString modificationTimeUsedText(int count, const QString &reason,
                                 TextLanguage language = TextLanguage::English);

// What the records lacked, as sentences to append to a summary, each after a space:
// " 3 files left unchanged: no capture time."; empty when they lacked nothing. English for the
// rename log, the user's language for the status bar.
QString missingSummary(std::span<const CFile> records,
                       TextLanguage language = TextLanguage::English);

} // namespace corvane
