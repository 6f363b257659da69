#include "discovery/TypeTexts.h"

#include <QHash>
#include <QMutex>

#include <array>
#include <memory>

namespace corvane {

namespace {

// Texts by number, in blocks that never move once made: a cell reads its text without the lock,
// because a number is given out only after its text is in place.
constexpr size_t kBlockSize = 256;
constexpr size_t kBlocks = 65536 / kBlockSize;

struct Table
{
    QMutex lock;
    QHash<QString, std::uint16_t> ids;
    std::array<std::unique_ptr<QString[]>, kBlocks> blocks;
    size_t count = 1; // 0 is the empty text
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
        if (shared.count >= kBlocks * kBlockSize)
            return std::nullopt;
        const size_t id = shared.count;
        std::unique_ptr<QString[]> &block = shared.blocks[id / kBlockSize];
        if (!block)
            block = std::make_unique<QString[]>(kBlockSize);
        block[id % kBlockSize] = text;
        ++shared.count;
        found = shared.ids.insert(text, std::uint16_t(id));
    }
    lastText = text;
    lastId = *found;
    return lastId;
}

QString TypeTexts::text(std::uint16_t id)
{
    if (id == 0)
        return {};
    const std::unique_ptr<QString[]> &block = table().blocks[id / kBlockSize];
    return block ? block[id % kBlockSize] : QString();
}

} // namespace corvane
