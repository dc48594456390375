/*
 * Moves an attendance rule between a PeriodCheckParam and the form's widgets, which hold the only
 * copy in between. SetData fills the minute fields and picks a day button, and GetData reads them
 * back. The over-day row starts hidden; the owner shows it through SetOverDayVisible, and its
 * visibility also decides which day GetData reports.
 */
#include "AttPeriodCheckParameter.h"

#include "Lumenkit/CommonFun.h"
#include "UI/Common/AttEditType.h"
#include "ui_AttPeriodCheckParameter.h"

namespace Horalux {

AttPeriodCheckParameter::AttPeriodCheckParameter(QWidget* parent)
    : QWidget(parent), ui(new Ui::AttPeriodCheckParameter)
{
    ui->setupUi(this);
    for (auto* field :
         {ui->lineLateTime, ui->lineLeaveEarlyTime, ui->lineLateAbsent, ui->lineLeveAbsent, ui->lineOverTime})
        field->SetType(AttEditMinutes);
    SetOverDayVisible(false);
    Lumenkit::CommonFun::SetStyleSheet(this, QStringLiteral("Attendance"), QString(),
                                       QStringLiteral("Horalux"));
    // The overtime text wraps only when the row is too narrow for it (a night period's choice beside
    // it in a small window); with room to spare it takes one line and no more.
    QLabel* postfix = ui->lbllastSwipPostfix;
    // Applies the style sheet's font first; otherwise the width below would be measured with
    // another font.
    postfix->ensurePolished();
    // Text width plus the margin on both sides and one spare pixel: a text of 200 with margin 4
    // gives 209.
    postfix->setMaximumWidth(postfix->fontMetrics().horizontalAdvance(postfix->text()) +
                             2 * postfix->margin() + 1);
}

AttPeriodCheckParameter::~AttPeriodCheckParameter()
{
    delete ui;
}

void AttPeriodCheckParameter::GetData(PeriodCheckParam& out) const
{
    out.permitLate = ui->lineLateTime->GetIntValue();
    out.permitEarlyLeave = ui->lineLeaveEarlyTime->GetIntValue();
    out.lateAsAbsence = ui->lineLateAbsent->GetIntValue();
    out.earlyLeaveAsAbsence = ui->lineLeveAbsent->GetIntValue();
    out.overtimeAfter = ui->lineOverTime->GetIntValue();
    // isVisible also needs all parent widgets to be visible, so read the form while its page is on
    // screen if the second day matters.
    out.firstDay = !ui->rbFirstDay->isVisible() || ui->rbFirstDay->isChecked();
}

void AttPeriodCheckParameter::SetData(const PeriodCheckParam& param)
{
    ui->lineLateTime->setText(QString::number(param.permitLate));
    ui->lineLeaveEarlyTime->setText(QString::number(param.permitEarlyLeave));
    ui->lineLateAbsent->setText(QString::number(param.lateAsAbsence));
    ui->lineLeveAbsent->setText(QString::number(param.earlyLeaveAsAbsence));
    ui->lineOverTime->setText(QString::number(param.overtimeAfter));
    // Each branch checks one button and unchecks none, relying on the two excluding each other.
    if (param.firstDay)
        ui->rbFirstDay->setChecked(true);
    else
        ui->rbSecondDay->setChecked(true);
}

void AttPeriodCheckParameter::SetReadOnly(bool readOnly)
{
    // The element type is spelled out because a loop over a bare brace list needs elements of one
    // single type.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->lineLateTime, ui->lineLeaveEarlyTime,
                                                      ui->lineLateAbsent, ui->lineLeveAbsent,
                                                      ui->lineOverTime, ui->rbFirstDay, ui->rbSecondDay})
        w->setEnabled(!readOnly);
}

void AttPeriodCheckParameter::SetOverDayVisible(bool visible)
{
    ui->lblOverOneDay->setVisible(visible);
    ui->rbFirstDay->setVisible(visible);
    ui->rbSecondDay->setVisible(visible);
}

}  // namespace Horalux
