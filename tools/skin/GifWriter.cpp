/*
 * Turns a list of grey masks into one GIF byte stream and saves it. Write checks the input and
 * hands over to Encode, which emits the header, a palette fading from background to colour, the
 * loop block and then each frame. For a frame, Encode maps grey levels to palette indices and
 * passes them to Lzw, which sends its codes through a BitPacker. The palette size, the minimum
 * code size and the size bits in the header depend on one another and must change together.
 */
#include "GifWriter.h"

#include <QHash>
#include <QSaveFile>

namespace {

// Low byte first, as GIF stores its 16-bit fields: 300 (0x012C) becomes 2C 01. Higher bits are
// dropped, so values must stay within 0 to 65535.
void PutWord(QByteArray& out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

// Variable-width code output, least significant bit first, in sub-blocks of at most 255 bytes.
class BitPacker {
public:
    void Put(int code, int width)
    {
        // At most 7 bits are left over from the last call and codes have at most 12, so 32 bits
        // are enough. Put(64, 7) then Put(65, 7) gives 0x20C0: byte C0 goes out and 6 bits wait.
        m_buffer |= quint32(code) << m_bits;
        m_bits += width;
        while (m_bits >= 8) {
            m_bytes.append(char(m_buffer & 0xff));
            m_buffer >>= 8;
            m_bits -= 8;
        }
    }
    QByteArray Finish()
    {
        // Flushes the last partial byte, padded with zero bits. 300 bytes then become blocks of
        // 255 and 45, and the zero length after them ends the image data.
        if (m_bits > 0) m_bytes.append(char(m_buffer & 0xff));
        QByteArray blocks;
        for (int i = 0; i < m_bytes.size(); i += 255) {
            const QByteArray chunk = m_bytes.mid(i, 255);
            blocks.append(char(chunk.size()));
            blocks.append(chunk);
        }
        blocks.append(char(0));
        return blocks;
    }

private:
    QByteArray m_bytes;
    quint32 m_buffer = 0;
    int m_bits = 0;
};

}  // namespace

QByteArray GifWriter::Lzw(const QByteArray& indices, int minCodeSize)
{
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    constexpr int kMaxCode = 4095;
    BitPacker packer;
    QHash<quint32, int> table;
    int width = minCodeSize + 1;
    int next = endCode + 1;
    packer.Put(clearCode, width);
    if (indices.isEmpty()) {
        packer.Put(endCode, width);
        return packer.Finish();
    }
    int prefix = quint8(indices.at(0));
    for (int i = 1; i < indices.size(); ++i) {
        const int symbol = quint8(indices.at(i));
        // A prefix code needs at most 12 bits and a symbol 8, so each pair has its own key.
        const quint32 key = (quint32(prefix) << 8) | quint32(symbol);
        const auto found = table.constFind(key);
        if (found != table.constEnd()) {
            prefix = found.value();
            continue;
        }
        packer.Put(prefix, width);
        table.insert(key, next);
        // The code just added is the first that needs another bit, so the width grows now. With
        // minCodeSize 6 codes start at 7 bits and go to 8 when entry 128 is added.
        if (next >= (1 << width) && width < 12) ++width;
        if (++next > kMaxCode) {  // table full: start over
            packer.Put(clearCode, width);
            table.clear();
            width = minCodeSize + 1;
            next = endCode + 1;
        }
        prefix = symbol;
    }
    packer.Put(prefix, width);
    packer.Put(endCode, width);
    return packer.Finish();
}

QByteArray GifWriter::Encode(const QList<QImage>& frames, QColor color, QColor background, int delayCs)
{
    // The first frame sets the size for the whole file, and the pixel loops below read that many
    // pixels from each frame.
    const int width = frames.first().width();
    const int height = frames.first().height();
    QByteArray out("GIF89a");
    PutWord(out, width);
    PutWord(out, height);
    out.append(char(0xF0 | 5));  // global colour table of 64 entries, 8-bit colour resolution
    out.append(char(0));         // background index
    out.append(char(0));         // aspect
    for (int i = 0; i < kLevels; ++i) {
        const double t = double(i) / (kLevels - 1);
        out.append(char(qRound(background.red() + (color.red() - background.red()) * t)));
        out.append(char(qRound(background.green() + (color.green() - background.green()) * t)));
        out.append(char(qRound(background.blue() + (color.blue() - background.blue()) * t)));
    }
    // Loop forever (application extension).
    out.append(
        "\x21\xFF\x0B"
        "NETSCAPE2.0"
        "\x03\x01\x00\x00\x00",
        19);
    for (const QImage& source : frames) {
        const QImage frame = source.convertToFormat(QImage::Format_Grayscale8);
        out.append("\x21\xF9\x04", 3);
        out.append(char(0x09));  // dispose to background, transparent colour present
        PutWord(out, delayCs);
        out.append(char(0));  // transparent index
        out.append(char(0));
        out.append(char(0x2C));
        PutWord(out, 0);
        PutWord(out, 0);
        PutWord(out, width);
        PutWord(out, height);
        out.append(char(0));  // no local table, not interlaced
        QByteArray indices;
        indices.reserve(width * height);
        for (int y = 0; y < height; ++y) {
            const uchar* line = frame.constScanLine(y);
            // Scales 0..255 to 0..63: 255 gives 63, 128 gives 32, and 2 rounds to 0, which is
            // transparent.
            for (int x = 0; x < width; ++x) indices.append(char(qRound(line[x] * (kLevels - 1) / 255.0)));
        }
        constexpr int kMinCodeSize = 6;
        out.append(char(kMinCodeSize));
        out.append(Lzw(indices, kMinCodeSize));
    }
    out.append(char(0x3B));
    return out;
}

bool GifWriter::Write(const QString& path, const QList<QImage>& frames, QColor color, QColor background,
                      int delayCs)
{
    // Encode reads the first frame, so an empty list must stop here.
    if (frames.isEmpty()) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray data = Encode(frames, color, background, delayCs);
    // QSaveFile replaces the target only on commit, so a short write leaves an existing file as it
    // was.
    return file.write(data) == data.size() && file.commit();
}
