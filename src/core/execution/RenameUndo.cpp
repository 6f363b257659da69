// The undo of a rename batch: where each item is, the order of the renames back, and the
// renames themselves, a slice at a time.
#include "execution/RenameJournal.h"

#include "common/JsonObject.h"
#include "common/SystemError.h"
#include "engine/RenameCheck.h"
#include "engine/RenameOrder.h"
#include "execution/BatchPositions.h"
#include "execution/FolderIndex.h"
#include "files/ItemPath.h"
#include "files/RenameFile.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace corvane::RenameJournal {

// One item of the batch that the undo gives its name of before, or reports on.
struct UndoEntry
{
    enum class Kind : quint8 {
        Rename,    // found under another name: renamed back
        Back,      // found under its old name, though the record had it elsewhere
        Unchanged, // its renames left it under its old name: nothing to say
        Error,     // not found, or changed by a newer batch
        Uncertain, // only its inode number tells it, on a volume with another device number
    };
    size_t item = 0;
    Kind kind = Kind::Rename;
    QString folder;    // where the item is now
    QString current;   // its name there
    QString temporary; // the undo's own temporary name, while the item is on it
    QString error;
    QString note;      // said of it when it comes back
    size_t newest = 0; // its newest rename not undone, by its place in the record
};

struct UndoPlan
{
    std::vector<UndoEntry> entries;
    std::vector<PlannedStep> steps;
    // Per item, its renames not undone (their places in the record).
    std::vector<std::vector<size_t>> renames;
    FolderIndex folders;
    size_t next = 0;
    // Items on the undo's temporary name, waiting for the rest of their cycle.
    size_t onTemporary = 0;
};

