#pragma once

#include <QString>
#include <QStringList>

#include "ReportFieldCodec.h"

namespace Horalux {

// Report strings built field by field, each value written as AttendanceReport::AppendFieldSeparator
// writes it (escaped, then ","). Values without a separator or an escape character, nearly all of
// them, go in without a copy of their own: a report of many lines makes far fewer allocations.
class ReportFields {
public:
    static void Append(QString& line, const QString& value)
    {
        if (value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('\\')))
            line += ReportFieldCodec::Escape(value);
        else
            line += value;
        line += QLatin1Char(',');
    }

    static QString Join(const QStringList& values)
    {
        QString line;
        line.reserve(kLineReserve);
        for (const QString& value : values) Append(line, value);
        return line;
    }

private:
    static const int kLineReserve = 160;  // characters of a typical line's values
};

}  // namespace Horalux
