/*
 * Lets the user tick attendance periods in one table, mirrors the ticked ones in a second, and
 * writes the result for each listed person and one day. LoadPeriods() fills the first table and
 * supplies the access object, so it comes before CheckPeriodByName(), which ticks periods by name.
 * Rows carry the period id in Qt::UserRole of column 0, and OK reads its ids from the chosen
 * model, not from the tick marks. Both models are filled through the dialog's own signals and
 * slots.
 */
#include "TemporaryScheduleDlg.h"

#include <QDateTime>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTimerEvent>
#include <algorithm>
#include <map>

#include "Core/ATTCommon.h"
#include "Core/AttendanceSetDataManage.h"
#include "CorvLogic/IAccessControl.h"
#include "RUZAR/KWTableView.h"
#include "ui_TemporaryScheduleDlg.h"

namespace Horalux {

namespace {
constexpr int kButtons = 0x400400;  // OK and Cancel
constexpr int kWidth = 530;
constexpr int kHeight = 400;
constexpr int kCentred = 0x84;
constexpr int kHeaderSectionFlagRole = 367;
constexpr int64_t kDayMs = 86400000;
constexpr int64_t kSecondMs = 1000;

QStandardItem* Cell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setTextAlignment(Qt::Alignment(kCentred));
    return item;
}
}  // namespace

TemporaryScheduleDlg::TemporaryScheduleDlg(QWidget* parent)
    : RUZAR::KWCustomDialog(parent, kButtons, DialogCloseButton),
      m_ui(new Ui::TemporaryScheduleDlg),
      m_timeModel(new QStandardItemModel(0, 2)),
      m_chosenModel(new QStandardItemModel(0, 2))
{
    m_ui->setupUi(GetCentralWidget());
    SetTitle(tr("Temporary Schedule"));
    setFixedSize(kWidth, kHeight);
    connect(this, &RUZAR::KWCustomDialog::SignalOkButtonClicked, this, &TemporaryScheduleDlg::OnBtnOKClicked);
    connect(this, &RUZAR::KWCustomDialog::SignalCancelButtonClicked, this, &QWidget::close);
    connect(this, &TemporaryScheduleDlg::SignalLoadList, this, &TemporaryScheduleDlg::OnLoadList);
    connect(this, &TemporaryScheduleDlg::SignalLoadSelectedList, this,
            &TemporaryScheduleDlg::OnLoadSelectedList);
    m_timeModel->setHorizontalHeaderLabels({tr("SN"), tr("Unselect Time")});
    for (int c = 0; c < 2; ++c) m_timeModel->setHeaderData(c, Qt::Horizontal, true, kHeaderSectionFlagRole);
    m_timeModel->setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    m_ui->tableTimeList->setModel(m_timeModel);
    m_ui->tableTimeList->setColumnWidth(0, 80);
    m_ui->tableTimeList->setColumnWidth(1, 160);
    connect(m_ui->tableTimeList, &QAbstractItemView::clicked, this, &TemporaryScheduleDlg::OnTableItemClick);
    connect(m_ui->tableTimeList->header(), &QHeaderView::sectionPressed, this,
            &TemporaryScheduleDlg::OnTableTimeHeaderClicked);
    m_chosenModel->setHorizontalHeaderLabels({tr("SN"), tr("Select Time")});
    m_ui->tableSelectTimeList->setModel(m_chosenModel);
    m_ui->tableSelectTimeList->setColumnWidth(0, 60);
    m_ui->tableSelectTimeList->setColumnWidth(1, 180);
}

TemporaryScheduleDlg::~TemporaryScheduleDlg()
{
    StopHeaderTimer();
    // The models were created without a parent and setModel() takes no ownership, so they are
    // freed here.
    delete m_timeModel;
    delete m_chosenModel;
    delete m_ui;
}

// Appends without clearing, so a second call would list the periods again. Until it has run,
// m_access is null and OK closes without storing anything.
void TemporaryScheduleDlg::LoadPeriods(CorvLogic::IAccessControl* access)
{
    m_access = access;
    AttendanceSetDataManage* cache = AttendanceSetDataManage::GetInstance(this);
    std::vector<PeriodInfo> periods;
    cache->GetAllPeriods(periods);
    for (const PeriodInfo& period : periods)
        emit SignalLoadList(QString::fromStdString(period.name), period.id);
    AttendanceSetDataManage::Release(this);
}

