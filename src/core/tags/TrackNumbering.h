#pragma once

#include <QString>
#include <QStringList>

namespace corvane {

// Track numbers for files in the order they are shown: start, start + 1, ... and, with the
// total, "3/12" where 12 is the last number of the run. With resetOnEachFolder the count starts
// again where the folder changes from one file to the next, so each album is numbered alone.
struct TrackNumbering
{
    int start = 1;
    bool withTotal = false;
    bool resetOnEachFolder = false;
};

// One track text per file, from each file's folder, in the files' order.
QStringList numberedTracks(const QStringList &folders, const TrackNumbering &how);

} // namespace corvane
