#include "PendingPage.h"

#include <QLabel>
#include <QVBoxLayout>

#include "Core/AttendanceSetDataManage.h"
#include "Registry/CResourceRegistry.h"

namespace Horalux {

PendingPage::PendingPage(const QString& title, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("lblPendingTitle"));
    QFont font = heading->font();
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setBold(true);
    heading->setFont(font);
    auto* note = new QLabel(tr("This page is not available in this version."), this);
    note->setObjectName(QStringLiteral("lblPendingNote"));
    layout->addStretch(1);
    layout->addWidget(heading, 0, Qt::AlignHCenter);
    layout->addWidget(note, 0, Qt::AlignHCenter);
    layout->addStretch(2);
}

PendingPage::~PendingPage()
{
    if (m_cacheHeld) AttendanceSetDataManage::Release(this);
}

void PendingPage::AttachCache(CResourceRegistry* registry)
{
    if (!registry) return;
    AttendanceSetDataManage::GetInstance(this)->SetLogic(registry->GetAccessControl());
    m_cacheHeld = true;
}

}  // namespace Horalux
