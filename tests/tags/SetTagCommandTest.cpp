#include "execution/SetTagCommand.h"

#include "Id3v1TestSupport.h"
#include "Id3v2TestSupport.h"
#include "TempFolder.h"
#include "discovery/FileGrid.h"
#include "execution/BatchFile.h"
#include "history/TagBatch.h"
#include "settings/ProgramSettings.h"
#include "tags/NameMask.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>

#include <map>

#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

using namespace corvane;
using namespace corvane::test;

namespace {

const QByteArray kAudio = mpegAudio(2);
constexpr ColorValue kForeColor = 0x123456;

QByteArray text(const QByteArray &value)
{
    return QByteArray(1, '\0') + value;
}

QByteArray v1File(const QByteArray &title)
{
    Id3v1Fields f;
    f.title = title;
    f.track = 7;
    f.genre = 17;
    return kAudio + id3v1Bytes(f);
}

class SetTagTest : public ::testing::Test
{
protected:
    SetTagTest() { settings.ForeColor = kForeColor; }

    void addRow(const QString &name, const QByteArray &bytes, bool checked = true)
    {
        folder.writeFile(name, bytes);
        GridRow row;
        row.fileName = name;
        const qsizetype dot = name.lastIndexOf('.');
        row.extension = dot >= 0 ? name.mid(dot + 1) : QString();
        row.location = folder.path().chopped(1);
        row.check = checked ? GridRow::Check::Checked : GridRow::Check::Unchecked;
        // Left over from an earlier preview, in the colour of a failure.
        row.newFileName = "previewed";
        row.setNewNameColor(kColorRed);
        grid.appendRow(row);
    }

    TagEditorFields fields(bool id3v2, int genre = 13) const
    {
        TagEditorFields f;
        f.optID3V2 = id3v2;
        f.txtTitle = "New Title";
        f.txtArtist = "New Artist";
        f.txtAlbum = "New Album";
        f.txtYear = "2005";
        f.genre = genre;
        f.txtComments = "New Comment";
        return f;
    }

    SetTagRun runToEnd(const TagEditorFields &f)
    {
        SetTagRun run(f, settings);
        run.start(grid);
        run.runToEnd(grid);
        return run;
    }

    QStringList results() const
    {
        QStringList texts;
        for (int r = 1; r <= grid.rows(); ++r)
            texts << grid.cellText(r, FileGrid::NewFileName);
        return texts;
    }
    QList<ColorValue> resultColors() const
    {
        QList<ColorValue> colors;
        for (int r = 1; r <= grid.rows(); ++r)
            colors << grid.cellColor(r, FileGrid::NewFileName).value_or(-1);
        return colors;
    }

    TempFolder folder;
    FileGrid grid;
    ProgramSettings settings;
};

} // namespace

// A tag that grows makes the file larger; the row's Size follows the file.
TEST_F(SetTagTest, TheSizeCellFollowsAFileThatATagGrew)
{
    addRow("a.mp3", v1File("Old A"));
    grid.setSize(1, QFileInfo(folder.filePath("a.mp3")).size());
    const qint64 before = grid.row(1).sizeBytes;

    const SetTagRun run = runToEnd(fields(true));

    EXPECT_EQ(results(), QStringList{"Set Tag (OK)"});
    EXPECT_EQ(run.messageText(), "Set Tag information done.");
    const qint64 after = QFileInfo(folder.filePath("a.mp3")).size();
    EXPECT_GT(after, before);
    EXPECT_EQ(grid.row(1).sizeBytes, after);
}

