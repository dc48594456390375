#pragma once
// The displayer key: the 16 ASCII characters shared with the attendance display terminals, which
// encrypt the device fields of the bound-device reply. It is a setting with no built-in value:
// section "Displayer", key "DisplayerKey" of SystemConfig.ini in the host's configuration folder.
// Without a valid key no terminal is given its devices.

#include <QByteArray>
#include <QString>

namespace Horalux {

class DisplayerKeySetting {
public:
    static constexpr int kKeyLength = 16;

    // The configured key, or empty when none is set or it is not exactly 16 printable ASCII characters.
    static QByteArray Load();
    // Writes the key; false when it is not a valid key or the file cannot be written.
    static bool Save(const QString& key);
    static bool IsValid(const QByteArray& key);

private:
    static QString FilePath();
};

}  // namespace Horalux
