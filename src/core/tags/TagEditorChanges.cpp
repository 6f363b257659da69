#include "tags/TagEditorChanges.h"

namespace corvane {

QStringList tagEditorFieldCaptions(TagEditorFieldSet fields)
{
    static const std::pair<TagEditorField, const char *> captions[] = {
        {TagEditorField::Title, "Title"},       {TagEditorField::Artist, "Artist"},
        {TagEditorField::Album, "Album"},       {TagEditorField::Year, "Year"},
        {TagEditorField::Genre, "Genre"},       {TagEditorField::Track, "Track"},
        {TagEditorField::Comments, "Comments"},
    };
    QStringList names;
    for (const auto &[field, caption] : captions) {
        if (fields.testFlag(field))
            names << QString::fromLatin1(caption);
    }
    return names;
}

} // namespace corvane
