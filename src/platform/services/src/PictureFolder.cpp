/*
 * Gives the configuration root with a "/" appended.
 */
#include "Toleron/PictureFolder.h"

#include "CorvModel/GetConfigPath.h"

namespace Toleron {

QString QGetPictureDirPath()
{
    return CorvModel::GetConfigPath::instance()->Root() + '/';
}

}  // namespace Toleron
