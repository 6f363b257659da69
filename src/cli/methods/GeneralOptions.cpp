#include "methods/GeneralOptions.h"

namespace corvane::cli {

using namespace Qt::StringLiterals;

namespace {

// "none", "upper", "lower", "proper": the first word of each list item.
QStringList caseWords()
{
    QStringList words;
    for (const QString &format : caseFormatChoices())
        words << format.section(u' ', 0, 0).toLower();
    return words;
}

const MethodOption nameCase{"name-case", "none|upper|lower|proper", "Letter case of the name.",
                            caseWords};
const MethodOption extCase{"ext-case", "none|upper|lower|proper", "Letter case of the extension.",
                           caseWords};
const MethodOption reverse{"reverse", nullptr, "Reverse the name."};
const MethodOption removeExtension{"remove-extension", nullptr, "Drop the extension."};
const MethodOption extension{"extension", "TEXT", "Add or change the extension."};

const MethodOption *const kOptions[] = {&nameCase, &extCase, &reverse, &removeExtension,
                                        &extension};

Status fill(const MethodOptionValues &values, MethodParameters &p, const ProgramSettings &)
{
    p.selectedTab = MethodTab::General;
    GeneralParameters &g = p.general;
    if (Status taken = values.takeItem(nameCase, caseFormatChoices(), g.cmbNewFileNameFormat);
        !taken)
        return taken;
    if (Status taken = values.takeItem(extCase, caseFormatChoices(), g.cmbExtensionFormat); !taken)
        return taken;
    g.chkReverseFileName = values.isSet(reverse);
    g.chkRemoveExtension = values.isSet(removeExtension);
    if (values.isSet(extension)) {
        if (g.chkRemoveExtension)
            return Status::failure(u"--extension and --remove-extension exclude each other"_s);
        g.chkAddChangeExtension = true;
        g.txtAddChangeExtension = values.value(extension);
    }
    return Status::success();
}

} // namespace

const MethodOptionBlock generalOptions{"general", kOptions, fill};

} // namespace corvane::cli
