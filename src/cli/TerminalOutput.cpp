#include "TerminalOutput.h"

#include "common/TerminalText.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace corvane::cli {

TerminalOutput::TerminalOutput(int fd) : m_fd(fd)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

TerminalOutput::~TerminalOutput()
{
    if (!m_pending.isEmpty())
        writeAll(terminalBytes(m_pending));
}

bool TerminalOutput::isTerminal(int fd)
{
    return ::isatty(fd) == 1;
}

qint64 TerminalOutput::writeData(const char *data, qint64 length)
{
    QByteArray bytes = m_pending + QByteArrayView(data, length);
    m_pending.clear();
    // A C1 control is two bytes in UTF-8; its first may end this piece of the output.
    if (bytes.endsWith('\xC2')) {
        m_pending = bytes.right(1);
        bytes.chop(1);
    }
    return writeAll(terminalBytes(bytes)) ? length : -1;
}

bool TerminalOutput::writeAll(const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            setErrorString(QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        done += written;
    }
    return true;
}

} // namespace corvane::cli
