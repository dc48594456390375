#pragma once

#include <QFrame>

namespace Horalux {

// The report tiles in their four groups; a click reports the tile's ReportIndex.
class ReportPageContainer : public QFrame {
    Q_OBJECT
public:
    explicit ReportPageContainer(QWidget* parent = nullptr);

signals:
    void SignalCreateReport(int reportIndex);

private:
    QWidget* BuildGroup(const char* group);
};

}  // namespace Horalux
