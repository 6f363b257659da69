#pragma once

#include <QString>

namespace corvane {

// The rename-method tabs, in the order of the tab strip.
enum class MethodTab {
    AlphaNumeric,
    InsertDelete,
    ReplaceRemove,
    PrefixSuffix,
    Date,
    General,
    ID3Tag,
    List
};

inline constexpr int kMethodTabCount = 8;

// The key every rule uses ("AlphaNumeric", ..., "ID3 Tag").
QString tabKey(MethodTab tab);
// The caption shown on the tab strip and in the log ("Insert/Delete", ...).
QString tabCaption(MethodTab tab);

} // namespace corvane
