#pragma once

namespace corvane {

class FileGrid;

// Fills the grid's "Date Taken" cells from the files' own metadata, a slice of rows at a time so
// a window can keep answering between slices. Folders and rows already read are skipped.
class CaptureTimes
{
public:
    explicit CaptureTimes(FileGrid &grid) : m_grid(grid) {}

    // Reads the capture times of at most `budget` unread rows; returns whether any row is still
    // unread.
    bool readSlice(int budget);
    // Whether every row's capture time has been read.
    bool complete() const;

private:
    FileGrid &m_grid;
    int m_next = 0; // 0-based row where the next slice starts
};

// Reads the capture time of every row not read yet, in one go (the command line's way).
void readCaptureTimes(FileGrid &grid);

} // namespace corvane
