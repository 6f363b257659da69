#pragma once

#include "engine/MethodTab.h"

#include <QDate>
#include <QLatin1StringView>

#include <span>

namespace corvane {

struct MethodField;
struct MethodParameters;
struct ProgramSettings;
struct MethodUnit;

// The rename methods in the order of the tab strip: the one place that lists them.
std::span<const MethodUnit *const> methodUnits();
const MethodUnit &methodUnit(MethodTab tab);

// The fields of a method, in the order of its page (see MethodField).
std::span<const MethodField> methodFields(MethodTab tab);
// The field of a method by its control's objectName or by its --option; nullptr if it has none.
const MethodField *findMethodField(MethodTab tab, QLatin1StringView objectName);
const MethodField *findMethodOption(MethodTab tab, QLatin1StringView option);

// Restores one tab's parameters to their defaults (the "ID3 Tag" tab has none); the Date tab
// starts from today.
void resetMethod(MethodParameters &parameters, MethodTab tab, const ProgramSettings &settings,
                 QDate today = QDate::currentDate());
// Every tab at its defaults, as a fresh window opened on the day today shows them.
MethodParameters defaultMethodParameters(const ProgramSettings &settings,
                                         QDate today = QDate::currentDate());

} // namespace corvane
