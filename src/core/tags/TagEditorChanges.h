#pragma once

#include <QFlags>
#include <QStringList>

namespace corvane {

// The fields of the tag editor, each a bit, so a front end can say which of them the user
// changed since they were last filled or cleared.
enum class TagEditorField : unsigned {
    Title = 1u << 0,
    Artist = 1u << 1,
    Album = 1u << 2,
    Year = 1u << 3,
    Genre = 1u << 4,
    Comments = 1u << 5,
    Track = 1u << 6,
};
Q_DECLARE_FLAGS(TagEditorFieldSet, TagEditorField)
Q_DECLARE_OPERATORS_FOR_FLAGS(TagEditorFieldSet)

// The six fields every Set Tag wrote before the editor knew which ones the user changed.
inline constexpr TagEditorFieldSet kEveryTextAndGenreField =
    TagEditorFieldSet(TagEditorField::Title) | TagEditorField::Artist | TagEditorField::Album |
    TagEditorField::Year | TagEditorField::Genre | TagEditorField::Comments;

// The captions of the fields in the set, in the order the editor shows them.
QStringList tagEditorFieldCaptions(TagEditorFieldSet fields);

} // namespace corvane
