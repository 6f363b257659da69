#include "Completions.h"

#include "CommandParser.h"
#include "CommandRun.h"

#include <algorithm>
#include <vector>

namespace corvane::cli {

using namespace Qt::StringLiterals;

namespace {

// What a word in the value's place may be.
enum class ValueKind { None, Words, File, Folder, FreeText };

struct Shape
{
    QString name; // "list", "tags set"
    QString description;
    std::vector<CommandOption> options;
    std::vector<CommandPositional> positionals;
};

std::vector<Shape> commandShapes(std::span<const CommandEntry *const> commands)
{
    std::vector<Shape> shapes;
    for (const CommandEntry *entry : commands) {
        const CommandParser parser(*entry);
        shapes.push_back(
            {parser.command(), parser.description(), parser.optionList(), parser.positionalList()});
    }
    return shapes;
}

ValueKind valueKind(const CommandOption &option)
{
    if (option.valueName.isEmpty())
        return ValueKind::None;
    if (!option.choices.isEmpty())
        return ValueKind::Words;
    if (option.valueName == u"FILE")
        return ValueKind::File;
    if (option.valueName == u"DIR")
        return ValueKind::Folder;
    return ValueKind::FreeText;
}

ValueKind positionalKind(const Shape &shape)
{
    if (shape.positionals.empty())
        return ValueKind::None;
    const CommandPositional &first = shape.positionals.front();
    if (!first.choices.isEmpty())
        return ValueKind::Words;
    return first.name == u"DIR" ? ValueKind::Folder : ValueKind::File;
}

QString spelled(const QString &name)
{
    return (name.size() == 1 ? u"-"_s : u"--"_s) + name;
}

QStringList spelledNames(const CommandOption &option)
{
    QStringList names;
    for (const QString &name : option.names)
        names << spelled(name);
    return names;
}

// The first word of each command: "tags" stands for "tags show" and "tags set".
QStringList topWords(const std::vector<Shape> &shapes)
{
    QStringList words;
    for (const Shape &shape : shapes) {
        const QString first = shape.name.section(u' ', 0, 0);
        if (!words.contains(first))
            words << first;
    }
    return words;
}

// Commands of two words under their first word ("tags": "show", "set"), in the table's order.
struct CommandGroup
{
    QString group;
    QStringList subs;
};

std::vector<CommandGroup> commandGroups(const std::vector<Shape> &shapes)
{
    std::vector<CommandGroup> groups;
    for (const Shape &shape : shapes) {
        if (!shape.name.contains(u' '))
            continue;
        const QString first = shape.name.section(u' ', 0, 0);
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const CommandGroup &g) { return g.group == first; });
        if (group == groups.end())
            group = groups.insert(groups.end(), CommandGroup{first, {}});
        group->subs << shape.name.section(u' ', 1);
    }
    return groups;
}

// Text inside a single-quoted shell word.
QString singleQuoted(QString text)
{
    return u'\'' + text.replace(u'\'', u"'\\''"_s) + u'\'';
}

QString bashScript(const std::vector<Shape> &shapes)
{
    QString s;
    s += u"# bash completion for corvane-cli (made by \"corvane-cli completion bash\")\n"_s
         u"_corvane_cli_files()\n{\n"_s
         u"    compopt -o filenames 2>/dev/null\n"_s
         u"    COMPREPLY=($(compgen -f -- \"$1\"))\n}\n"_s
         u"_corvane_cli_folders()\n{\n"_s
         u"    compopt -o filenames 2>/dev/null\n"_s
         u"    COMPREPLY=($(compgen -d -- \"$1\"))\n}\n"_s
         u"_corvane_cli()\n{\n"_s
         u"    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"_s
         u"    local command=${COMP_WORDS[1]}\n"_s
         u"    if (( COMP_CWORD == 1 )); then\n"_s
         u"        COMPREPLY=($(compgen -W \"--help --version "_s +
         topWords(shapes).join(u' ') +
         u"\" -- \"$cur\"))\n"_s
         u"        return\n    fi\n"_s
         u"    case $command in\n"_s;
    for (const auto &[group, subs] : commandGroups(shapes)) {
        s += u"    "_s + group +
             u")\n"_s
             u"        if (( COMP_CWORD == 2 )); then\n"_s
             u"            COMPREPLY=($(compgen -W \""_s +
             subs.join(u' ') +
             u"\" -- \"$cur\"))\n"_s
             u"            return\n        fi\n"_s
             u"        command=\"$command ${COMP_WORDS[2]}\" ;;\n"_s;
    }
    s += u"    esac\n"_s
         u"    case $command in\n"_s;
    for (const Shape &shape : shapes) {
        s += u"    "_s + singleQuoted(shape.name) + u")\n        case $prev in\n"_s;
        QStringList all;
        for (const CommandOption &option : shape.options) {
            const QStringList names = spelledNames(option);
            all += names;
            const ValueKind kind = valueKind(option);
            if (kind == ValueKind::None)
                continue;
            s += u"        "_s + names.join(u'|') + u")\n            "_s;
            switch (kind) {
            case ValueKind::Words:
                s += u"COMPREPLY=($(compgen -W \""_s + option.choices.join(u' ') +
                     u"\" -- \"$cur\"))"_s;
                break;
            case ValueKind::File:
                s += u"_corvane_cli_files \"$cur\""_s;
                break;
            case ValueKind::Folder:
                s += u"_corvane_cli_folders \"$cur\""_s;
                break;
            default:
                s += u":"_s; // free text: nothing to offer
            }
            s += u"\n            return ;;\n"_s;
        }
        s += u"        esac\n"_s
             u"        if [[ $cur == -* ]]; then\n"_s
             u"            COMPREPLY=($(compgen -W \""_s +
             all.join(u' ') +
             u"\" -- \"$cur\"))\n"_s
             u"            return\n        fi\n        "_s;
        switch (positionalKind(shape)) {
        case ValueKind::Words:
            s += u"COMPREPLY=($(compgen -W \""_s + shape.positionals.front().choices.join(u' ') +
                 u"\" -- \"$cur\"))"_s;
            break;
        case ValueKind::Folder:
            s += u"_corvane_cli_folders \"$cur\""_s;
            break;
        case ValueKind::File:
            s += u"_corvane_cli_files \"$cur\""_s;
            break;
        default:
            s += u":"_s;
        }
        s += u" ;;\n"_s;
    }
    s += u"    esac\n}\ncomplete -F _corvane_cli corvane-cli\n"_s;
    return s;
}

