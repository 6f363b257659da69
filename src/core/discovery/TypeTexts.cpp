#include "discovery/TypeTexts.h"

#include <QHash>
#include <QMutex>

#include <deque>
#include <limits>

namespace corvane {

namespace {

struct Table
{
    QMutex lock;
    QHash<QString, std::uint16_t> ids;
    std::deque<QString> texts{QString()}; // by number; 0 is the empty text
};

Table &table()
{
    static Table shared;
    return shared;
}

} // namespace

std::optional<std::uint16_t> TypeTexts::idOf(const QString &text)
{
    if (text.isEmpty())
        return 0;
    // A listing asks for a few texts over and over, most often the very one it asked for last
    // (the same shared text): that one is answered without the lock.
    thread_local QString lastText;
    thread_local std::uint16_t lastId = 0;
    if (text.constData() == lastText.constData() && text.size() == lastText.size())
        return lastId;
    Table &shared = table();
    const QMutexLocker locked(&shared.lock);
    auto found = shared.ids.constFind(text);
    if (found == shared.ids.cend()) {
        if (shared.texts.size() > std::numeric_limits<std::uint16_t>::max())
            return std::nullopt;
        shared.texts.push_back(text);
        found = shared.ids.insert(text, std::uint16_t(shared.texts.size() - 1));
    }
    lastText = text;
    lastId = *found;
    return lastId;
}

QString TypeTexts::text(std::uint16_t id)
{
    Table &shared = table();
    const QMutexLocker locked(&shared.lock);
    return id < shared.texts.size() ? shared.texts[id] : QString();
}

} // namespace corvane
