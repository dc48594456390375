#pragma once
// The result views that export on a job behind the wait dialog (Record and Details). The job
// reports only through these signals; the view's own ordinary connections bring them to its slots,
// queued onto the GUI thread when the job emits them.

#include "ResultViewBase.h"

namespace Horalux {

class ResultJobViewBase : public ResultViewBase {
    Q_OBJECT
public:
    explicit ResultJobViewBase(QWidget* parent = nullptr);

public slots:
    void OnTextNotify(QString info);
    void OnFileNotify(QString info, QString strFilePath);

signals:
    void sgnTextNotify(QString info);
    void sgnFileNotify(QString info, QString strFilePath);
    // Progress of the export job, shown by the wait dialog.
    void SignalWaitRateValue(int value);

protected:
    void ReportProgress(int value) override { emit SignalWaitRateValue(value); }
    void NotifyText(const QString& text) override { emit sgnTextNotify(text); }
    void NotifyFile(const QString& text, const QString& path) override { emit sgnFileNotify(text, path); }
};

}  // namespace Horalux
