#include "RUZAR/KWCustomDialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "RUZAR/KWPushButton.h"
#include "RUZAR/KWSubPushButton.h"

namespace RUZAR {

KWCustomDialog::KWCustomDialog(QWidget* parent, int buttonFlags, int dialogFlags)
    : KWDialog(parent, dialogFlags)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_central = new QWidget(this);
    m_central->setObjectName(QStringLiteral("KWCustomDialogCentral"));
    layout->addWidget(m_central, 1);
    m_buttonBar = new QWidget(this);
    m_buttonBar->setObjectName(QStringLiteral("KWCustomDialogButtonBar"));
    m_buttonLayout = new QHBoxLayout(m_buttonBar);
    m_buttonLayout->setContentsMargins(16, 10, 16, 14);
    m_buttonLayout->setSpacing(10);
    m_buttonLayout->addStretch(1);
    layout->addWidget(m_buttonBar);
    if (buttonFlags & Ok) AddButton(Ok, tr("OK"), "btnOk", true);
    if (buttonFlags & Other) AddButton(Other, tr("Apply"), "btnOther", false);
    if (buttonFlags & Cancel) AddButton(Cancel, tr("Cancel"), "btnCancel", false);
    m_buttonBar->setVisible(!m_buttons.isEmpty());
}

KWCustomDialog::~KWCustomDialog() = default;

void KWCustomDialog::AddButton(int code, const QString& text, const char* objectName, bool primary)
{
    QPushButton* button = primary ? static_cast<QPushButton*>(new KWPushButton(text, m_buttonBar))
                                  : static_cast<QPushButton*>(new KWSubPushButton(text, m_buttonBar));
    button->setObjectName(QLatin1String(objectName));
    button->setMinimumSize(80, 26);
    button->setAutoDefault(false);
    m_buttonLayout->addWidget(button);
    m_buttons.insert(code, button);
    if (code == Ok)
        connect(button, &QPushButton::clicked, this, &KWCustomDialog::SignalOkButtonClicked);
    else if (code == Other)
        connect(button, &QPushButton::clicked, this, &KWCustomDialog::SignalOtherButtonClicked);
    else
        connect(button, &QPushButton::clicked, this, &KWCustomDialog::SignalCancelButtonClicked);
}

QWidget* KWCustomDialog::GetCentralWidget() const
{
    return m_central;
}

QPushButton* KWCustomDialog::GetButton(int code) const
{
    return m_buttons.value(code, nullptr);
}

void KWCustomDialog::SetButtonText(int code, const QString& text)
{
    if (QPushButton* button = GetButton(code)) button->setText(text);
}

void KWCustomDialog::SetButtonVisible(int code, bool visible)
{
    if (QPushButton* button = GetButton(code)) button->setVisible(visible);
}

void KWCustomDialog::SetButtonEnabled(int code, bool enabled)
{
    if (QPushButton* button = GetButton(code)) button->setEnabled(enabled);
}

void KWCustomDialog::SetButtonBarVisible(bool visible)
{
    m_buttonBar->setVisible(visible);
}

}  // namespace RUZAR
