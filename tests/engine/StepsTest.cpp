// A batch of several steps: each step sees the names the step before made, the check sees only
// the final names, and a step's refusal or failure names the step.
#include "engine/MethodTable.h"
#include "engine/PreviewRun.h"

#include "GridBuilder.h"
#include "MediaFixtures.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

using namespace corvane;
using namespace corvane::test;

namespace {

using Setter = std::function<void(MethodParameters &)>;

MethodParameters methodOf(const Setter &set)
{
    MethodParameters p = defaultMethodParameters(ProgramSettings{});
    set(p);
    return p;
}

void replaceText(MethodParameters &p, const QString &find, const QString &with)
{
    p.selectedTab = MethodTab::ReplaceRemove;
    p.replaceRemove.txtReplaceThis = find;
    p.replaceRemove.txtReplaceWith = with;
}

const Setter kReplaceImg = [](MethodParameters &p) { replaceText(p, "IMG_", "photo-"); };
const Setter kNumberFirst = [](MethodParameters &p) {
    p.selectedTab = MethodTab::AlphaNumeric;
    p.alphaNumeric.txtStartWith = "1";
    p.alphaNumeric.txtPadding = "00";
    p.alphaNumeric.chkInsertAfter = true;
};
const Setter kLowerCase = [](MethodParameters &p) {
    p.selectedTab = MethodTab::General;
    p.general.cmbNewFileNameFormat = "Lower Case";
    p.general.cmbExtensionFormat = "Lower Case";
};
const Setter kPrefix = [](MethodParameters &p) {
    p.selectedTab = MethodTab::PrefixSuffix;
    p.prefixSuffix.txtPrefix = "2026-";
};
const Setter kDateTaken = [](MethodParameters &p) {
    p.selectedTab = MethodTab::Date;
    p.date.cmbDateOf = "Taken";
    p.date.cmbDtPart1 = "YYYY";
    p.date.cmbDtPart2 = "MM";
    p.date.cmbDtPart3 = "DD";
    p.date.txtSep1 = p.date.txtSep2 = "-";
    p.date.txtDtPrefix = "Shot ";
};
const Setter kId3Mask = [](MethodParameters &p) {
    p.selectedTab = MethodTab::ID3Tag;
    p.id3Mask.txtMaskPreview = "<ID3V1!Artist> - <ID3V1!Title>.mp3";
};

QByteArray id3v1Tag(const QByteArray &title, const QByteArray &artist)
{
    const auto field = [](const QByteArray &text, int width) {
        return text + QByteArray(width - text.size(), ' ');
    };
    return "TAG" + field(title, 30) + field(artist, 30) + field("", 30) + QByteArray(4, '\0') +
           QByteArray(30, '\0') + '\xFF';
}

struct Previewed
{
    RenameSession session;
    PreviewOutcome outcome;
    QStringList names;
};

void preview(FileGrid &grid, MethodParameters parameters, Previewed &into)
{
    into.outcome = into.session.preview(grid, parameters, ProgramSettings{});
    into.names.clear();
    for (const CFile &record : into.session.RenameRecords())
        into.names << record.NewFile;
}

MethodParameters batchOf(const std::vector<Setter> &steps)
{
    MethodParameters batch = defaultMethodParameters(ProgramSettings{});
    for (const Setter &set : steps)
        batch.steps.push_back(RenameStep{methodOf(set)});
    return batch;
}

class StepsTest : public ::testing::Test
{
protected:
    // Photos with a capture time, tagged songs and a plain file: what the steps read from disk.
    std::vector<RowSpec> rows()
    {
        folder.writeFile("IMG_0001.JPG", jpegWithExifTime("2026:12:05 14:03:59"));
        folder.writeFile("IMG_0002.JPG", jpegWithExifTime("2025:07:01 08:30:00"));
        folder.writeFile("Track A.MP3", QByteArray(400, '\x11') + id3v1Tag("Blue", "Band"));
        folder.writeFile("IMG_skip.JPG");
        folder.writeFile("Notes IMG_.TXT");
        return {{"IMG_0001.JPG", true, folder.path()},
                {"IMG_0002.JPG", true, folder.path()},
                {"Track A.MP3", true, folder.path()},
                {"IMG_skip.JPG", false, folder.path()},
                {"Notes IMG_.TXT", true, folder.path()}};
    }

    TempFolder folder;
};

} // namespace

