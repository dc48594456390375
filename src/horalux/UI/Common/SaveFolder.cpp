#include "SaveFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Horalux {

namespace {
QString& LastUsed()
{
    static QString folder;
    return folder;
}

bool IsFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}
}  // namespace

QString SaveFolder::Current()
{
    if (IsFolder(LastUsed())) return LastUsed();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return IsFolder(documents) ? documents : QDir::homePath();
}

QString SaveFolder::Proposal(const QString& fileName)
{
    if (QFileInfo(fileName).isAbsolute()) return fileName;
    return QDir(Current()).filePath(fileName);
}

void SaveFolder::Remember(const QString& chosenPath)
{
    if (chosenPath.isEmpty()) return;
    RememberFolder(QFileInfo(chosenPath).absolutePath());
}

void SaveFolder::RememberFolder(const QString& folder)
{
    if (!folder.isEmpty()) LastUsed() = QDir(folder).absolutePath();
}

}  // namespace Horalux
