#pragma once
// The save and open dialogs of the statistics page. The save dialog proposes the name in the
// folder last used (SaveFolder). A name without a suffix gets the suffix of the chosen filter,
// since the platform's own dialog adds none and the exports pick their writer by suffix. Tests
// queue answers; while answers are queued no dialog is shown.

#include <QString>

class QWidget;

namespace Horalux {

class ExportFileDialog {
public:
    static QString GetSaveFileName(const QString& caption, const QString& proposed, const QString& filter);
    static QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                   const QString& filter);
    // The suffix (from the last ".") of the first pattern of a filter such as "PDF files (*.pdf)".
    static QString SuffixOfFilter(const QString& filter);
    // The part of a path from its last "." on; the whole path when it has none.
    static QString SuffixOf(const QString& path);

    // --- test hooks: an empty answer stands for a cancelled dialog ---
    static void PushAnswer(const QString& path);
    static int QueuedAnswers();
};

}  // namespace Horalux
