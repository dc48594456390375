#pragma once
// The monitor's pieces on a temporary store with the demo's simulated devices: a registry over the
// host's objects, the terminal service on a free loopback port and a configuration folder of its
// own (where the displayer key is set or not).

#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "Brisolo/Vistrel.h"
#include "CorvModel/GetConfigPath.h"
#include "Registry/CResourceRegistry.h"
#include "store/HostServices.h"

class MonitorFixture {
public:
    bool Open()
    {
        if (!m_dir.isValid()) return false;
        QString error;
        HoraluxHost::HostServices::Options options;
        options.simulatedDevices = true;
        m_services = HoraluxHost::HostServices::Open(m_dir.filePath(QStringLiteral("data")), options, &error);
        if (!m_services) {
            qWarning("store refused: %s", qPrintable(error));
            return false;
        }
        QDir(m_dir.path()).mkpath(QStringLiteral("config"));
        CorvModel::GetConfigPath::instance()->SetRoot(m_dir.filePath(QStringLiteral("config")));
        Brisolo::Vistrel::SetPortOverride(0);
        return m_registry.AddResource(m_services->ResourceManager());
    }
    ~MonitorFixture() { Brisolo::Vistrel::UnInstance(); }

    Horalux::CResourceRegistry* Registry() { return &m_registry; }
    HoraluxHost::HostServices& Services() { return *m_services; }
    quint16 Port() const { return static_cast<quint16>(Brisolo::Vistrel::GetInstance()->ListeningPort()); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<HoraluxHost::HostServices> m_services;
    Horalux::CResourceRegistry m_registry;
};