// Each batch gives the names of its steps run one after another as single batches, each on the
// names the one before left (a grid listed anew under those names, the same rows ticked).
TEST_F(StepsTest, ABatchGivesTheNamesOfItsStepsRunOneAfterAnother)
{
    const std::vector<std::vector<Setter>> batches = {
        {kReplaceImg, kNumberFirst},
        {kDateTaken, kLowerCase},
        {kId3Mask, kPrefix},
        {kReplaceImg, kNumberFirst, kLowerCase},
        {kDateTaken, kNumberFirst, kPrefix},
    };
    const std::vector<RowSpec> listed = rows();
    for (size_t b = 0; b < batches.size(); ++b) {
        std::vector<RowSpec> current = listed;
        for (const Setter &set : batches[b]) {
            auto grid = makeGrid(current);
            Previewed single;
            preview(*grid, methodOf(set), single);
            ASSERT_TRUE(single.outcome.previewed) << b;
            int next = 0;
            for (RowSpec &row : current) {
                if (row.checked)
                    row.name = single.names[next++];
            }
        }
        QStringList expected;
        for (const RowSpec &row : current) {
            if (row.checked)
                expected << row.name;
        }

        auto grid = makeGrid(listed);
        Previewed batch;
        preview(*grid, batchOf(batches[b]), batch);
        ASSERT_TRUE(batch.outcome.previewed) << b;
        EXPECT_EQ(batch.names, expected) << b;
        // Every record still renames the item from the name it has on disk.
        int r = 0;
        for (const CFile &record : batch.session.RenameRecords()) {
            while (!listed[size_t(r)].checked)
                ++r;
            EXPECT_EQ(record.OriginalFile, listed[size_t(r++)].name);
        }
    }
    // The expected names themselves, for one batch of three.
    auto grid = makeGrid(listed);
    Previewed batch;
    preview(*grid, batchOf({kReplaceImg, kNumberFirst, kLowerCase}), batch);
    EXPECT_EQ(batch.names, QStringList({"01photo-0001.jpg", "02photo-0002.jpg", "03track a.mp3",
                                        "04notes photo-.txt"}));
}

// The check runs once, on the final names: a clash that only the last step makes is reported,
// and one that an early step would make but a later step takes away is not.
TEST_F(StepsTest, TheCheckSeesOnlyTheFinalNames)
{
    folder.writeFile("a.txt");
    folder.writeFile("b.txt");
    const std::vector<RowSpec> listed = {{"a.txt", true, folder.path()},
                                         {"b.txt", true, folder.path()}};
    const Setter aToB = [](MethodParameters &p) { replaceText(p, "a", "b"); };
    const Setter bToC = [](MethodParameters &p) { replaceText(p, "b", "c"); };
    const Setter numberAfterName = [](MethodParameters &p) {
        p.selectedTab = MethodTab::AlphaNumeric;
        p.alphaNumeric.txtStartWith = "1";
        p.alphaNumeric.chkInsertBefore = true;
    };
    struct Case
    {
        std::vector<Setter> steps;
        bool clash;
        QStringList names;
    };
    const Case cases[] = {
        {{aToB}, true, {"b.txt", "b.txt"}},
        {{bToC, aToB}, false, {"b.txt", "c.txt"}},
        {{aToB, bToC}, true, {"c.txt", "c.txt"}},
        {{aToB, numberAfterName}, false, {"b1.txt", "b2.txt"}},
    };
    for (const Case &c : cases) {
        auto grid = makeGrid(listed);
        Previewed batch;
        preview(*grid, c.steps.size() == 1 ? methodOf(c.steps[0]) : batchOf(c.steps), batch);
        ASSERT_TRUE(batch.outcome.previewed);
        EXPECT_EQ(batch.names, c.names);
        EXPECT_EQ(batch.outcome.errorCount > 0, c.clash) << c.names.join(",").toStdString();
        EXPECT_EQ(batch.session.cmdApplyEnabled(), true);
    }
}

// A step that refuses its fields or fails stops the preview with its own message behind the
// step's number and caption; steps ticked off are left out, and with none ticked the selected
// tab runs alone.
TEST_F(StepsTest, AStepsRefusalOrFailureNamesTheStep)
{
    const std::vector<RowSpec> listed = rows();
    const Setter emptyFind = [](MethodParameters &p) { replaceText(p, "", "x"); };
    const Setter badPattern = [](MethodParameters &p) {
        replaceText(p, "(", "x");
        p.replaceRemove.chkRegularExpression = true;
    };
    {
        auto grid = makeGrid(listed);
        Previewed batch;
        preview(*grid, batchOf({kLowerCase, emptyFind}), batch);
        EXPECT_FALSE(batch.outcome.previewed);
        ASSERT_TRUE(batch.outcome.message);
        EXPECT_EQ(batch.outcome.message->text,
                  "Step 2 (Replace/Remove): Replace this text must be entered.");
        EXPECT_EQ(batch.outcome.failedStep, 2);
        EXPECT_EQ(batch.outcome.focusField, "txtReplaceThis");
    }
    {
        auto grid = makeGrid(listed);
        Previewed batch;
        preview(*grid, batchOf({kLowerCase, kPrefix, badPattern}), batch);
        EXPECT_FALSE(batch.outcome.previewed);
        ASSERT_TRUE(batch.outcome.message);
        EXPECT_TRUE(batch.outcome.message->text.startsWith(
            "Step 3 (Replace/Remove): Unable to generate new file name.\r\n\r\n"))
            << batch.outcome.message->text.toStdString();
        EXPECT_EQ(batch.outcome.failedStep, 3);
        EXPECT_FALSE(batch.session.cmdApplyEnabled());
    }
    {
        auto grid = makeGrid(listed);
        MethodParameters parameters = batchOf({emptyFind, kPrefix, kLowerCase});
        parameters.steps[0].enabled = false;
        Previewed batch;
        preview(*grid, parameters, batch);
        ASSERT_TRUE(batch.outcome.previewed);
        EXPECT_EQ(batch.names.first(), "2026-img_0001.jpg");

        for (RenameStep &step : parameters.steps)
            step.enabled = false;
        kNumberFirst(parameters);
        preview(*grid, parameters, batch);
        ASSERT_TRUE(batch.outcome.previewed);
        EXPECT_EQ(batch.names.first(), "01IMG_0001.JPG");
    }
}

