#pragma once

#include "common/Result.h"
#include "tags/TagFieldUpdate.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace corvane {

// An ID3 mask read backwards: "<ID3V2!Track> - <ID3V2!Title>" against "01 - Intro.mp3" gives
// Track 1 and Title "Intro". The tokens are those of the ID3 mask (<ID3V1!Field>, <ID3V2!Field>,
// <ID3!Field>); which tag is written is chosen apart, so only the field counts. The text between
// tokens must stand in the name as it is; a track, year or genre must be a number. A mask that
// ends in an extension is read against the whole name, any other against the name without its
// extension.
class NameMask
{
public:
    // Refuses a mask without any token, or with one field twice.
    static Result<NameMask> parse(const QString &mask);

    // The fields the name gives, or nothing when it does not match the mask.
    std::optional<TagFieldUpdate> read(const QString &fileName) const;
    // The fields of the mask, in its order, as the history and the preview name them.
    const QStringList &fieldNames() const { return m_names; }

    // Why a file's fields were not read: "The name does not match the mask."
    static QString mismatch();

    // The text of a field read from a name: "Track: 1".
    static QStringList describe(const TagFieldUpdate &fields, const QStringList &names);

private:
    enum class Field { Title, Artist, Album, Year, Comment, Track, Genre };
    QRegularExpression m_pattern;
    std::vector<Field> m_fields;
    QStringList m_names;
    bool m_wholeName = false;
};

} // namespace corvane
