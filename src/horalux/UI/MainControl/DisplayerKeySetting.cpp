#include "DisplayerKeySetting.h"

#include <QSettings>

#include "CorvModel/GetConfigPath.h"

namespace Horalux {

namespace {
const char kFile[] = "SystemConfig.ini";
const char kKey[] = "Displayer/DisplayerKey";
constexpr char kFirstPrintable = 0x21;
constexpr char kLastPrintable = 0x7e;
}  // namespace

QString DisplayerKeySetting::FilePath()
{
    return CorvModel::GetConfigPath::instance()->GetAbsolutePath(QString::fromLatin1(kFile));
}

bool DisplayerKeySetting::IsValid(const QByteArray& key)
{
    if (key.size() != kKeyLength) return false;
    for (char c : key)
        if (c < kFirstPrintable || c > kLastPrintable) return false;
    return true;
}

QByteArray DisplayerKeySetting::Load()
{
    const QSettings settings(FilePath(), QSettings::IniFormat);
    const QByteArray key = settings.value(QString::fromLatin1(kKey)).toString().toLatin1();
    return IsValid(key) ? key : QByteArray();
}

bool DisplayerKeySetting::Save(const QString& key)
{
    if (!IsValid(key.toLatin1()) || key.toLatin1() != key.toUtf8()) return false;
    QSettings settings(FilePath(), QSettings::IniFormat);
    settings.setValue(QString::fromLatin1(kKey), key);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace Horalux