// Read in slices, a batch whose middle step reads tags ends as one uninterrupted preview.
TEST_F(StepsTest, ASlicedBatchEndsAsOnePreview)
{
    const std::vector<RowSpec> listed = rows();
    MethodParameters parameters = batchOf({kLowerCase, kId3Mask, kPrefix});
    auto wholeGrid = makeGrid(listed);
    Previewed whole;
    preview(*wholeGrid, parameters, whole);
    ASSERT_TRUE(whole.outcome.previewed);
    EXPECT_EQ(whole.names, QStringList({"2026-img_0001.jpg", "2026-img_0002.jpg",
                                        "2026-Band - Blue.mp3", "2026-notes img_.txt"}));

    auto slicedGrid = makeGrid(listed);
    RenameSession sliced;
    const ProgramSettings settings;
    PreviewRun run(sliced, *slicedGrid, parameters, settings);
    int slices = 0;
    while (!run.done() && slices < 100) {
        run.run(QDeadlineTimer(0));
        ++slices;
    }
    ASSERT_TRUE(run.done());
    EXPECT_TRUE(run.outcome().previewed);
    QStringList names;
    for (const CFile &record : sliced.RenameRecords())
        names << record.NewFile;
    EXPECT_EQ(names, whole.names);
    for (int r = 1; r <= slicedGrid->rows(); ++r)
        EXPECT_EQ(slicedGrid->cellText(r, FileGrid::NewFileName),
                  wholeGrid->cellText(r, FileGrid::NewFileName));
}

// A name typed over the preview wins over the steps, is checked with the batch, and gives way
// to the previewed name again when emptied or on Reset; a new preview forgets it.
TEST_F(StepsTest, ATypedNameWinsOverTheStepsAndIsChecked)
{
    folder.writeFile("a.txt");
    folder.writeFile("b.txt");
    auto grid = makeGrid({{"a.txt", true, folder.path()}, {"b.txt", true, folder.path()}});
    Previewed batch;
    const MethodParameters steps = batchOf({kPrefix, kLowerCase});
    preview(*grid, steps, batch);
    ASSERT_TRUE(batch.outcome.previewed);
    EXPECT_EQ(batch.names, QStringList({"2026-a.txt", "2026-b.txt"}));

    PreviewOutcome typed;
    ASSERT_TRUE(batch.session.typeNewName(*grid, 2, "2026-a.txt", typed));
    EXPECT_GT(typed.errorCount, 0);
    EXPECT_EQ(grid->cellText(2, FileGrid::NewFileName), "2026-a.txt");
    EXPECT_TRUE(grid->index(1, FileGrid::NewFileName).data(FileGrid::TypedNameRole).toBool());
    EXPECT_FALSE(grid->index(0, FileGrid::NewFileName).data(FileGrid::TypedNameRole).toBool());

    ASSERT_TRUE(batch.session.typeNewName(*grid, 2, "Beta.TXT", typed));
    EXPECT_EQ(typed.errorCount, 0);
    EXPECT_EQ(batch.session.RenameRecords().records()[1].NewFile, "Beta.TXT");
    EXPECT_TRUE(batch.session.cmdApplyEnabled());
    // A row outside the batch has no name to type over.
    EXPECT_FALSE(batch.session.typeNewName(*grid, 3, "x", typed));

    ASSERT_TRUE(batch.session.clearTypedNames(*grid, typed));
    EXPECT_EQ(batch.session.RenameRecords().records()[1].NewFile, "2026-b.txt");
    EXPECT_FALSE(grid->index(1, FileGrid::NewFileName).data(FileGrid::TypedNameRole).toBool());

    ASSERT_TRUE(batch.session.typeNewName(*grid, 1, "x.txt", typed));
    preview(*grid, steps, batch);
    EXPECT_EQ(batch.names, QStringList({"2026-a.txt", "2026-b.txt"}));
    EXPECT_FALSE(batch.session.clearTypedNames(*grid, typed));
    // Once the grid changes under the preview, nothing can be typed over it.
    grid->sortByColumn(FileGrid::FileName, Qt::DescendingOrder);
    batch.session.gridChanged(*grid);
    EXPECT_FALSE(batch.session.typeNewName(*grid, 1, "y.txt", typed));
}
