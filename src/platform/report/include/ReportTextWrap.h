#pragma once

#include <QFontMetricsF>
#include <QString>
#include <QStringList>

#include "platform_report_export.h"

// Breaks a cell's text into the lines it prints on. Explicit line breaks stay. A line wider than the
// room breaks at the last opportunity that still fits: after spaces, before an opening bracket that
// follows a word ("total" / "(minutes)"), and after a '/', '-' or ':' inside a word ("SubPeriod:" /
// "Normal", "10:00-" / "10:25"; a clock time "10:00" and a leading minus stay whole). Only a single
// word wider than the room is broken between its characters, as late as it fits. Spaces at a break
// are dropped. Widths are in the metrics' units.
class PLATFORM_REPORT_EXPORT ReportTextWrap {
public:
    static QStringList Lines(const QFontMetricsF& metrics, double width, const QString& text);
    // The lines joined by '\n': what a painter draws without wrapping of its own.
    static QString Wrapped(const QFontMetricsF& metrics, double width, const QString& text);
    // Whether a break may stand before position `at` (0 < at < text.size()) of a line.
    static bool BreaksBefore(const QString& text, int at);

private:
    static void WrapParagraph(const QFontMetricsF& metrics, double width, const QString& text,
                              QStringList& lines);
    static int LastFittingBreak(const QFontMetricsF& metrics, double width, const QString& text, int start);
    static int CharactersThatFit(const QFontMetricsF& metrics, double width, const QString& text, int start);
};
