/*
 * Collects a leave of one of three types over a range of days. The type list drives the sub-type
 * list, which OnCurrentIndexChanged refills from the host logic. The lists stay empty until
 * SetAccessControl is given a logic, and it is meant to be called once, since it appends the types
 * and connects the slots. GetRecord and CheckTime then read the widgets directly.
 */
#include "LeaveBusinessTrip.h"

#include <QDateTime>
#include <map>
#include <string>

#include "CorvLogic/IAccessControl.h"
#include "UI/Common/OwnStyleSheet.h"
#include "kwl/Clock.h"
#include "ui_LeaveBusinessTrip.h"

namespace Horalux {

LeaveBusinessTrip::LeaveBusinessTrip(QWidget* parent) : QWidget(parent), ui(new Ui::LeaveBusinessTrip)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("LeaveBusinessTrip"));
    OwnStyleSheet::Apply(this);
}

LeaveBusinessTrip::~LeaveBusinessTrip()
{
    delete ui;
}

void LeaveBusinessTrip::SetAccessControl(CorvLogic::IAccessControl* logic)
{
    m_logic = logic;
    if (!m_logic) return;
    ui->m_pCalender->SetTimeEditVisible(false);
    SetTodayRange();
    ui->m_pCalender->SetRestrcitDateRange(kMaxRangeDays);
    ui->m_pLeaveType->addItem(tr("DayOff"), CategoryDayOff);
    ui->m_pLeaveType->addItem(tr("Travel"), CategoryTravel);
    ui->m_pLeaveType->addItem(tr("PaidLeave"), CategoryPaidLeave);
    // Called directly because the first addItem already made index 0 current while the slot was
    // not yet connected; the setCurrentIndex(0) calls below would not trigger it.
    OnCurrentIndexChanged(0);
    ui->m_pBeginTime->setTime(QTime(8, 30));
    ui->m_pEndTime->setTime(QTime(17, 30));
    connect(ui->m_pLeaveType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LeaveBusinessTrip::OnCurrentIndexChanged);
    connect(ui->m_pLeaveKidType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LeaveBusinessTrip::OnKidCurrentIndexChanged);
    ui->m_pLeaveKidType->setCurrentIndex(0);
    ui->m_pLeaveType->setCurrentIndex(0);
}

void LeaveBusinessTrip::SetTodayRange()
{
    const QDateTime now = kwl::Clock::Now();
    ui->m_pCalender->SetSelDate(now, now);
}

int64_t LeaveBusinessTrip::BeginInstant() const
{
    return QDateTime(ui->m_pCalender->GetBeginDate(), ui->m_pBeginTime->time()).toMSecsSinceEpoch();
}

int64_t LeaveBusinessTrip::EndInstant() const
{
    return QDateTime(ui->m_pCalender->GetEndDate(), ui->m_pEndTime->time()).toMSecsSinceEpoch();
}

void LeaveBusinessTrip::GetRecord(LeaveFormRecord& record) const
{
    // The category comes from the position, not the item data, so the order of the addItem calls
    // matters: Travel at index 1 gives 2, the same number QueryLeaveType gets.
    record.category = uint32_t(ui->m_pLeaveType->currentIndex() + 1);
    record.subType = ui->m_pLeaveKidType->count() > 0 ? ui->m_pLeaveKidType->currentData().toUInt() : 0;
    record.handlingTime = kwl::Clock::NowMs();
    record.begin = BeginInstant();
    record.end = EndInstant();
    record.remark = ui->m_pRemark->toPlainText().toStdString();
    record.handler = ui->labelHandlerName->text().toStdString();
}

bool LeaveBusinessTrip::CheckTime() const
{
    // On a single day 08:30 to 17:30 passes, while equal times are refused.
    return BeginInstant() < EndInstant();
}

void LeaveBusinessTrip::Reset()
{
    SetTodayRange();
    // Refills the sub-types even when the type is already at index 0, where setCurrentIndex would
    // emit nothing.
    OnCurrentIndexChanged(0);
    ui->m_pLeaveKidType->setCurrentIndex(0);
    ui->m_pLeaveType->setCurrentIndex(0);
}

void LeaveBusinessTrip::SetHandler(const QString& name)
{
    ui->labelHandlerName->setText(name);
}

void LeaveBusinessTrip::OnCurrentIndexChanged(int index)
{
    if (!m_logic) return;
    ui->m_pLeaveKidType->clear();
    std::map<int, std::string> types;
    m_logic->QueryLeaveType(index + 1, types);
    const QString unnamed = QObject::tr("Please enter a type name");
    // The map yields the sub-types in ascending id order. Entries still bearing the placeholder
    // name are skipped, and both sides of that comparison are translated, so it works in any
    // language. If none remain, GetRecord reports sub-type 0.
    for (const auto& type : types) {
        const QString name = QObject::tr(type.second.c_str());
        if (name == unnamed) continue;
        ui->m_pLeaveKidType->addItem(name, type.first);
    }
}

void LeaveBusinessTrip::OnKidCurrentIndexChanged(int) {}

}  // namespace Horalux
