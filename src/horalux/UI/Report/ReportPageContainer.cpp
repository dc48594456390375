/*
 * Builds the report start page: four group pages with a tile per report, two at full width above
 * each other and two sharing the bottom row. The constructor joins names, icons and groups into
 * tiles and hands them to the pages. After that the work is geometry: a resize of the container or
 * of a page runs ResizeHomePage, which sizes the pages by their row counts and then stacks them. A
 * tile click passes through as SignalCreateReport with the report index.
 */
#include "ReportPageContainer.h"

#include <QCoreApplication>
#include <QResizeEvent>

#include "DefaultReportPage.h"
#include "Lumenkit/CommonFun.h"
#include "ReportCatalogue.h"

namespace Horalux {

namespace {

// One icon per report in ReportIndex order, read left to right and then down.
const char* const kIconFiles[ReportCount] = {
    "Normal-Transaction.png",      "AttendanceStatusStatistics.png",
    "Normal-DailyTotal.png",       "Normal-TimeCard.png",
    "Normal-TotalTimeCard.png",    "Normal-TimeSummary.png",
    "Normal-TimeCardList.png",     "Normal-DailyAttendance.png",
    "Normal-MonthlySummary.png",   "Normal-AttendanceCard.png",
    "Normal-FlexibleSchedule.png", "Exception-Earlyout.png",
    "Exception-Latein.png",        "Exception-Absence.png",
    "Exception-Exception.png",     "WorkOvertime-MonthlyStatistics.png",
    "Employee-Employee.png",       "Employee-EmployeeInformation.png",
    "Employee-EmployeeShift.png",
};
const QRect kIconRect(0, 0, 70, 70);
const int kEdge = 10;  // pixels around and between the pages
// Fixed page heights by number of tile rows; three rows or more share the last one.
const int kOneRowHeight = 192, kTwoRowsHeight = 385, kMoreRowsHeight = 578;

int GroupOf(int reportIndex)
{
    const char* group = ReportCatalogue::Entry(reportIndex).group;
    for (int g = 0; g < ReportCatalogue::kGroupCount; ++g)
        if (qstrcmp(ReportCatalogue::kGroups[g], group) == 0) return g;
    // A group text that matches none puts the report on the first page instead of losing it.
    return 0;
}

}  // namespace

ReportPageContainer::ReportPageContainer(QWidget* parent) : QFrame(parent)
{
    for (int g = 0; g < GroupCount; ++g) {
        m_pages[g] = new DefaultReportPage(0, this);
        m_pages[g]->SetTitle(
            QCoreApplication::translate("Horalux::ReportPageContainer", ReportCatalogue::kGroups[g]),
            QString());
        connect(m_pages[g], &DefaultReportPage::SignalResizeHomePage, this,
                &ReportPageContainer::OnResizeHomePage);
        // Signal joined to signal: the report index goes on to the container's listeners without a
        // slot between.
        connect(m_pages[g], &DefaultReportPage::SignalCreateReport, this,
                &ReportPageContainer::SignalCreateReport);
    }
    // The order matters: the tiles are built from the names and icon paths, and the pages are
    // filled from the tiles.
    InitTileNames();
    InitTileIcons();
    InitPageTiles();
    FillPages();
}

void ReportPageContainer::InitTileNames()
{
    for (int index = 0; index < ReportCount; ++index)
        m_tileNames.insert(index, QCoreApplication::translate("Horalux::ReportPageContainer",
                                                              ReportCatalogue::Entry(index).title));
}

void ReportPageContainer::InitTileIcons()
{
    const QString folder = Lumenkit::CommonFun::GetSkinPath(QStringLiteral("Horalux/Attendance"), QString());
    // The file name is appended directly, so the folder has to end with a separator.
    for (int index = 0; index < ReportCount; ++index)
        m_iconPaths.insert(index, folder + QLatin1String(kIconFiles[index]));
}

void ReportPageContainer::InitPageTiles()
{
    for (int index = 0; index < ReportCount; ++index) {
        ReportTile tile;
        tile.name = m_tileNames.value(index);
        tile.iconFile = m_iconPaths.value(index);
        tile.iconRect = kIconRect;
        // The hover state uses the same picture and rectangle as the normal one.
        tile.hoverIconFile = tile.iconFile;
        tile.hoverIconRect = kIconRect;
        m_groupTiles[GroupOf(index)].insert(index, tile);
    }
}

void ReportPageContainer::FillPages()
{
    for (int g = 0; g < GroupCount; ++g)
        for (auto tile = m_groupTiles[g].cbegin(); tile != m_groupTiles[g].cend(); ++tile)
            m_pages[g]->AddTile(tile.key(), tile.value());
}

void ReportPageContainer::OnResizeHomePage()
{
    ResizeHomePage();
}

void ReportPageContainer::resizeEvent(QResizeEvent* event)
{
    ResizeHomePage();
    QFrame::resizeEvent(event);
}

void ReportPageContainer::PlacePage(int group, int rows)
{
    // A row count of -1, from a page that has had no layout yet, falls through to the one-row
    // height.
    const int height = rows == 2 ? kTwoRowsHeight : (rows >= 3 ? kMoreRowsHeight : kOneRowHeight);
    int width = this->width() - 2 * kEdge;
    // The bottom pages split the width 2 to 3 with three edges taken off: at 1000 pixels they get
    // 390 and 580, and 10 + 390 + 10 + 580 + 10 is 1000 again.
    if (group == GroupWorkOvertime) width = 2 * this->width() / 5 - kEdge;
    if (group == GroupEmployee) width = 3 * this->width() / 5 - 2 * kEdge;
    DefaultReportPage* page = m_pages[group];
    // Resizing a page makes it signal back into ResizeHomePage. Setting only a size that differs
    // lets this cycle end, and the repeated pass picks up the row count that a new width brings.
    if (page->width() != width) page->setFixedWidth(width);
    if (page->height() != height) page->setFixedHeight(height);
}

void ReportPageContainer::ResizeHomePage()
{
    // All pages are sized before any is moved, because each position depends on the heights above
    // it. With one row each, the second page starts at 202 and the bottom row at 404.
    for (int g = 0; g < GroupCount; ++g) PlacePage(g, m_pages[g]->GetRowCount());
    const int h0 = m_pages[GroupNormal]->height(), h1 = m_pages[GroupException]->height();
    m_pages[GroupNormal]->move(kEdge, 0);
    m_pages[GroupException]->move(kEdge, h0 + kEdge);
    m_pages[GroupWorkOvertime]->move(kEdge, h0 + h1 + 2 * kEdge);
    m_pages[GroupEmployee]->move(m_pages[GroupWorkOvertime]->width() + 2 * kEdge, h0 + h1 + 2 * kEdge);
    // The container asks for the room its pages take, so the scroll area scrolls instead of clipping.
    setMinimumHeight(h0 + h1 + qMax(m_pages[GroupWorkOvertime]->height(), m_pages[GroupEmployee]->height()) +
                     3 * kEdge);
}

}  // namespace Horalux
