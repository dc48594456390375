/*
 * Returns a path for a save or open request. Queued answers are used up first, and Qt's file
 * dialog appears when none is left. Both requests draw on the same queue, first in, first out, so
 * answers have to be pushed in the order the dialogs would appear.
 */
#include "ExportFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QQueue>
#include <QRegularExpression>

#include "UI/Common/SaveFolder.h"

namespace Horalux {

namespace {
QQueue<QString>& Answers()
{
    static QQueue<QString> answers;
    return answers;
}
}  // namespace

QString ExportFileDialog::GetSaveFileName(const QString& caption, const QString& proposed,
                                          const QString& filter)
{
    QString chosenFilter;
    QString path;
    if (!Answers().isEmpty()) {
        path = Answers().dequeue();
        // No filter is picked by hand here, so the first entry counts: "PDF files (*.pdf);;Text
        // files (*.txt)" gives "PDF files (*.pdf)".
        chosenFilter = filter.section(QStringLiteral(";;"), 0, 0);
    } else {
        path = QFileDialog::getSaveFileName(nullptr, caption, SaveFolder::Proposal(proposed), filter,
                                            &chosenFilter);
    }
    // Returning here on a cancelled dialog leaves the remembered folder as it was.
    if (path.isEmpty()) return path;
    SaveFolder::Remember(path);
    if (QFileInfo(path).suffix().isEmpty()) path += SuffixOfFilter(chosenFilter);
    return path;
}

QString ExportFileDialog::GetOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                          const QString& filter)
{
    if (!Answers().isEmpty()) return Answers().dequeue();
    return QFileDialog::getOpenFileName(parent, caption, directory, filter);
}

QString ExportFileDialog::SuffixOfFilter(const QString& filter)
{
    // "(*.pdf)" yields ".pdf", while "(*.*)" does not match, so a name saved under it stays
    // without a suffix.
    static const QRegularExpression pattern(QStringLiteral("\\*(\\.[A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString ExportFileDialog::SuffixOf(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? path : path.mid(dot);
}

void ExportFileDialog::PushAnswer(const QString& path)
{
    Answers().enqueue(path);
}

int ExportFileDialog::QueuedAnswers()
{
    return Answers().size();
}

}  // namespace Horalux
