#include "tags/CaptureTime.h"

#include "MediaFixtures.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <ctime>

using namespace corvane;
using namespace corvane::test;

// Readings print as the clock shows them.
void PrintTo(const QDateTime &time, std::ostream *out)
{
    *out << time.toString(Qt::ISODate).toStdString();
}

namespace {

ClockReading clock(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

// Runs the test body on a machine in another zone; the suite's own zone comes back after.
class MachineZone
{
public:
    explicit MachineZone(const char *zone) : m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~MachineZone()
    {
        qputenv("TZ", m_old);
        tzset();
    }
    MachineZone(const MachineZone &) = delete;
    MachineZone &operator=(const MachineZone &) = delete;

private:
    QByteArray m_old;
};

struct Case
{
    const char *name;
    QByteArray bytes;
    std::optional<ClockReading> expected;
};

// Every kind of file the cameras and their software write, with the time the camera's clock
// showed, whatever zone the machine reading it is in.
std::vector<Case> cameraFiles()
{
    const std::vector<ExifText> exifOnly = {{kDateTimeOriginal, "2026:07:14 17:39:26"}};
    return {
        {"photo.jpg", jpegWithExifTime("2026:12:05 14:03:59"), clock(2026, 12, 5, 14, 3, 59)},
        {"scan.JPG", jpegWithExifTime("2026:12:05 14:03:59", true), clock(2026, 12, 5, 14, 3, 59)},
        // Some writers put DateTimeOriginal into IFD0; the Exif directory's still wins.
        {"ifd0.jpg", jpegWithExif({{kDateTimeOriginal, "2025:01:02 08:00:00", true}}),
         clock(2025, 1, 2, 8, 0)},
        {"both.jpg",
         jpegWithExif({{kDateTimeOriginal, "2025:01:02 08:00:00", true},
                       {kDateTimeOriginal, "2025:01:02 09:00:00"}}),
         clock(2025, 1, 2, 9, 0)},
        {"ifd0-over-digitized.jpg",
         jpegWithExif({{kDateTimeOriginal, "2025:01:02 08:00:00", true},
                       {kDateTimeDigitized, "2025:01:02 09:00:00"}}),
         clock(2025, 1, 2, 8, 0)},
        // The hour that summer time skips in Berlin is a time like any other on a camera.
        {"skipped-hour.jpg", jpegWithExifTime("2021:03:28 02:30:00"), clock(2021, 3, 28, 2, 30)},
        {"repeated-hour.jpg", jpegWithExifTime("2021:10:31 02:30:00"), clock(2021, 10, 31, 2, 30)},
        {"phone.heic", heifWithExif(exifOnly), clock(2026, 7, 14, 17, 39, 26)},
        {"phone.HEIF", heifWithExif(exifOnly, "mif1"), clock(2026, 7, 14, 17, 39, 26)},
        {"web.avif", heifWithExif(exifOnly, "avif"), clock(2026, 7, 14, 17, 39, 26)},
        {"canon.cr3", cr3WithExif(exifOnly), clock(2026, 7, 14, 17, 39, 26)},
        {"canon-ifd0.CR3", cr3WithExif({{kDateTimeOriginal, "2026:07:14 17:39:26", true}}),
         clock(2026, 7, 14, 17, 39, 26)},
        {"canon.crw", crwWithTime(quint32(clock(2026, 7, 14, 17, 39, 26).toSecsSinceEpoch())),
         clock(2026, 7, 14, 17, 39, 26)},
        {"unset.crw", crwWithTime(0), std::nullopt},
        // Sidecars: the date as written, whatever zone it names.
        {"edit.xmp", xmpSidecar({{"exif:DateTimeOriginal", "2026-07-14T17:07:14+01:00"}}),
         clock(2026, 7, 14, 17, 7, 14)},
        {"minutes.xmp", xmpSidecar({{"exif:DateTimeOriginal", "2026-07-14T17:07Z"}}),
         clock(2026, 7, 14, 17, 7)},
        {"fraction.xmp", xmpSidecar({{"exif:DateTimeOriginal", "2026-07-14T17:07:14.25-05:00"}}),
         clock(2026, 7, 14, 17, 7, 14)},
        {"dated.xmp", xmpSidecar({{"photoshop:DateCreated", "2026-07-14"}}),
         clock(2026, 7, 14, 0, 0)},
        {"both.xmp",
         xmpSidecar({{"photoshop:DateCreated", "2026-07-13"},
                     {"exif:DateTimeOriginal", "2026-07-14T17:07:14"}}),
         clock(2026, 7, 14, 17, 7, 14)},
        {"year.xmp", xmpSidecar({{"photoshop:DateCreated", "2026"}}), std::nullopt},
        {"created-only.xmp", xmpSidecar({{"xmp:CreateDate", "2026-07-14T17:07:14+01:00"}}),
         std::nullopt},
        // No valid date and time: the file has none.
        {"clockless.jpg", jpegWithExifTime("0000:00:00 00:00:00"), std::nullopt},
        {"blank.jpg", jpegWithExifTime("                   "), std::nullopt},
        {"year-50.jpg", jpegWithExifTime("0050:01:01 10:00:00"), std::nullopt},
        {"month-13.jpg", jpegWithExifTime("2026:13:01 10:00:00"), std::nullopt},
        {"hour-24.jpg", jpegWithExifTime("2026:12:05 24:00:00"), std::nullopt},
        {"garbage.jpg", jpegWithExifTime("yesterday at noon"), std::nullopt},
        {"garbage.xmp", xmpSidecar({{"exif:DateTimeOriginal", "2026-07-14Tnoon"}}), std::nullopt},
        {"bad-then-digitized.jpg",
         jpegWithExif({{kDateTimeOriginal, "0050:01:01 10:00:00"},
                       {kDateTimeDigitized, "2026:12:05 14:03:59"}}),
         clock(2026, 12, 5, 14, 3, 59)},
        {"unset.mov", quickTimeWithCreation(-2082844800), std::nullopt},
        {"cut.mov", quickTimeWithCreation(1784043566).left(30), std::nullopt},
        {"notes.txt", "no metadata here", std::nullopt},
        {"empty.jpg", QByteArray(), std::nullopt},
    };
}

TEST(CaptureTimeTest, ReadsTheCameraClockInEveryZone)
{
    TempFolder dir;
    const std::vector<Case> cases = cameraFiles();
    for (const Case &c : cases)
        dir.writeFile(c.name, c.bytes);
    // Movies keep UTC: 2026-07-14 15:39:26 UTC, shown on this machine's clock.
    const qint64 movieInstant = clock(2026, 7, 14, 15, 39, 26).toSecsSinceEpoch();
    dir.writeFile("clip.mov", quickTimeWithCreation(movieInstant));
    dir.writeFile("clip.mp4", quickTimeWithCreation(movieInstant));
    struct Zone
    {
        const char *name;
        int summerOffsetHours;
    };
    for (const Zone zone :
         {Zone{"Europe/Berlin", 2}, Zone{"America/New_York", -4}, Zone{"UTC", 0}}) {
        const MachineZone machine(zone.name);
        for (const Case &c : cases)
            EXPECT_EQ(captureTime(dir.filePath(c.name)), c.expected) << c.name << " " << zone.name;
        const ClockReading movie = clock(2026, 7, 14, 15 + zone.summerOffsetHours, 39, 26);
        EXPECT_EQ(captureTime(dir.filePath("clip.mov")), movie) << zone.name;
        EXPECT_EQ(captureTime(dir.filePath("clip.mp4")), movie) << zone.name;
    }
    EXPECT_EQ(captureTime(dir.filePath("missing.jpg")), std::nullopt);
}

} // namespace