// The day is in milliseconds since the epoch and is taken as the start of the day: the label shows
// its local date, and DayEnd() counts from it.
void TemporaryScheduleDlg::SetPersonsAndDay(const std::vector<uint32_t>& personIds, int64_t day)
{
    m_ui->lblNum->setText(tr("Temporary schedule num is %1").arg(personIds.size()) + QStringLiteral("  ") +
                          tr("Temporary schedule time:") +
                          QDateTime::fromMSecsSinceEpoch(day).date().toString(QStringLiteral("yyyy-MM-dd")));
    m_persons = personIds;
    m_day = day;
}

void TemporaryScheduleDlg::OnLoadList(QString strTimeInterval, int64_t iTimeID)
{
    auto* number = Cell(QString::number(m_timeModel->rowCount() + 1));
    number->setCheckable(true);
    number->setCheckState(Qt::Unchecked);
    number->setData(QVariant::fromValue<qlonglong>(iTimeID), Qt::UserRole);
    m_timeModel->appendRow({number, Cell(strTimeInterval)});
}

void TemporaryScheduleDlg::OnLoadSelectedList(QString strTimeInterval, int64_t iTimeID)
{
    auto* number = Cell(QString::number(m_chosenModel->rowCount() + 1));
    number->setData(QVariant::fromValue<qlonglong>(iTimeID), Qt::UserRole);
    m_chosenModel->appendRow({number, Cell(strTimeInterval)});
}

// Ticks the first unticked row with this name, so a repeated call moves on to the next row of the
// same name. The id also joins m_storedIds, the baseline for OnBtnOKClicked() in single mode; an
// unknown name changes nothing.
void TemporaryScheduleDlg::CheckPeriodByName(const QString& name)
{
    for (int r = 0; r < m_timeModel->rowCount(); ++r) {
        QStandardItem* number = m_timeModel->item(r, 0);
        if (number->checkState() == Qt::Checked || m_timeModel->item(r, 1)->text() != name) continue;
        number->setCheckState(Qt::Checked);
        const int64_t id = number->data(Qt::UserRole).toLongLong();
        m_storedIds.insert(id);
        emit SignalLoadSelectedList(name, id);
        return;
    }
}

// Rebuilds the list from scratch, so the chosen order is table order, not click order: ticking row
// 3 and then row 1 lists row 1 first.
void TemporaryScheduleDlg::ListCheckedAsChosen()
{
    m_chosenModel->removeRows(0, m_chosenModel->rowCount());
    for (int r = 0; r < m_timeModel->rowCount(); ++r) {
        QStandardItem* number = m_timeModel->item(r, 0);
        if (number->checkState() == Qt::Checked)
            emit SignalLoadSelectedList(m_timeModel->item(r, 1)->text(),
                                        number->data(Qt::UserRole).toLongLong());
    }
}

void TemporaryScheduleDlg::StopHeaderTimer()
{
    if (m_timerId != 0) killTimer(m_timerId);
    m_timerId = 0;
}

void TemporaryScheduleDlg::OnTableItemClick(const QModelIndex& index)
{
    StopHeaderTimer();
    if (sender() != m_ui->tableTimeList || index.column() != 0) return;
    ListCheckedAsChosen();
}

// A press only starts the timer, and a press while it runs is ignored. The timer repeats every 500
// ms, so the chosen list keeps following the header state until a click in the period table stops
// it.
void TemporaryScheduleDlg::OnTableTimeHeaderClicked(int section)
{
    if (section != 0 || m_timerId != 0) return;
    m_timerId = startTimer(kHeaderTimerMs, Qt::CoarseTimer);
}

void TemporaryScheduleDlg::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_timerId) OnSelectPeriod();
}

void TemporaryScheduleDlg::OnSelectPeriod()
{
    m_chosenModel->removeRows(0, m_chosenModel->rowCount());
    if (m_timeModel->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt() == Qt::Checked)
        ListCheckedAsChosen();
}

std::vector<int64_t> TemporaryScheduleDlg::ChosenIds() const
{
    std::vector<int64_t> ids;
    for (int r = 0; r < m_chosenModel->rowCount(); ++r)
        ids.push_back(m_chosenModel->item(r, 0)->data(Qt::UserRole).toLongLong());
    return ids;
}

