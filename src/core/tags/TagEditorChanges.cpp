#include "tags/TagEditorChanges.h"

#include <QCoreApplication>

namespace corvane {

QStringList tagEditorFieldCaptions(TagEditorFieldSet fields)
{
    static const std::pair<TagEditorField, const char *> captions[] = {
        {TagEditorField::Title, QT_TRANSLATE_NOOP("corvane", "Title")},
        {TagEditorField::Artist, QT_TRANSLATE_NOOP("corvane", "Artist")},
        {TagEditorField::Album, QT_TRANSLATE_NOOP("corvane", "Album")},
        {TagEditorField::Year, QT_TRANSLATE_NOOP("corvane", "Year")},
        {TagEditorField::Genre, QT_TRANSLATE_NOOP("corvane", "Genre")},
        {TagEditorField::Track, QT_TRANSLATE_NOOP("corvane", "Track")},
        {TagEditorField::Comments, QT_TRANSLATE_NOOP("corvane", "Comments")},
    };
    QStringList names;
    for (const auto &[field, caption] : captions) {
        if (fields.testFlag(field))
            names << QString::fromLatin1(caption);
    }
    return names;
}

} // namespace corvane
