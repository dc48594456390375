#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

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
        line.reserve(JoinedSize(values.begin(), values.end()));
        for (const QString& value : values) Append(line, value);
        return line;
    }

    // The prefix as it stands (fields joined already), then the values as fields: one allocation of
    // the line's own size (escapes, rare, may grow it), so that the many lines a report keeps carry
    // no slack.
    static QString Join(std::initializer_list<QString> values, const QString& prefix = QString())
    {
        QString line;
        line.reserve(prefix.size() + JoinedSize(values.begin(), values.end()));
        line += prefix;
        for (const QString& value : values) Append(line, value);
        return line;
    }

private:
    template <typename Iterator>
    static int JoinedSize(Iterator begin, Iterator end)
    {
        int size = 0;
        for (Iterator value = begin; value != end; ++value) size += value->size() + 1;
        return size;
    }
};

}  // namespace Horalux
