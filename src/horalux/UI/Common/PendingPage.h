#pragma once
// A page of the attendance workspace whose working content is not part of this build yet: shows
// its title and a short note, so that the workspace and its navigation work end to end.

#include <QWidget>

#include "Registry/IRegistryClient.h"

namespace Horalux {

class CResourceRegistry;

class PendingPage : public QWidget, public IRegistryClient {
    Q_OBJECT
public:
    PendingPage(const QString& title, QWidget* parent);
    ~PendingPage() override;

    void ClearResourceRegistry() override { m_registry = nullptr; }

protected:
    // Hands the host's access-control logic to the definition cache, which the page holds until
    // it is destroyed.
    void AttachCache(CResourceRegistry* registry);

    CResourceRegistry* m_registry = nullptr;

private:
    bool m_cacheHeld = false;
};

}  // namespace Horalux
