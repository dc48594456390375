#include "EventPictureStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Core/ATTCommon.h"
#include "CorvModel/GetConfigPath.h"
#include "ResourceManager/CResourceManager.h"
#include "kwl/DPrintLog.h"

namespace Horalux {

namespace {

const char kFolderPath[] = "/AttdenceEventPic/";  // under the host's configuration folder
const char kLogSource[] = "UI\\MainControl\\AttendanceMainControl";
const char kLogFunction[] = "Horalux::AttendanceMainControl::SaveEventFile";
constexpr int kLogError = 6;
constexpr bool kKeepResource = true;
constexpr int kResourceKind = 30;
constexpr int kAlarmType = 0;
const QChar kReplacement = QLatin1Char('_');

// True when the path names a file directly in the folder.
bool IsDirectlyIn(const QString& path, const QString& folder)
{
    return QFileInfo(path).absoluteDir() == QDir(folder) &&
           QFileInfo(path).fileName() != QLatin1String("..") &&
           QFileInfo(path).fileName() != QLatin1String(".");
}

}  // namespace

QString EventPictureStore::Folder()
{
    return CorvModel::GetConfigPath::instance()->GetAbsolutePath(QString::fromLatin1(kFolderPath));
}

QString EventPictureStore::EventFileName(const QString& personNumber, int64_t deviceId, int32_t channel,
                                         const QDateTime& punchTime, int milliseconds)
{
    QString number = personNumber;
    for (QChar& c : number)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = kReplacement;
    return QStringLiteral("%1%2%3%4.jpg")
        .arg(number)
        .arg(deviceId)
        .arg(channel)
        .arg(punchTime.toString(QStringLiteral("yyyyMMddhhmmss")) +
             QStringLiteral("%1").arg(milliseconds, 3, 10, QLatin1Char('0')));
}

QString EventPictureStore::SaveEventFile(const QString& fileName, const char* data, int length)
{
    if (!data || length <= 0) return {};
    const QString folder = Folder();
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) return {};
    const QString path = ATTCommon::JoinPath(folder, fileName);
    if (fileName.isEmpty() || !IsDirectlyIn(path, folder)) return {};
    if (QFile::exists(path)) QFile::remove(path);
    if (ResourceManager::CResourceManager::Instance()->InsertResource(
            path.toUtf8().constData(), kKeepResource, kResourceKind, kAlarmType) != 0) {
        kwl::DPrintLog::Log(kLogSource, __LINE__, kLogFunction, "", kLogError,
                            "%s InsertResource() failed, disk is full!", kLogFunction);
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    const bool written = file.write(data, length) == length;
    file.close();
    if (!written) {
        QFile::remove(path);
        return {};
    }
    return path;
}

void EventPictureStore::PruneEventPictures()
{
    const QDir folder(Folder());
    if (!folder.exists()) return;
    const QFileInfoList pictures =
        folder.entryInfoList({QStringLiteral("*.jpg")}, QDir::NoFilter, QDir::Time | QDir::Reversed);
    for (int i = 0; i < pictures.size() - kMaxPictures; ++i)
        if (pictures.at(i).isFile())
            QFile::remove(folder.absolutePath() + QLatin1Char('/') + pictures.at(i).fileName());
}

}  // namespace Horalux
