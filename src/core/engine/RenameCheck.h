#pragma once

#include "engine/CFile.h"
#include "engine/RenameProblems.h"
#include "files/FolderVolume.h"

#include <QString>

#include <span>
#include <vector>

namespace corvane {

// The new names a check looks up in one folder, read from their records rather than copied:
// the name of records[at[k]] for each k.
struct NewNames
{
    std::span<const CFile> records;
    std::span<const int> at;
    size_t size() const { return at.size(); }
    const QString &operator[](size_t k) const { return records[size_t(at[k])].NewFile; }
};

// The file system as the check sees it. The program uses SystemFolders; tests may stand in
// folders that this machine cannot make.
class FolderLookup
{
public:
    virtual ~FolderLookup() = default;
    virtual FolderVolume volume(const QString &folder) = 0;
    // For each name, whether an item of that name is in the folder (a folder that folds case
    // finds it in any case): found[i] for names[i].
    virtual std::vector<bool> existing(const QString &folder, const NewNames &names,
                                       bool foldsCase) = 0;
};

// Asks for a few names one by one; for many, reads the folder once and looks each entry up
// among them.
class SystemFolders final : public FolderLookup
{
public:
    FolderVolume volume(const QString &folder) override;
    std::vector<bool> existing(const QString &folder, const NewNames &names,
                               bool foldsCase) override;
};

struct RenameCheckResult
{
    // One per record, in the records' order.
    RenameProblems problems;
    // For each record, the record whose current name it takes (so it has to wait until that one
    // is renamed away), or -1.
    std::vector<int> waitsFor;
    // Per record: its folder folds case.
    std::vector<bool> foldsCase;
    int errorCount = 0;
    int warningCount = 0;
};

// Checks a batch of renames as Apply would run them, in one pass over the records: each new
// name against the names RenameFile refuses, the names its folder's volume refuses, the
// system's length limits, the other new names of the same folder, and the items there that the
// batch does not rename away. Records whose new name is their old name are left alone.
RenameCheckResult checkRenames(std::span<const CFile> records, FolderLookup &folders);
RenameCheckResult checkRenames(std::span<const CFile> records);

// "row N: OLD -> NEW: PROBLEM", the names as a person reads them: one problem of a record in a
// report of the check.
QString previewProblemLine(const CFile &record, const QString &problem);

} // namespace corvane
