#pragma once

#include <QByteArray>
#include <QIODevice>

namespace corvane::cli {

// Standard output or error when it is a terminal: what is written reaches the terminal with the
// control characters of names shown escaped (terminalBytes), so that a name cannot drive the
// terminal. A pipe or a file gets the program's output raw and never passes through here.
class TerminalOutput final : public QIODevice
{
public:
    explicit TerminalOutput(int fd);
    ~TerminalOutput() override;

    // Whether the descriptor is a terminal.
    static bool isTerminal(int fd);

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override;

private:
    bool writeAll(const QByteArray &bytes);

    int m_fd;
    // The first byte of a two-byte character whose second byte has not come yet.
    QByteArray m_pending;
};

} // namespace corvane::cli
