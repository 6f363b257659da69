#include "engine/PreviewRun.h"
#include "engine/MethodTable.h"

#include "GridBuilder.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <functional>

using namespace corvane;
using namespace corvane::test;

namespace {

QByteArray padded(const QByteArray &value, int width, char pad = '\0')
{
    return value + QByteArray(width - value.size(), pad);
}

// An ID3v1.1 tag with space-padded text fields, as most encoders write them.
QByteArray id3v1(const QByteArray &title, const QByteArray &artist, const QByteArray &year,
                 char genre)
{
    return "TAG" + padded(title, 30, ' ') + padded(artist, 30, ' ') + padded("Album", 30, ' ') +
           padded(year, 4) + padded("note", 28) + QByteArray(2, '\0') + genre;
}

QByteArray textFrame(const char *id, const QByteArray &text)
{
    const QByteArray payload = '\0' + text;
    QByteArray bytes(id, 4);
    const auto size = static_cast<quint32>(payload.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>((size >> shift) & 0xFF);
    return bytes + QByteArray(2, '\0') + payload;
}

QByteArray id3v2(const QByteArray &frames)
{
    const QByteArray body = frames + QByteArray(32, '\0');
    const auto size = static_cast<quint32>(body.size());
    QByteArray header("ID3\x03\0\0", 6);
    for (int shift = 21; shift >= 0; shift -= 7)
        header += static_cast<char>((size >> shift) & 0x7F);
    return header + body;
}

const QByteArray kAudio = QByteArray("\xFF\xFB\x90\x64", 4) + QByteArray(413, '\x11');

bool sameOutcome(const PreviewOutcome &a, const PreviewOutcome &b)
{
    const auto messageOf = [](const PreviewOutcome &o) {
        return o.message ? o.message->text + QString::number(static_cast<int>(o.message->icon))
                         : QString("<none>");
    };
    return a.relist == b.relist && a.previewed == b.previewed && a.statusTexts == b.statusTexts &&
           messageOf(a) == messageOf(b) && a.focusField == b.focusField &&
           a.corrections == b.corrections;
}

QStringList records(const RenameSession &session)
{
    QStringList texts;
    for (const CFile &record : session.RenameRecords())
        texts << QString("%1|%2|%3|%4")
                     .arg(record.RowLocation)
                     .arg(record.OriginalFile, record.NewFile, record.Location);
    return texts;
}

QStringList newNameColumn(const FileGrid &grid)
{
    QStringList texts;
    for (int r = 1; r <= grid.rows(); ++r)
        texts << grid.cellText(r, FileGrid::NewFileName);
    return texts;
}

class PreviewRunTest : public ::testing::Test
{
protected:
    // Tagged files of every kind the mask meets, and rows it must leave alone.
    std::vector<RowSpec> musicFolder()
    {
        std::vector<RowSpec> rows;
        for (int i = 0; i < 24; ++i) {
            const QByteArray n = QByteArray::number(i);
            QByteArray bytes;
            if (i % 4 != 3)
                bytes += id3v2(textFrame("TPE1", "Band " + n) + textFrame("TIT2", "Song " + n) +
                               textFrame("TYER", QByteArray::number(1990 + i)));
            bytes += kAudio;
            if (i % 3 != 2)
                bytes += id3v1("Title " + n, "Artist " + n, "19" + n.rightJustified(2, '0'),
                               static_cast<char>(i));
            const QString name = QString("track%1.%2").arg(i).arg(i % 5 == 4 ? "MP3" : "mp3");
            folder.writeFile(name, bytes);
            rows.push_back({name, i != 7, folder.path()});
        }
        // A title naming a later token is replaced again, as in one uninterrupted run.
        folder.writeFile("nested.mp3", id3v2(textFrame("TIT2", "x")) + kAudio +
                                           id3v1("<ID3V2!Title>", "A", "2001", 1));
        rows.push_back({"nested.mp3", true, folder.path()});
        rows.push_back({"gone.mp3", true, folder.path()});
        folder.writeFile("cover.jpg", "not a tag");
        rows.push_back({"cover.jpg", true, folder.path()});
        return rows;
    }

    TempFolder folder;
    ProgramSettings settings;
};

TEST_F(PreviewRunTest, AnId3PreviewInOneFilePerSliceEndsAsOneUninterruptedPreview)
{
    const std::vector<RowSpec> rows = musicFolder();
    MethodParameters parameters = defaultMethodParameters(settings);
    parameters.selectedTab = MethodTab::ID3Tag;
    parameters.id3Mask.txtMaskPreview =
        "<ID3V2!Artist> - <ID3V1!Title> [<ID3V2!Year>,<ID3V1!Year>,<ID3V1!Genre>].mp3";

    auto wholeGrid = makeGrid(rows);
    RenameSession whole;
    MethodParameters wholeParameters = parameters;
    const PreviewOutcome expected = whole.preview(*wholeGrid, wholeParameters, settings);
    ASSERT_TRUE(expected.previewed);

    auto slicedGrid = makeGrid(rows);
    RenameSession sliced;
    PreviewRun run(sliced, *slicedGrid, parameters, settings);
    int slices = 0;
    int lastRead = -1;
    bool progressed = true;
    while (!run.done()) {
        run.run(QDeadlineTimer(0));
        ++slices;
        if (!run.done()) {
            EXPECT_EQ(run.messageText(), "Generating Preview...");
            // The names show once every tag is read, a slice before their check.
            if (run.filesRead() < run.fileCount()) {
                EXPECT_TRUE(newNameColumn(*slicedGrid).join("").isEmpty());
            }
            if (slices > 1 && run.filesRead() < run.fileCount())
                progressed = progressed && run.filesRead() > lastRead;
            lastRead = run.filesRead();
        }
        ASSERT_LT(slices, 1000);
    }

    // The checked MP3 rows, the missing file among them; the unchecked row and the picture are
    // not read.
    // One more for the names shown and one for their check.
    EXPECT_EQ(slices, 24 - 1 + 2 + 2);
    EXPECT_TRUE(progressed);
    EXPECT_TRUE(sameOutcome(run.outcome(), expected));
    EXPECT_EQ(records(sliced), records(whole));
    EXPECT_EQ(newNameColumn(*slicedGrid), newNameColumn(*wholeGrid));
    EXPECT_EQ(sliced.cmdApplyEnabled(), whole.cmdApplyEnabled());
    EXPECT_TRUE(sliced.applyAllowed(*slicedGrid));
    const QStringList names = newNameColumn(*slicedGrid);
    EXPECT_EQ(names[0], "Band 0 - Title 0 [1990,1900,0].mp3");
    EXPECT_EQ(names[2], "Band 2 -  [1992,,255].mp3");
    EXPECT_EQ(names[3], " - Title 3 [,1903,3].mp3");
    EXPECT_EQ(names[7], "");
    EXPECT_EQ(names[24], " - x [,2001,1].mp3");
    EXPECT_EQ(names[25], " -  [,,255].mp3");
    EXPECT_EQ(names[26], "cover.jpg");
}

// Refusals and a relist end within the first slice, the other tabs within a slice a part, with
// the outcome and state
// of RenameSession::preview.
TEST_F(PreviewRunTest, EveryOtherPreviewEndsInItsFirstSliceAsPreviewEnds)
{
    const std::vector<RowSpec> rows = musicFolder();
    struct Case
    {
        const char *name;
        std::function<void(MethodParameters &, RenameSession &)> set;
        int slices;
    };
    const Case cases[] = {
        {"blank mask",
         [](MethodParameters &p, RenameSession &) {
             p.selectedTab = MethodTab::ID3Tag;
             p.id3Mask.txtMaskPreview = "   ";
         },
         1},
        {"prefix",
         [](MethodParameters &p, RenameSession &) {
             p.selectedTab = MethodTab::PrefixSuffix;
             p.prefixSuffix.txtPrefix = "n_";
         },
         3},
        {"refusal",
         [](MethodParameters &p, RenameSession &) {
             p.selectedTab = MethodTab::Date;
             p.date.txtDtIncrementBy = "";
         },
         1},
        {"refresh",
         [](MethodParameters &p, RenameSession &s) {
             p.selectedTab = MethodTab::ID3Tag;
             p.id3Mask.txtMaskPreview = "<ID3V1!Title>";
             s.markApplied();
         },
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MethodParameters expectedParameters = defaultMethodParameters(settings);
        RenameSession whole;
        c.set(expectedParameters, whole);
        auto wholeGrid = makeGrid(rows);
        const PreviewOutcome expected = whole.preview(*wholeGrid, expectedParameters, settings);

        MethodParameters parameters = defaultMethodParameters(settings);
        RenameSession sliced;
        c.set(parameters, sliced);
        auto slicedGrid = makeGrid(rows);
        PreviewRun run(sliced, *slicedGrid, parameters, settings);
        int slices = 0;
        while (!run.done() && slices < 10) {
            run.run(QDeadlineTimer(0));
            ++slices;
        }

        // A slice out of time ends between the method, the names and their check.
        EXPECT_EQ(slices, c.slices);
        EXPECT_TRUE(run.done());
        EXPECT_TRUE(sameOutcome(run.outcome(), expected));
        EXPECT_EQ(records(sliced), records(whole));
        EXPECT_EQ(newNameColumn(*slicedGrid), newNameColumn(*wholeGrid));
        EXPECT_EQ(sliced.cmdApplyEnabled(), whole.cmdApplyEnabled());
        EXPECT_EQ(sliced.MethodErrorText(), whole.MethodErrorText());
    }
}

} // namespace
