#include "engine/NumberingSettingsCheck.h"

#include "common/Translations.h"

namespace corvane {

std::optional<NumberingSettingsRefusal> checkNumberingSettings(const NumberingSettingsInput &input)
{
    const std::pair<const QString *, const char *> fields[] = {
        {&input.txtMinNumVal, "txtMinNumVal"},
        {&input.txtMaxNumVal, "txtMaxNumVal"},
        {&input.txtMinAlphVal, "txtMinAlphVal"},
        {&input.txtMaxAlphVal, "txtMaxAlphVal"}};
    const char *messages[] = {
        QT_TRANSLATE_NOOP("corvane", "Minimum Numeric value must be entered."),
        QT_TRANSLATE_NOOP("corvane", "Maximum Numeric value must be entered."),
        QT_TRANSLATE_NOOP("corvane", "Minimum Alphabetic value must be entered."),
        QT_TRANSLATE_NOOP("corvane", "Maximum Alphabetic value must be entered.")};
    for (int i = 0; i < 4; ++i) {
        if (fields[i].first->trimmed().isEmpty())
            return NumberingSettingsRefusal{
                UserMessage{shownText(messages[i]), MessageIcon::Information},
                QLatin1String(fields[i].second)};
    }
    return std::nullopt;
}

UserMessage settingsSaveFailure(const Status &status)
{
    // The save's own failure already reads "Unable to save settings." with the reason.
    return UserMessage{status.error(), MessageIcon::Information};
}

} // namespace corvane
