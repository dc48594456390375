#pragma once
// INI file access: [section] headers and key=value lines, UTF-8, values unquoted. Every read looks at
// the file as it is on disk now, so a value written through one instance is seen by every other
// instance on the same path. Writes go to a temporary file that replaces the file (QSaveFile).

#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform_toolkit_export.h"

namespace Lumenkit {

class PLATFORM_TOOLKIT_EXPORT CIniFile {
public:
    explicit CIniFile(const QString& path);
    explicit CIniFile(const std::string& path);
    explicit CIniFile(const char* path);
    ~CIniFile();

    QString GetPath() const;
    // The value as text in a QVariant, or defaultValue when the file, the section or the key is missing.
    QVariant ReadValue(const QString& section, const QString& key,
                       const QVariant& defaultValue = QVariant()) const;
    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue = QString()) const;
    int ReadInt(const QString& section, const QString& key, int defaultValue = 0) const;
    // Creates the file (and its folder) when missing. false when it cannot be written.
    bool WriteValue(const QString& section, const QString& key, const QVariant& value);
    bool RemoveKey(const QString& section, const QString& key);
    QStringList Sections() const;
    QStringList Keys(const QString& section) const;

private:
    QString m_path;
};

}  // namespace Lumenkit
