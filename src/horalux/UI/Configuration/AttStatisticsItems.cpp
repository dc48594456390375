/*
 * Lists the report's statistics items and edits two things about each: its display name, through a
 * dialog opened from the row's button, and its report symbol, in a pane opened by clicking the
 * row. The row number is the item code throughout, so rows must keep their order. The pane and the
 * dialog remember their items separately, in m_paneItem and m_nameItem. Names come from an ini
 * file and are listed at construction, while symbols go through the access-control logic and need
 * Init first.
 */
#include "AttStatisticsItems.h"

#include <QHeaderView>
#include <QPushButton>

#include "Core/ATTCommon.h"
#include "CorvLogic/IAccessControl.h"
#include "Lumenkit/CIniFile.h"
#include "RUZAR/KWStandardItemModel.h"
#include "Registry/CResourceRegistry.h"
#include "UI/Common/AttEventNames.h"
#include "UI/Common/AttSettingsCommon.h"
#include "UI/Widgets/ACSTableOperateItemWidget.h"
#include "UI/Widgets/AttEditCustomEventNameDlg.h"
#include "UI/Widgets/PixmapButtonEx.h"
#include "ui_AttStatisticsItems.h"

namespace Horalux {

namespace {
constexpr int kCentred = Qt::AlignCenter;  // 132
// Lies above Qt::UserRole (256), so it cannot collide with Qt's own header roles.
constexpr int kHeaderFlagRole = 367;
constexpr int kSymbolTaken = 2;  // ModifyReportSymbol: another item holds the symbol
}  // namespace

AttStatisticsItems::AttStatisticsItems(QWidget* parent)
    : QWidget(parent),
      ui(new Ui::AttStatisticsItems),
      m_model(new RUZAR::KWStandardItemModel(this)),
      m_names(new Lumenkit::CIniFile(AttEventNames::FilePath()))
{
    ui->setupUi(this);
    connect(ui->tvItems, &QAbstractItemView::clicked, this, &AttStatisticsItems::OnTableClicked);
    connect(ui->btnOK, &QPushButton::clicked, this, &AttStatisticsItems::OnOkClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &AttStatisticsItems::OnCancelClicked);
    connect(ui->edtSymbol, &QLineEdit::textChanged, this, &AttStatisticsItems::OnTextChanged);
    setObjectName(QStringLiteral("AttStatisticsItems"));
    // Has to precede FillTable, which passes these defaults to every name lookup. SetupTable must
    // also run first, because setIndexWidget needs the model to be attached to the view.
    m_defaults = AttEventNames::StatisticsItemDefaults();
    SetupTable();
    FillTable();
    AttSettingsCommon::ApplyStyleSheet(this);
}

AttStatisticsItems::~AttStatisticsItems()
{
    delete ui;
}

void AttStatisticsItems::SetupTable()
{
    // The number field stays hidden for good but still carries data: ShowSymbols puts the item's
    // number in it and OnOkClicked hands that number back with the symbol.
    ui->lblNum->hide();
    ui->edtNum->hide();
    ui->wgtOperate->hide();
    ui->edtNum->setEnabled(false);
    ui->edtSymbol->setEnabled(false);
    m_model->setColumnCount(ColumnCount);
    const QStringList captions = {tr("Name"), tr("Operation")};
    for (int column = 0; column < ColumnCount; ++column) {
        m_model->setHeaderData(column, Qt::Horizontal, captions.at(column), Qt::DisplayRole);
        m_model->setHeaderData(column, Qt::Horizontal, kCentred, Qt::TextAlignmentRole);
        m_model->setHeaderData(column, Qt::Horizontal, true, kHeaderFlagRole);
    }
    ui->tvItems->setModel(m_model);
    ui->tvItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tvItems->setFocusPolicy(Qt::NoFocus);
}

void AttStatisticsItems::FillTable()
{
    // Clearing first allows a refill without duplicate rows; the view drops the button cells of
    // removed rows as well.
    m_model->removeRows(0, m_model->rowCount());
    const QString section = QString::fromLatin1(AttEventNames::kReportSection);
    for (int item = 0; item < kItemCount; ++item) {
        auto* name = new QStandardItem(AttEventNames::DisplayName(*m_names, section, item, m_defaults));
        name->setEditable(false);
        auto* operation = new QStandardItem();
        operation->setEditable(false);
        m_model->appendRow({name, operation});
        // Created without a parent because setIndexWidget below gives the cell to the view, which
        // then owns it.
        ACSTableOperateItemWidget* cell = ACSTableOperateItemWidget::CreateEditWidget(nullptr);
        connect(cell->GetButton(OperateButtonEdit), &QPushButton::clicked, this,
                &AttStatisticsItems::OnTableItemBtnClicked);
        // Only possible once the row is in the model, as the index would otherwise be invalid.
        ui->tvItems->setIndexWidget(m_model->index(item, ColumnOperation), cell);
    }
}

void AttStatisticsItems::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int width = ui->tvItems->viewport()->width();
    // Integer division comes first, and the second column takes the remainder so that both fill
    // the viewport exactly: 500 pixels give 332 and 168.
    const int nameWidth = width / 3 * 2;
    ui->tvItems->setColumnWidth(ColumnName, nameWidth);
    ui->tvItems->setColumnWidth(ColumnOperation, width - nameWidth);
}

