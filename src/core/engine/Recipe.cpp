#include "engine/Recipe.h"

#include "common/NameBytes.h"
#include "engine/MethodField.h"
#include "engine/MethodTable.h"
#include "engine/MethodUnit.h"
#include "settings/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace corvane {

namespace {

const QString kRecipe = QStringLiteral("Recipe");
const QString kName = QStringLiteral("Name");
const QString kVersion = QStringLiteral("Version");
const QString kMethod = QStringLiteral("Method");
constexpr int kRecipeVersion = 1;

QString stepSection(int number)
{
    return QStringLiteral("Step %1").arg(number);
}

bool needsQuotes(const QString &value)
{
    if (value.isEmpty())
        return false;
    if (value.front().isSpace() || value.back().isSpace() || value.front() == QLatin1Char('"'))
        return true;
    for (const QChar c : value) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || escapedByte(c) >= 0)
            return true;
    }
    return false;
}

// Between quotes, with \\, \", \n, \r, \t and \xHH (a control character, or a byte of a name
// that is not UTF-8) escaped; other values as they stand.
QString encodedValue(const QString &value)
{
    if (!needsQuotes(value))
        return value;
    QString out = QStringLiteral("\"");
    for (const QChar c : value) {
        const int byte = escapedByte(c);
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            out += QLatin1Char('\\') + c;
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else if (byte >= 0 || c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += QStringLiteral("\\x%1").arg(byte >= 0 ? byte : c.unicode(), 2, 16,
                                               QLatin1Char('0'));
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

std::optional<QString> decodedValue(const QString &value)
{
    if (value.size() < 2 || !value.startsWith(QLatin1Char('"')) ||
        !value.endsWith(QLatin1Char('"')))
        return value;
    // The name's bytes, so that "\xff" stands for the byte it was.
    QByteArray bytes;
    const QStringView inner = QStringView(value).mid(1, value.size() - 2);
    qsizetype run = 0; // the start of the characters not yet taken
    for (qsizetype i = 0; i < inner.size(); ++i) {
        if (inner[i] != QLatin1Char('\\'))
            continue;
        appendNameBytes(bytes, inner.mid(run, i - run));
        if (++i >= inner.size())
            return std::nullopt;
        const QChar e = inner[i];
        if (e == QLatin1Char('n'))
            bytes += '\n';
        else if (e == QLatin1Char('r'))
            bytes += '\r';
        else if (e == QLatin1Char('t'))
            bytes += '\t';
        else if (e == QLatin1Char('\\') || e == QLatin1Char('"'))
            bytes += char(e.unicode());
        else if (e == QLatin1Char('x') && i + 2 < inner.size()) {
            bool ok = false;
            const int byte = inner.mid(i + 1, 2).toInt(&ok, 16);
            if (!ok)
                return std::nullopt;
            bytes += char(byte);
            i += 2;
        } else {
            return std::nullopt;
        }
        run = i + 1;
    }
    appendNameBytes(bytes, inner.mid(run));
    return nameFromBytes(bytes);
}

QString refusal(const QString &file, const QString &where, const QString &why)
{
    return QStringLiteral("The recipe %1 cannot be read: %2%3.")
        .arg(displayName(file), where.isEmpty() ? QString() : where + QStringLiteral(": "), why);
}

const MethodUnit *unitOfKey(const QString &key)
{
    for (const MethodUnit *unit : methodUnits()) {
        if (key.compare(QLatin1String(unit->key), Qt::CaseInsensitive) == 0)
            return unit;
    }
    return nullptr;
}

const MethodField *fieldOfKey(std::span<const MethodField> fields, const QString &key)
{
    for (const MethodField &field : fields) {
        if (key.compare(QLatin1String(field.recipeKey), Qt::CaseInsensitive) == 0)
            return &field;
    }
    return nullptr;
}

// Takes the section's fields into the record; every key of the section must be one of them.
// Every value is in the record before any is checked, as one field's rule can follow another
// (a regular expression's Find takes any character).
Status takeFields(const IniFile &ini, const QString &section, std::span<const MethodField> fields,
                  const QStringList &ownKeys, MethodParameters &into, const QString &file,
                  const QString &where)
{
    for (const QString &key : ini.keys(section)) {
        if (!ownKeys.contains(key, Qt::CaseInsensitive) && fieldOfKey(fields, key) == nullptr)
            return Status::failure(
                refusal(file, where, QStringLiteral("unknown key \"%1\"").arg(key)));
    }
    std::vector<std::pair<const MethodField *, QString>> taken;
    for (const MethodField &field : fields) {
        if (field.recipeKey == nullptr)
            continue;
        const QString key = QString::fromLatin1(field.recipeKey);
        const std::optional<QString> written = ini.value(section, key);
        if (!written)
            continue;
        const std::optional<QString> value = decodedValue(*written);
        if (!value)
            return Status::failure(
                refusal(file, where + QStringLiteral(", key \"%1\"").arg(key),
                        QStringLiteral("\"%1\" is not a quoted text").arg(*written)));
        if (field.kind == FieldKind::Flag && *value != QLatin1String("1") &&
            *value != QLatin1String("0"))
            return Status::failure(refusal(file, where + QStringLiteral(", key \"%1\"").arg(key),
                                           QStringLiteral("\"%1\": expected 1 or 0").arg(*value)));
        field.set(into, *value);
        taken.emplace_back(&field, *value);
    }
    for (const auto &[field, value] : taken) {
        const Result<QString> accepted = acceptFieldValue(*field, into, value);
        if (!accepted)
            return Status::failure(refusal(
                file, where + QStringLiteral(", key \"%1\"").arg(QLatin1String(field->recipeKey)),
                QStringLiteral("\"%1\": expected %2").arg(value, accepted.error())));
        field->set(into, accepted.value());
    }
    return Status::success();
}

} // namespace

QByteArray recipeBytes(const QString &name, const MethodParameters &batch)
{
    IniFile ini;
    ini.setValue(kRecipe, kName, encodedValue(name));
    ini.setValue(kRecipe, kVersion, QString::number(kRecipeVersion));
    for (const MethodField &field : everyMethodFields())
        ini.setValue(kRecipe, QString::fromLatin1(field.recipeKey), encodedValue(field.get(batch)));
    std::vector<RenameStep> steps = batch.steps;
    if (steps.empty())
        steps.push_back(RenameStep{batch});
    for (size_t i = 0; i < steps.size(); ++i) {
        const MethodParameters &step = steps[i].parameters;
        const QString section = stepSection(int(i) + 1);
        ini.setValue(section, kMethod, QString::fromLatin1(methodUnit(step.selectedTab).key));
        if (!steps[i].enabled)
            ini.setValue(section, QStringLiteral("Enabled"), QStringLiteral("0"));
        for (const MethodField &field : methodFields(step.selectedTab))
            if (field.recipeKey != nullptr)
                ini.setValue(section, QString::fromLatin1(field.recipeKey),
                             encodedValue(field.get(step)));
    }
    return ini.toBytes();
}

Result<MethodParameters> parseRecipe(const QString &file, const QByteArray &bytes,
                                     const MethodParameters &defaults)
{
    using Outcome = Result<MethodParameters>;
    const IniFile ini = IniFile::fromBytes(bytes);
    const QStringList sections = ini.sections();
    if (!sections.contains(kRecipe, Qt::CaseInsensitive))
        return Outcome::failure(refusal(file, QString(), QStringLiteral("it has no [Recipe]")));
    const QString version = ini.value(kRecipe, kVersion).value_or(QString());
    bool numeric = false;
    const int number = version.toInt(&numeric);
    if (!numeric || number < 1)
        return Outcome::failure(refusal(file, QStringLiteral("[Recipe], key \"Version\""),
                                        QStringLiteral("\"%1\" is not a version").arg(version)));
    if (number > kRecipeVersion)
        return Outcome::failure(
            refusal(file, QString(),
                    QStringLiteral("it was written by a newer version of the program (Version=%1)")
                        .arg(number)));

    MethodParameters batch = defaults;
    batch.steps.clear();
    const std::optional<QString> name = decodedValue(ini.value(kRecipe, kName).value_or(QString()));
    batch.recipeName = name.value_or(QString());
    const Status own = takeFields(ini, kRecipe, everyMethodFields(), {kName, kVersion}, batch, file,
                                  QStringLiteral("[Recipe]"));
    if (!own)
        return Outcome::failure(own.error());

    int stepCount = 0;
    for (const QString &section : sections) {
        if (section.compare(kRecipe, Qt::CaseInsensitive) == 0)
            continue;
        if (section.compare(stepSection(stepCount + 1), Qt::CaseInsensitive) != 0)
            return Outcome::failure(refusal(file, QString(),
                                            QStringLiteral("[%1] stands where [%2] belongs")
                                                .arg(section, stepSection(stepCount + 1))));
        ++stepCount;
    }
    if (stepCount == 0)
        return Outcome::failure(refusal(file, QString(), QStringLiteral("it has no [Step 1]")));

    for (int n = 1; n <= stepCount; ++n) {
        const QString section = stepSection(n);
        const QString where = QStringLiteral("[%1]").arg(section);
        const QString method = ini.value(section, kMethod).value_or(QString());
        const MethodUnit *unit = unitOfKey(method);
        if (unit == nullptr)
            return Outcome::failure(refusal(file, where + QStringLiteral(", key \"Method\""),
                                            QStringLiteral("unknown method \"%1\"").arg(method)));
        RenameStep step{defaults};
        step.parameters.steps.clear();
        step.parameters.selectedTab = unit->tab;
        const std::optional<QString> enabled = ini.value(section, QStringLiteral("Enabled"));
        if (enabled && *enabled != QLatin1String("0") && *enabled != QLatin1String("1"))
            return Outcome::failure(
                refusal(file, where + QStringLiteral(", key \"Enabled\""),
                        QStringLiteral("\"%1\": expected 1 or 0").arg(*enabled)));
        step.enabled = enabled.value_or(QStringLiteral("1")) == QLatin1String("1");
        const Status taken =
            takeFields(ini, section, unit->fields, {kMethod, QStringLiteral("Enabled")},
                       step.parameters, file, where);
        if (!taken)
            return Outcome::failure(taken.error());
        batch.steps.push_back(std::move(step));
    }
    batch.selectedTab = batch.steps.front().parameters.selectedTab;
    return Outcome::success(std::move(batch));
}

Result<MethodParameters> loadRecipe(const QString &path, const MethodParameters &defaults)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<MethodParameters>::failure(QStringLiteral("The recipe %1 cannot be read: %2.")
                                                     .arg(displayName(path), file.errorString()));
    return parseRecipe(path, file.readAll(), defaults);
}

Status saveRecipe(const QString &path, const QString &name, const MethodParameters &batch)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return Status::failure(QStringLiteral("The recipe %1 cannot be saved: its folder cannot "
                                              "be made.")
                                   .arg(displayName(path)));
    IniFile ini = IniFile::fromBytes(recipeBytes(name, batch));
    const Status saved = ini.save(path);
    if (!saved)
        return Status::failure(QStringLiteral("The recipe %1 cannot be saved: %2")
                                   .arg(displayName(path), saved.error()));
    return saved;
}