// An option's description inside a zsh _arguments entry: brackets and colons would end it.
QString zshDescription(QString text)
{
    text.replace(u'[', u'(').replace(u']', u')').replace(u':', u"\\:"_s);
    return text;
}

QString zshAction(ValueKind kind, const QStringList &choices)
{
    switch (kind) {
    case ValueKind::Words:
        return u"("_s + QStringList(choices).replaceInStrings(u":"_s, u"\\:"_s).join(u' ') + u")"_s;
    case ValueKind::File:
        return u"_files"_s;
    case ValueKind::Folder:
        return u"_files -/"_s;
    default:
        return u" "_s;
    }
}

QString zshScript(const std::vector<Shape> &shapes)
{
    QString s;
    s += u"#compdef corvane-cli\n"_s
         u"# zsh completion for corvane-cli (made by \"corvane-cli completion zsh\")\n\n"_s
         u"_corvane_cli() {\n"_s
         u"  local -a commands\n"_s
         u"  commands=(\n"_s;
    for (const QString &word : topWords(shapes)) {
        QString description;
        for (const Shape &shape : shapes) {
            if (shape.name == word)
                description = shape.description;
        }
        if (description.isEmpty())
            description = u"Commands: "_s + word + u" ..."_s;
        s += u"    "_s + singleQuoted(word + u':' + QString(description).replace(u':', u"\\:"_s)) +
             u'\n';
    }
    s += u"  )\n"_s
         u"  if (( CURRENT == 2 )); then\n"_s
         u"    _describe -t commands 'corvane-cli command' commands\n"_s
         u"    return\n  fi\n"_s
         u"  local command=$words[2]\n"_s
         u"  shift words; (( CURRENT-- ))\n"_s
         u"  case $command in\n"_s;
    for (const auto &[group, subs] : commandGroups(shapes)) {
        s += u"    "_s + group +
             u")\n"_s
             u"      if (( CURRENT == 2 )); then\n"_s
             u"        compadd -- "_s +
             subs.join(u' ') +
             u"\n        return\n      fi\n"_s
             u"      command=\"$command $words[2]\"\n"_s
             u"      shift words; (( CURRENT-- )) ;;\n"_s;
    }
    s += u"  esac\n  case $command in\n"_s;
    for (const Shape &shape : shapes) {
        s += u"    "_s + singleQuoted(shape.name) + u")\n      _arguments -s \\\n"_s;
        for (const CommandOption &option : shape.options) {
            const QStringList names = spelledNames(option);
            const ValueKind kind = valueKind(option);
            const QString description = zshDescription(option.description);
            // Several names share one entry through brace expansion outside the quotes:
            // '(-h --help)'{-h,--help}'[...]'.
            const QString head =
                names.size() > 1
                    ? QString(u"'("_s + names.join(u' ') + u")'{"_s + names.join(u',') + u"}'"_s)
                    : QString(u'\'' + names.front());
            QString rest = u'[' + description + u']';
            if (kind != ValueKind::None)
                rest += u':' + option.valueName + u':' + zshAction(kind, option.choices);
            s += u"        "_s + head + rest.replace(u'\'', u"'\\''"_s) + u"' \\\n"_s;
        }
        const ValueKind positional = positionalKind(shape);
        if (positional != ValueKind::None) {
            const CommandPositional &first = shape.positionals.front();
            s += u"        "_s +
                 singleQuoted(u"*:"_s + first.name + u':' + zshAction(positional, first.choices)) +
                 u" \\\n"_s;
        }
        s += u"        ;;\n"_s;
    }
    s += u"  esac\n}\n\n_corvane_cli \"$@\"\n"_s;
    return s;
}

