#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace corvane::test {

TempFolder::TempFolder() : m_dir(QDir::tempPath() + QStringLiteral("/corvane-test-XXXXXX"))
{
    EXPECT_TRUE(m_dir.isValid());
}

QString TempFolder::path() const
{
    return m_dir.path() + QLatin1Char('/');
}

QString TempFolder::filePath(const QString &name) const
{
    return path() + name;
}

QString TempFolder::writeFile(const QString &name, const QByteArray &bytes) const
{
    const QString full = filePath(name);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile file(full);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << full.toStdString();
    file.write(bytes);
    return full;
}

QString TempFolder::makeFolder(const QString &name) const
{
    const QString full = filePath(name);
    EXPECT_TRUE(QDir().mkpath(full)) << full.toStdString();
    return full;
}

QByteArray TempFolder::readFile(const QString &name) const
{
    QFile file(filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool TempFolder::exists(const QString &name) const
{
    return QFileInfo::exists(filePath(name));
}

} // namespace corvane::test
