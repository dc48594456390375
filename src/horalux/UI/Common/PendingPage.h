#pragma once
// A page of the attendance workspace whose working content is not part of this build yet: shows
// its title and a short note, so that the workspace and its navigation work end to end.

#include <QWidget>

namespace Horalux {

class CResourceRegistry;

class PendingPage : public QWidget {
    Q_OBJECT
public:
    PendingPage(const QString& title, QWidget* parent);
    ~PendingPage() override;

protected:
    // Hands the host's access-control logic to the definition cache, which the page holds until
    // it is destroyed.
    void AttachCache(CResourceRegistry* registry);

private:
    bool m_cacheHeld = false;
};

}  // namespace Horalux
