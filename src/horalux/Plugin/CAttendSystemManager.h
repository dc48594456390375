#pragma once
// Reads the module's start settings from SystemConfig.ini in the host's configuration folder.

#include <QObject>
#include <QString>
#include <memory>

namespace Lumenkit {
class CIniFile;
}

namespace Horalux {

class CAttendSystemManager : public QObject {
    Q_OBJECT
public:
    explicit CAttendSystemManager(QObject* parent);
    ~CAttendSystemManager() override;

    int32_t GetInitialPage() const { return m_initialPage; }

private:
    QString m_name;
    std::unique_ptr<Lumenkit::CIniFile> m_ini;
    int32_t m_initialPage = 0;
};

}  // namespace Horalux
