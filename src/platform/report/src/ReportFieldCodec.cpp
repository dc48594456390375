#include "ReportFieldCodec.h"

namespace {
const QChar kSeparator(',');
const QChar kEscape('\\');
}  // namespace

QString ReportFieldCodec::Escape(const QString& value)
{
    // Most values hold neither character: they are handed back as they are, without a copy.
    if (!value.contains(kSeparator) && !value.contains(kEscape)) return value;
    QString out;
    out.reserve(value.size());
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == kSeparator) {
            out += kEscape;
        } else if (c == kEscape) {
            const bool last = i + 1 == value.size();
            const bool ambiguous = last || value.at(i + 1) == kSeparator || value.at(i + 1) == kEscape;
            if (ambiguous) out += kEscape;
        }
        out += c;
    }
    return out;
}

void ReportFieldCodec::Append(QString& line, const QString& value)
{
    line += Escape(value);
    line += kSeparator;
}

QStringList ReportFieldCodec::Split(const QString& line)
{
    QStringList fields;
    QString field;
    bool open = false;  // a field has begun since the last separator
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        open = true;
        if (c == kEscape && i + 1 < line.size() &&
            (line.at(i + 1) == kSeparator || line.at(i + 1) == kEscape)) {
            field += line.at(++i);
        } else if (c == kSeparator) {
            fields << field;
            field.clear();
            open = false;
        } else {
            field += c;
        }
    }
    if (open) fields << field;
    return fields;
}
