#include "AttHolidayEditDlg.h"

#include <QHBoxLayout>
#include <QToolTip>

#include "Core/AttendanceSetDataManage.h"
#include "UI/Common/AttEditType.h"
#include "UI/Common/AttendanceSetLineEdit.h"
#include "UI/Common/AttendanceSetLineEditEx.h"
#include "UI/Widgets/CSelectButton.h"
#include "kwl/Clock.h"
#include "ui_AttHolidayEditDlg.h"

namespace Horalux {

namespace {
enum ModeButton { ButtonFixedDate = 0, ButtonDateCycle = 1, ButtonYearCycle = 2 };
constexpr int kFixedDate = 1;
constexpr int kDateCycle = 2;
constexpr int kYearCycle = 3;
constexpr int kDaysInLongestMonth = 31;
const char* const kDateFormat = "yyyy-M-d";
constexpr int kHintAsTooltip = 2;

int DaysInMonthIndex(int index)
{
    switch (index) {
        case 0:
        case 2:
        case 4:
        case 6:
        case 7:
        case 9:
        case 11:
            return 31;
        case 1:
            return 29;  // February 29 can be chosen for every year
        case 3:
        case 5:
        case 8:
        case 10:
            return 30;
        default:
            return 1;
    }
}
}  // namespace

AttHolidayEditDlg::AttHolidayEditDlg(QWidget* parent)
    : QWidget(parent), ui(new Ui::AttHolidayEditDlg), m_cache(AttendanceSetDataManage::GetInstance(this))
{
    ui->setupUi(this);
    CreateFields();
    connect(ui->m_pBtnSelect, &CSelectButton::SignalBtnClicked, this,
            &AttHolidayEditDlg::OnHolidayModeChanged);
    connect(ui->cbYearMonth, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AttHolidayEditDlg::OnMonthIndexChanged);
    ui->dtHolidayStart->InitDate(kwl::Clock::Now());
    ui->dtHolidayStart->ChangeDisplayType(0);
    FillChoices();
    ClearForm();
}

AttHolidayEditDlg::~AttHolidayEditDlg()
{
    delete ui;
    AttendanceSetDataManage::Release(this);
}

void AttHolidayEditDlg::CreateFields()
{
    m_name = new AttendanceSetLineEditEx(this, AttEditName);
    m_name->setObjectName(QStringLiteral("lineHolidayName"));
    m_name->setFixedSize(180, 24);
    m_name->setMaxLength(kMaxNameLength);
    ui->layoutName->insertWidget(0, m_name);
    m_dayCount = new AttendanceSetLineEdit(this, AttEditInteger);
    m_dayCount->setObjectName(QStringLiteral("lineDayCount"));
    m_dayCount->setFixedSize(80, 26);
    ui->layoutDayCount->insertWidget(0, m_dayCount);
}

void AttHolidayEditDlg::FillChoices()
{
    ui->m_pBtnSelect->SetButtonText(ButtonFixedDate, tr("Fixed Date"));
    ui->m_pBtnSelect->SetButtonText(ButtonDateCycle, tr("Date Cycle"));
    ui->m_pBtnSelect->SetButtonText(ButtonYearCycle, tr("Year Cycle"));
    const QStringList months = {tr("Jan"), tr("Feb"), tr("Mar"), tr("Apr"), tr("May"), tr("Jun"),
                                tr("Jul"), tr("Aug"), tr("Sep"), tr("Oct"), tr("Nov"), tr("Dec")};
    ui->cbMonth->addItems(months);
    ui->cbYearMonth->addItems(months);
    ui->cbWeek->addItems({tr("1st"), tr("2nd"), tr("3rd"), tr("4th"), tr("5th")});
    ui->cbWeekDay->addItems({tr("Sunday"), tr("Monday"), tr("Tuesday"), tr("Wednesday"), tr("Thursday"),
                             tr("Friday"), tr("Saturday")});
    ui->cbDay->clear();
    for (int day = 1; day <= kDaysInLongestMonth; ++day) ui->cbDay->addItem(QStringLiteral("%1").arg(day));
}

void AttHolidayEditDlg::ClearForm()
{
    m_mode = kFixedDate;
    ui->wgtCycleDay->hide();
    ui->wgtCycleYear->hide();
    ui->wgtFixDay->hide();
    ui->wgtFixDay->show();
    m_name->clear();
    m_name->showErrorHint(false, QString(), kHintAsTooltip);
    ui->cbDay->setCurrentIndex(0);
    ui->cbMonth->setCurrentIndex(0);
    ui->cbYearMonth->setCurrentIndex(0);
    ui->cbWeekDay->setCurrentIndex(0);
    ui->cbWeek->setCurrentIndex(0);
    m_dayCount->setText(QStringLiteral("1"));
    ui->m_pBtnSelect->SetCurrentButton(ButtonFixedDate);
}

void AttHolidayEditDlg::SetHolidayForm(int state, const HolidayForm& form)
{
    ClearForm();
    m_editState = state;
    m_shownId = form.id;
    m_name->setText(form.name);
    m_dayCount->setText(QString::number(form.dayCount));
    int button = ButtonFixedDate;
    const QStringList parts = form.dateText.split(QLatin1Char('-'));
    if (form.mode == kFixedDate) {
        ui->dtHolidayStart->InitDate(QDateTime(form.startDate, QTime(0, 0)));
    } else if (form.mode == kDateCycle) {
        button = ButtonDateCycle;
        if (parts.size() == 3) {
            ui->cbMonth->setCurrentIndex(parts.at(0).toInt() - 1);
            ui->cbWeek->setCurrentIndex(parts.at(1).toInt() - 1);
            ui->cbWeekDay->setCurrentIndex(parts.at(2).toInt() - 1);
        }
    } else if (form.mode == kYearCycle) {
        button = ButtonYearCycle;
        if (parts.size() == 2) {
            ui->cbYearMonth->setCurrentIndex(parts.at(0).toInt() - 1);  // refills the days
            ui->cbDay->setCurrentIndex(parts.at(1).toInt() - 1);
        }
    }
    OnHolidayModeChanged(button);
    ui->m_pBtnSelect->SetCurrentButton(button);
    SetEditState(state);
}

void AttHolidayEditDlg::GetHolidayForm(int* state, HolidayForm* form) const
{
    *state = m_editState;
    form->id = m_shownId;
    form->name = m_name->text();
    form->dayCount = m_dayCount->text().trimmed().toInt();
    if (m_mode == kDateCycle) {
        form->dateText = QStringLiteral("%1-%2-%3")
                             .arg(ui->cbMonth->currentIndex() + 1)
                             .arg(ui->cbWeek->currentIndex() + 1)
                             .arg(ui->cbWeekDay->currentIndex() + 1);
    } else if (m_mode == kYearCycle) {
        form->dateText = QStringLiteral("%1-%2")
                             .arg(ui->cbYearMonth->currentIndex() + 1)
                             .arg(ui->cbDay->currentIndex() + 1);
    } else {
        form->startDate = QDate::fromString(ui->dtHolidayStart->text(), QString::fromLatin1(kDateFormat));
        form->dateText = ui->dtHolidayStart->text();
    }
    form->mode = m_mode;
}

void AttHolidayEditDlg::SetEditState(int state)
{
    QWidget* const inputs[] = {m_name,     ui->dtHolidayStart, m_dayCount,      ui->m_pBtnSelect, ui->cbMonth,
                               ui->cbWeek, ui->cbWeekDay,      ui->cbYearMonth, ui->cbDay};
    for (QWidget* input : inputs) input->setEnabled(state != StateView);
}

void AttHolidayEditDlg::ShowTip(QWidget* field, const QString& text) const
{
    QToolTip::showText(field->mapToGlobal(QPoint(0, 0)), text, field);
}

void AttHolidayEditDlg::OnBtnSave()
{
    if (m_name->CheckEmpty(tr("Holiday name can't be null."))) return;
    if (m_cache->HolidayNameExists(m_name->text().trimmed().toStdString(), m_shownId)) {
        ShowTip(m_name, tr("HolidayName can not be repeat"));
        return;
    }
    if (m_dayCount->text().trimmed().toInt() < 1) {
        ShowTip(m_dayCount, tr("Holiday day count can't less than 1."));
        return;
    }
    emit SignalSaveClicked();
}

void AttHolidayEditDlg::OnHolidayModeChanged(int index)
{
    ui->wgtFixDay->hide();
    ui->wgtCycleDay->hide();
    ui->wgtCycleYear->hide();
    if (index == ButtonDateCycle) {
        ui->wgtCycleDay->show();
        m_mode = kDateCycle;
    } else if (index == ButtonYearCycle) {
        ui->wgtCycleYear->show();
        m_mode = kYearCycle;
    } else {
        ui->wgtFixDay->show();
        m_mode = kFixedDate;
    }
}

void AttHolidayEditDlg::OnMonthIndexChanged(int iIndex)
{
    const int days = DaysInMonthIndex(iIndex);
    ui->cbDay->clear();
    for (int day = 1; day <= days; ++day) ui->cbDay->addItem(QStringLiteral("%1").arg(day));
}

}  // namespace Horalux
