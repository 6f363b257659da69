#pragma once

#include "Prompter.h"
#include "frmMain.h"
#include "settings/ProgramSettings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

// What the benchmarks of the window share: the window itself and the longest wait of its
// event loop.
namespace bench {

// The main window on default settings that list nothing at start, shown at a fixed size.
struct BenchWindow
{
    corvane::ProgramSettings settings = startSettings();
    corvane::DesktopPrompter prompter;
    corvane::frmMain window{settings, QString(), prompter};

    BenchWindow()
    {
        window.resize(1200, 800);
        window.show();
        QApplication::processEvents();
    }

private:
    static corvane::ProgramSettings startSettings()
    {
        corvane::ProgramSettings settings;
        settings.StartupFolder = QStringLiteral("/nonexistent");
        return settings;
    }
};

// The longest the event loop could not answer between start and stop: a timer that fires
// whenever the loop is free measures the gap between two of its firings.
class EventGaps
{
public:
    EventGaps()
    {
        m_ticker.setInterval(0);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] { note(); });
    }

    void start()
    {
        m_longestMs = 0;
        m_gap.start();
        m_ticker.start();
    }

    // The wait that ended with the measured work counts too.
    double stop()
    {
        note();
        m_ticker.stop();
        return m_longestMs;
    }

private:
    void note()
    {
        m_longestMs = std::max(m_longestMs, double(m_gap.nsecsElapsed()) / 1e6);
        m_gap.restart();
    }

    QTimer m_ticker;
    QElapsedTimer m_gap;
    double m_longestMs = 0;
};

} // namespace bench
