#pragma once

#include <QFontMetricsF>
#include <QString>
#include <QStringList>

#include "platform_report_export.h"

// Breaks a cell's text into the lines it prints on. Explicit line breaks stay. A line wider than the
// room breaks at the last opportunity that still fits: after spaces, before an opening bracket that
// follows a word ("total" / "(minutes)"), and after a '/', '-', ':' or '|' inside a word ("SubPeriod:" /
// "Normal", "10:00-" / "10:25"; a clock time "10:00", a date "2026-12-01" and a leading minus stay
// whole). A single word wider than the room is broken between its characters, as late as it fits,
// unless it is a figure (a number, a time or a date), which is never broken: its line is wider than
// the room, and FitScale says how much to shrink it. Spaces at a break are dropped. Widths are in the
// metrics' units.
class PLATFORM_REPORT_EXPORT ReportTextWrap {
public:
    static QStringList Lines(const QFontMetricsF& metrics, double width, const QString& text);
    // The lines joined by '\n': what a painter draws without wrapping of its own.
    static QString Wrapped(const QFontMetricsF& metrics, double width, const QString& text);
    // Whether a break may stand before position `at` (0 < at < text.size()) of a line.
    static bool BreaksBefore(const QString& text, int at);
    // The factor (at most 1) that makes the widest of the lines fit the width.
    static double FitScale(const QFontMetricsF& metrics, double width, const QStringList& lines);

private:
    static void WrapParagraph(const QFontMetricsF& metrics, double width, const QString& text,
                              QStringList& lines);
    static int LastFittingBreak(const QFontMetricsF& metrics, double width, const QString& text, int start);
    // The end of the figure that starts at `start` and runs to the next break or space; -1 when the
    // word there is no figure.
    static int FigureEnd(const QString& text, int start);
    static int CharactersThatFit(const QFontMetricsF& metrics, double width, const QString& text, int start);
};
