#include "engine/MethodParameters.h"
#include "engine/methods/AlphaNumericMethod.h"
#include "engine/methods/GeneralMethod.h"
#include "engine/methods/InsertDeleteMethod.h"
#include "engine/methods/ReplaceRemoveMethod.h"
#include "settings/ProgramSettings.h"

#include <gtest/gtest.h>

using namespace corvane;

namespace {

TEST(ParameterCouplingsTest, ChoosingTheSequenceKindStartsAtItsSmallestValue)
{
    ProgramSettings settings;
    settings.MinNumVal = 3;
    settings.MinAlphVal = "c";
    AlphaNumericParameters a;
    a.txtStartWith = "41";
    a.txtIncrement = " ";
    chooseSequenceKind(a, true, settings);
    EXPECT_TRUE(a.optAlphabetic);
    EXPECT_EQ(a.txtStartWith, "c");
    EXPECT_EQ(a.txtIncrement, "1");

    a.txtIncrement = "7";
    chooseSequenceKind(a, false, settings);
    EXPECT_FALSE(a.optAlphabetic);
    EXPECT_EQ(a.txtStartWith, "3");
    EXPECT_EQ(a.txtIncrement, "7");
}

TEST(ParameterCouplingsTest, TheChosenSideOfInsertDeleteGetsAPosition)
{
    InsertDeleteParameters i;
    i.txtInsCharPos = "";
    i.txtDelFromChar = "";
    chooseInsertOrDelete(i, true);
    EXPECT_TRUE(i.optDelete);
    EXPECT_EQ(i.txtDelFromChar, "1");
    EXPECT_EQ(i.txtInsCharPos, "");
    i.txtInsCharPos = "12";
    chooseInsertOrDelete(i, false);
    EXPECT_EQ(i.txtInsCharPos, "12");
}

TEST(ParameterCouplingsTest, AllOccurancesEmptyTheOccurrenceFields)
{
    ReplaceRemoveParameters r;
    r.txtStartOnOccurance = "2";
    r.txtOccuranceCount = "3";
    setAllOccurance(r, false);
    EXPECT_EQ(r.txtStartOnOccurance, "2");
    setAllOccurance(r, true);
    EXPECT_TRUE(r.chkAllOccurance);
    EXPECT_EQ(r.txtStartOnOccurance, "");
    EXPECT_EQ(r.txtOccuranceCount, "");
}

TEST(ParameterCouplingsTest, TheExtensionBoxesExcludeEachOther)
{
    GeneralParameters g;
    setAddChangeExtension(g, true);
    g.txtAddChangeExtension = "txt";
    setRemoveExtension(g, true);
    EXPECT_TRUE(g.chkRemoveExtension);
    EXPECT_FALSE(g.chkAddChangeExtension);
    EXPECT_EQ(g.txtAddChangeExtension, "");

    setAddChangeExtension(g, true);
    EXPECT_FALSE(g.chkRemoveExtension);
    EXPECT_TRUE(g.chkAddChangeExtension);
}

} // namespace
