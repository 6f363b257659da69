#include "discovery/TypedAddress.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

using namespace corvane;
using corvane::test::TempFolder;

TEST(TypedAddressTest, ATypedPathNamesTheFolderToListOrSaysWhyNot)
{
    TempFolder dir;
    dir.makeFolder("home/music");
    dir.makeFolder("listed/sub");
    dir.writeFile("listed/notes.txt");
    const QString home = dir.filePath("home");
    const QString listed = dir.filePath("listed") + "/";

    const struct
    {
        QString typed;
        QString folder; // empty: refused with error
        QString error;
    } cases[] = {
        {"~", home + "/", {}},
        {"~/music", home + "/music/", {}},
        {"  ~/music/  ", home + "/music/", {}},
        {"sub", listed + "sub/", {}},
        {"sub/..", listed, {}},
        {dir.filePath("home/./music"), home + "/music/", {}},
        {"/", "/", {}},
        {"gone", {}, dir.filePath("listed/gone") + ": No such folder"},
        {"notes.txt", {}, dir.filePath("listed/notes.txt") + ": Not a folder"},
        {"", {}, "Type the path of a folder to list."},
    };
    for (const auto &c : cases) {
        const Result<QString> folder = folderFromAddress(c.typed, listed, home);
        if (c.folder.isEmpty()) {
            ASSERT_FALSE(folder.ok()) << c.typed.toStdString();
            EXPECT_EQ(folder.error(), c.error) << c.typed.toStdString();
        } else {
            ASSERT_TRUE(folder.ok())
                << c.typed.toStdString() << ": " << folder.error().toStdString();
            EXPECT_EQ(folder.value(), c.folder) << c.typed.toStdString();
        }
    }
}
