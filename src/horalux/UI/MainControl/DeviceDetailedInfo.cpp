#include "DeviceDetailedInfo.h"

#include <QVBoxLayout>

#include "ui_DeviceDetailedInfo.h"

namespace Horalux {

namespace {
constexpr int kDialogFlags = 1;
}

DeviceDetailedInfo::DeviceDetailedInfo(QWidget* parent)
    : RUZAR::KWDialog(parent, kDialogFlags), m_ui(new Ui::DeviceDetailedInfo)
{
    auto* form = new QWidget(this);
    m_ui->setupUi(form);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form);
    SetTitle(tr("Device Detailed Infomation"));
    for (QWidget* hidden :
         {static_cast<QWidget*>(m_ui->label_7), static_cast<QWidget*>(m_ui->labelSerialNum),
          static_cast<QWidget*>(m_ui->label_9), static_cast<QWidget*>(m_ui->labelRecordNum),
          static_cast<QWidget*>(m_ui->label_10), static_cast<QWidget*>(m_ui->labelAlarmRecordNum)})
        hidden->hide();
}

DeviceDetailedInfo::~DeviceDetailedInfo()
{
    delete m_ui;
}

void DeviceDetailedInfo::SetDeviceInfo(const DeviceDetailInfo_t& info)
{
    m_ui->labelTitle->setText(info.title);
    m_ui->labelIP->setText(info.ip);
    m_ui->labelType->setText(info.type);
    m_ui->labelModel->setText(info.model);
    m_ui->labelState->setText(info.state);
    m_ui->labelSerialNum->setText(info.serialNumber);
    m_ui->labelVersionNum->setText(info.version);
    m_ui->labelChannel->setText(QString::number(info.cardReaderCount));
    m_ui->labelRecordNum->setText(QString::number(info.recordCount));
    m_ui->labelAlarmRecordNum->setText(QString::number(info.alarmRecordCount));
}

}  // namespace Horalux
