#pragma once

#include <QString>
#include <QStringList>

#include "platform_report_export.h"

// The field codec of a report's string lists. Every field is followed by ",". A "," inside a value is
// written "\,"; a "\" is doubled only where it would otherwise be read as an escape (before "," or "\",
// or at the end of the value), so ordinary values and department paths such as "HQ\Sales" pass unchanged.
class PLATFORM_REPORT_EXPORT ReportFieldCodec {
public:
    // The value as it goes into a report string, without the trailing separator.
    static QString Escape(const QString& value);
    // Appends the value as a field of a report string: escaped, then ",".
    static void Append(QString& line, const QString& value);
    // The fields of one string: split at unescaped ",", escapes undone, empty and blank fields kept.
    // A trailing "," ends the last field and adds no empty one.
    static QStringList Split(const QString& line);
};