TEST_F(SetTagTest, Id3v1OverMixedRowsMarksEachCheckedRow)
{
    addRow("a.mp3", v1File("Old A"));
    addRow("notes.txt", "plain text");
    addRow("b.MP3", kAudio); // no tag yet: one is appended
    addRow("skipped.mp3", v1File("Old C"), false);
    addRow("short.mp3", QByteArray(100, 'x')); // no room for audio and a tag
    addRow("empty.mp3", QByteArray());
    addRow("tag-only.mp3", id3v1Bytes(Id3v1Fields{})); // exactly 128 bytes

    const SetTagRun run = runToEnd(fields(false));

    EXPECT_EQ(results(), (QStringList{"Set Tag (OK)", "Non MP3 File", "Set Tag (OK)", "",
                                      "Set Tag (Error)", "Set Tag (Error)", "Set Tag (Error)"}));
    EXPECT_EQ(resultColors(), (QList<ColorValue>{kForeColor, kColorRed, kForeColor, kForeColor,
                                                 kColorRed, kColorRed, kColorRed}));
    // Failures are counted, in the words of the rename summary.
    EXPECT_EQ(run.messageText(), "Set Tag information done. 2 file(s) written successfully. "
                                 "Unable to write 4 file(s)");
    EXPECT_FALSE(run.message());
    EXPECT_EQ(run.rowsDone(), 7);

    for (const char *name : {"a.mp3", "b.MP3"}) {
        const TagLibId3v1 tag = readWithTagLib(folder.filePath(name));
        EXPECT_TRUE(tag.hasId3v1) << name;
        EXPECT_EQ(tag.title, "New Title") << name;
        EXPECT_EQ(tag.artist, "New Artist") << name;
        EXPECT_EQ(tag.album, "New Album") << name;
        EXPECT_EQ(tag.year, 2005u) << name;
        EXPECT_EQ(tag.comment.trimmed(), "New Comment") << name;
        EXPECT_EQ(tag.genre, 13u) << name;
    }
    EXPECT_EQ(readWithTagLib(folder.filePath("a.mp3")).track, 7u);
    EXPECT_TRUE(folder.readFile("b.MP3").startsWith(kAudio));
    EXPECT_EQ(folder.readFile("notes.txt"), "plain text");
    EXPECT_EQ(folder.readFile("skipped.mp3"), v1File("Old C"));
    EXPECT_EQ(folder.readFile("short.mp3"), QByteArray(100, 'x'));
    EXPECT_EQ(folder.readFile("empty.mp3"), QByteArray());
    EXPECT_EQ(folder.readFile("tag-only.mp3"), id3v1Bytes(Id3v1Fields{}));
}

// Both tags in one run: the question names what ID3v1 loses and for how many files before any is
// written, and each row's result says it again.
TEST_F(SetTagTest, BothTagsAreWrittenAndWhatId3v1LosesIsSaidFirst)
{
    addRow("a.mp3", v1File("Old A"));
    addRow("b.mp3", kAudio);
    TagEditorFields f = fields(true);
    f.optBoth = true;
    f.txtTitle = QString(34, QLatin1Char('t'));
    f.txtArtist = QStringLiteral("Ann \u03A9");
    const SetTagPlan plan = planSetTag(f, grid);
    ASSERT_FALSE(plan.refusal);
    EXPECT_TRUE(plan.question.endsWith("\r\nID3v1 keeps 30 characters of the title: 2 file(s)"
                                       "\r\nID3v1 cannot hold some characters of the artist: "
                                       "2 file(s)"))
        << plan.question.toStdString();

    const SetTagRun run = runToEnd(f);
    EXPECT_EQ(run.version(), "ID3V1 + ID3V2");
    EXPECT_EQ(results(), (QStringList{"Set Tag (OK)", "Set Tag (OK)"}));
    for (int r = 1; r <= 2; ++r) {
        const QString path = grid.rowPath(r);
        const std::string name = path.toStdString();
        EXPECT_EQ(grid.index(r - 1, FileGrid::NewFileName).data(Qt::ToolTipRole).toString(),
                  "ID3v1 keeps 30 characters of the title\nID3v1 cannot hold some characters of "
                  "the artist")
            << name;
        EXPECT_EQ(readWithTagLib(path).title, QString(30, QLatin1Char('t'))) << name;
        TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
        ASSERT_TRUE(file.ID3v2Tag()) << name;
        EXPECT_EQ(fromTagLib(file.ID3v2Tag()->title()), f.txtTitle) << name;
        EXPECT_EQ(fromTagLib(file.ID3v2Tag()->artist()), f.txtArtist) << name;
    }
}