void AttStatisticsItems::Init(CResourceRegistry* registry)
{
    m_logic = registry ? registry->GetAccessControl() : nullptr;
    // Without a logic object the names can still be listed and edited, but symbols are not loaded
    // and OK reports failure.
    if (!m_logic) return;
    for (int item = 0; item < kItemCount; ++item)
        m_logic->InitReportSymbol(item, std::string(), std::string());
}

void AttStatisticsItems::SetPaneOpen(bool open)
{
    ui->wgtOperate->setVisible(open);
    ui->edtNum->setEnabled(open);
    ui->edtSymbol->setEnabled(open);
}

void AttStatisticsItems::ShowSymbols()
{
    // Leaves the fields untouched when there is no logic object or no item has been chosen.
    if (!m_logic || m_paneItem < 0) return;
    std::string number;
    std::string symbol;
    m_logic->GetReportSymbol(m_paneItem, number, symbol);
    ui->edtNum->setText(QString::fromStdString(number));
    ui->edtSymbol->setText(QString::fromStdString(symbol));
}

void AttStatisticsItems::OnTableClicked(const QModelIndex& index)
{
    if (!index.isValid()) return;
    // Set before ShowSymbols, which reads the item from this member, as OK and Cancel do later.
    m_paneItem = index.row();
    ShowSymbols();
    SetPaneOpen(true);
}

// Keeps the symbol to two characters, without surrounding blanks and without commas. Applied to its
// own result the rule changes nothing, so the field's own changes end here.
void AttStatisticsItems::OnTextChanged(const QString& text)
{
    QString symbol = text.trimmed().left(kSymbolLength);
    // setText emits textChanged and re-enters this slot before returning. Typing " A,B" gives "A,"
    // here; the nested call removes the comma and leaves "A", and the outer call then sets the
    // same "A", which emits nothing.
    if (symbol != text) ui->edtSymbol->setText(symbol);
    const QString withoutCommas = QString(symbol).remove(QLatin1Char(','));
    if (withoutCommas != symbol) ui->edtSymbol->setText(withoutCommas);
}

void AttStatisticsItems::OnOkClicked()
{
    // The -1 for a missing logic object falls through to the general failure message.
    const int result = m_logic ? m_logic->ModifyReportSymbol(m_paneItem, ui->edtNum->text().toStdString(),
                                                             ui->edtSymbol->text().toStdString())
                               : -1;
    if (result == 0)
        ATTCommon::AddTextNotification(tr("Modify Success!"));
    else if (result == kSymbolTaken)
        ATTCommon::AddTextNotification(tr("Symbol already exists"));
    else
        ATTCommon::AddTextNotification(tr("Modify Failed!"));
    SetPaneOpen(false);
}

void AttStatisticsItems::OnCancelClicked()
{
    if (!AttSettingsCommon::ConfirmCancel(parentWidget())) return;
    // Puts the stored values back over the typed ones before the pane closes.
    ShowSymbols();
    SetPaneOpen(false);
}

void AttStatisticsItems::OnTableItemBtnClicked()
{
    auto* button = qobject_cast<QWidget*>(sender());
    if (!button || !button->parentWidget()) return;
    // All edit buttons share this slot, so the row is found by position: the button's parent is
    // taken as the cell, whose pos() is in viewport coordinates, just what indexAt expects. This
    // still holds after scrolling.
    const QModelIndex index = ui->tvItems->indexAt(button->parentWidget()->pos());
    if (!index.isValid()) return;
    // Stored before the dialog runs, because OnChangeDisplayInfo uses it while exec() is still
    // active.
    m_nameItem = index.row();
    // Lives on the stack for the length of exec(), and its connection ends with it.
    AttEditCustomEventNameDlg dialog(nullptr);
    connect(&dialog, &AttEditCustomEventNameDlg::SignalChangeDisplayInfo, this,
            &AttStatisticsItems::OnChangeDisplayInfo);
    dialog.SetCode(m_nameItem);
    dialog.exec();
}

void AttStatisticsItems::OnChangeDisplayInfo(const QString& name)
{
    // Guards against a name arriving when no valid row is remembered. Only the table cell is
    // updated here.
    if (m_nameItem < 0 || m_nameItem >= m_model->rowCount()) return;
    m_model->setData(m_model->index(m_nameItem, ColumnName), name, Qt::DisplayRole);
}

void AttStatisticsItems::hideEvent(QHideEvent* event)
{
    // An open pane counts as unsaved, even if nothing was typed in it.
    if (!ui->wgtOperate->isHidden()) AttSettingsCommon::NotifyNotSaved(tr("Report Display"));
    QWidget::hideEvent(event);
}

}  // namespace Horalux
