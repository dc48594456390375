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

namespace {

// The field held in line[begin, end) with its escapes undone.
QString Unescaped(const QString& line, int begin, int end)
{
    QString field;
    field.reserve(end - begin);
    for (int i = begin; i < end; ++i) {
        const QChar c = line.at(i);
        if (c == kEscape && i + 1 < end && (line.at(i + 1) == kSeparator || line.at(i + 1) == kEscape)) ++i;
        field += line.at(i);
    }
    return field;
}

}  // namespace

QStringList ReportFieldCodec::Split(const QString& line)
{
    // Each field is one exact-size copy (one allocation), taken when its end is found; a report of
    // many rows keeps millions of these, so neither growth slack nor reallocations are paid per field.
    QStringList fields;
    fields.reserve(line.count(kSeparator) + 1);
    int begin = 0;
    bool escaped = false;  // the current field holds an escape to undo
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == kEscape && i + 1 < line.size() &&
            (line.at(i + 1) == kSeparator || line.at(i + 1) == kEscape)) {
            escaped = true;
            ++i;
        } else if (c == kSeparator) {
            fields << (escaped ? Unescaped(line, begin, i) : line.mid(begin, i - begin));
            begin = i + 1;
            escaped = false;
        }
    }
    if (begin < line.size()) fields << (escaped ? Unescaped(line, begin, line.size()) : line.mid(begin));
    return fields;
}