namespace {

// The track and title TagLib reads from a file's ID3v2 tag.
std::pair<QString, QString> trackAndTitle(const QString &path)
{
    TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
    if (!file.ID3v2Tag())
        return {};
    const TagLib::ID3v2::FrameList track = file.ID3v2Tag()->frameListMap()["TRCK"];
    return {track.isEmpty() ? QString() : fromTagLib(track.front()->toString()),
            fromTagLib(file.ID3v2Tag()->title())};
}

// Every file's bytes, to compare after an undo.
std::map<QString, QByteArray> contents(const FileGrid &grid)
{
    std::map<QString, QByteArray> bytes;
    for (int r = 1; r <= grid.rows(); ++r) {
        QFile file(grid.rowPath(r));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        bytes[grid.rowPath(r)] = file.readAll();
    }
    return bytes;
}

} // namespace

// Number tracks over the checked rows as the grid shows them (sorted by name: Track2 before
// Track10), as one batch that one undo takes back byte for byte.
TEST_F(SetTagTest, NumberTracksFollowsTheGridsOrderInOneBatch)
{
    for (const int n : {7, 2, 11, 1, 10, 3, 12, 5, 4, 9, 8, 6})
        addRow(QString("Track%1.mp3").arg(n), kAudio + QByteArray::number(n));
    addRow("notes.txt", "text");
    grid.sortByColumn(FileGrid::FileName, Qt::AscendingOrder);
    const std::map<QString, QByteArray> before = contents(grid);

    TagEditorFields f;
    f.optID3V2 = true;
    f.changed = {};
    f.numberTracks = true;
    f.withTotal = true;
    ASSERT_FALSE(planSetTag(f, grid).refusal);
    BatchFile record;
    ASSERT_TRUE(record.create(folder.filePath("batch.record"), BatchFile::Create::New).ok());
    TagBatchRecorder recorder(record, BatchHeader{"id",
                                                  "tags",
                                                  QDateTime::currentDateTime(),
                                                  "window",
                                                  folder.path(),
                                                  "ID3V2: Track",
                                                  {}});
    SetTagRun run(f, settings);
    run.recordIn(recorder);
    run.start(grid);
    run.runToEnd(grid);
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(trackAndTitle(folder.filePath(QString("Track%1.mp3").arg(n))).first,
                  QString("%1/12").arg(n));

    // One batch: undoing it puts every file back.
    const std::vector<QJsonObject> lines = readBatchLines(folder.filePath("batch.record")).lines;
    const TagBatch::Batch batch = TagBatch::fromLines(lines);
    EXPECT_EQ(batch.entries.size(), 12u);
    for (const RenameJournal::UndoLine &line : TagBatch::undo(batch, nullptr))
        EXPECT_TRUE(line.ok) << line.description.toStdString();
    EXPECT_EQ(contents(grid), before);

    // Too many tracks for the ID3v1 tag's one byte is refused before anything is written.
    f.optID3V2 = false;
    f.trackStart = 250;
    ASSERT_TRUE(planSetTag(f, grid).refusal);
}

// Tags from the names: the rows whose names do not match are left alone and say why.
TEST_F(SetTagTest, FieldsFromNamesAreWrittenAndMismatchesSkipped)
{
    addRow("01 - Intro.mp3", kAudio);
    addRow("bonus.mp3", kAudio);
    addRow("02 - Song Two.mp3", kAudio);
    addRow("xx - Other.mp3", kAudio);
    const Result<NameMask> mask = NameMask::parse("<ID3V2!Track> - <ID3V2!Title>");
    ASSERT_TRUE(mask);
    TagEditorFields f;
    f.optID3V2 = true;
    f.changed = {};
    SetTagRun run(f, settings);
    run.useRowFields(fieldsFromNames(grid, mask.value()), NameMask::mismatch());
    run.start(grid);
    run.runToEnd(grid);
    EXPECT_EQ(results(), (QStringList{"Set Tag (OK)", "Set Tag (Skipped)", "Set Tag (OK)",
                                      "Set Tag (Skipped)"}));
    EXPECT_EQ(grid.index(1, FileGrid::NewFileName).data(Qt::ToolTipRole).toString(),
              "The name does not match the mask.");
    EXPECT_EQ(trackAndTitle(grid.rowPath(1)), std::make_pair(QString("1"), QString("Intro")));
    EXPECT_EQ(trackAndTitle(grid.rowPath(3)), std::make_pair(QString("2"), QString("Song Two")));
    EXPECT_EQ(folder.readFile("bonus.mp3"), kAudio);
    EXPECT_EQ(folder.readFile("xx - Other.mp3"), kAudio);
}

