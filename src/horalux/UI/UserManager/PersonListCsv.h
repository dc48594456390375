#pragma once
// The text form of a person list: one line per row, fields joined by ",". A field holding a comma,
// a double quote or a line break is written in double quotes with inner quotes doubled, so that
// names and department paths with commas read back whole; every other field is written as it is.

#include <QString>
#include <QStringList>

namespace Horalux {

class PersonListCsv {
public:
    static QString JoinLine(const QStringList& fields);
    // Splits text into rows of fields; a quoted field may hold commas, quotes and line breaks.
    // A final line break ends the last row; "\r\n" counts as one line break.
    static QList<QStringList> ParseRows(const QString& text);
};

}  // namespace Horalux
