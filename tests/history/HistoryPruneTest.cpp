#include "history/History.h"

#include "execution/BatchFile.h"

#include "TempFolder.h"

#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

using namespace corvane;
using corvane::test::TempFolder;

namespace {

// A batch file of the given size whose contents were last changed daysAgo days before now.
void makeBatch(const TempFolder &dir, const QString &name, int size, int daysAgo,
               const QDateTime &now)
{
    dir.writeFile(name, QByteArray(size, 'x'));
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(now.addDays(-daysAgo), QFileDevice::FileModificationTime));
}

} // namespace

// The oldest batches go first, by size and by age; the newest stays however large it is, and a
// running batch and files that are not batches are never touched.
TEST(HistoryPruneTest, TheOldestBatchesGoFirstAndTheNewestAndRunningOnesStay)
{
    const QDateTime now = QDateTime::currentDateTime();
    const struct
    {
        int maxAgeDays;
        qint64 maxSizeBytes;
        QStringList left;
    } cases[] = {
        {0, 0, {"1-old", "2-old-running", "3", "4", "5-newest", "notes.txt"}},
        {30, 0, {"2-old-running", "3", "4", "5-newest", "notes.txt"}},
        // Newest first: 5-newest alone passes the bound, and stays; 4 and 3 go; 2 is running.
        {0, 500, {"2-old-running", "5-newest", "notes.txt"}},
        {0, 1550, {"2-old-running", "4", "5-newest", "notes.txt"}},
        {30, 1550, {"2-old-running", "4", "5-newest", "notes.txt"}},
    };
    for (const auto &c : cases) {
        TempFolder dir;
        makeBatch(dir, "1-old.batch", 100, 40, now);
        makeBatch(dir, "2-old-running.batch", 100, 40, now);
        makeBatch(dir, "3.batch", 100, 1, now);
        makeBatch(dir, "4.batch", 500, 1, now);
        makeBatch(dir, "5-newest.batch", 1000, 0, now);
        makeBatch(dir, "notes.txt", 5000, 400, now);
        BatchFile running;
        ASSERT_TRUE(running.openForAppend(dir.filePath("2-old-running.batch")).ok());

        History::prune(c.maxAgeDays, c.maxSizeBytes, now, dir.path());

        QStringList left;
        for (const char *name :
             {"1-old.batch", "2-old-running.batch", "3.batch", "4.batch", "5-newest.batch"}) {
            if (dir.exists(name))
                left << QString::fromLatin1(name).chopped(6);
        }
        if (dir.exists("notes.txt"))
            left << "notes.txt";
        EXPECT_EQ(left, c.left) << c.maxAgeDays << " days, " << c.maxSizeBytes << " bytes";
    }
}
