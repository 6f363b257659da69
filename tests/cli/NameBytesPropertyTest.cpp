#include "CliApp.h"
#include "TempFolder.h"
#include "common/NameBytes.h"

#include <QTextStream>
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <random>

// Every method over names made of random bytes, on disk: whatever bytes a method does not
// mean to change come back as they were, and undo gives back every name byte for byte.

using namespace corvane;
using corvane::test::TempFolder;

namespace {

// The pieces a name is made of: plain text, well-formed UTF-8 of one to four bytes (letters
// whose case maps, one whose upper case is two letters), and bytes that are not UTF-8: lone
// continuation bytes, lead bytes without their continuation, an overlong form, an encoded
// surrogate, a truncated four-byte sequence and bytes that never occur in UTF-8. A piece of
// bytes is always followed by plain text, so two pieces never join into a character.
const std::vector<QByteArray> &textPieces()
{
    static const std::vector<QByteArray> pieces = {
        "a",
        "B",
        "z",
        "Q",
        "7",
        "42",
        " ",
        "_",
        "-",
        "\xc3\xa9",
        "\xc3\x89",
        "\xc3\x9f",
        "\xce\xa3",
        "\xcf\x82",
        "\xc7\x86",
        "\xe2\x82\xac",
        "\xf0\x9f\x98\x80",
        "\xf0\x90\x90\xa8", // DESERET CAPITAL LETTER LONG I: a case pair outside the basic plane
    };
    return pieces;
}

const std::vector<QByteArray> &bytePieces()
{
    static const std::vector<QByteArray> pieces = {
        "\x80",     "\xbf",         "\xa9\xa9",     "\xc3", "\xe9",     "\xe2\x82",
        "\xc0\xaf", "\xed\xa0\x80", "\xf0\x9f\x98", "\xf8", "\xfe\xff", "\xc1",
    };
    return pieces;
}

QByteArray randomPart(std::mt19937 &random, int pieces)
{
    const auto &text = textPieces();
    const auto &bytes = bytePieces();
    QByteArray out = "k"; // never a leading dot, space or byte
    for (int i = 0; i < pieces; ++i) {
        if (random() % 3 == 0) {
            out += bytes[random() % bytes.size()];
            out += text[random() % 9]; // plain text after every piece of bytes
        } else {
            out += text[random() % text.size()];
        }
    }
    return out;
}

// The name's characters one by one: a byte that is not UTF-8 is one character of its own.
QStringList characters(const QString &text)
{
    QStringList out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out << text.mid(i, 2);
            ++i;
        } else {
            out << QString(text[i]);
        }
    }
    return out;
}

bool isByte(const QString &character)
{
    return character.size() == 1 && escapedByte(character[0]) >= 0;
}

// Case mapping as a person expects it of each character, a byte left alone.
QString mapped(const QStringList &chars, QString (QString::*map)() const &)
{
    QString out;
    for (const QString &c : chars)
        out += isByte(c) ? c : (c.*map)();
    return out;
}

QString properCase(const QString &text)
{
    QString out;
    bool wordStart = true;
    for (const QString &c : characters(text)) {
        if (isByte(c)) {
            out += c;
            wordStart = false;
            continue;
        }
        const QString lower = c.toLower();
        if (wordStart) {
            const QStringList parts = characters(lower);
            out += QStringView(QChar::fromUcs4(QChar::toTitleCase(parts.front().toUcs4().front())));
            out += parts.mid(1).join(QString());
        } else {
            out += lower;
        }
        wordStart = c == QLatin1String(" ");
    }
    return out;
}

// What a method is meant to make of a base name and an extension; the whole new name.
using Expected = std::function<QString(const QString &base, const QString &ext)>;

struct Case
{
    const char *label;
    QStringList options;
    Expected expected;
    // The new name is only required to begin with the old base name and end with its
    // extension (a value goes in between), or only to keep the extension (the name is made anew).
    enum class Check { Whole, KeepsBase, KeepsExtension } check = Check::Whole;
};

QString joined(const QString &base, const QString &ext)
{
    return ext.isEmpty() ? base : base + '.' + ext;
}

QString replaceCharacters(const QString &base, const QString &from, const QString &to)
{
    QString out;
    for (const QString &c : characters(base))
        out += c == from ? to : c;
    return out;
}

