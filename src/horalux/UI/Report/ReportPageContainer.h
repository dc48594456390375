#pragma once

#include <QFrame>
#include <QMap>

#include "ReportTile.h"

namespace Horalux {

class DefaultReportPage;

// The report tiles in their four group pages: "Normal" and "Exception" one above the other, "Work
// Overtime" and "Employee" side by side below them. A click reports the tile's ReportIndex.
class ReportPageContainer : public QFrame {
    Q_OBJECT
public:
    enum ReportGroup { GroupNormal = 0, GroupException, GroupWorkOvertime, GroupEmployee, GroupCount };

    explicit ReportPageContainer(QWidget* parent = nullptr);

    DefaultReportPage* Page(int group) const { return m_pages[group]; }

signals:
    void SignalCreateReport(int eReportIndex);

public slots:
    void OnResizeHomePage();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitTileNames();
    void InitTileIcons();
    void InitPageTiles();
    void FillPages();
    void ResizeHomePage();
    void PlacePage(int group, int rows);

    QMap<int, ReportTile> m_groupTiles[GroupCount];
    DefaultReportPage* m_pages[GroupCount] = {};
    QMap<int, QString> m_tileNames;
    QMap<int, QString> m_iconPaths;
};

}  // namespace Horalux
