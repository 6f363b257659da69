#include "tags/CaptureTime.h"

#include "MediaFixtures.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

using namespace corvane;
using namespace corvane::test;

namespace {

const QDateTime kTaken(QDate(2026, 12, 5), QTime(14, 3, 59));

TEST(CaptureTimeTest, ReadsExifAndQuickTimeTimesAndNothingElse)
{
    TempFolder dir;
    struct Case
    {
        const char *name;
        QByteArray bytes;
        std::optional<QDateTime> expected;
    };
    const Case cases[] = {
        {"photo.jpg", jpegWithExifTime("2026:12:05 14:03:59"), kTaken},
        {"scan.JPG", jpegWithExifTime("2026:12:05 14:03:59", true), kTaken},
        {"clockless.jpg", jpegWithExifTime("0000:00:00 00:00:00"), std::nullopt},
        {"blank.jpg", jpegWithExifTime("                   "), std::nullopt},
        {"clip.mov", quickTimeWithCreation(kTaken.toSecsSinceEpoch()), kTaken},
        {"clip.mp4", quickTimeWithCreation(kTaken.toSecsSinceEpoch()), kTaken},
        {"unset.mov", quickTimeWithCreation(-2082844800), std::nullopt},
        {"cut.mov", quickTimeWithCreation(kTaken.toSecsSinceEpoch()).left(30), std::nullopt},
        {"notes.txt", "no metadata here", std::nullopt},
        {"empty.jpg", QByteArray(), std::nullopt},
    };
    for (const Case &c : cases) {
        const QString path = dir.writeFile(c.name, c.bytes);
        EXPECT_EQ(captureTime(path), c.expected) << c.name;
    }
    EXPECT_EQ(captureTime(dir.filePath("missing.jpg")), std::nullopt);
}

} // namespace