std::vector<Case> cases()
{
    using C = Case::Check;
    return {
        {"prefix and suffix",
         {"--method", "prefix-suffix", "--prefix", "P\u00e9-", "--suffix", "-S"},
         [](const QString &b, const QString &e) { return joined("P\u00e9-" + b + "-S", e); }},
        {"insert",
         {"--method", "insert", "--text", "XY", "--position", "3"},
         [](const QString &b, const QString &e) {
             QStringList c = characters(b);
             c.insert(2, "XY");
             return joined(c.join(QString()), e);
         }},
        {"delete",
         {"--method", "delete", "--from", "2", "--count", "2"},
         [](const QString &b, const QString &e) {
             QStringList c = characters(b);
             c.remove(1, std::min<qsizetype>(2, c.size() - 1));
             return joined(c.join(QString()), e);
         }},
        {"replace",
         {"--method", "replace", "--find", "a", "--with", "\u00e4", "--all", "--case-sensitive"},
         [](const QString &b, const QString &e) {
             return joined(replaceCharacters(b, "a", "\u00e4"), e);
         }},
        {"remove",
         {"--method", "remove", "--find", "_", "--all"},
         [](const QString &b, const QString &e) {
             return joined(replaceCharacters(b, "_", QString()), e);
         }},
        {"regular expression over digits",
         {"--method", "replace", "--regex", "--find", "[0-9]+", "--with", "#", "--all"},
         [](const QString &b, const QString &e) {
             QString out;
             bool inDigits = false;
             for (const QString &c : characters(b)) {
                 const bool digit = c.size() == 1 && c[0] >= '0' && c[0] <= '9';
                 if (!digit)
                     out += c;
                 else if (!inDigits)
                     out += '#';
                 inDigits = digit;
             }
             return joined(out, e);
         }},
        {"regular expression swapping characters",
         {"--method", "replace", "--regex", "--find", "(.)(.)", "--with", "$2$1", "--all",
          "--case-sensitive"},
         [](const QString &b, const QString &e) {
             QStringList c = characters(b);
             for (qsizetype i = 0; i + 1 < c.size(); i += 2)
                 c.swapItemsAt(i, i + 1);
             return joined(c.join(QString()), e);
         }},
        {"upper case",
         {"--method", "general", "--name-case", "upper"},
         [](const QString &b, const QString &e) {
             return joined(mapped(characters(b), &QString::toUpper), e);
         }},
        {"lower case, extension upper case",
         {"--method", "general", "--name-case", "lower", "--ext-case", "upper"},
         [](const QString &b, const QString &e) {
             return joined(mapped(characters(b), &QString::toLower),
                           mapped(characters(e), &QString::toUpper));
         }},
        {"proper case",
         {"--method", "general", "--name-case", "proper", "--ext-case", "proper"},
         [](const QString &b, const QString &e) { return joined(properCase(b), properCase(e)); }},
        {"reverse",
         {"--method", "general", "--reverse"},
         [](const QString &b, const QString &e) {
             QStringList c = characters(b);
             std::reverse(c.begin(), c.end());
             return joined(c.join(QString()), e);
         }},
        {"new extension",
         {"--method", "general", "--extension", "t\u00e9xt"},
         [](const QString &b, const QString &) { return joined(b, "t\u00e9xt"); }},
        {"numbering after the name",
         {"--method", "numeric", "--insert-before", "--padding", "000"},
         [](const QString &b, const QString &e) { return joined(b, e); },
         C::KeepsBase},
        {"alphabetic numbering after the name",
         {"--method", "alphabetic", "--insert-before", "--start", "a"},
         [](const QString &b, const QString &e) { return joined(b, e); },
         C::KeepsBase},
        {"date",
         {"--method", "date", "--date", "2026-07-15", "--prefix", "d"},
         [](const QString &b, const QString &e) { return joined(b, e); },
         C::KeepsExtension},
        {"three steps",
         {"--method", "prefix-suffix", "--prefix", "P-", "--then", "--method", "general",
          "--name-case", "upper", "--then", "--method", "replace", "--find", "A", "--with", "e",
          "--all", "--case-sensitive"},
         [](const QString &b, const QString &e) {
             const QString upper = mapped(characters("P-" + b), &QString::toUpper);
             return joined(replaceCharacters(upper, "A", "e"), e);
         }},
        {"ID3 mask over files without tags",
         {"--method", "id3-mask", "--mask", "<ID3V1!Title>"},
         [](const QString &b, const QString &e) { return joined(b, e); }},
    };
}

