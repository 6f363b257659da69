#include "methods/SharedOptions.h"

#include "engine/MissingData.h"

namespace corvane::cli {

const MethodOption stepOption{"step", "TEXT",
                              "Step of the sequence or of the date (Increment by)."};
const MethodOption decrementOption{"decrement", nullptr, "Count down instead of up."};
const MethodOption resetEachFolderOption{"reset-each-folder", nullptr,
                                         "Start the sequence or date again in every folder."};
const MethodOption prefixOption{"prefix", "TEXT", "Text before the name or the date."};
const MethodOption suffixOption{"suffix", "TEXT", "Text after the name or the date."};
namespace {

QStringList missingWords()
{
    return {QStringLiteral("use-modified"), QStringLiteral("keep"), QStringLiteral("stop")};
}

} // namespace

const MethodOption missingOption{
    "missing", "use-modified|keep|stop",
    "Where a file lacks the data: date --source taken without a capture time: use-modified "
    "(its modification time), keep (leave it unchanged, the default) or stop (the preview); "
    "id3-mask with no tag values or a name of separators alone: keep (the default) or stop.",
    missingWords};

Status takeMissing(const MethodOptionValues &values, const QStringList &items, QString &field)
{
    if (!values.isSet(missingOption))
        return Status::success();
    const QString word = values.value(missingOption);
    const QString item = word == QLatin1String("use-modified") ? missingUseModified()
                         : word == QLatin1String("keep")       ? missingKeep()
                         : word == QLatin1String("stop")       ? items.back()
                                                               : QString();
    if (item.isEmpty() || !items.contains(item)) {
        QStringList words;
        for (const QString &choice : items)
            words << (choice == missingUseModified() ? QStringLiteral("use-modified")
                      : choice == missingKeep()      ? QStringLiteral("keep")
                                                     : QStringLiteral("stop"));
        return values.invalid(missingOption, words.join(QLatin1String(", ")));
    }
    field = item;
    return Status::success();
}

const MethodOption numberRepeatsOption{
    "number-repeats", nullptr,
    "New names that repeat in one folder get \" (2)\", \" (3)\", ... before the extension."};
const MethodOption companionsOption{
    "companions", nullptr,
    "Renamed files take their companions along: sidecars (.xmp, ...) and a raw file's JPEG."};
const MethodOption companionExtensionsOption{
    "companion-extensions", "LIST",
    "The extensions of companion files, separated by \",\" (default "
    "xmp,thm,aae,pp3,dop,on1,jpg,jpeg)."};

} // namespace corvane::cli