bool TemporaryScheduleDlg::ValidateIntervals(std::vector<int64_t>& ids)
{
    AttendanceSetDataManage* cache = AttendanceSetDataManage::GetInstance(&ids);
    std::vector<PeriodInfo> periods;
    cache->GetAllPeriods(periods);
    AttendanceSetDataManage::Release(&ids);
    std::vector<std::pair<int64_t, int64_t>> ranges;
    int64_t starts[kMaxPeriods] = {0, 0};
    int found = 0;
    for (int64_t id : ids) {
        const auto period =
            std::find_if(periods.begin(), periods.end(), [id](const PeriodInfo& p) { return p.id == id; });
        if (period == periods.end()) continue;
        for (const SubPeriod& sub : period->subPeriods) {
            // Sharing just a begin or just an end is already a conflict, also between sub-periods
            // of one period.
            for (const auto& taken : ranges)
                if (taken.first == sub.workBegin || taken.second == sub.workEnd) return false;
            ranges.emplace_back(sub.workBegin, sub.workEnd);
            if (found < kMaxPeriods) starts[found] = sub.workBegin;
        }
        ++found;
    }
    if (ranges.size() >= 2) {
        // A begin later than the end marks a range that runs past midnight, and at most one is
        // accepted.
        const auto crossing =
            std::count_if(ranges.begin(), ranges.end(), [](const auto& r) { return r.first > r.second; });
        if (crossing >= 2) return false;
        std::sort(ranges.begin(), ranges.end());
        // Neighbours must be strictly apart: 480 to 720 followed by 720 to 900 fails because 720
        // <= 720, while 721 to 900 passes.
        for (size_t i = 1; i < ranges.size(); ++i)
            if (ranges[i].first <= ranges[i - 1].second) return false;
    }
    // Puts the earlier period first: with one sub-period each, ids {7, 3} starting at 1080 and 480
    // become {3, 7}.
    if (ids.size() == 2 && starts[1] < starts[0]) std::swap(ids[0], ids[1]);
    return true;
}

int64_t TemporaryScheduleDlg::DayEnd() const
{
    // Start plus 86400000 minus 1000 gives the day's last whole second, 23:59:59 counted from
    // midnight, so the range stays clear of the next day.
    return m_day + kDayMs - kSecondMs;
}

void TemporaryScheduleDlg::OnBtnOKClicked()
{
    // Checked first, as ValidateIntervals() records starts for two periods only.
    if (m_chosenModel->rowCount() > kMaxPeriods) {
        ATTCommon::AddTextNotification(tr("Cannot select more than two time interval!"));
        return;
    }
    std::vector<int64_t> ids = ChosenIds();
    std::vector<uint32_t> persons = m_persons;
    if (m_single) {
        if (persons.size() != 1 || !m_access) {
            emit SignalRefreshSchedule();
            accept();
            return;
        }
    }
    if (persons.empty() || !m_access) {
        emit SignalRefreshSchedule();
        accept();
        return;
    }
    // Runs before the first write, so a conflict leaves every person's data untouched and the
    // dialog open.
    if (!ValidateIntervals(ids)) {
        ATTCommon::AddTextNotification(tr("Time interval overlap!"));
        return;
    }
    // Single mode skips the write if the choice equals the baseline in any order: stored {3, 7}
    // and chosen {7, 3} count as unchanged.
    const bool changed = !m_single || std::set<int64_t>(ids.begin(), ids.end()) != m_storedIds ||
                         ids.size() != m_storedIds.size();
    if (changed) {
        for (uint32_t person : persons) {
            std::vector<TemporaryScheduleRecord> stored;
            m_access->QueryTemporarySchedule(person, m_day, DayEnd(), stored);
            TemporaryScheduleRecord record;
            record.personId = person;
            record.day = m_day;
            record.periodIds = ids;
            // Decided per person, since some may have a record for the day and others none; an
            // empty choice is passed on too, as a record with no period ids.
            if (stored.empty())
                m_access->AddTemporarySchedule(record);
            else
                m_access->ModifyTemporarySchedule(record);
        }
    }
    emit SignalRefreshSchedule();
    accept();
}

// Works on the whole person list regardless of the ticks. The refresh signal is sent even when
// nothing was stored, but not without an access object; the dialog stays open.
void TemporaryScheduleDlg::DeleteTemporarySchedules()
{
    if (!m_access) return;
    for (uint32_t person : m_persons) {
        std::vector<TemporaryScheduleRecord> stored;
        m_access->QueryTemporarySchedule(person, m_day, DayEnd(), stored);
        if (!stored.empty()) m_access->DeleteTemporarySchedule(person, m_day);
    }
    emit SignalRefreshSchedule();
}

void TemporaryScheduleDlg::RemoveCurrentTimeRow()
{
    const QModelIndex current = m_ui->tableTimeList->currentIndex();
    if (!current.isValid()) return;
    m_timeModel->removeRow(current.row());
    // Renumbers the rest, so removing row 2 of 3 leaves 1 and 2 rather than 1 and 3, in step with
    // OnLoadList(), which numbers from the row count.
    for (int r = 0; r < m_timeModel->rowCount(); ++r)
        m_timeModel->item(r, 0)->setText(QString::number(r + 1));
}

}  // namespace Horalux
