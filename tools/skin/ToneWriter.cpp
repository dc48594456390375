/*
 * Computes the samples for a tone list in memory, then puts a 44-byte WAV header before them and
 * saves the whole at once. The header sizes come from the finished sample data, so the samples
 * must be made first.
 */
#include "ToneWriter.h"

#include <QByteArray>
#include <QSaveFile>
#include <QtEndian>
#include <cmath>

namespace {

const int kSampleRate = 22050;
const int kBitsPerSample = 16;
const double kAmplitude = 0.4 * 32767;
const int kFadeSamples = 220;  // 10 ms in and out, so tones start and end without a click

void PutLe(QByteArray& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.append(char((value >> (8 * i)) & 0xff));
}

QByteArray Samples(const QVector<ToneWriter::Tone>& tones)
{
    QByteArray pcm;
    for (const ToneWriter::Tone& tone : tones) {
        // 100 ms gives 2205 samples. The product stays within int up to 97,391 ms.
        const int count = kSampleRate * tone.milliseconds / 1000;
        for (int i = 0; i < count; ++i) {
            // Rises over the first 220 samples and falls over the last 220; sample 110 has half
            // volume. Tones shorter than 440 samples never reach full volume.
            const double fade = std::min({1.0, double(i) / kFadeSamples, double(count - i) / kFadeSamples});
            const double value =
                tone.hertz > 0 ? kAmplitude * fade * std::sin(2 * M_PI * tone.hertz * i / kSampleRate) : 0;
            // Going through quint16 keeps the two's complement bits: -1 is stored as FF FF.
            PutLe(pcm, quint32(quint16(qint16(std::lround(value)))), 2);
        }
    }
    return pcm;
}

}  // namespace

bool ToneWriter::Write(const QString& path, const QVector<Tone>& tones)
{
    const QByteArray pcm = Samples(tones);
    QByteArray wav("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36.
    PutLe(wav, quint32(36 + pcm.size()), 4);
    wav.append("WAVEfmt ");
    PutLe(wav, 16, 4);  // format chunk size
    PutLe(wav, 1, 2);   // PCM
    PutLe(wav, 1, 2);   // mono
    PutLe(wav, kSampleRate, 4);
    PutLe(wav, kSampleRate * kBitsPerSample / 8, 4);  // bytes a second
    PutLe(wav, kBitsPerSample / 8, 2);                // bytes a frame
    PutLe(wav, kBitsPerSample, 2);
    wav.append("data");
    PutLe(wav, quint32(pcm.size()), 4);
    wav.append(pcm);
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size() && file.commit();
}
