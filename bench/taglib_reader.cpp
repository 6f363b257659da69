// The reference for "corvane-cli tags show --json": TagLib reading the ID3v1 and ID3v2 tags of
// every file given and printing the same fields as one JSON object per file per line. Audio
// properties are not read, since the command line does not show them either.
#include <taglib/id3v1genres.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2frame.h>
#include <taglib/id3v2header.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include <cstdio>
#include <string>

namespace {

void appendJson(std::string &out, const std::string &text)
{
    out += '"';
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

void appendString(std::string &out, const char *key, const TagLib::String &value,
                  bool first = false)
{
    if (!first)
        out += ", ";
    out += '"';
    out += key;
    out += "\": ";
    appendJson(out, value.to8Bit(true));
}

void appendNumber(std::string &out, const char *key, long long value)
{
    out += ", \"";
    out += key;
    out += "\": ";
    out += std::to_string(value);
}

TagLib::String frameText(const TagLib::ID3v2::Tag &tag, const char *id)
{
    const TagLib::ID3v2::FrameList &frames = tag.frameListMap()[id];
    return frames.isEmpty() ? TagLib::String() : frames.front()->toString();
}

void appendId3v1(std::string &out, const TagLib::ID3v1::Tag *tag)
{
    out += "{\"present\": ";
    out += tag ? "true" : "false";
    const TagLib::ID3v1::Tag empty;
    const TagLib::ID3v1::Tag &t = tag ? *tag : empty;
    appendString(out, "title", t.title());
    appendString(out, "artist", t.artist());
    appendString(out, "album", t.album());
    appendString(out, "year", TagLib::String::number(static_cast<int>(t.year())));
    appendString(out, "comment", t.comment());
    appendNumber(out, "track", t.track());
    appendNumber(out, "genre", t.genreNumber());
    appendString(out, "genreName", TagLib::ID3v1::genre(static_cast<int>(t.genreNumber())));
    out += '}';
}

void appendId3v2(std::string &out, TagLib::ID3v2::Tag *tag)
{
    out += "{\"present\": ";
    out += tag ? "true" : "false";
    TagLib::ID3v2::Tag empty;
    TagLib::ID3v2::Tag &t = tag ? *tag : empty;
    appendNumber(out, "version", tag ? t.header()->majorVersion() : 0);
    appendString(out, "title", t.title());
    appendString(out, "artist", t.artist());
    appendString(out, "album", t.album());
    appendString(out, "year", TagLib::String::number(static_cast<int>(t.year())));
    appendString(out, "comment", t.comment());
    appendString(out, "track", frameText(t, "TRCK"));
    appendNumber(out, "genre", TagLib::ID3v1::genreIndex(t.genre()));
    appendString(out, "otherGenreName", t.genre());
    appendString(out, "composer", frameText(t, "TCOM"));
    appendString(out, "copyright", frameText(t, "TCOP"));
    appendString(out, "originalArtist", frameText(t, "TOPE"));
    appendString(out, "encodedBy", frameText(t, "TENC"));
    appendString(out, "lyrics", frameText(t, "USLT"));
    appendString(out, "linkTo", frameText(t, "LINK"));
    appendString(out, "audioURL", frameText(t, "WOAF"));
    appendString(out, "artistURL", frameText(t, "WOAR"));
    appendString(out, "buyURL", frameText(t, "WPAY"));
    appendString(out, "playCounter", frameText(t, "PCNT"));
    out += ", \"frames\": [";
    bool first = true;
    for (const TagLib::ID3v2::Frame *frame : t.frameList()) {
        out += first ? "{" : ", {";
        first = false;
        appendString(out, "id", TagLib::String(frame->frameID()), true);
        appendString(out, "text", frame->toString());
        out += '}';
    }
    out += "]}";
}

} // namespace

int main(int argc, char *argv[])
{
    std::string line;
    for (int i = 1; i < argc; ++i) {
        TagLib::MPEG::File file(argv[i], false);
        line.clear();
        line += "{\"path\": ";
        appendJson(line, argv[i]);
        line += ", \"id3v1\": ";
        appendId3v1(line, file.isValid() ? file.ID3v1Tag() : nullptr);
        line += ", \"id3v2\": ";
        appendId3v2(line, file.isValid() ? file.ID3v2Tag() : nullptr);
        line += "}\n";
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    return 0;
}
