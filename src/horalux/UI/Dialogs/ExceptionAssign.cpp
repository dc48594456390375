/*
 * Gathers one sign-in or sign-out correction from a day, a change type and a time of day. Edits of
 * the time flow through OnUserTimeChanged into the remembered time of the current type, and a
 * change of type loads the other one through OnCurrentIndexChanged. GetRecord and CheckTime both
 * work on the instant that EntryInstant joins from the calendar and the time edit.
 */
#include "ExceptionAssign.h"

#include <QDateTime>

#include "RUZAR/KWSkin.h"
#include "UI/Common/OwnStyleSheet.h"
#include "kwl/Clock.h"
#include "ui_ExceptionAssign.h"

namespace Horalux {

namespace {
const QString kTimeFormat = QStringLiteral("hh:mm:ss");
}

ExceptionAssign::ExceptionAssign(QWidget* parent)
    : QWidget(parent),
      ui(new Ui::ExceptionAssign),
      m_signInTime(QTime::fromString(QStringLiteral("08:30:00"), kTimeFormat)),
      m_signOutTime(QTime::fromString(QStringLiteral("17:30:00"), kTimeFormat))
{
    ui->setupUi(this);
    ui->m_pCalender->SetTimeEditVisible(false);
    SetToday();
    ui->m_pAssignType->addItem(tr("Sign in"), SignIn);
    ui->m_pAssignType->addItem(tr("Sign out"), SignOut);
    connect(ui->m_pAssignType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ExceptionAssign::OnCurrentIndexChanged);
    connect(ui->m_pTime, &QTimeEdit::userTimeChanged, this, &ExceptionAssign::OnUserTimeChanged);
    // The first addItem already made index 0 current, before the slot was connected, so this call
    // emits nothing and the time has to be set explicitly.
    ui->m_pAssignType->setCurrentIndex(SignIn);
    ui->m_pTime->setTime(m_signInTime);
    const bool white = RUZAR::GetSkinVersion().contains(QStringLiteral("White"));
    ui->m_pCalender->setStyleSheet(white ? QStringLiteral("background-color: #f6f6f6;")
                                         : QStringLiteral("background-color: #2e3236;"));
    setObjectName(QStringLiteral("ExceptionAssign"));
    OwnStyleSheet::Apply(this);
}

ExceptionAssign::~ExceptionAssign()
{
    delete ui;
}

void ExceptionAssign::SetToday()
{
    ui->m_pCalender->SetDateTime(QDateTime(kwl::Clock::Today(), QTime(0, 0)));
}

int64_t ExceptionAssign::EntryInstant() const
{
    return QDateTime(ui->m_pCalender->GetDate(), ui->m_pTime->time()).toMSecsSinceEpoch();
}

void ExceptionAssign::GetRecord(ProcessRecord& record) const
{
    record.category = CategoryChangeCheck;
    record.subType = ui->m_pAssignType->currentData().toUInt();
    record.handlingTime = kwl::Clock::NowMs();
    record.begin = EntryInstant();
    record.end = record.begin;
    record.remark = ui->m_pRemark->toPlainText().toStdString();
    record.handler = ui->labelHandlerName->text().toStdString();
}

bool ExceptionAssign::CheckTime() const
{
    // An instant equal to now still passes.
    return EntryInstant() <= kwl::Clock::NowMs();
}

void ExceptionAssign::Reset()
{
    SetToday();
    // The type has to change before the time: QTimeEdit emits userTimeChanged for setTime too, so
    // with "Sign out" still chosen, setting the sign-in time would overwrite the remembered
    // sign-out time.
    ui->m_pAssignType->setCurrentIndex(SignIn);
    ui->m_pTime->setTime(m_signInTime);
}

void ExceptionAssign::SetHandler(const QString& name)
{
    ui->labelHandlerName->setText(name);
}

void ExceptionAssign::OnCurrentIndexChanged(int index)
{
    // The index is compared here and the item data in OnUserTimeChanged; they agree because the
    // items were added in the order of the enum values.
    if (index == SignIn)
        ui->m_pTime->setTime(m_signInTime);
    else if (index == SignOut)
        ui->m_pTime->setTime(m_signOutTime);
}

void ExceptionAssign::OnUserTimeChanged(const QTime& time)
{
    const int type = ui->m_pAssignType->currentData().toInt();
    if (type == SignIn)
        m_signInTime = time;
    else if (type == SignOut)
        m_signOutTime = time;
}

}  // namespace Horalux
