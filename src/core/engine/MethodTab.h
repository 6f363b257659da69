#pragma once

#include <QString>

// The rename methods in the order of the tab strip: the one list of them. Each entry names the
// method's tab and its unit's description (engine/methods/); the tab enum, the count and the
// table of units (MethodTable) are made from it.
#define CORVANE_METHODS(METHOD)                                                                    \
    METHOD(AlphaNumeric, alphaNumericMethod)                                                       \
    METHOD(InsertDelete, insertDeleteMethod)                                                       \
    METHOD(ReplaceRemove, replaceRemoveMethod)                                                     \
    METHOD(PrefixSuffix, prefixSuffixMethod)                                                       \
    METHOD(Date, dateMethod)                                                                       \
    METHOD(General, generalMethod)                                                                 \
    METHOD(ID3Tag, id3TagMethod)                                                                   \
    METHOD(List, listMethod)

namespace corvane {

// The rename-method tabs, in the order of the tab strip.
enum class MethodTab {
#define CORVANE_METHOD_TAB(tab, unit) tab,
    CORVANE_METHODS(CORVANE_METHOD_TAB)
#undef CORVANE_METHOD_TAB
};

#define CORVANE_COUNT_METHOD(tab, unit) +1
inline constexpr int kMethodTabCount = 0 CORVANE_METHODS(CORVANE_COUNT_METHOD);
#undef CORVANE_COUNT_METHOD

// The key every rule uses ("AlphaNumeric", ..., "ID3 Tag").
QString tabKey(MethodTab tab);
// The caption shown on the tab strip and in the log ("Insert/Delete", ...).
QString tabCaption(MethodTab tab);

} // namespace corvane
