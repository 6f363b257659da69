// Writes a small seed corpus of MP3 files for the tag fuzzer: tags of every version and layout
// the readers know, and untagged audio.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::string;

Bytes be32(uint32_t v)
{
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}
Bytes synchsafe(uint32_t v)
{
    return {char(v >> 21 & 0x7F), char(v >> 14 & 0x7F), char(v >> 7 & 0x7F), char(v & 0x7F)};
}

Bytes frame(int version, const Bytes &id, const Bytes &data, const Bytes &flags = Bytes(2, '\0'))
{
    return id + (version == 4 ? synchsafe(data.size()) : be32(data.size())) + flags + data;
}

Bytes tag(int version, const Bytes &body, int padding, char flags = 0)
{
    return Bytes("ID3") + char(version) + '\0' + flags + synchsafe(body.size() + padding) + body +
           Bytes(padding, '\0');
}

Bytes audio(int frames)
{
    Bytes out;
    for (int i = 0; i < frames; ++i) {
        Bytes f(417, char(i + 1));
        f[0] = '\xFF', f[1] = '\xFB', f[2] = '\x90', f[3] = '\x64';
        out += f;
    }
    return out;
}

Bytes v1()
{
    return Bytes("TAG") + Bytes(30, 'T') + Bytes(30, 'A') + Bytes(30, 'B') + "1999" +
           Bytes(28, 'C') + Bytes("\0\x05\x11", 3);
}

Bytes frames(int v)
{
    const Bytes z(1, '\0');
    return frame(v, "TIT2", z + "Title") + frame(v, "TPE1", Bytes("\x01\xFF\xFEO\0m\0\0\0", 9)) +
           frame(v, "COMM", Bytes("\0eng\0one", 8)) + frame(v, "COMM", Bytes("\0eng\0two\0", 9)) +
           frame(v, "TCON", z + "(17)Rock") + frame(v, "WXXX", Bytes("\0\0http://x/", 11)) +
           frame(v, "APIC", Bytes("\0image/png\0\x03\0\xFF\xFB\xFF\x00\x89PNG", 20)) +
           frame(v, "TXXX", Bytes("\x03key\0value", 10)) + frame(v, "PRIV", Bytes("own\0\x01", 5));
}

} // namespace

int main(int argc, char **argv)
{
    const std::string dir = argc > 1 ? argv[1] : ".";
    Bytes unsynced = frame(3, "TIT2", Bytes("\0\xFF\x00\xE9", 4));
    const Bytes ext4 = synchsafe(6) + Bytes("\x01\0", 2);
    const std::vector<Bytes> seeds = {
        tag(3, frames(3), 256) + audio(4) + v1(),
        tag(4, frames(4), 64) + audio(4),
        tag(4, ext4 + frames(4), 0, 0x50) + "3DI" + Bytes("\x04\0\x50", 3) + Bytes(4, '\0') +
            audio(2),
        tag(3, Bytes("\0\0\0\x06", 4) + Bytes(6, '\0') + unsynced, 10, '\xC0') + audio(2),
        tag(4, frame(4, "TIT2", Bytes("\0\xFF\x00\xE9", 4), Bytes("\0\x03", 2)), 10, '\x80') +
            audio(1),
        Bytes("ID3\x02\0\0\0\0\0\x0ATT2\0\0\x05\0Song", 20) + audio(2),
        audio(12) + v1(),
        Bytes(100, 'j') + tag(3, frames(3), 0) + audio(1),
        Bytes(4094, 'x') + tag(3, frames(3), 0),
        tag(3, frame(3, "TIT2", Bytes("\0Long", 5) + Bytes(3000, 'L')), 0) + audio(1),
    };
    for (size_t i = 0; i < seeds.size(); ++i) {
        std::ofstream out(dir + "/seed" + std::to_string(i) + ".mp3", std::ios::binary);
        out << seeds[i];
    }
    return 0;
}
