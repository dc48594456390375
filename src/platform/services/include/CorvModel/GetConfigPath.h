#pragma once
// The host's configuration folder and the folders beneath it.

#include <QString>

#include "platform_services_export.h"

namespace CorvModel {

class PLATFORM_SERVICES_EXPORT GetConfigPath {
public:
    static GetConfigPath* instance();
    void SetRoot(const QString& folder);
    QString Root() const;
    // The absolute path of name under the configuration folder. A leading slash is ignored and a
    // trailing one kept: "PersonPic" and "/PersonPic/" both name the same folder.
    QString GetAbsolutePath(const QString& name) const;

private:
    QString m_root;
};

}  // namespace CorvModel
