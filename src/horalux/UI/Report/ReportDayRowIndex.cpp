#include "ReportDayRowIndex.h"

namespace Horalux {

namespace {
const QChar kKeySeparator(0x1f);  // a unit separator: no number or path holds it
const int kNoRow = -1;
}  // namespace

QString ReportDayRowIndex::PersonKey(const QString& number, const QString& departmentPath)
{
    return number + kKeySeparator + departmentPath;
}

int ReportDayRowIndex::DayOffset(const QString& date) const
{
    // "yyyy-MM-dd" read by hand: a date format parse per row would cost more than the rest of the index.
    const QDate day(date.midRef(0, 4).toInt(), date.midRef(5, 2).toInt(), date.midRef(8, 2).toInt());
    if (!day.isValid()) return kNoRow;
    const qint64 offset = m_first.daysTo(day);
    return offset >= 0 && offset < m_dayCount ? int(offset) : kNoRow;
}

void ReportDayRowIndex::Build(const std::vector<ReportDayRow>& rows, const QDate& first, int dayCount)
{
    Clear();
    m_rows = &rows;
    m_size = rows.size();
    m_first = first;
    m_dayCount = first.isValid() ? qMax(0, dayCount) : 0;
    if (m_dayCount == 0) return;
    const ReportDayRow* last = nullptr;  // the last indexed row: its person's block is block
    size_t block = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int day = DayOffset(rows[i].date);
        if (day == kNoRow) continue;
        // Rows of one person mostly come together: only a row of another person than the last one's
        // makes its key and looks it up.
        if (!last || rows[i].number != last->number || rows[i].departmentPath != last->departmentPath) {
            const QString key = PersonKey(rows[i].number, rows[i].departmentPath);
            auto found = m_persons.constFind(key);
            if (found == m_persons.constEnd()) {
                found = decltype(found)(m_persons.insert(key, m_days.size()));
                m_days.resize(m_days.size() + size_t(m_dayCount), kNoRow);
            }
            block = found.value();
        }
        last = &rows[i];
        int& cell = m_days[block + size_t(day)];
        if (cell == kNoRow) cell = int(i);
    }
}

void ReportDayRowIndex::Ensure(const std::vector<ReportDayRow>& rows, const QDate& first, int dayCount)
{
    if (m_rows != &rows || m_size != rows.size() || m_first != first || m_dayCount != dayCount)
        Build(rows, first, dayCount);
}

void ReportDayRowIndex::Clear()
{
    m_persons.clear();
    m_days.clear();
    m_rows = nullptr;
    m_size = 0;
    m_first = QDate();
    m_dayCount = 0;
}

std::vector<const ReportDayRow*> ReportDayRowIndex::DaysOf(const QString& number,
                                                           const QString& departmentPath) const
{
    std::vector<const ReportDayRow*> days(size_t(m_dayCount), nullptr);
    const auto found = m_persons.constFind(PersonKey(number, departmentPath));
    if (!m_rows || found == m_persons.constEnd()) return days;
    for (int d = 0; d < m_dayCount; ++d) {
        const int row = m_days[found.value() + size_t(d)];
        if (row != kNoRow) days[size_t(d)] = &(*m_rows)[size_t(row)];
    }
    return days;
}

}  // namespace Horalux
