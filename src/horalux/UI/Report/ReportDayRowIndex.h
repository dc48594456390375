#pragma once

#include <QHash>
#include <QString>
#include <vector>

#include "ReportDayRow.h"

namespace Horalux {

// The merged rows of one report by person and day, so that a person's day cells are found by look-up
// instead of a scan of every row (which would make a report quadratic in persons).
class ReportDayRowIndex {
public:
    // Indexes the rows afresh.
    void Build(const std::vector<ReportDayRow>& rows);
    // Indexes the rows unless this very list of this size is indexed already.
    void Ensure(const std::vector<ReportDayRow>& rows);
    void Clear();
    // The first row, in list order, of that person number, department path and date ("yyyy-MM-dd");
    // null when there is none.
    const ReportDayRow* Find(const QString& number, const QString& departmentPath, const QString& date) const;

private:
    static QString Key(const QString& number, const QString& departmentPath, const QString& date);

    const std::vector<ReportDayRow>* m_rows = nullptr;
    size_t m_size = 0;
    QHash<QString, size_t> m_first;
};

}  // namespace Horalux
