#include "ReportTextWrap.h"

namespace {

bool IsOpening(QChar c)
{
    return c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{');
}

// A mark that joins two parts of one word and may end a line: "a/b", "10:00-10:25", "Period:Normal",
// "08:30-12:00|13:30-17:30".
bool IsJoiner(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char(':') || c == QLatin1Char('|');
}

// A character of a figure: a number ("-1.50", "10,205.90"), a time ("125:30") or a date
// ("2026-12-01", "01/12/2026").
bool IsFigureCharacter(QChar c)
{
    return c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char(':') ||
           c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('/');
}

// Whether the digits that end at `end` (exclusive) follow a ':' inside their word: the end of a
// clock time, as in "10:00-10:25", rather than a part of a date or a number.
bool EndsClockTime(const QString& text, int end)
{
    int at = end;
    while (at > 0 && text.at(at - 1).isDigit()) --at;
    return at < end && at > 0 && text.at(at - 1) == QLatin1Char(':');
}

int SkipSpaces(const QString& text, int at)
{
    while (at < text.size() && text.at(at).isSpace()) ++at;
    return at;
}

// The text [start, end) without the spaces it ends with: a line as it prints.
QString LineOf(const QString& text, int start, int end)
{
    while (end > start && text.at(end - 1).isSpace()) --end;
    return text.mid(start, end - start);
}

}  // namespace

bool ReportTextWrap::BreaksBefore(const QString& text, int at)
{
    if (at <= 0 || at >= text.size()) return false;
    const QChar before = text.at(at - 1);
    const QChar here = text.at(at);
    if (here.isSpace()) return false;
    if (before.isSpace()) return true;
    if (IsOpening(here)) return !IsOpening(before);
    if (!IsJoiner(before)) return false;
    // A sign or a mark that opens a word ("-5", " /x") belongs to what follows it.
    if (at < 2 || text.at(at - 2).isSpace() || IsOpening(text.at(at - 2))) return false;
    if (here.isDigit() && text.at(at - 2).isDigit() && IsFigureCharacter(before)) {
        // Figures stay whole: the hours and minutes of a time, the parts of a date. A range of
        // clock times breaks after its dash.
        return before == QLatin1Char('-') && EndsClockTime(text, at - 1);
    }
    return here.isLetterOrNumber() || IsOpening(here);
}

int ReportTextWrap::FigureEnd(const QString& text, int start)
{
    int end = start;
    bool digit = false;
    while (end < text.size() && !text.at(end).isSpace() && (end == start || !BreaksBefore(text, end))) {
        if (!IsFigureCharacter(text.at(end))) return -1;
        digit = digit || text.at(end).isDigit();
        ++end;
    }
    return digit ? end : -1;
}

double ReportTextWrap::FitScale(const QFontMetricsF& metrics, double width, const QStringList& lines)
{
    double widest = 0;
    for (const QString& line : lines) widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest > width && widest > 0 ? width / widest : 1.0;
}

int ReportTextWrap::LastFittingBreak(const QFontMetricsF& metrics, double width, const QString& text,
                                     int start)
{
    // Lines only grow with a later break, so the search stops at the first that is too wide.
    int best = -1;
    for (int at = start + 1; at < text.size(); ++at) {
        if (!BreaksBefore(text, at)) continue;
        if (metrics.horizontalAdvance(LineOf(text, start, at)) > width) break;
        best = at;
    }
    return best;
}

int ReportTextWrap::CharactersThatFit(const QFontMetricsF& metrics, double width, const QString& text,
                                      int start)
{
    // The longest prefix from start that fits, by bisection; one character at least, so that every
    // line takes something, and never half of a surrogate pair.
    int fits = 1, tooWide = text.size() - start + 1;
    while (tooWide - fits > 1) {
        const int middle = fits + (tooWide - fits) / 2;
        if (metrics.horizontalAdvance(text.mid(start, middle)) <= width)
            fits = middle;
        else
            tooWide = middle;
    }
    if (start + fits < text.size() && text.at(start + fits - 1).isHighSurrogate()) ++fits;
    return fits;
}

void ReportTextWrap::WrapParagraph(const QFontMetricsF& metrics, double width, const QString& text,
                                   QStringList& lines)
{
    int start = 0;
    for (;;) {
        const QString rest = LineOf(text, start, text.size());
        if (metrics.horizontalAdvance(rest) <= width) {
            lines << rest;
            return;
        }
        int end = LastFittingBreak(metrics, width, text, start);
        // No break fits: the word the line starts with is wider than the room on its own. A figure
        // keeps its line whole (the painter shrinks it); any other word breaks where it must.
        if (end < 0) end = FigureEnd(text, start);
        if (end < 0) end = start + CharactersThatFit(metrics, width, text, start);
        lines << LineOf(text, start, end);
        start = SkipSpaces(text, end);
        if (start >= text.size()) return;
    }
}

QStringList ReportTextWrap::Lines(const QFontMetricsF& metrics, double width, const QString& text)
{
    QStringList lines;
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (const QString& paragraph : paragraphs) WrapParagraph(metrics, width, paragraph, lines);
    return lines;
}

QString ReportTextWrap::Wrapped(const QFontMetricsF& metrics, double width, const QString& text)
{
    return Lines(metrics, width, text).join(QLatin1Char('\n'));
}
