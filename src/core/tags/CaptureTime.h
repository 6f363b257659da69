#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace corvane {

// When a photo or a video was taken, from the file's own metadata: for the image formats (JPEG,
// TIFF, HEIC, the common raw formats) Exif DateTimeOriginal, else CreateDate; for QuickTime
// and MP4 files the movie's creation time. Exif times are the camera's local time; QuickTime
// times are UTC and come back in local time. Empty when the file holds neither, or cannot be
// read.
std::optional<QDateTime> captureTime(const QString &path);

} // namespace corvane
