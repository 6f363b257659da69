#include "tags/TrackNumbering.h"

namespace corvane {

QStringList numberedTracks(const QStringList &folders, const TrackNumbering &how)
{
    QStringList tracks;
    tracks.reserve(folders.size());
    for (qsizetype first = 0; first < folders.size();) {
        // A run of files numbered together: all of them, or those of one folder in a row.
        qsizetype end = first + 1;
        if (how.resetOnEachFolder) {
            while (end < folders.size() && folders[end] == folders[first])
                ++end;
        } else {
            end = folders.size();
        }
        const qsizetype last = how.start + (end - first) - 1;
        for (qsizetype i = first; i < end; ++i) {
            QString track = QString::number(how.start + (i - first));
            if (how.withTotal)
                track += QLatin1Char('/') + QString::number(last);
            tracks << track;
        }
        first = end;
    }
    return tracks;
}

} // namespace corvane
