#pragma once

#include "engine/MethodParameters.h"

#include <QCommandLineParser>
#include <QString>

namespace corvane {
struct ProgramSettings;
}

namespace corvane::cli {

// The --method option and every method parameter, registered on a command's parser.
void addMethodOptions(QCommandLineParser &parser);

struct MethodChoice
{
    MethodParameters parameters;
    QString error; // usage error (unknown method, an option of another method, a bad value)
};

// Fills the parameter record exactly as the window's controls would hold it: values as typed,
// absent options at the field's default.
MethodChoice methodFromOptions(const QCommandLineParser &parser, const ProgramSettings &settings);

} // namespace corvane::cli
