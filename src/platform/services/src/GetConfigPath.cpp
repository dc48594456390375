/*
 * Resolves names against one configuration root, or against the current directory while no root is
 * set.
 */
#include "CorvModel/GetConfigPath.h"

#include <QDir>

namespace CorvModel {

GetConfigPath* GetConfigPath::instance()
{
    static GetConfigPath path;
    return &path;
}

void GetConfigPath::SetRoot(const QString& folder)
{
    m_root = QDir(folder).absolutePath();
}

QString GetConfigPath::Root() const
{
    return m_root.isEmpty() ? QDir::currentPath() : m_root;
}

QString GetConfigPath::GetAbsolutePath(const QString& name) const
{
    // Leading slashes go, so "/PersonPic/" and "PersonPic/" both land below the root.
    QString relative = name;
    while (relative.startsWith('/')) relative.remove(0, 1);
    return Root() + '/' + relative;
}

}  // namespace CorvModel