TEST_F(SetTagTest, Id3v2KeepsTheGenreTextAndLeavesOneComment)
{
    const QByteArray picture = frame3("APIC", QByteArray("\0image/png\0\x03\0", 13) + "PNG");
    addRow("a.mp3", id3Tag(3,
                           frame3("TIT2", text("Old")) + frame3("TCON", text("Rock")) + picture +
                               frame3("COMM", QByteArray("\0eng\0first", 10)) +
                               frame3("COMM", QByteArray("\0eng\0second", 11)),
                           32) +
                        kAudio);
    addRow("b.mp3", kAudio);

    const SetTagRun run = runToEnd(fields(true));
    EXPECT_EQ(run.version(), "ID3V2");
    EXPECT_EQ(results(), (QStringList{"Set Tag (OK)", "Set Tag (OK)"}));

    const QByteArray written = folder.readFile("a.mp3");
    EXPECT_TRUE(written.endsWith(kAudio));
    EXPECT_TRUE(written.contains(picture));
    EXPECT_EQ(written.count("COMM"), 1);

    TagLib::MPEG::File file(QFile::encodeName(folder.filePath("a.mp3")).constData(), false);
    ASSERT_TRUE(file.isValid());
    TagLib::ID3v2::Tag *tag = file.ID3v2Tag();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(fromTagLib(tag->title()), "New Title");
    EXPECT_EQ(fromTagLib(tag->artist()), "New Artist");
    EXPECT_EQ(fromTagLib(tag->comment()), "New Comment");
    // The number follows the picker; the text read from the file stays.
    EXPECT_TRUE(written.contains(frame3("TCON", text("(13)Rock"))));

    TagLib::MPEG::File fresh(QFile::encodeName(folder.filePath("b.mp3")).constData(), false);
    ASSERT_NE(fresh.ID3v2Tag(), nullptr);
    EXPECT_EQ(fromTagLib(fresh.ID3v2Tag()->album()), "New Album");
    EXPECT_EQ(fresh.ID3v2Tag()->year(), 2005u);
    EXPECT_TRUE(folder.readFile("b.mp3").endsWith(kAudio));
}

TEST_F(SetTagTest, AReadOnlyFileFailsAndTheRunGoesOn)
{
    addRow("a.mp3", v1File("Old A"));
    addRow("locked.mp3", v1File("Locked"));
    addRow("c.mp3", v1File("Old C"));
    // The child runs as an ordinary user: it may enter the folder and write only a and c.
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                             QFileDevice::WriteOther | QFileDevice::ExeOther);
    for (const char *name : {"a.mp3", "c.mp3"})
        QFile::setPermissions(folder.filePath(name),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ReadOther | QFileDevice::WriteOther);
    QFile::setPermissions(folder.filePath("locked.mp3"),
                          QFileDevice::ReadOwner | QFileDevice::ReadOther);

    const bool asExpected = runInChild([this] {
        if (!dropToUnprivilegedUser())
            return false;
        const SetTagRun run = runToEnd(fields(false));
        return results() == QStringList{"Set Tag (OK)", "Set Tag (Error)", "Set Tag (OK)"} &&
               resultColors() == QList<ColorValue>{kForeColor, kColorRed, kForeColor} &&
               run.messageText() == "Set Tag information done. 2 file(s) written "
                                    "successfully. Unable to write 1 file(s)" &&
               !run.message();
    });
    EXPECT_TRUE(asExpected);
    EXPECT_EQ(readWithTagLib(folder.filePath("a.mp3")).title, "New Title");
    EXPECT_EQ(readWithTagLib(folder.filePath("c.mp3")).title, "New Title");
    EXPECT_EQ(folder.readFile("locked.mp3"), v1File("Locked"));
}

