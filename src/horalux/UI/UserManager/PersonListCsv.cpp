#include "PersonListCsv.h"

namespace Horalux {

namespace {
const QChar kSeparator = QLatin1Char(',');
const QChar kQuote = QLatin1Char('"');

bool NeedsQuotes(const QString& field)
{
    return field.contains(kSeparator) || field.contains(kQuote) || field.contains(QLatin1Char('\n')) ||
           field.contains(QLatin1Char('\r'));
}

QString QuoteField(const QString& field)
{
    QString doubled = field;
    doubled.replace(kQuote, QStringLiteral("\"\""));
    return kQuote + doubled + kQuote;
}
}  // namespace

QString PersonListCsv::JoinLine(const QStringList& fields)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString& field : fields) written << (NeedsQuotes(field) ? QuoteField(field) : field);
    return written.join(kSeparator);
}

QList<QStringList> PersonListCsv::ParseRows(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    bool rowOpen = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == kQuote && i + 1 < text.size() && text.at(i + 1) == kQuote) {
                field += kQuote;
                ++i;
            } else if (c == kQuote) {
                quoted = false;
            } else {
                field += c;
            }
            continue;
        }
        rowOpen = true;
        if (c == kQuote && field.isEmpty()) {
            quoted = true;
        } else if (c == kSeparator) {
            row << field;
            field.clear();
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
            row << field;
            rows << row;
            row.clear();
            field.clear();
            rowOpen = false;
        } else {
            field += c;
        }
    }
    if (rowOpen || quoted) {
        row << field;
        rows << row;
    }
    return rows;
}

}  // namespace Horalux
