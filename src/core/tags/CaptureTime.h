#pragma once

#include "tags/ClockReading.h"

#include <QString>

#include <optional>

namespace corvane {

// When a photo or a video was taken, from the file's own metadata, as the camera's clock read
// it (never converted through this machine's zone). For the image formats the metadata library
// reads (JPEG, TIFF, HEIC, HEIF, AVIF, CR3 and the other raw formats): Exif DateTimeOriginal
// from the Exif directory, else from IFD0, else DateTimeDigitized; for a CRW file its own
// capture time record; for an XMP sidecar exif:DateTimeOriginal as written, else
// photoshop:DateCreated. QuickTime and MP4 files store their creation time in UTC: it comes
// back as this machine's clock shows that instant. Empty when the file holds none, holds a
// value that is no valid date and time, or cannot be read.
std::optional<ClockReading> captureTime(const QString &path);

} // namespace corvane