TEST_F(SetTagTest, NoGenreChosenStopsAtTheFirstMp3Row)
{
    addRow("notes.txt", "plain text");
    addRow("a.mp3", v1File("Old A"));
    addRow("b.txt", "more text");

    const SetTagRun run = runToEnd(fields(false, -1));

    EXPECT_EQ(results(), (QStringList{"Non MP3 File", "", ""}));
    EXPECT_EQ(run.messageText(), "Set Tag information with error.");
    ASSERT_TRUE(run.message());
    EXPECT_TRUE(
        run.message()->text.startsWith("Error occured while setting tag information.\r\n\r\n"))
        << run.message()->text.toStdString();
    EXPECT_GT(run.message()->text.size(), 50);
    EXPECT_EQ(run.message()->icon, MessageIcon::Critical);
    EXPECT_EQ(folder.readFile("a.mp3"), v1File("Old A"));
}

TEST_F(SetTagTest, RunsInSlicesOverMoreRowsThanASixteenBitCounter)
{
    std::vector<GridRow> rows(40000);
    for (GridRow &row : rows) {
        row.fileName = "x.txt";
        row.extension = "txt";
        row.location = folder.path().chopped(1);
        row.check = GridRow::Check::Checked;
    }
    grid.appendRows(std::move(rows));

    SetTagRun run(fields(false), settings);
    run.start(grid);
    EXPECT_EQ(run.messageText(), "Setting Tag information...");
    EXPECT_EQ(run.rowCount(), 40000);
    int slices = 0;
    while (!run.done()) {
        const int before = run.rowsDone();
        run.run(grid, QDeadlineTimer(0)); // an expired deadline: one row per slice
        ASSERT_GT(run.rowsDone(), before);
        if (++slices == 3)
            break;
    }
    EXPECT_EQ(run.rowsDone(), 3);
    EXPECT_EQ(grid.cellText(4, FileGrid::NewFileName), "");
    run.runToEnd(grid);
    EXPECT_TRUE(run.done());
    EXPECT_EQ(run.rowsDone(), 40000);
    EXPECT_EQ(grid.cellText(40000, FileGrid::NewFileName), "Non MP3 File");
    EXPECT_EQ(run.messageText(), "Set Tag information done. Unable to write 40000 file(s)");
}

TEST_F(SetTagTest, AnEmptyGridIsDoneAtOnce)
{
    SetTagRun run(fields(false), settings);
    run.start(grid);
    EXPECT_TRUE(run.done());
    EXPECT_EQ(run.messageText(), "Set Tag information done.");
    EXPECT_EQ(setTagQuestion(), "Are you sure to set tag information to all the selected files.");
}

// The command line names its files itself: each is written whatever its name, with its own
// fields, one file a slice, and its result kept in order; a file that cannot be written fails
// alone.
TEST_F(SetTagTest, NamedFilesAreWrittenEachWithItsOwnFields)
{
    folder.writeFile("a.mp3", v1File("Old A"));
    folder.writeFile("b.audio", v1File("Old B"));
    const QStringList paths{folder.filePath("a.mp3"), folder.filePath("gone.mp3"),
                            folder.filePath("b.audio")};
    std::vector<TagFieldUpdate> updates(3);
    updates[0].title = "One";
    updates[1].title = "Two";
    updates[2].title = "Three";

    SetTagRun run(fields(false), settings);
    run.startFiles(paths, updates);
    int slices = 0;
    while (!run.done()) {
        run.run(QDeadlineTimer(0));
        ++slices;
    }
    EXPECT_EQ(slices, 3);
    ASSERT_EQ(run.fileResults().size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(run.fileResults()[i].path, paths[qsizetype(i)]);
    EXPECT_TRUE(run.fileResults()[0].status.ok());
    EXPECT_FALSE(run.fileResults()[1].status.ok());
    EXPECT_FALSE(run.fileResults()[1].status.error().isEmpty());
    EXPECT_TRUE(run.fileResults()[2].status.ok());
    EXPECT_EQ(run.writtenCount(), 2);
    EXPECT_EQ(run.failedCount(), 1);
    EXPECT_EQ(run.commandOutcome().failedCount, 1);
    EXPECT_EQ(readWithTagLib(folder.filePath("a.mp3")).title, "One");
    EXPECT_EQ(readWithTagLib(folder.filePath("b.audio")).title, "Three");
    EXPECT_EQ(readWithTagLib(folder.filePath("b.audio")).artist, "");
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("gone.mp3")));
}