QString recipeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/corvane/recipes/");
}

QString recipeSuffix()
{
    return QStringLiteral(".corvane-recipe");
}

QString recipeFileFilter()
{
    return QStringLiteral("Recipes (*%1);;All Files (*)").arg(recipeSuffix());
}

QString recipeNameOfFile(const QString &path)
{
    const QString file = QFileInfo(path).fileName();
    return file.endsWith(recipeSuffix()) ? file.chopped(recipeSuffix().size()) : file;
}

QStringList savedRecipeNames()
{
    QStringList names;
    const QDir folder(recipeFolder());
    for (const QString &file :
         folder.entryList({QLatin1Char('*') + recipeSuffix()}, QDir::Files, QDir::Name))
        names << file.chopped(recipeSuffix().size());
    return names;
}

Status checkRecipeName(const QString &name)
{
    if (name.trimmed().isEmpty())
        return Status::failure(QStringLiteral("A recipe needs a name."));
    if (name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')))
        return Status::failure(
            QStringLiteral("A recipe's name cannot be \".\" or \"..\" or hold \"/\"."));
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return Status::failure(
                QStringLiteral("A recipe's name cannot hold control characters."));
    }
    return Status::success();
}

QString recipePath(const QString &nameOrFile)
{
    if (nameOrFile.contains(QLatin1Char('/')) || nameOrFile.endsWith(recipeSuffix()))
        return nameOrFile;
    return recipeFolder() + nameOrFile + recipeSuffix();
}

} // namespace corvane
