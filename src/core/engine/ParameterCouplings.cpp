#include "engine/ParameterCouplings.h"

#include "settings/ProgramSettings.h"

namespace corvane {

namespace {

void defaultWhenEmpty(QString &field)
{
    if (field.trimmed().isEmpty())
        field = QStringLiteral("1");
}

} // namespace

void chooseSequenceKind(AlphaNumericParameters &p, bool alphabetic, const ProgramSettings &settings)
{
    p.optAlphabetic = alphabetic;
    p.txtStartWith = alphabetic ? settings.MinAlphVal : QString::number(settings.MinNumVal);
    defaultWhenEmpty(p.txtIncrement);
}

void chooseInsertOrDelete(InsertDeleteParameters &p, bool del)
{
    p.optDelete = del;
    defaultWhenEmpty(del ? p.txtDelFromChar : p.txtInsCharPos);
}

void setAllOccurance(ReplaceRemoveParameters &p, bool all)
{
    p.chkAllOccurance = all;
    if (all) {
        p.txtStartOnOccurance.clear();
        p.txtOccuranceCount.clear();
    }
}

void setAddChangeExtension(GeneralParameters &p, bool add)
{
    p.chkAddChangeExtension = add;
    if (add)
        p.chkRemoveExtension = false;
    else
        p.txtAddChangeExtension.clear();
}

void setRemoveExtension(GeneralParameters &p, bool remove)
{
    p.chkRemoveExtension = remove;
    if (remove)
        setAddChangeExtension(p, false);
}

} // namespace corvane