// With a history the named files go in groups, each opened once for its record and its write; a
// file named twice is written twice, the second write over what the first left, and the record
// holds every write.
TEST_F(SetTagTest, RecordedFilesGoInGroupsAndAFileNamedTwiceKeepsBothWrites)
{
    const QByteArray song = id3Tag(3, frame3("TIT2", text("Old")), 64) + kAudio;
    QStringList paths;
    std::vector<TagFieldUpdate> updates;
    for (int i = 0; i < 20; ++i) {
        paths << folder.writeFile(QString("%1.mp3").arg(i), song);
        updates.emplace_back();
        updates.back().album = QString("Album %1").arg(i);
    }
    paths.insert(3, paths[1]);
    updates.insert(updates.begin() + 3, TagFieldUpdate{});
    updates[3].title = "Twice";

    BatchFile record;
    ASSERT_TRUE(record.create(folder.filePath("batch.record"), BatchFile::Create::New).ok());
    TagBatchRecorder recorder(record, BatchHeader{"id",
                                                  "tags",
                                                  QDateTime::currentDateTime(),
                                                  "command line",
                                                  folder.path(),
                                                  "ID3V2: Album",
                                                  {}});
    SetTagRun run(fields(true), settings);
    run.recordIn(recorder);
    run.startFiles(paths, updates);
    int slices = 0;
    while (!run.done()) {
        run.run(QDeadlineTimer(0));
        ++slices;
    }
    EXPECT_LT(slices, 5);
    EXPECT_EQ(run.writtenCount(), 21);
    {
        TagLib::MPEG::File twice(QFile::encodeName(paths[1]).constData(), false);
        ASSERT_TRUE(twice.ID3v2Tag());
        EXPECT_EQ(twice.ID3v2Tag()->title().to8Bit(true), "Twice");
        EXPECT_EQ(twice.ID3v2Tag()->album().to8Bit(true), "Album 1");
    }

    const TagBatch::Batch batch =
        TagBatch::fromLines(readBatchLines(folder.filePath("batch.record")).lines);
    ASSERT_EQ(batch.entries.size(), 21u);
    for (const TagBatch::Entry &entry : batch.entries)
        EXPECT_TRUE(entry.written) << entry.path.toStdString();
}

// The rule the window's plan and the command line's options share: each target tag must hold
// the typed track.
TEST(CheckTrackTest, EachTargetTagMustHoldTheTrack)
{
    const char *tooLarge = "An ID3V1 tag holds track numbers from 0 to 255 only.";
    const char *notANumber = "The track must be a number, or a number, \"/\" and the number of "
                             "tracks (such as 3/12).";
    struct Case
    {
        TagTarget target;
        const char *track;
        const char *refusal; // nullptr: it fits
    };
    const Case cases[] = {
        {TagTarget::ID3v1, "255", nullptr}, {TagTarget::ID3v1, "256", tooLarge},
        {TagTarget::ID3v2, "300", nullptr}, {TagTarget::Both, "300", tooLarge},
        {TagTarget::Both, "3/12", nullptr}, {TagTarget::ID3v2, "three", notANumber},
    };
    for (const Case &c : cases) {
        const Status fits = checkTrack(c.target, QString::fromLatin1(c.track));
        EXPECT_EQ(fits.ok(), c.refusal == nullptr) << c.track;
        EXPECT_EQ(fits.error(), QString::fromLatin1(c.refusal ? c.refusal : "")) << c.track;
    }
}
