#include "ReportPageContainer.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "ReportCatalogue.h"

namespace Horalux {

namespace {
const int kTilesPerRow = 6;
const QSize kTileSize(150, 110);
const QSize kIconSize(70, 70);
}  // namespace

ReportPageContainer::ReportPageContainer(QWidget* parent) : QFrame(parent)
{
    auto* layout = new QVBoxLayout(this);
    for (int g = 0; g < ReportCatalogue::kGroupCount; ++g)
        layout->addWidget(BuildGroup(ReportCatalogue::kGroups[g]));
    layout->addStretch();
}

QWidget* ReportPageContainer::BuildGroup(const char* group)
{
    auto* box = new QWidget(this);
    box->setObjectName(QString("group%1").arg(QString::fromLatin1(group).remove(' ')));
    auto* layout = new QVBoxLayout(box);
    auto* caption = new QLabel(QCoreApplication::translate("Horalux::ReportPageContainer", group), box);
    caption->setObjectName("labGroup");
    layout->addWidget(caption);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    int position = 0;
    for (int index = 0; index < ReportCount; ++index) {
        const ReportCatalogueEntry& entry = ReportCatalogue::Entry(index);
        if (qstrcmp(entry.group, group) != 0) continue;
        auto* tile = new QToolButton(box);
        tile->setObjectName(QString("tileReport%1").arg(index));
        tile->setText(QCoreApplication::translate("Horalux::ReportPageContainer", entry.title));
        tile->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tile->setIconSize(kIconSize);
        tile->setFixedSize(kTileSize);
        connect(tile, &QToolButton::clicked, this, [this, index]() { emit SignalCreateReport(index); });
        grid->addWidget(tile, position / kTilesPerRow, position % kTilesPerRow, Qt::AlignLeft);
        ++position;
    }
    grid->setColumnStretch(kTilesPerRow, 1);
    return box;
}

}  // namespace Horalux