namespace {

// Names the item that stopped the rename back: the renamed one that is gone, or the one that
// now holds the old name; the path alone would not say which of the two to look for.
QString undoFailure(const QString &renamedPath, const QString &originalPath, const Status &failed)
{
    if (!identityOf(renamedPath).known())
        return QStringLiteral("%1 is missing: %2").arg(renamedPath, failed.error());
    if (identityOf(originalPath).known())
        return QStringLiteral("%1 is in the way: %2").arg(originalPath, failed.error());
    return failed.error();
}

// The names an item may have now by the record: where its last rename left it, its new name,
// the temporary names it was taking (at Apply or at an earlier undo), its old name.
QStringList possibleNames(const Batch &batch, size_t i, const QString &recorded)
{
    const Step &item = batch.items[i];
    QStringList names{recorded};
    for (const QString &name :
         QStringList{item.newName} + batch.moving[i] + QStringList{item.oldName})
        if (!names.contains(name))
            names << name;
    return names;
}

UndoEntry locate(const Batch &batch, const BatchMatcher &matcher, size_t i,
                 const Position &recorded, const QString &folder, const NewerChanges &newer)
{
    const Step &item = batch.items[i];
    UndoEntry entry;
    entry.item = i;
    entry.folder = folder;
    entry.current = recorded.name;
    const QString recordedPath = itemPath(folder, recorded.name);
    if (const auto changed = newer.constFind(item.item); changed != newer.cend()) {
        entry.kind = UndoEntry::Kind::Error;
        entry.error = QStringLiteral("The batch %1 changed %2 since; undo that batch first.")
                          .arg(*changed, recordedPath);
        return entry;
    }
    bool found = false;
    if (item.item.known()) {
        for (const QString &name : possibleNames(batch, i, recorded.name)) {
            if (matcher.matches(i, itemPath(folder, name))) {
                entry.current = name;
                found = true;
                break;
            }
        }
    } else {
        // Known by its names alone: it is where the record says, or nowhere.
        found = identityOf(recordedPath).known();
    }
    if (!found) {
        entry.kind = UndoEntry::Kind::Error;
        if (item.item.known()) {
            for (const QString &name : possibleNames(batch, i, recorded.name)) {
                const ItemIdentity there = identityOf(itemPath(folder, name));
                if (there.inode != item.item.inode || there.device == item.item.device)
                    continue;
                // Nothing but the number says it is the same: the user can tell, the undo
                // cannot.
                entry.kind = UndoEntry::Kind::Uncertain;
                entry.current = name;
                entry.error = QStringLiteral("%1 has the item's inode number on a volume with "
                                             "another device number now; it may be the same "
                                             "item, and is left as it is.")
                                  .arg(itemPath(folder, name));
                return entry;
            }
        }
        const ItemIdentity there = identityOf(recordedPath);
        entry.error =
            there.known()
                ? QStringLiteral("%1 is another item now; it is left as it is.").arg(recordedPath)
                : QStringLiteral("%1 is missing: %2").arg(recordedPath, systemErrorText(ENOENT));
        return entry;
    }
    if (entry.current == item.oldName)
        entry.kind =
            recorded.name == item.oldName ? UndoEntry::Kind::Unchanged : UndoEntry::Kind::Back;
    return entry;
}

// The question that names the uncertain items, the first few of many by their paths.
QString uncertainQuestion(const QStringList &paths)
{
    constexpr qsizetype kNamed = 10;
    if (paths.size() == 1)
        return QStringLiteral("%1 has the inode number of an item of the batch, on a volume "
                              "with another device number now (a drive plugged in again, an "
                              "image mounted anew); nothing else tells whether it is the same "
                              "item. Rename it back too? Cancel leaves it as it is.")
            .arg(paths.constFirst());
    QString named = paths.first(std::min(kNamed, paths.size())).join(QLatin1Char('\n'));
    if (paths.size() > kNamed)
        named += QStringLiteral("\nand %1 more").arg(paths.size() - kNamed);
    return QStringLiteral("%1 items have the inode numbers of items of the batch, on a volume "
                          "with another device number now (a drive plugged in again, an image "
                          "mounted anew); nothing else tells whether they are the same items:\n"
                          "%2\nRename them back too? Cancel leaves them as they are.")
        .arg(paths.size())
        .arg(named);
}

// Asks once about every uncertain item: taken, each is undone as if found; left, each is an
// error that says why.
void settleUncertain(const Batch &batch, std::vector<UndoEntry> &entries,
                     const UncertainQuestion &ask)
{
    QStringList paths;
    for (const UndoEntry &entry : entries) {
        if (entry.kind == UndoEntry::Kind::Uncertain)
            paths << itemPath(entry.folder, entry.current);
    }
    if (paths.isEmpty())
        return;
    const bool taken = ask && ask(uncertainQuestion(paths));
    for (UndoEntry &entry : entries) {
        if (entry.kind != UndoEntry::Kind::Uncertain)
            continue;
        if (!taken) {
            entry.kind = UndoEntry::Kind::Error;
            continue;
        }
        entry.kind = entry.current == batch.items[entry.item].oldName ? UndoEntry::Kind::Back
                                                                      : UndoEntry::Kind::Rename;
        entry.error.clear();
        entry.note = QStringLiteral("Taken as the same item by its inode number.");
    }
}

std::shared_ptr<UndoPlan> planUndo(const Batch &batch, const NewerChanges &newer,
                                   const UncertainQuestion &askUncertain)
{
    auto plan = std::make_shared<UndoPlan>();
    plan->renames.resize(batch.items.size());
    for (size_t k = 0; k < batch.made.size(); ++k) {
        if (!batch.made[k].undone)
            plan->renames[batch.made[k].item].push_back(k);
    }
    const Relocations relocations(batch);
    const std::vector<Position> positions = recordedPositions(batch);
    const BatchMatcher matcher(batch);
    std::vector<UndoEntry> entries;
    for (size_t i = 0; i < batch.items.size(); ++i) {
        if (plan->renames[i].empty())
            continue;
        UndoEntry entry = locate(batch, matcher, i, positions[i],
                                 relocations.currentFolder(positions[i].folder), newer);
        entry.newest = plan->renames[i].back();
        entries.push_back(std::move(entry));
    }
    settleUncertain(batch, entries, askUncertain);
    // Newest first where nothing waits, as the renames were made.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const UndoEntry &a, const UndoEntry &b) { return a.newest > b.newest; });

    // A rename back waits for the item that now has its old name, when the undo moves that one.
    RenameCheckResult order;
    order.problems.reset(entries.size());
    order.waitsFor.assign(entries.size(), -1);
    order.foldsCase.assign(entries.size(), false);
    QHash<QString, int> holders;
    for (size_t e = 0; e < entries.size(); ++e) {
        if (entries[e].kind == UndoEntry::Kind::Rename)
            holders.insert(itemPath(folderKey(entries[e].folder), entries[e].current), int(e));
    }
    for (size_t e = 0; e < entries.size(); ++e) {
        const UndoEntry &entry = entries[e];
        if (entry.kind != UndoEntry::Kind::Rename)
            continue;
        const int holder =
            holders.value(itemPath(folderKey(entry.folder), batch.items[entry.item].oldName), -1);
        if (holder != int(e))
            order.waitsFor[e] = holder;
    }
    plan->steps = orderRenames(order);
    for (size_t e = 0; e < entries.size(); ++e)
        plan->folders.add(entries[e].folder, int(e));
    plan->entries = std::move(entries);
    return plan;
}

class UndoStepper
{
public:
    UndoStepper(const Batch &batch, UndoPlan &plan, BatchFile *record, std::vector<UndoLine> &lines)
        : m_batch(batch), m_plan(plan), m_record(record), m_lines(lines)
    {
    }

