/*
 * Gives the configuration root, without a trailing separator.
 */
#include "Toleron/UserConfFolder.h"

#include "CorvModel/GetConfigPath.h"

namespace Toleron {

QString QGetUserConfDirPath()
{
    return CorvModel::GetConfigPath::instance()->Root();
}

}  // namespace Toleron
