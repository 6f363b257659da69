#pragma once

#include <QString>

namespace corvane {

// Files shipped with the program: the user guide and the bug-report template.
QString helpFileName();
QString bugReportFileName();

// Where a shipped file lies: beside the program (a build-tree or portable copy), else in the
// installed data folder. Empty when neither has it.
QString programFilePath(const QString &name);

// The support page: the user guide's section on getting help, until the project has a page
// of its own on the web.
QString supportPageUrl();

} // namespace corvane
