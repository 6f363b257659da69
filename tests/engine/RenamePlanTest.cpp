#include "common/NameBytes.h"
#include "engine/NameTable.h"
#include "engine/NumberRepeats.h"
#include "engine/RenameCheck.h"
#include "engine/RenameOrder.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <set>
#include <unistd.h>

#include <map>

using namespace corvane;

namespace {

// Folders as the check sees them, without a disk: what each holds and whether it folds case.
class FakeFolders final : public FolderLookup
{
public:
    FolderVolume volume(const QString &folder) override
    {
        return FolderVolume{folding.count(folder) > 0,
                            formats.count(folder) ? formats[folder] : VolumeFormat::Plain};
    }
    std::vector<bool> existing(const QString &folder, const NewNames &names, bool folds) override
    {
        std::vector<bool> found;
        for (size_t k = 0; k < names.size(); ++k) {
            const QString &name = names[k];
            bool there = false;
            for (const QString &each : contents[folder])
                there =
                    there || each == name || (folds && each.toCaseFolded() == name.toCaseFolded());
            found.push_back(there);
        }
        return found;
    }

    std::map<QString, QStringList> contents;
    std::set<QString> folding;
    std::map<QString, VolumeFormat> formats;
};

std::vector<CFile> batch(const std::vector<std::pair<QString, QString>> &renames,
                         const QString &folder = QStringLiteral("/f"))
{
    std::vector<CFile> records;
    int row = 0;
    for (const auto &[from, to] : renames)
        records.push_back(CFile{from, to, ++row, folder});
    return records;
}

// Each record's error, or "" when it has none.
QStringList errors(const RenameCheckResult &result)
{
    QStringList list;
    for (const RenameProblem &problem : result.problems)
        list << problem.error;
    return list;
}

TEST(RenameCheck, FindsEveryRowThatWouldFail)
{
    const QString name255(251, 'n');
    struct Case
    {
        const char *name;
        std::vector<std::pair<QString, QString>> renames;
        QStringList onDisk; // besides the batch's own items
        QStringList errors;
    };
    const Case cases[] = {
        {"shift: each name is freed by the next row",
         {{"1", "2"}, {"2", "3"}, {"3", "4"}},
         {},
         {"", "", ""}},
        {"swap", {{"a", "b"}, {"b", "a"}}, {}, {"", ""}},
        {"two rows onto one name",
         {{"a", "x"}, {"b", "x"}},
         {},
         {"", "Row 1 gets the same new name."}},
        {"an item the batch does not list",
         {{"a", "b"}},
         {"b"},
         {"An item of this name already exists in the folder."}},
        {"a row that keeps its name", {{"a", "b"}, {"b", "b"}}, {}, {"Row 2 keeps this name.", ""}},
        {"a failure travels up the chain",
         {{"a", "b"}, {"b", "c"}, {"c", "d/e"}},
         {},
         {"Row 2 cannot be renamed, so this name stays taken.",
          "Row 3 cannot be renamed, so this name stays taken.",
          "The new name \"d/e\" contains \"/\": an item cannot be moved into another folder."}},
        {"names RenameFile refuses",
         {{"a", ""}, {"b", ".."}, {"c", "tab\there"}, {"d", "nul" + QString(QChar(0))}},
         {},
         {"The new name is empty.", "\"..\" is not a valid file name.",
          "The new name contains a control character (code 9).",
          "The new name contains a NUL character."}},
        {"255 bytes fit, 256 do not",
         {{"a", name255 + ".mp3"}, {"b", name255 + "x.mp3"}},
         {},
         {"", "The new name is 256 bytes long; a name may have at most 255."}},
        {"a name unchanged is no problem", {{"a", "a"}}, {"a"}, {""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeFolders folders;
        folders.contents["/f"] = c.onDisk;
        const std::vector<CFile> records = batch(c.renames);
        const RenameCheckResult result = checkRenames(records, folders);
        EXPECT_EQ(errors(result), c.errors);
        EXPECT_EQ(result.errorCount, int(c.errors.size() - c.errors.count(QString())));
    }
}

TEST(RenameCheck, AFolderThatFoldsCaseTakesCaseOnlyDifferencesForOneName)
{
    const std::vector<CFile> records =
        batch({{"a.txt", "A.txt"}, {"b.txt", "C.TXT"}, {"d.txt", "c.txt"}, {"e.txt", "X.txt"}});
    FakeFolders folding;
    folding.folding.insert("/f");
    folding.contents["/f"] = {"x.TXT"};
    EXPECT_EQ(errors(checkRenames(records, folding)),
              (QStringList{"", "",
                           "Row 2 gets the same new name in another letter case, which this "
                           "folder does not tell apart.",
                           "An item of this name already exists in the folder, which does not "
                           "tell letter case apart."}));
    FakeFolders plain;
    plain.contents["/f"] = {"x.TXT"};
    EXPECT_EQ(errors(checkRenames(records, plain)), (QStringList{"", "", "", ""}));
}

// What statfs and, for FUSE, the mount table say of a folder decides whether it folds case and
// whose rules for names it keeps.
TEST(RenameCheck, TheVolumeComesFromTheFileSystemsType)
{
    struct Case
    {
        long type;
        const char *mountType;
        bool folds;
        VolumeFormat format;
    };
    const Case cases[] = {
        {0xEF53, "ext4", false, VolumeFormat::Plain},
        {0x4d44, "vfat", true, VolumeFormat::Fat},
        {0x2011BAB0, "exfat", true, VolumeFormat::Exfat},
        {0x7366746e, "ntfs3", true, VolumeFormat::Ntfs},
        {0x5346544e, "ntfs", true, VolumeFormat::Ntfs},
        {0xFE534D42, "smb3", true, VolumeFormat::Plain},
        {0x65735546, "fuse.fusefat", true, VolumeFormat::Fat},
        {0x65735546, "fuse.vfat", true, VolumeFormat::Fat},
        {0x65735546, "fuse.msdos", true, VolumeFormat::Fat},
        {0x65735546, "fuseblk.exfat", true, VolumeFormat::Exfat},
        {0x65735546, "fuse.ntfs-3g", true, VolumeFormat::Ntfs},
        {0x65735546, "fuseblk.ntfs3", true, VolumeFormat::Ntfs},
        {0x65735546, "fuseblk", true, VolumeFormat::NtfsOrExfat},
        {0x65735546, "fuse.sshfs", false, VolumeFormat::Plain},
        {0x65735546, "", false, VolumeFormat::Plain},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mountType);
        const FolderVolume volume = volumeOfType(c.type, c.mountType);
        EXPECT_EQ(volume.foldsCase, c.folds);
        EXPECT_EQ(volume.format, c.format);
    }
}

TEST(RenameCheck, AWindowsVolumeRefusesItsCharactersDeviceNamesATrailingDotOrSpaceAndLongNames)
{
    const QString fat = QStringLiteral(", which the folder's file system (FAT) does not allow.");
    const std::vector<CFile> records = batch({{"1", "AC:DC.mp3"},
                                              {"2", "Why?.mp3"},
                                              {"3", "say \"hi\".mp3"},
                                              {"4", "a|b<c>d*e\\f"},
                                              {"5", "ends."},
                                              {"6", "ends "},
                                              {"7", QString(255, 'x')},
                                              {"8", QString(256, 'x')},
                                              {"9", QString(200, QChar(0x00e9))},
                                              {"10", "A.txt"},
                                              {"11", "fine.mp3"},
                                              {"12", "CON"},
                                              {"13", "nul.tar.gz"},
                                              {"14", "Com1 .txt"},
                                              {"15", "lpt9.mp3"},
                                              {"16", "COM0.txt"},
                                              {"17", "CONSOLE.txt"},
                                              {"18", "auxiliary"}});
    const QStringList onFat{"The new name contains \":\"" + fat,
                            "The new name contains \"?\"" + fat,
                            "The new name contains a quotation mark" + fat,
                            "The new name contains \"|\"" + fat,
                            "The new name ends with a dot" + fat,
                            "The new name ends with a space" + fat,
                            "",
                            "The new name is 256 characters long; the folder's file system (FAT) "
                            "allows at most 255.",
                            "The new name is 400 bytes long; a name may have at most 255.",
                            "",
                            "",
                            "The new name is the device name \"CON\"" + fat,
                            "The new name begins with the device name \"nul\"" + fat,
                            "The new name begins with the device name \"Com1\"" + fat,
                            "The new name begins with the device name \"lpt9\"" + fat,
                            "",
                            "",
                            ""};
    FakeFolders folders;
    folders.folding.insert("/f");
    folders.formats["/f"] = VolumeFormat::Fat;
    EXPECT_EQ(errors(checkRenames(records, folders)), onFat);

    // A block device through FUSE that does not name its driver keeps the same rules; a case-only
    // rename there is no clash with the item itself.
    folders.formats["/f"] = VolumeFormat::NtfsOrExfat;
    folders.contents["/f"] = {"a.txt", "b"};
    std::vector<CFile> cased = batch({{"a.txt", "A.txt"}, {"b", "c?"}});
    EXPECT_EQ(errors(checkRenames(cased, folders)),
              (QStringList{"", "The new name contains \"?\", which the folder's file system (NTFS "
                               "or exFAT) does not allow."}));

    FakeFolders plain;
    const RenameCheckResult elsewhere = checkRenames(records, plain);
    EXPECT_EQ(elsewhere.errorCount, 2) << "only the two names too long for any folder";
}

TEST(RenameCheck, AHiddenNameIsAWarningAndSeparateFoldersDoNotClash)
{
    std::vector<CFile> records = batch({{"a", ".a"}, {"b", "x"}});
    records.push_back(CFile{"c", "x", 3, "/g"});
    FakeFolders folders;
    const RenameCheckResult result = checkRenames(records, folders);
    EXPECT_EQ(result.errorCount, 0);
    EXPECT_EQ(result.warningCount, 1);
    EXPECT_EQ(result.problems[0].warning,
              "The new name starts with \".\": the item will be hidden.");
    EXPECT_EQ(previewProblemLine(records[0], result.problems[0].warning),
              "row 1: a -> .a: The new name starts with \".\": the item will be hidden.");
}

// A few names are asked for one by one, many by one read of the folder: both give the same
// answers, names that are not UTF-8 included.
TEST(RenameCheck, TheSystemsFoldersFindExistingItemsEitherWay)
{
    test::TempFolder disk;
    disk.writeFile("new7");
    disk.writeFile("new150");
    const QString odd = nameFromBytes(QByteArray("caf\xe9"));
    const int fd = ::open(nameToBytes(disk.filePath(odd)).constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    SystemFolders folders;
    for (const int count : {10, 200}) {
        SCOPED_TRACE(count);
        std::vector<QString> names{odd};
        for (int i = 0; i < count; ++i)
            names.push_back("new" + QString::number(i));
        std::vector<CFile> records;
        std::vector<int> at;
        for (const QString &name : names) {
            at.push_back(int(records.size()));
            records.push_back(CFile{"old", name, 1, disk.path()});
        }
        const std::vector<bool> found =
            folders.existing(disk.path().chopped(1), NewNames{records, at}, false);
        ASSERT_EQ(found.size(), names.size());
        std::vector<QString> present;
        for (size_t i = 0; i < names.size(); ++i) {
            if (found[i])
                present.push_back(names[i]);
        }
        std::vector<QString> expected{odd, "new7"};
        if (count > 150)
            expected.push_back("new150");
        EXPECT_EQ(present, expected);
    }
    ::unlink(nameToBytes(disk.filePath(odd)).constData());
}

// The order of the steps, as "row" (a whole rename), "row>" (to a temporary name) and ">row"
// (from it).
QStringList stepsOf(const std::vector<CFile> &records)
{
    FakeFolders folders;
    QStringList steps;
    for (const PlannedStep &step : orderRenames(checkRenames(records, folders))) {
        const QString row = QString::number(records[size_t(step.record)].RowLocation);
        switch (step.kind) {
        case PlannedStep::Kind::Whole:
            steps << row;
            break;
        case PlannedStep::Kind::ToTemporary:
            steps << row + ">";
            break;
        case PlannedStep::Kind::FromTemporary:
            steps << ">" + row;
            break;
        }
    }
    return steps;
}

TEST(NameTable, NamesThatShareAHashAreToldApartByTheirText)
{
    // Every name under one hash, and more of them than the table first has room for: each is
    // found by its text alone, before and after the table grows.
    QStringList names;
    for (int i = 0; i < 40; ++i)
        names << "name" + QString::number(i);
    NameTable table(4);
    const auto findName = [&](const QString &name) {
        return table.find(7, [&](int value) { return names[value] == name; });
    };
    for (int i = 0; i < names.size(); ++i) {
        EXPECT_EQ(findName(names[i]), -1);
        table.insert(7, i);
    }
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(findName(names[i]), i);
    EXPECT_EQ(findName("other"), -1);
    EXPECT_EQ(table.find(8, [](int) { return true; }), -1) << "another hash finds nothing";
    // A name stored again takes the place of its first value.
    table.assign(7, 99, [&](int value) { return value < names.size() && names[value] == "name3"; });
    EXPECT_EQ(table.find(7, [](int value) { return value == 99; }), 99);
    EXPECT_EQ(table.find(7, [](int value) { return value == 3; }), -1);
}

TEST(RenameOrder, ChainsRunFromTheirEndAndCyclesGoThroughATemporaryName)
{
    struct Case
    {
        const char *name;
        std::vector<std::pair<QString, QString>> renames;
        QStringList steps;
    };
    const Case cases[] = {
        {"independent rows keep their order", {{"a", "x"}, {"b", "y"}}, {"1", "2"}},
        {"shift up", {{"1", "2"}, {"2", "3"}, {"3", "4"}}, {"3", "2", "1"}},
        {"shift down", {{"2", "1"}, {"3", "2"}, {"4", "3"}}, {"1", "2", "3"}},
        {"swap", {{"a", "b"}, {"b", "a"}}, {"1>", "2", ">1"}},
        {"three-cycle", {{"a", "b"}, {"b", "c"}, {"c", "a"}}, {"1>", "3", "2", ">1"}},
        {"a cycle beside a chain",
         {{"a", "b"}, {"b", "a"}, {"1", "2"}, {"2", "3"}},
         {"1>", "2", ">1", "4", "3"}},
        {"of two rows onto one name, the first gets it",
         {{"q", "y"}, {"y", "x"}, {"a", "x"}},
         {"2", "1", "3"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(stepsOf(batch(c.renames)), c.steps);
    }
}

TEST(NumberRepeats, LaterRepeatsGetANumberBeforeTheExtension)
{
    std::vector<CFile> records = batch({{"1", "song.mp3"},
                                        {"2", "song.mp3"},
                                        {"3", "song (2).mp3"},
                                        {"4", "SONG.mp3"},
                                        {"5", ".hidden"},
                                        {"6", ".hidden"},
                                        {"7", "song.mp3"}});
    records.push_back(CFile{"8", "song.mp3", 8, "/g"});
    FakeFolders folders;
    numberRepeats(records, folders);
    QStringList names;
    for (const CFile &record : records)
        names << record.NewFile;
    // "song (2).mp3" is another row's name already, so the repeat skips to 3.
    EXPECT_EQ(names, (QStringList{"song.mp3", "song (3).mp3", "song (2).mp3", "SONG.mp3", ".hidden",
                                  ".hidden (2)", "song (4).mp3", "song.mp3"}));

    FakeFolders folding;
    folding.folding.insert("/f");
    std::vector<CFile> cased = batch({{"1", "a.txt"}, {"2", "A.TXT"}});
    numberRepeats(cased, folding);
    EXPECT_EQ(cased[1].NewFile, "A (2).TXT");
}

} // namespace
