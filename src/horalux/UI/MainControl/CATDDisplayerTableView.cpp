#include "CATDDisplayerTableView.h"

#include <QHeaderView>
#include <QPixmap>

#include "RUZAR/KWItemDataRole.h"

namespace Horalux {

namespace {

using Role = RUZAR::struTreeViewData;

constexpr int kColumnWidths[] = {80, 180, 180, 150, 150};
constexpr int kFrameSize = 18;
constexpr int kFrameCount = 4;
constexpr int kButtonAlignment = 1;
const char kEditStrip[] = "./Skin/ReduvUrid/Horalux/MainControl/Edit.png";
const char kDeleteStrip[] = "./Skin/ReduvUrid/Horalux/MainControl/Delete.png";

// The four button states, left to right in the strip.
RUZAR::ItemPixmapValue Frames(const char* path)
{
    const QPixmap strip(QString::fromLatin1(path));
    RUZAR::ItemPixmapValue frames;
    for (int i = 0; i < kFrameCount; ++i)
        frames.insert(i, QVariant::fromValue(strip.copy(i * kFrameSize, 0, kFrameSize, kFrameSize)));
    return frames;
}

QString FromLocal(const std::string& text)
{
    return QString::fromLocal8Bit(text.c_str(), static_cast<int>(text.size()));
}

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
}

}  // namespace

CATDDisplayerTableView::CATDDisplayerTableView(QWidget* parent)
    : RUZAR::KWTableView(parent), m_model(new QStandardItemModel(0, ColumnCount, this))
{
    InitTable();
}

void CATDDisplayerTableView::InitTable()
{
    const QStringList headers = {tr("No."),          tr("Displayer Name"), tr("Displayer Model"),
                                 tr("Register ID"),  tr("Online Status"),  tr("Operation")};
    m_model->setColumnCount(headers.size());
    m_model->setHeaderData(ColNumber, Qt::Horizontal, true, Role::HeaderSectionFlagRole);
    m_model->setHeaderData(ColNumber, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    for (int column = 0; column < headers.size(); ++column)
        m_model->setHeaderData(column, Qt::Horizontal, headers.at(column), Qt::EditRole);
    setModel(m_model);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    header()->setStretchLastSection(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int column = 0; column < static_cast<int>(std::size(kColumnWidths)); ++column)
        setColumnWidth(column, kColumnWidths[column]);
}

void CATDDisplayerTableView::SetDisplayers(std::vector<DisplayerInfo> displayers)
{
    m_model->removeRows(0, m_model->rowCount());
    for (const DisplayerInfo& displayer : displayers) AddRow(displayer);
}

void CATDDisplayerTableView::AddRow(const DisplayerInfo& displayer)
{
    auto* number = new QStandardItem();
    number->setData(m_model->rowCount() + 1, Qt::DisplayRole);
    number->setCheckable(true);
    number->setCheckState(Qt::Unchecked);
    auto* operation = new QStandardItem();
    operation->setData(QVariant::fromValue(Frames(kEditStrip)), Role::FirstButtonPixmapRole);
    operation->setData(tr("Modify"), Role::FirstButtonTipRole);
    operation->setData(QVariant::fromValue(Frames(kDeleteStrip)), Role::SecondButtonPixmapRole);
    operation->setData(tr("Delete"), Role::SecondButtonTipRole);
    operation->setData(kButtonAlignment, Role::ButtonAlignmentRole);
    m_model->appendRow({number, new QStandardItem(FromLocal(displayer.name)),
                        new QStandardItem(FromLocal(displayer.model)),
                        new QStandardItem(FromUtf8(displayer.registerId)), new QStandardItem(OnlineText(false)),
                        operation});
}

bool CATDDisplayerTableView::ModifyRow(const DisplayerInfo& displayer)
{
    const int row = FindRow(displayer.registerId);
    if (row < 0) return false;
    m_model->item(row, ColName)->setText(FromLocal(displayer.name));
    m_model->item(row, ColModel)->setText(FromLocal(displayer.model));
    viewport()->update();
    return true;
}

bool CATDDisplayerTableView::RemoveRows(const std::vector<std::string>& registerIds)
{
    bool all = true;
    for (const std::string& id : registerIds) {
        const int row = FindRow(id);
        if (row < 0) {
            all = false;
            break;
        }
        m_model->removeRow(row);
    }
    Renumber();
    return all;
}

void CATDDisplayerTableView::Renumber()
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->item(row, ColNumber)->setData(QString::number(row + 1), Qt::DisplayRole);
}

int CATDDisplayerTableView::FindRow(const std::string& registerId) const
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->item(row, ColRegisterId)->text().toStdString() == registerId) return row;
    return -1;
}

bool CATDDisplayerTableView::GetRow(int row, DisplayerInfo& out) const
{
    if (row < 0 || row >= m_model->rowCount()) return false;
    out.name = m_model->item(row, ColName)->text().toLocal8Bit().toStdString();
    out.model = m_model->item(row, ColModel)->text().toLocal8Bit().toStdString();
    out.registerId = m_model->item(row, ColRegisterId)->text().toLocal8Bit().toStdString();
    return true;
}

bool CATDDisplayerTableView::FindDisplayer(const std::string& registerId, DisplayerInfo& out) const
{
    return GetRow(FindRow(registerId), out);
}

void CATDDisplayerTableView::CheckedIds(std::vector<std::string>& out) const
{
    out.clear();
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->item(row, ColNumber)->checkState() == Qt::Checked)
            out.push_back(m_model->item(row, ColRegisterId)->text().toLocal8Bit().toStdString());
}

int CATDDisplayerTableView::CurrentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void CATDDisplayerTableView::SelectRow(int row)
{
    if (row >= 0 && row < m_model->rowCount())
        setCurrentIndex(m_model->index(row, ColNumber));
    else
        setCurrentIndex(rootIndex());
}

void CATDDisplayerTableView::SetOnline(const std::string& registerId, bool connected)
{
    const int row = FindRow(registerId);
    if (row < 0) return;
    m_model->item(row, ColOnline)->setText(OnlineText(connected));
    viewport()->update();
}

QString CATDDisplayerTableView::OnlineText(bool connected)
{
    return connected ? tr("Connected") : tr("Disconnect");
}

}  // namespace Horalux
