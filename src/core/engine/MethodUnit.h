#pragma once

#include "common/Status.h"
#include "engine/MethodField.h"
#include "engine/MethodTab.h"

#include <QDate>
#include <QString>

#include <span>

namespace corvane {

class Id3MaskNames;
struct MethodContext;
struct MethodParameters;
struct ProgramSettings;
struct ValidationResult;

// Everything core knows about one rename method, kept in the method's own unit
// (engine/methods/) and found through the one table of MethodTable, so that the preview, the
// log and both front ends reach a method without a switch of their own.
struct MethodUnit
{
    MethodTab tab;
    const char *key;     // the key every rule uses ("AlphaNumeric", ..., "ID3 Tag")
    const char *caption; // the tab strip's and the log's caption ("Insert/Delete", ...)
    // The caption of the search area's reset box for a method that restarts in every folder;
    // nullptr for the others.
    const char *resetOnEachFolderCaption = nullptr;
    // Checks the fields before a preview; may correct them in place.
    ValidationResult (*validate)(MethodParameters &parameters);
    // Converts the fields into the method's arguments and runs it (see runSelectedMethod).
    Status (*run)(MethodContext &context, const Id3MaskNames *id3Names);
    // The log header's parameter lines, each with its line end.
    QString (*logLines)(const MethodParameters &parameters);
    // The method's line in the window's Steps list and in a recipe's listing:
    // `Replace "IMG_" with "photo-"`, `Case: name lower, extension lower`.
    QString (*summary)(const MethodParameters &parameters);
    // The fields of the method's page, in its order (see MethodField).
    std::span<const MethodField> fields;
    // The values of the command line's --method that choose it.
    std::span<const MethodVariant> variants;
    // Reset leaves the fields as they are (each field's default is that of a fresh window).
    bool resetKeepsFields = false;
};

// The trimmed field, or the default when it is empty.
QString orDefault(const QString &text, const QString &fallback);
// A field that an option needs gets "1" when it is empty.
void oneWhenEmpty(QString &field);

} // namespace corvane
