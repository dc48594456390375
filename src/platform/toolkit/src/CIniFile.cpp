#include "Lumenkit/CIniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>

namespace Lumenkit {
namespace {

// Read-modify-write of one file by two instances (or threads) must not lose an update.
QMutex g_writeMutex;

// The file as lines; sections and keys are found by scanning (files are small).
QStringList ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

bool IsSectionLine(const QString& line, QString* name)
{
    const QString t = line.trimmed();
    if (t.size() < 2 || !t.startsWith(QLatin1Char('[')) || !t.endsWith(QLatin1Char(']'))) return false;
    if (name) *name = t.mid(1, t.size() - 2).trimmed();
    return true;
}

bool IsComment(const QString& line)
{
    const QString t = line.trimmed();
    return t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'));
}

bool SplitKeyValue(const QString& line, QString* key, QString* value)
{
    if (IsComment(line)) return false;
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq <= 0) return false;
    *key = line.left(eq).trimmed();
    *value = line.mid(eq + 1).trimmed();
    if (value->size() >= 2 && value->startsWith(QLatin1Char('"')) && value->endsWith(QLatin1Char('"')))
        *value = value->mid(1, value->size() - 2);
    return true;
}

// Finds [section] and key: the line of the key (-1 when absent) and of the section header (-1 when
// absent); sectionEnd is the line after the section's last key line.
void Locate(const QStringList& lines, const QString& section, const QString& key, int* keyLine,
            int* sectionLine, int* sectionEnd)
{
    *keyLine = -1;
    *sectionLine = -1;
    *sectionEnd = -1;
    bool inSection = false;
    for (int i = 0; i < lines.size(); ++i) {
        QString name;
        if (IsSectionLine(lines.at(i), &name)) {
            if (inSection) return;
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            if (inSection) {
                *sectionLine = i;
                *sectionEnd = i + 1;
            }
            continue;
        }
        if (!inSection) continue;
        QString k, v;
        if (SplitKeyValue(lines.at(i), &k, &v)) {
            *sectionEnd = i + 1;
            if (*keyLine < 0 && k.compare(key, Qt::CaseInsensitive) == 0) *keyLine = i;
        }
    }
}

bool WriteLines(const QString& path, const QStringList& lines)
{
    const QFileInfo info(path);
    QDir().mkpath(info.absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QByteArray data = lines.join(QLatin1Char('\n')).toUtf8();
    data.append('\n');
    if (file.write(data) != data.size()) return false;
    return file.commit();
}

}  // namespace

CIniFile::CIniFile(const QString& path) : m_path(path) {}

CIniFile::CIniFile(const std::string& path) : m_path(QString::fromStdString(path)) {}

CIniFile::CIniFile(const char* path) : m_path(QString::fromUtf8(path)) {}

CIniFile::~CIniFile() = default;

QString CIniFile::GetPath() const
{
    return m_path;
}

QVariant CIniFile::ReadValue(const QString& section, const QString& key, const QVariant& defaultValue) const
{
    const QStringList lines = ReadLines(m_path);
    int keyLine, sectionLine, sectionEnd;
    Locate(lines, section, key, &keyLine, &sectionLine, &sectionEnd);
    if (keyLine < 0) return defaultValue;
    QString k, v;
    SplitKeyValue(lines.at(keyLine), &k, &v);
    return QVariant(v);
}

QString CIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    return ReadValue(section, key, defaultValue).toString();
}

int CIniFile::ReadInt(const QString& section, const QString& key, int defaultValue) const
{
    bool ok = false;
    const int value = ReadValue(section, key).toString().toInt(&ok);
    return ok ? value : defaultValue;
}

bool CIniFile::WriteValue(const QString& section, const QString& key, const QVariant& value)
{
    QMutexLocker lock(&g_writeMutex);
    QStringList lines = ReadLines(m_path);
    int keyLine, sectionLine, sectionEnd;
    Locate(lines, section, key, &keyLine, &sectionLine, &sectionEnd);
    QString text = value.toString();
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString line = key + QLatin1Char('=') + text;
    if (keyLine >= 0) {
        lines[keyLine] = line;
    } else if (sectionLine >= 0) {
        lines.insert(sectionEnd, line);
    } else {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines.append(QString());
        lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        lines.append(line);
    }
    return WriteLines(m_path, lines);
}

bool CIniFile::RemoveKey(const QString& section, const QString& key)
{
    QMutexLocker lock(&g_writeMutex);
    QStringList lines = ReadLines(m_path);
    int keyLine, sectionLine, sectionEnd;
    Locate(lines, section, key, &keyLine, &sectionLine, &sectionEnd);
    if (keyLine < 0) return true;
    lines.removeAt(keyLine);
    return WriteLines(m_path, lines);
}

QStringList CIniFile::Sections() const
{
    QStringList sections;
    for (const QString& line : ReadLines(m_path)) {
        QString name;
        if (IsSectionLine(line, &name) && !sections.contains(name)) sections.append(name);
    }
    return sections;
}

QStringList CIniFile::Keys(const QString& section) const
{
    QStringList keys;
    bool inSection = false;
    for (const QString& line : ReadLines(m_path)) {
        QString name;
        if (IsSectionLine(line, &name)) {
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        QString k, v;
        if (inSection && SplitKeyValue(line, &k, &v) && !keys.contains(k)) keys.append(k);
    }
    return keys;
}

}  // namespace Lumenkit
