/*
 * Shows calculated day results as a filtered table, sorted page by page, and supplies the rows for
 * its exports. Query does the calculation on the job and leaves finished rows; Feed then sets the
 * lookups and the filter before it hands over the rows, because SetData filters them on arrival. A
 * page is copied from the chosen rows, sorted by person number and written cell by cell, and a
 * click on the number column sorts the current page again. Period texts come from a shared
 * settings cache and leave names from the host logic.
 */
#include "PersonAttendanceDetails.h"

#include <QHeaderView>
#include <QTime>
#include <algorithm>
#include <memory>

#include "Core/AttendanceSetDataManage.h"
#include "CorvLogic/IAccessControl.h"
#include "Engine/AttendanceCalculator.h"
#include "RUZAR/KWTableView.h"
#include "ResultCellText.h"
#include "UI/Model/ATTStandardItemModel.h"
#include "ui_PersonAttendanceDetails.h"

namespace Horalux {

namespace {
constexpr int kNumColumn = 1;
constexpr int kBreakColumn = 13;
constexpr int kSecondRow = 1;  // the row made current after each added row
// Handling of this category is a corrected punch. It has its own column and, unlike leave, does
// not stop a day from counting as normal.
constexpr uint32_t kCorrection = 0;
// Both bounds are inclusive: the leave names are loaded for these categories, and the leave filter
// accepts them.
constexpr int kFirstLeaveCategory = 1;
constexpr int kLastLeaveCategory = 3;
constexpr double kSecondsPerHour = 3600.0;
constexpr int64_t kSecondsPerMinute = 60;
const QString kHourMinute = QStringLiteral("hh:mm");

// Puts the unit on a second caption line. A free function has no tr of its own, so the translation
// context is named in full.
QString HoursCaption(const QString& caption)
{
    return QStringLiteral("%1\n(%2)")
        .arg(caption, QCoreApplication::translate("Horalux::PersonAttendanceDetails", "Hours"));
}

// Takes milliseconds since midnight and drops the seconds: 30600000 gives 08:30. QTime wraps at
// midnight, so a time on the following day, such as 90000000 (25 hours), gives 01:00.
QString ClockText(int64_t msOfDay)
{
    return QTime(0, 0).addMSecs(static_cast<int>(msOfDay)).toString(kHourMinute);
}

bool IsLeaveHandled(const AttendanceDayResult& row)
{
    return row.handled && row.handlingCategory >= kFirstLeaveCategory &&
           row.handlingCategory <= kLastLeaveCategory;
}
}  // namespace

PersonAttendanceDetails::PersonAttendanceDetails(QWidget* parent)
    : ResultJobViewBase(parent), m_ui(new ::Ui::PersonAttendanceDetails)
{
    AttendanceSetDataManage::GetInstance(this);
    m_ui->setupUi(this);
    TableSetup setup;
    // These captions, the widths below and TableCells must keep the same order and number of
    // columns.
    setup.captions = QStringList{tr("Department"),
                                 tr("Num"),
                                 tr("Name"),
                                 tr("AttendanceDate"),
                                 tr("TimeZone"),
                                 tr("CheckIn"),
                                 tr("CheckOut"),
                                 HoursCaption(tr("LateTime")),
                                 HoursCaption(tr("EarlierTime")),
                                 HoursCaption(tr("OverTime")),
                                 HoursCaption(tr("Absence")),
                                 tr("Exception Handling"),
                                 tr("LeaveTrip"),
                                 tr("CafeTime"),
                                 tr("Remark")};
    setup.widths = QList<int>{150, 100, 100, 150, 120, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
    setup.shown = ModelShown::ItemModel;
    setup.setsCount = true;
    setup.exportRuns = ExportRuns::OnJob;
    SetupTable(m_ui->m_pPersonAttendanceInfo, setup);
    connect(this, &PersonAttendanceDetails::SignalSearchFinsh, this, &ResultViewBase::SearchFinished);
    QHeaderView* header = Table()->GetTableView()->header();
    // Matches the ascending number order in which AddPage shows a page, so the arrow is right from
    // the start.
    header->setSortIndicator(kNumColumn, Qt::AscendingOrder);
    connect(header, &QHeaderView::sectionClicked, this, &PersonAttendanceDetails::OnTableViewHeaderClicked);
}

PersonAttendanceDetails::~PersonAttendanceDetails()
{
    // Gives back the cache taken in the constructor, under the same pointer.
    AttendanceSetDataManage::Release(this);
    delete m_ui;
}

void PersonAttendanceDetails::SetParams(CorvModel::ACSUserDataManager* users, AttendanceCalculator* engine,
                                        CorvLogic::IAccessControl* logic)
{
    m_users = users;
    m_engine = engine;
    m_logic = logic;
}

// bAll is worked out anew and not taken from the caller: when nothing is chosen it becomes true,
// so an empty choice does not hide all rows.
void PersonAttendanceDetails::SetFilter(const ResultFilter& filter)
{
    m_filter = filter;
    m_filter.bAll = filter.NoneChosen();
}

// The chosen boxes are joined by "or", so one match is enough: a row with 10 late and 30 overtime
// minutes passes for late arrival as well as for overtime, but not for normal. A go-out row
// without any punch is dropped before that, even when bAll is set.
bool PersonAttendanceDetails::Chooses(const ResultFilter& filter, const AttendanceDayResult& row)
{
    if (row.checkIn == 0 && row.checkOut == 0 && row.IsGoOutRow()) return false;
    // A slot not yet due is no normal day yet.
    const bool normal = !row.pending && row.overtimeMinutes == 0 && row.lateMinutes == 0 &&
                        row.earlyMinutes == 0 && row.absenceHours == 0.0 &&
                        (!row.handled || row.handlingCategory == static_cast<int32_t>(kCorrection));
    return filter.bAll || (filter.bNormal && normal) || (filter.bReset && row.periodId == 0) ||
           (filter.bOverTime && row.overtimeMinutes > 0) || (filter.bLateIn && row.lateMinutes > 0) ||
           (filter.bEarlyOut && row.earlyMinutes > 0) || (filter.bAbsence && row.absenceHours > 0) ||
           (filter.bLeaveTrip && IsLeaveHandled(row));
}

// Copies the chosen rows and leaves the caller's list untouched; the overload below filters the
// list it is given in place and takes it over.
void PersonAttendanceDetails::SetData(const std::vector<AttendanceDayResult>& results)
{
    m_rows.clear();
    for (const AttendanceDayResult& row : results) {
        if (Chooses(m_filter, row)) m_rows.push_back(row);
    }
    ShowChosenRows();
}

void PersonAttendanceDetails::SetData(std::vector<AttendanceDayResult>&& results)
{
    const ResultFilter& filter = m_filter;
    // remove_if keeps the order of the remaining rows, so both overloads yield the same sequence.
    results.erase(std::remove_if(results.begin(), results.end(),
                                 [&filter](const AttendanceDayResult& row) { return !Chooses(filter, row); }),
                  results.end());
    // The last search's rows are let go only once the new first page shows.
    std::vector<AttendanceDayResult> last = std::move(m_rows);
    m_rows = std::move(results);
    ShowChosenRows();
}

// The leave names have to be loaded before any row is built, because HandlingText looks them up.
// The count is read last, once ResetRows knows the new number of rows.
void PersonAttendanceDetails::ShowChosenRows()
{
    LoadLeaveTypes();
    ResetRows(static_cast<int>(m_rows.size()));
    emit SignalSearchFinsh();
    Table()->SetCount(TotalCount());
}

void PersonAttendanceDetails::ClearRows()
{
    ItemModel()->removeRows(0, ItemModel()->rowCount());
}

// Reads the names anew for each search, keyed by category and then sub type. The old names are
// cleared first, so without host logic the map stays empty and leave handling reads "Unknown".
void PersonAttendanceDetails::LoadLeaveTypes()
{
    m_leaveTypes.clear();
    if (!m_logic) return;
    for (int category = kFirstLeaveCategory; category <= kLastLeaveCategory; ++category) {
        std::map<int, std::string> names;
        m_logic->QueryLeaveType(category, names);
        for (const auto& entry : names)
            m_leaveTypes[category][entry.first] = QString::fromStdString(entry.second);
    }
}

void PersonAttendanceDetails::AddRow(int index)
{
    AddResult(m_rows[static_cast<size_t>(index)]);
}

// Every page shown comes in ascending number order; a click on "Num" orders it anew.
void PersonAttendanceDetails::AddPage(int first, int end)
{
    ShowSortedPage(first, end, Qt::AscendingOrder);
}

// Sorts a copy of the rows from first up to, but not including, end. m_rows keeps its order, so
// the sorting stays within the page and row indexes used elsewhere remain valid. The end must not
// exceed the row count.
void PersonAttendanceDetails::ShowSortedPage(int first, int end, Qt::SortOrder order)
{
    m_pageRows.clear();
    for (int i = first; i < end; ++i) m_pageRows.push_back(m_rows[static_cast<size_t>(i)]);
    // The number as a whole number (0 when it is none), equal numbers by date ascending.
    std::vector<std::pair<qlonglong, size_t>> keys;
    // Comparing numbers and not text puts 9 before 10. Only the key and the position are sorted,
    // which spares moving whole rows.
    for (size_t i = 0; i < m_pageRows.size(); ++i)
        keys.emplace_back(m_pageRows[i].personNumber.toLongLong(), i);
    // The order argument turns the numbers only: descending, 7, 12 and 12 become 12 with the
    // smaller date, 12 with the larger date, then 7. The sort is stable, so rows with equal number
    // and date, such as several slots of one day, keep their order from m_rows.
    std::stable_sort(keys.begin(), keys.end(), [this, order](const auto& a, const auto& b) {
        if (a.first != b.first) return order == Qt::AscendingOrder ? a.first < b.first : a.first > b.first;
        return m_pageRows[a.second].date < m_pageRows[b.second].date;
    });
    ItemModel()->removeRows(0, ItemModel()->rowCount());
    for (const auto& key : keys) AddResult(m_pageRows[key.second]);
}

void PersonAttendanceDetails::AddResult(const AttendanceDayResult& row)
{
    AppendCells(TableCells(row));
    // The second row must exist before it can be made current, so a page with a single row sets
    // none.
    if (!m_rows.empty() && ItemModel()->rowCount() > kSecondRow)
        Table()->GetTableView()->setCurrentIndex(ItemModel()->index(kSecondRow, 0));
}

// Builds the cells for the table as well as for ExportCells, so both show the same texts. Handling
// fills at most one of two columns: a correction goes under "Exception Handling", other handling
// under "LeaveTrip", and an unhandled row leaves both empty.
QStringList PersonAttendanceDetails::TableCells(const AttendanceDayResult& row) const
{
    const bool correction = row.handled && row.handlingCategory == static_cast<int32_t>(kCorrection);
    const bool otherHandling = row.handled && !correction;
    return {row.departmentPath,
            row.personNumber,
            row.personName,
            row.date,
            TimePeriodText(row),
            ResultCellText::TimeOrMissing(row.checkIn, tr("Not CheckIn")),
            ResultCellText::TimeOrMissing(row.checkOut, tr("Not CheckOut")),
            ResultCellText::MinutesToHoursText(row.lateMinutes),
            ResultCellText::MinutesToHoursText(row.earlyMinutes),
            ResultCellText::MinutesToHoursText(row.overtimeMinutes),
            ResultCellText::Hours(row.absenceHours),
            correction ? HandlingText(row) : QString(),
            otherHandling ? HandlingText(row) : QString(),
            BreakText(row),
            row.remark};
}

// Appends the slot in brackets: period "Day" with slot "Morning" from 08:30 to 12:00 reads
// "Day(Morning(08:30-12:00))".
QString PersonAttendanceDetails::TimePeriodText(const AttendanceDayResult& row) const
{
    const QString slot = PeriodSlotText(row);
    return slot.isEmpty() ? row.periodName
                          : row.periodName + QStringLiteral("(") + slot + QStringLiteral(")");
}

QString PersonAttendanceDetails::PeriodSlotText(const AttendanceDayResult& row) const
{
    AttendanceSetDataManage* cache = AttendanceSetDataManage::GetInstance(this);
    // The copy belongs to this method, so it can still be read after the cache is released, and it
    // is freed on every return.
    std::unique_ptr<PeriodInfo> period(cache->NewPeriodCopy(row.periodId));
    AttendanceSetDataManage::Release(this);
    if (!period) return QString();  // a period no longer cached: the name alone
    if (period->type == FreeAtten) {
        const double hours = period->freeInfo.workSystemSeconds / kSecondsPerHour;
        // Cuts trailing zeros together with a bare decimal point: 28800 seconds give "8.00" and
        // then "8", 27000 give "7.50" and then "7.5". The zero in "10.00" before the point stays,
        // as the pattern matches only at the end.
        return tr("%1 hours").arg(QString::number(hours, 'f', 2).remove(QRegExp(QStringLiteral("\\.?0+$"))));
    }
    // The row may carry a slot index that the cached period does not have; the caller then shows
    // the period name alone.
    if (row.slotIndex >= period->subPeriods.size()) return QString();
    const SubPeriod& sub = period->subPeriods[row.slotIndex];
    return QString::fromStdString(sub.name) + QStringLiteral("(") + ClockText(sub.workBegin) +
           QStringLiteral("-") + ClockText(sub.workEnd) + QStringLiteral(")");
}

// Pairs the punches two by two as start and end. An odd last punch has no partner and is left out:
// 12:00, 12:30 and 15:00 give "12:00-12:30". A break marked as exception wraps the same text in
// "Exception(...)".
QString PersonAttendanceDetails::BreakText(const AttendanceDayResult& row)
{
    if (!row.breakCounted) return QString();
    QStringList pairs;
    for (int i = 0; i + 1 < row.breakPunches.size(); i += 2)
        pairs << ClockText(row.breakPunches[i]) + QStringLiteral("-") + ClockText(row.breakPunches[i + 1]);
    const QString text = pairs.join(QStringLiteral("|"));
    return row.breakException ? tr("Exception") + QStringLiteral("(") + text + QStringLiteral(")") : text;
}

// For a correction, sub type 0 is a sign in, 1 a sign out, and any other value is shown as both.
// Leave is looked up in the loaded names, and a category or sub type missing there gives
// "Unknown".
QString PersonAttendanceDetails::HandlingText(const AttendanceDayResult& row) const
{
    if (!row.handled) return tr("Unknown");
    if (row.handlingCategory == static_cast<int32_t>(kCorrection)) {
        if (row.handlingSubType == 0) return QStringLiteral("%1(%2)").arg(tr("Change Check"), tr("Sign in"));
        if (row.handlingSubType == 1) return QStringLiteral("%1(%2)").arg(tr("Change Check"), tr("Sign out"));
        return QStringLiteral("%1(%2/%3)").arg(tr("Change Check"), tr("Sign in"), tr("Sign out"));
    }
    const auto category = m_leaveTypes.find(row.handlingCategory);
    if (category != m_leaveTypes.end()) {
        const auto name = category->second.find(row.handlingSubType);
        // The host's name serves as the translation key; tr returns it unchanged when there is no
        // translation.
        if (name != category->second.end()) return tr(name->second.toUtf8().constData());
    }
    return tr("Unknown");
}

// Pages count from 1, and a current page of 0 is treated as the first. With 120 rows and 50 a
// page, page 3 covers rows 100 up to 120, because the end is cut to the row count.
void PersonAttendanceDetails::ResortPage()
{
    const int size = Table()->GetNumOfOnePage();
    const int first = (qMax(1, CurrentPage()) - 1) * size;
    ShowSortedPage(first, qMin(RowCount(), first + size), m_sortOrder);
}

QString PersonAttendanceDetails::MinutesText(int64_t seconds)
{
    const int64_t minutes = seconds == 0 ? 0 : seconds / kSecondsPerMinute + 1;
    return QString::number(minutes) + tr("Mins");
}

// Lists all slots of the period without their names, for example "08:30-12:00|13:30-18:00", where
// PeriodSlotText gives the one slot of a row. A free period gives its hours, and one not in the
// cache an empty text.
QString PersonAttendanceDetails::PeriodText(uint32_t periodId) const
{
    AttendanceSetDataManage* cache = AttendanceSetDataManage::GetInstance(this);
    std::unique_ptr<PeriodInfo> period(cache->NewPeriodCopy(periodId));
    AttendanceSetDataManage::Release(this);
    if (!period) return QString();
    if (period->type == FreeAtten) {
        const double hours = period->freeInfo.workSystemSeconds / kSecondsPerHour;
        return tr("%1 hours").arg(QString::number(hours, 'f', 2).remove(QRegExp(QStringLiteral("\\.?0+$"))));
    }
    QStringList slotTexts;
    for (const SubPeriod& sub : period->subPeriods)
        slotTexts << ClockText(sub.workBegin) + QStringLiteral("-") + ClockText(sub.workEnd);
    return slotTexts.join(QStringLiteral("|"));
}

void PersonAttendanceDetails::OnTableViewHeaderClicked(int section)
{
    QHeaderView* header = Table()->GetTableView()->header();
    // Acts only on the header's own signal; in a direct call the sender differs and nothing
    // happens.
    if (sender() != header) return;
    header->setSortIndicatorShown(true);
    if (section != kNumColumn) {  // the break column (13) sorts nothing either
        // Qt has already moved the arrow to the clicked column, so it is put back to the column
        // and order that the rows really have.
        header->setSortIndicator(m_sortColumn, m_sortOrder);
        return;
    }
    // Qt flips the order before it sends the click, so the value read here is the new one.
    m_sortOrder = header->sortIndicatorOrder();
    m_sortColumn = kNumColumn;
    header->setSortIndicator(kNumColumn, m_sortOrder);
    ResortPage();
}

// The index counts in m_rows, so exported rows follow the search's order and not the sorting of
// the shown page.
QStringList PersonAttendanceDetails::ExportCells(int index) const
{
    const AttendanceDayResult& row = m_rows[static_cast<size_t>(index)];
    return TableCells(row);
}

QStringList PersonAttendanceDetails::PdfCells(int index) const
{
    const AttendanceDayResult& row = m_rows[static_cast<size_t>(index)];
    QStringList cells = TableCells(row).mid(0, 11);
    cells << HandlingText(row) << row.remark;
    return cells;
}

QStringList PersonAttendanceDetails::PdfCaptions() const
{
    return {tr("DepName."),    tr("PersonID"),    tr("PerSonName"),   tr("AttendanceDate"),
            tr("TimeName"),    tr("CheckInTime"), tr("CheckOutTime"), tr("LateTime"),
            tr("EarlierTime"), tr("OverTime"),    tr("AbsenceDay")};
}

// Works only on the query and its engine and touches no widget or member. The process items are
// loaded before the statistics and the day results, because both steps take them as input.
void PersonAttendanceDetails::Query(const ResultQuery& query) const
{
    query.engine->Calculate(query.param, PageDetails);
    query.engine->LoadProcessItems(query.processItems);
    query.engine->BuildStatistics(query.param.strBeginTime, query.param.strEndTime, &query.processItems);
    query.engine->BuildDayResults(&query.processItems);
    // The rows are made here, on the job, so that the window only takes them over.
    query.engine->GetDayResults(query.dayResults);
}

// The lookups come first because SetData loads the leave names through the logic object, and the
// filter because rows it rejects are not kept: another choice needs a new feed.
void PersonAttendanceDetails::Feed(const ResultFeed& feed)
{
    SetParams(feed.users, feed.engine, feed.logic);
    SetFilter(feed.filter);
    SetData(std::move(feed.dayResults));
}

}  // namespace Horalux