// The folder's names as the file system holds them.
std::vector<QByteArray> namesOnDisk(const QString &folder)
{
    std::vector<QByteArray> names;
    DIR *dir = ::opendir(nameToBytes(folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

QByteArray readAll(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY);
    QByteArray bytes(256, '\0');
    const ssize_t n = fd < 0 ? -1 : ::read(fd, bytes.data(), size_t(bytes.size()));
    if (fd >= 0)
        ::close(fd);
    bytes.resize(n < 0 ? 0 : n);
    return bytes;
}

std::string hex(const QByteArray &bytes)
{
    return bytes.toHex(' ').toStdString() + " (" + displayName(nameFromBytes(bytes)).toStdString() +
           ")";
}

int run(QStringList arguments, QString &out, QString &err)
{
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    arguments.prepend("corvane-cli");
    const int status = cli::runCli(arguments, outStream, errStream);
    outStream.flush();
    errStream.flush();
    return status;
}

} // namespace

TEST(NameBytesPropertyTest, EveryMethodKeepsTheBytesItDoesNotMeanToChange)
{
    constexpr int kFiles = 24;
    int seed = 0;
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.label);
        std::mt19937 random(20270103u + unsigned(seed++));
        TempFolder folder;
        const QString dir = folder.path() + "names";
        ASSERT_EQ(::mkdir(nameToBytes(dir).constData(), 0700), 0);

        // Each file holds its own name, so its new name can be paired with the old one.
        std::map<QByteArray, QByteArray> original; // name -> content
        while (original.size() < kFiles) {
            const QByteArray base = randomPart(random, 4 + int(random() % 8));
            const QByteArray ext = random() % 4 == 0 ? QByteArray() : randomPart(random, 1);
            const QByteArray name = ext.isEmpty() ? base : base + '.' + ext;
            if (original.count(name))
                continue;
            const int fd = ::open((nameToBytes(dir) + '/' + name).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL, 0600);
            ASSERT_GE(fd, 0) << hex(name);
            ASSERT_EQ(::write(fd, name.constData(), size_t(name.size())), ssize_t(name.size()));
            ::close(fd);
            original[name] = name;
        }

        const QString journal = folder.path() + "journal";
        QString out;
        QString err;
        ASSERT_EQ(run(QStringList{"apply", "--no-history", "--journal", journal} + c.options +
                          QStringList{dir},
                      out, err),
                  0)
            << out.toStdString();
        EXPECT_TRUE(err.isEmpty()) << err.toStdString();

        const std::vector<QByteArray> renamed = namesOnDisk(dir);
        ASSERT_EQ(renamed.size(), size_t(kFiles));
        for (const QByteArray &newName : renamed) {
            const QByteArray oldName = readAll(nameToBytes(dir) + '/' + newName);
            ASSERT_TRUE(original.count(oldName)) << hex(newName);
            const QString oldText = nameFromBytes(oldName);
            const qsizetype dot = oldText.lastIndexOf('.');
            const QString base = dot < 0 ? oldText : oldText.left(dot);
            const QString ext = dot < 0 ? QString() : oldText.mid(dot + 1);
            const QByteArray expected = nameToBytes(c.expected(base, ext));
            switch (c.check) {
            case Case::Check::Whole:
                EXPECT_EQ(newName, expected)
                    << hex(oldName) << " became " << hex(newName) << ", not " << hex(expected);
                break;
            case Case::Check::KeepsBase:
                EXPECT_TRUE(newName.startsWith(nameToBytes(base)) &&
                            newName.endsWith(ext.isEmpty() ? QByteArray() : '.' + nameToBytes(ext)))
                    << hex(oldName) << " became " << hex(newName);
                break;
            case Case::Check::KeepsExtension:
                EXPECT_TRUE(ext.isEmpty() || newName.endsWith('.' + nameToBytes(ext)))
                    << hex(oldName) << " became " << hex(newName);
                break;
            }
        }

        err.clear();
        ASSERT_EQ(run({"undo", journal}, out, err), 0) << out.toStdString();
        EXPECT_TRUE(err.isEmpty() || err.endsWith(" file(s) restored.\n")) << err.toStdString();
        std::vector<QByteArray> back = namesOnDisk(dir);
        std::sort(back.begin(), back.end());
        std::vector<QByteArray> names;
        for (const auto &[name, content] : original)
            names.push_back(name);
        EXPECT_EQ(back, names);

        // The temporary folder's own clean-up reads names as text and would miss these.
        for (const QByteArray &name : namesOnDisk(dir))
            ::unlink((nameToBytes(dir) + '/' + name).constData());
        ::rmdir(nameToBytes(dir).constData());
    }
}
