#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <vector>

#include "ReportDayRow.h"

namespace Horalux {

// The merged rows of one report by person and day of the report range, so that a person's day cells
// are found with one look-up per person instead of a scan of every row (which would make a report
// quadratic in persons).
class ReportDayRowIndex {
public:
    // Indexes the rows afresh for the days from first on (dayCount of them).
    void Build(const std::vector<ReportDayRow>& rows, const QDate& first, int dayCount);
    // Indexes the rows unless this very list of this size is indexed already for these days.
    void Ensure(const std::vector<ReportDayRow>& rows, const QDate& first, int dayCount);
    void Clear();
    // For each day of the range, the person's first row of that day in list order, or null. A person
    // is its number and department path.
    std::vector<const ReportDayRow*> DaysOf(const QString& number, const QString& departmentPath) const;

private:
    static QString PersonKey(const QString& number, const QString& departmentPath);
    // Days from the first day of the range to the row's date ("yyyy-MM-dd"); -1 outside the range.
    int DayOffset(const QString& date) const;

    const std::vector<ReportDayRow>* m_rows = nullptr;
    size_t m_size = 0;
    QDate m_first;
    int m_dayCount = 0;
    QHash<QString, size_t> m_persons;  // person -> its block of m_dayCount entries in m_days
    std::vector<int> m_days;           // row positions, -1 for none
};

}  // namespace Horalux
