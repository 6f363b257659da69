#include "engine/MethodParameters.h"

#include "settings/ProgramSettings.h"

namespace corvane {

void resetMethod(MethodParameters &parameters, MethodTab tab, const ProgramSettings &settings)
{
    switch (tab) {
    case MethodTab::AlphaNumeric:
        parameters.alphaNumeric = AlphaNumericParameters{};
        parameters.alphaNumeric.txtStartWith = QString::number(settings.MinNumVal);
        break;
    case MethodTab::InsertDelete:
        parameters.insertDelete = InsertDeleteParameters{};
        break;
    case MethodTab::ReplaceRemove:
        parameters.replaceRemove = ReplaceRemoveParameters{};
        break;
    case MethodTab::PrefixSuffix:
        parameters.prefixSuffix = PrefixSuffixParameters{};
        break;
    case MethodTab::Date:
        parameters.date = DateParameters{};
        break;
    case MethodTab::General:
        parameters.general = GeneralParameters{};
        break;
    case MethodTab::ID3Tag:
        break;
    }
}

MethodParameters defaultMethodParameters(const ProgramSettings &settings)
{
    MethodParameters parameters;
    for (int i = 0; i < kMethodTabCount; ++i)
        resetMethod(parameters, static_cast<MethodTab>(i), settings);
    return parameters;
}

} // namespace corvane
