#pragma once

#include "execution/BatchFile.h"
#include "execution/RenameJournal.h"

#include <QDateTime>

#include <vector>

namespace corvane::test {

// A complete journal of renames that were made, as an apply writes it.
inline Status writeJournal(const QString &path, const std::vector<JournalEntry> &renames)
{
    BatchFile file;
    if (const Status created = file.create(path, BatchFile::Create::Replace); !created.ok())
        return created;
    RenameJournal::Writer writer({&file});
    std::vector<RenameJournal::Step> steps;
    for (const JournalEntry &entry : renames)
        steps.push_back({entry.folder, entry.originalName, entry.newName, {}});
    const QDateTime now = QDateTime::currentDateTime();
    if (const Status begun = writer.begin({newBatchId(now),
                                           QStringLiteral("rename"),
                                           now,
                                           QStringLiteral("test"),
                                           renames.empty() ? QString() : renames.front().folder,
                                           QString(),
                                           {}},
                                          steps);
        !begun.ok())
        return begun;
    for (size_t i = 0; i < renames.size(); ++i)
        writer.renamed(i, renames[i].folder, renames[i].originalName, renames[i].newName);
    return writer.finish(true, qint64(renames.size()), 0, now);
}

} // namespace corvane::test
