#include "engine/NumberRepeats.h"

#include "engine/RenameCheck.h"
#include "files/CaseFolding.h"
#include "files/ItemPath.h"

#include <QHash>
#include <QSet>

namespace corvane {

QString repeatName(const QString &name, int n)
{
    const QString mark = QStringLiteral(" (%1)").arg(n);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return name + mark;
    return name.left(dot) + mark + name.mid(dot);
}

void numberRepeats(std::span<CFile> records, FolderLookup &folders)
{
    struct Folder
    {
        bool folds = false;
        QSet<QString> taken;        // keys of every new name of the folder
        QHash<QString, int> counts; // key of a repeated name -> the last number given
    };
    QHash<QString, Folder> byFolder;
    auto keyOf = [](const Folder &folder, const QString &name) {
        return folder.folds ? caseFoldKey(name) : name;
    };
    auto folderOf = [&](const CFile &record) -> Folder & {
        const QString key = folderKey(record.Location);
        auto it = byFolder.find(key);
        if (it == byFolder.end()) {
            it = byFolder.insert(key, Folder{});
            it->folds = folders.volume(key).foldsCase;
        }
        return *it;
    };

    for (const CFile &record : records) {
        Folder &folder = folderOf(record);
        folder.taken.insert(keyOf(folder, record.NewFile));
    }
    QHash<QString, QSet<QString>> seen; // folder -> keys met so far, in record order
    for (CFile &record : records) {
        Folder &folder = folderOf(record);
        QSet<QString> &met = seen[folderKey(record.Location)];
        const QString key = keyOf(folder, record.NewFile);
        if (!met.contains(key)) {
            met.insert(key);
            continue;
        }
        int &last = folder.counts[key];
        if (last == 0)
            last = 1;
        QString numbered;
        do {
            numbered = repeatName(record.NewFile, ++last);
        } while (folder.taken.contains(keyOf(folder, numbered)));
        folder.taken.insert(keyOf(folder, numbered));
        met.insert(keyOf(folder, numbered));
        record.NewFile = numbered;
    }
}

} // namespace corvane
