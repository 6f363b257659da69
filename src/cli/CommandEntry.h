#pragma once

#include <QStringList>
#include <QTextStream>

namespace corvane::cli {

class CommandParser;

// One command of corvane-cli: its name as typed ("list", "tags set"), what it does, the
// options and arguments it registers, and the code that runs it. The command table lists them;
// the dispatch, --help and the shell completions all read that one table.
struct CommandEntry
{
    const char16_t *name;
    const char *description; // in English, marked for translation in the "CommandLine" context
    void (*configure)(CommandParser &parser);
    int (*run)(const QStringList &arguments, QTextStream &out, QTextStream &err);
};

} // namespace corvane::cli
