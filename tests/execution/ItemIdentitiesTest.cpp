#include "execution/ItemIdentities.h"

#include "common/NameBytes.h"
#include "files/ItemPath.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace corvane;
using corvane::test::TempFolder;

namespace {

void makeFile(const QString &path)
{
    const int fd = ::open(nameToBytes(path).constData(), O_CREAT | O_WRONLY | O_EXCL, 0644);
    ASSERT_GE(fd, 0) << path.toStdString();
    ::close(fd);
}

} // namespace

// Looked up many at once, items have the identities a look at each alone gives: in a folder
// read once for its many items, in a small folder, in a large folder of which only a few are
// asked for; folders, links, names that are not UTF-8, missing items and folders.
TEST(ItemIdentitiesTest, ManyAtOnceAreWhatEachIsAlone)
{
    TempFolder dir;
    std::vector<FolderItem> items;
    const QString many = dir.makeFolder("many");
    for (int i = 0; i < 100; ++i) {
        const QString name = QStringLiteral("f%1").arg(i, 3, 10, QChar(u'0'));
        makeFile(itemPath(many, name));
        items.push_back({many, name});
    }
    const QString odd = QStringLiteral("odd") + QChar(0xDCFF) + QStringLiteral("\nname");
    makeFile(itemPath(many, odd));
    dir.makeFolder("many/sub");
    ASSERT_EQ(::symlink("f000", nameToBytes(itemPath(many, "link")).constData()), 0);
    ASSERT_EQ(::symlink("nowhere", nameToBytes(itemPath(many, "broken")).constData()), 0);
    for (const char *name : {"sub", "link", "broken", "missing"})
        items.push_back({many, QString::fromLatin1(name)});
    items.push_back({many, odd});
    items.push_back({many + QLatin1Char('/'), QStringLiteral("f001")}); // another spelling

    const QString large = dir.makeFolder("large");
    for (int i = 0; i < 3000; ++i)
        makeFile(itemPath(large, QString::number(i)));
    for (int i = 0; i < 70; ++i)
        items.push_back({large, QString::number(i * 7)});

    dir.writeFile("small/one");
    items.push_back({dir.filePath("small"), QStringLiteral("one")});
    items.push_back({dir.filePath("gone"), QStringLiteral("one")});

    const std::vector<ItemIdentity> identities = identitiesOf(items);
    ASSERT_EQ(identities.size(), items.size());
    int known = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const ItemIdentity alone = identityOf(itemPath(items[i].folder, items[i].name));
        EXPECT_EQ(identities[i], alone) << items[i].name.toStdString();
        known += alone.known() ? 1 : 0;
    }
    EXPECT_EQ(known, int(items.size()) - 2); // all but the missing item and folder
}