// The fish condition under which a command's words apply.
QString fishCondition(const Shape &shape)
{
    const QStringList words = shape.name.split(u' ');
    QStringList tests;
    for (const QString &word : words)
        tests << u"__fish_seen_subcommand_from "_s + word;
    return tests.join(u"; and "_s);
}

QString fishScript(const std::vector<Shape> &shapes)
{
    QString s;
    s += u"# fish completion for corvane-cli (made by \"corvane-cli completion fish\")\n"_s
         u"complete -c corvane-cli -f\n"_s;
    const QStringList top = topWords(shapes);
    const QString noCommand = u"not __fish_seen_subcommand_from "_s + top.join(u' ');
    s += u"complete -c corvane-cli -n "_s + singleQuoted(noCommand) +
         u" -l help -d 'Show the usage'\n"_s
         u"complete -c corvane-cli -n "_s +
         singleQuoted(noCommand) + u" -l version -d 'Show the version'\n"_s;
    QStringList groups;
    for (const Shape &shape : shapes) {
        const QString first = shape.name.section(u' ', 0, 0);
        if (!shape.name.contains(u' ')) {
            s += u"complete -c corvane-cli -n "_s + singleQuoted(noCommand) + u" -a "_s + first +
                 u" -d "_s + singleQuoted(shape.description) + u'\n';
            continue;
        }
        if (!groups.contains(first)) {
            groups << first;
            s += u"complete -c corvane-cli -n "_s + singleQuoted(noCommand) + u" -a "_s + first +
                 u" -d "_s + singleQuoted(u"Tag commands"_s) + u'\n';
        }
    }
    for (const auto &[group, subs] : commandGroups(shapes)) {
        for (const Shape &shape : shapes) {
            if (shape.name.section(u' ', 0, 0) != group || !shape.name.contains(u' '))
                continue;
            const QString condition = u"__fish_seen_subcommand_from "_s + group +
                                      u"; and not __fish_seen_subcommand_from "_s + subs.join(u' ');
            s += u"complete -c corvane-cli -n "_s + singleQuoted(condition) + u" -a "_s +
                 shape.name.section(u' ', 1) + u" -d "_s + singleQuoted(shape.description) + u'\n';
        }
    }
    for (const Shape &shape : shapes) {
        const QString condition = singleQuoted(fishCondition(shape));
        for (const CommandOption &option : shape.options) {
            s += u"complete -c corvane-cli -n "_s + condition;
            for (const QString &name : option.names)
                s += (name.size() == 1 ? u" -s "_s : u" -l "_s) + name;
            switch (valueKind(option)) {
            case ValueKind::Words:
                s += u" -x -a "_s + singleQuoted(option.choices.join(u' '));
                break;
            case ValueKind::File:
                s += u" -r -F"_s;
                break;
            case ValueKind::Folder:
                s += u" -x -a '(__fish_complete_directories)'"_s;
                break;
            case ValueKind::FreeText:
                s += u" -x"_s;
                break;
            case ValueKind::None:
                break;
            }
            s += u" -d "_s + singleQuoted(option.description) + u'\n';
        }
        switch (positionalKind(shape)) {
        case ValueKind::Words:
            s += u"complete -c corvane-cli -n "_s + condition + u" -a "_s +
                 singleQuoted(shape.positionals.front().choices.join(u' ')) + u'\n';
            break;
        case ValueKind::Folder:
            s += u"complete -c corvane-cli -n "_s + condition +
                 u" -a '(__fish_complete_directories)'\n"_s;
            break;
        case ValueKind::File:
            s += u"complete -c corvane-cli -n "_s + condition + u" -F\n"_s;
            break;
        default:
            break;
        }
    }
    return s;
}

} // namespace

QStringList completionShells()
{
    return {u"bash"_s, u"zsh"_s, u"fish"_s};
}

QString completionScript(const QString &shell, std::span<const CommandEntry *const> commands)
{
    const std::vector<Shape> shapes = commandShapes(commands);
    if (shell == u"bash")
        return bashScript(shapes);
    if (shell == u"zsh")
        return zshScript(shapes);
    if (shell == u"fish")
        return fishScript(shapes);
    return {};
}

} // namespace corvane::cli
