#include "ReportDayRowIndex.h"

namespace Horalux {

namespace {
const QChar kKeySeparator(0x1f);  // a unit separator: no number, path or date holds it
}

QString ReportDayRowIndex::Key(const QString& number, const QString& departmentPath, const QString& date)
{
    return number + kKeySeparator + departmentPath + kKeySeparator + date;
}

void ReportDayRowIndex::Build(const std::vector<ReportDayRow>& rows)
{
    m_first.clear();
    m_first.reserve(int(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString key = Key(rows[i].number, rows[i].departmentPath, rows[i].date);
        if (!m_first.contains(key)) m_first.insert(key, i);
    }
    m_rows = &rows;
    m_size = rows.size();
}

void ReportDayRowIndex::Ensure(const std::vector<ReportDayRow>& rows)
{
    if (m_rows != &rows || m_size != rows.size()) Build(rows);
}

void ReportDayRowIndex::Clear()
{
    m_first.clear();
    m_rows = nullptr;
    m_size = 0;
}

const ReportDayRow* ReportDayRowIndex::Find(const QString& number, const QString& departmentPath,
                                            const QString& date) const
{
    if (!m_rows) return nullptr;
    const auto found = m_first.constFind(Key(number, departmentPath, date));
    return found == m_first.constEnd() ? nullptr : &(*m_rows)[found.value()];
}

}  // namespace Horalux
