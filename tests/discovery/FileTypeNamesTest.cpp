#include "discovery/FileTypeNames.h"

#include <QMimeDatabase>
#include <QMimeType>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace corvane;

namespace {

// A name that a glob pattern matches: wildcards and classes replaced by plain characters.
QString sampleName(const QString &glob, const QString &fill)
{
    QString name;
    for (qsizetype i = 0; i < glob.size(); ++i) {
        const QChar c = glob[i];
        if (c == '*') {
            name += fill;
        } else if (c == '?') {
            name += 'q';
        } else if (c == '[') {
            const qsizetype close = glob.indexOf(']', i);
            name += glob[i + 1] == '!' ? QChar('#') : glob[i + 1];
            i = close < 0 ? glob.size() : close;
        } else {
            name += c;
        }
    }
    return name;
}

QString mixedCase(const QString &text)
{
    QString out = text;
    for (qsizetype i = 0; i < out.size(); i += 2)
        out[i] = out[i].toUpper();
    return out;
}

} // namespace

// The memo gives whatever the database gives, whatever order names come in: whole-name globs,
// multi-dot globs, case-sensitive globs and classes included.
TEST(FileTypeNames, MemoAgreesWithTheDirectLookup)
{
    QStringList names = {
        "README",      "readme",      "README.md",      "ReadMe.txt", "Makefile", "makefile",
        "Makefile.am", "GNUmakefile", "core",           "CORE",       "x.C",      "x.c",
        "y.c",         "Y.C",         "a.tar.gz",       "a.TAR.GZ",   "b.gz",     "c.tar",
        "foo.txt~",    "foo~",        "notes",          "x.",         ".",        ".bashrc",
        "lib.so.1",    "lib.so",      "page.1",         "page.x",     "001.vdr",  "a.anim1",
        "a.anim",      "f,v",         "CMakeLists.txt", "x.txt",      "song.mp3", "SONG.MP3",
        "photo.JPG",   "photo.jpeg",  "ARCHIVE.7Z.001", "a.7z"};
    QMimeDatabase database;
    const QList<QMimeType> types = database.allMimeTypes();
    for (const QMimeType &type : types) {
        for (const QString &glob : type.globPatterns()) {
            for (const QString &fill : {QString("x"), QString("a.b"), QString()}) {
                const QString name = sampleName(glob, fill);
                if (name.isEmpty())
                    continue;
                names << name << name.toUpper() << mixedCase(name) << "pre" + name << "." + name
                      << name + ".bak" << name + "~";
            }
        }
    }
    // Names made of two globs' samples: one name's suffix glob is another's plain extension.
    QRandomGenerator random(20261224);
    const QStringList singles = names;
    for (int i = 0; i < 5000; ++i) {
        const QString &a = singles[random.bounded(int(singles.size()))];
        const QString &b = singles[random.bounded(int(singles.size()))];
        names << a + b << a + "." + b;
    }
    ASSERT_GT(names.size(), 20000);

    for (int round = 0; round < 2; ++round) {
        FileTypeNames memo;
        QStringList order = names;
        if (round == 1)
            std::shuffle(order.begin(), order.end(), random);
        for (const QString &name : order) {
            ASSERT_EQ(memo.describe(name), memo.describeDirectly(name)) << name.toStdString();
            ASSERT_EQ(memo.describe(name), memo.describeDirectly(name)) << name.toStdString();
        }
    }
}

TEST(FileTypeNames, OnlyWholeNameGlobsAvoidTheMemo)
{
    FileTypeNames memo;
    for (const char *name :
         {"song.mp3", "a.b.c.unknownext", "x.tar.gz", "page.1", "backup~", "NOEXT"})
        EXPECT_FALSE(memo.needsDirectLookup(name)) << name;
    for (const char *name : {"README", "Makefile", "makefile.am", "Readme.txt"})
        EXPECT_TRUE(memo.needsDirectLookup(name)) << name;
}

// Without the compiled databases the globs come from the types themselves; the memo still
// agrees with the lookup on the names that tell the kinds of glob apart.
TEST(FileTypeNames, MemoAgreesWithoutTheCompiledDatabase)
{
    qputenv("QT_NO_MIME_CACHE", "1");
    FileTypeNames memo;
    for (const char *name : {"README", "Makefile", "x.C", "x.c", "a.tar.gz", "b.gz", "page.1",
                             "foo~", "song.mp3", "SONG.MP3", "notes", "lib.so.1"}) {
        EXPECT_EQ(memo.describe(name), memo.describeDirectly(name)) << name;
        EXPECT_EQ(memo.describe(name), memo.describeDirectly(name)) << name;
    }
    EXPECT_TRUE(memo.needsDirectLookup("README"));
    EXPECT_FALSE(memo.needsDirectLookup("x.tar.gz"));
    qunsetenv("QT_NO_MIME_CACHE");
}
