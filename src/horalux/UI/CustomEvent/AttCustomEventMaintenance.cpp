/*
 * Fills a three-column table with the punch event codes and their display names, and lets the user
 * rename an event through a button in its row. The row number doubles as the event code: FillTable
 * appends the codes in ascending order from 0, and the click handler passes the row it finds to
 * the editor as the code, so sorting or inserting rows would break the renaming. m_editRow carries
 * that row from the click to OnChangeDisplayInfo, which shows the new name there.
 */
#include "AttCustomEventMaintenance.h"

#include <QHeaderView>
#include <QPushButton>

#include "Lumenkit/CIniFile.h"
#include "UI/Common/AttEventNames.h"
#include "UI/Common/AttSettingsCommon.h"
#include "UI/Model/ATTStandardItemModel.h"
#include "UI/Widgets/ACSTableOperateItemWidget.h"
#include "UI/Widgets/AttEditCustomEventNameDlg.h"
#include "UI/Widgets/PixmapButtonEx.h"
#include "ui_AttCustomEventMaintenance.h"

namespace Horalux {

namespace {
constexpr int kCentred = Qt::AlignCenter;  // 132
constexpr int kHeaderFlagRole = 367;
constexpr int kMinimumSection = 60;
constexpr int kMinimumHeaderHeight = 30;
constexpr int kReservedWidth = 130;  // taken from the table width before the columns share it
}  // namespace

AttCustomEventMaintenance::AttCustomEventMaintenance(QWidget* parent)
    : QWidget(parent),
      ui(new Ui::AttCustomEventMaintenance),
      m_model(new ATTStandardItemModel(this)),
      m_names(new Lumenkit::CIniFile(AttEventNames::FilePath()))
{
    // FillTable hands m_defaults to DisplayName, so the list has to be set before it runs, and
    // setupUi must come before SetupTable because it creates the table. The mid() call keeps at
    // most the first seven defaults.
    m_defaults = AttEventNames::PunchEventDefaults().mid(0, kEventCount);
    ui->setupUi(this);
    SetupTable();
    FillTable();
    setObjectName(QStringLiteral("AttCustomEventMaintenance"));
    AttSettingsCommon::ApplyStyleSheet(this);
}

AttCustomEventMaintenance::~AttCustomEventMaintenance()
{
    // The model is a child of this widget and goes with it, and m_names deletes its own object,
    // which needs CIniFile to be a complete type here. That leaves the form object to be freed by
    // hand.
    delete ui;
}

void AttCustomEventMaintenance::SetupTable()
{
    // The column count comes first, because a QStandardItemModel refuses header data for a section
    // it does not have.
    m_model->setColumnCount(ColumnCount);
    const QStringList captions = {tr("Code"), tr("Attendance Event"), tr("Operation")};
    for (int column = 0; column < ColumnCount; ++column) {
        m_model->setHeaderData(column, Qt::Horizontal, captions.at(column), Qt::DisplayRole);
        m_model->setHeaderData(column, Qt::Horizontal, kCentred, Qt::TextAlignmentRole);
        m_model->setHeaderData(column, Qt::Horizontal, true, kHeaderFlagRole);
    }
    m_model->setHeaderData(ColumnCode, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    RUZAR::KWTableView* view = ui->customEventList;
    view->setModel(m_model);
    view->header()->setDefaultAlignment(Qt::AlignHCenter);
    view->header()->setMinimumSectionSize(kMinimumSection);
    view->header()->setMinimumHeight(kMinimumHeaderHeight);
    view->header()->setStretchLastSection(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setFocusPolicy(Qt::NoFocus);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setAlternatingRowColors(true);
}

void AttCustomEventMaintenance::FillTable()
{
    // Removing the rows rather than calling clear() keeps the column count and the captions that
    // SetupTable stored.
    m_model->removeRows(0, m_model->rowCount());
    const QString section = QString::fromLatin1(AttEventNames::kEventSection);
    for (int code = 0; code < kEventCount; ++code) {
        QList<QStandardItem*> row = {
            new QStandardItem(QStringLiteral("%1").arg(code)),
            new QStandardItem(AttEventNames::DisplayName(*m_names, section, code, m_defaults)),
            new QStandardItem()};
        for (QStandardItem* item : row) item->setEditable(false);
        row.at(ColumnName)->setToolTip(row.at(ColumnName)->text());  // a long name is elided
        m_model->appendRow(row);
        // The cell starts without a parent; setIndexWidget makes it a child of the table's
        // viewport and takes ownership. The row has to be in the model by then, since the view
        // ignores an invalid index.
        ACSTableOperateItemWidget* cell = ACSTableOperateItemWidget::CreateEditWidget(nullptr);
        connect(cell->GetButton(OperateButtonEdit), &QPushButton::clicked, this,
                &AttCustomEventMaintenance::OnTableItemBtnClicked);
        ui->customEventList->setIndexWidget(m_model->index(code, ColumnOperation), cell);
    }
}

// Opened from this page the editor works on the punch events' own names (section EventName), so
// that renaming an event neither touches a report item's name nor goes unstored.
void AttCustomEventMaintenance::OnTableItemBtnClicked()
{
    // The row is looked up from where the cell stands now, not from a stored number. indexAt
    // expects viewport coordinates, which pos() gives for a child of the viewport, so the button
    // has to sit directly in the cell. Without a sender, as in a direct call, nothing happens.
    auto* button = qobject_cast<QWidget*>(sender());
    if (!button || !button->parentWidget()) return;
    const QModelIndex index = ui->customEventList->indexAt(button->parentWidget()->pos());
    if (!index.isValid()) return;
    // Set before exec(), because a name change signalled while the dialog is open reaches
    // OnChangeDisplayInfo, which writes to this row.
    m_editRow = index.row();
    AttEditCustomEventNameDlg dialog(nullptr);
    dialog.SetNameSet(QString::fromLatin1(AttEventNames::kEventSection), m_defaults);
    connect(&dialog, &AttEditCustomEventNameDlg::SignalChangeDisplayInfo, this,
            &AttCustomEventMaintenance::OnChangeDisplayInfo);
    dialog.SetCode(m_editRow);
    dialog.exec();
}

void AttCustomEventMaintenance::OnChangeDisplayInfo(const QString& name)
{
    // m_editRow is -1 until an edit button has been clicked, so a name arriving before that is
    // dropped. The table alone is updated here; the names file is not written.
    if (m_editRow < 0 || m_editRow >= m_model->rowCount()) return;
    m_model->setData(m_model->index(m_editRow, ColumnName), name, Qt::DisplayRole);
    m_model->setData(m_model->index(m_editRow, ColumnName), name, Qt::ToolTipRole);
}

void AttCustomEventMaintenance::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The table's own width: it is set with the page's, while the viewport of a page that is not
    // shown keeps its old width until the page is shown.
    const int width = ui->customEventList->width();
    // With a width of 730 the first two columns get (730 - 130) / 3 = 200 each; with a frame of 1
    // the last one then gets 728 - 400 = 328, which includes the reserved part.
    const int share = (width - kReservedWidth) / ColumnCount;
    for (int column = 0; column < ColumnCount - 1; ++column)
        ui->customEventList->setColumnWidth(column, share);
    // The last column takes the rest inside the table's frame, so that the frame's pixels bring no
    // horizontal scroll bar.
    const int inside = width - 2 * ui->customEventList->frameWidth();
    ui->customEventList->setColumnWidth(ColumnCount - 1, inside - share * (ColumnCount - 1));
}

}  // namespace Horalux