    // True when the step settled its item (a line, or nothing to say).
    bool make(const PlannedStep &step)
    {
        UndoEntry &entry = m_plan.entries[size_t(step.record)];
        const Step &item = m_batch.items[entry.item];
        const QString original = itemPath(entry.folder, item.oldName);
        switch (entry.kind) {
        case UndoEntry::Kind::Error:
        case UndoEntry::Kind::Uncertain:
            m_lines.push_back({false, original, entry.error});
            return true;
        case UndoEntry::Kind::Unchanged:
            markUndone(entry);
            return true;
        case UndoEntry::Kind::Back:
            markUndone(entry);
            m_lines.push_back({true, original, entry.note});
            return true;
        case UndoEntry::Kind::Rename:
            break;
        }
        const QString current = itemPath(entry.folder, entry.current);
        if (step.kind == PlannedStep::Kind::ToTemporary) {
            const QString temporary = temporaryName();
            if (m_record) {
                JsonObject line;
                line.add(u"moving", qint64(entry.item + 1));
                m_record->append(line.add(u"to", temporary).text());
                m_record->flush();
            }
            const Status moved = RenameFile(current, itemPath(entry.folder, temporary));
            if (!moved) {
                m_lines.push_back({false, original, undoFailure(current, original, moved)});
                entry.kind = UndoEntry::Kind::Error;
                return true;
            }
            entry.temporary = temporary;
            ++m_plan.onTemporary;
            moveFrom(current, itemPath(entry.folder, temporary));
            return false;
        }
        const QString from =
            entry.temporary.isEmpty() ? current : itemPath(entry.folder, entry.temporary);
        if (!entry.temporary.isEmpty())
            --m_plan.onTemporary;
        const Status renamed = RestoreName(from, original);
        if (!renamed) {
            // Off the undo's temporary name again if it can be.
            QString left = from;
            if (!entry.temporary.isEmpty() && RestoreName(from, current)) {
                moveFrom(from, current);
                left = current;
            }
            QString error = undoFailure(from, original, renamed);
            // A name the user never chose is worth saying: the item can be found by it.
            if (QFileInfo(left).fileName() != item.newName)
                error += QStringLiteral(" The item is left as %1.").arg(left);
            m_lines.push_back({false, original, error});
            return true;
        }
        moveFrom(from, original);
        markUndone(entry);
        m_lines.push_back({true, original, entry.note});
        return true;
    }

private:
    void markUndone(const UndoEntry &entry)
    {
        if (!m_record)
            return;
        for (const size_t k : m_plan.renames[entry.item])
            m_record->append(JsonObject().add(u"undone", qint64(k + 1)).text());
    }

    // The items inside a folder the undo renamed follow it.
    void moveFrom(const QString &from, const QString &to)
    {
        m_plan.folders.relocate(from, to, [this](int e, const QString &, const QString &folder) {
            m_plan.entries[size_t(e)].folder = folder;
        });
    }

    const Batch &m_batch;
    UndoPlan &m_plan;
    BatchFile *m_record;
    std::vector<UndoLine> &m_lines;
};

// The renames found on the disk that the record missed become part of it, so that what the
// undo notes refers to them.
void recordSettled(const Batch &batch, BatchFile &record)
{
    const size_t recorded = readRecord(record.path()).batch.made.size();
    for (size_t k = recorded; k < batch.made.size(); ++k) {
        const MadeStep &made = batch.made[k];
        record.append(JsonObject()
                          .add(u"made", qint64(made.item + 1))
                          .add(u"folder", made.folder)
                          .add(u"from", made.from)
                          .add(u"to", made.to)
                          .text());
    }
}

} // namespace

std::vector<UndoLine> undo(const Batch &batch, BatchFile *record, const NewerChanges &newer,
                           const UncertainQuestion &askUncertain)
{
    std::vector<UndoLine> lines;
    UndoCursor cursor;
    cursor.askUncertain = askUncertain;
    undoSome(batch, record, newer, cursor, QDeadlineTimer(QDeadlineTimer::Forever), lines);
    return lines;
}

bool undoSome(const Batch &batch, BatchFile *record, const NewerChanges &newer, UndoCursor &cursor,
              QDeadlineTimer deadline, std::vector<UndoLine> &lines)
{
    if (!cursor.started) {
        cursor.started = true;
        if (record && !batch.ended)
            recordSettled(batch, *record);
        cursor.plan = planUndo(batch, newer, cursor.askUncertain);
    }
    UndoPlan &plan = *cursor.plan;
    UndoStepper stepper(batch, plan, record, lines);
    bool first = true;
    while (plan.next < plan.steps.size()) {
        if (!first && deadline.hasExpired())
            return false;
        first = false;
        if (stepper.make(plan.steps[plan.next++]))
            ++cursor.looked;
    }
    return true;
}

void finishCycle(const Batch &batch, BatchFile *record, UndoCursor &cursor,
                 std::vector<UndoLine> &lines)
{
    if (!cursor.plan)
        return;
    UndoPlan &plan = *cursor.plan;
    UndoStepper stepper(batch, plan, record, lines);
    while (plan.onTemporary > 0 && plan.next < plan.steps.size()) {
        if (stepper.make(plan.steps[plan.next++]))
            ++cursor.looked;
    }
}

} // namespace corvane::RenameJournal
