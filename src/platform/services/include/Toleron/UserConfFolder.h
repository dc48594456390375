#pragma once
// The host's user configuration folder: the files a user's settings live in (the event names).
// Here it is the configuration folder itself.

#include <QString>

#include "CorvModel/GetConfigPath.h"

namespace Toleron {

// Absolute, without a trailing "/": callers append "/" and the file name.
inline QString QGetUserConfDirPath()
{
    QString folder = CorvModel::GetConfigPath::instance()->GetAbsolutePath(QString());
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    return folder;
}

}  // namespace Toleron
