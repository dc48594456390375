#pragma once
// Writes the fingerprint tab's prompt sounds as short tone sequences: 16-bit mono PCM WAV files at
// 22,050 Hz. No speech is synthesised; each prompt has its own tone pattern.

#include <QString>
#include <QVector>

class ToneWriter {
public:
    struct Tone {
        double hertz;  // 0 = silence
        int milliseconds;
    };

    static bool Write(const QString& path, const QVector<Tone>& tones);
};
