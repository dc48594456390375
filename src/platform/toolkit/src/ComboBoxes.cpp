// Lumenkit::VNComboBox, Lumenkit::CEditComboxView, Lumenkit::CMultipleComboBox.
#include <QAbstractItemView>
#include <QChildEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QStandardItemModel>

#include "Lumenkit/CEditComboxView.h"
#include "Lumenkit/CMultipleComboBox.h"
#include "Lumenkit/VNComboBox.h"
#include "ToolkitPrivate.h"

namespace Lumenkit {

// --- VNComboBox ---------------------------------------------------------------------------------

VNComboBox::VNComboBox(QWidget* parent) : QComboBox(parent)
{
    RUZAR::Private::UseStyledPopup(this);
}

VNComboBox::~VNComboBox() = default;

void VNComboBox::SetPopupEnabled(bool enabled)
{
    m_popupEnabled = enabled;
}

void VNComboBox::mousePressEvent(QMouseEvent* event)
{
    emit SignalMousePress();
    QComboBox::mousePressEvent(event);
}

bool VNComboBox::event(QEvent* event)
{
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished) WatchLineEdit();
    return QComboBox::event(event);
}

void VNComboBox::WatchLineEdit()
{
    if (QLineEdit* edit = lineEdit()) {
        edit->removeEventFilter(this);
        edit->installEventFilter(this);
    }
}

bool VNComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress) {
        // One press, one signal. A filter installed on the field while the press is being handed
        // out (the completer's when the field takes the focus, or this one again) makes Qt give the
        // same event to this filter a second time; owners that toggle their drop-down on the signal
        // would open and close it at once. Another press is another event or another moment.
        const auto* press = static_cast<const QMouseEvent*>(event);
        if (press != m_lastPress || press->timestamp() != m_lastPressTime) {
            m_lastPress = press;
            m_lastPressTime = press->timestamp();
            emit SignalMousePress();
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void VNComboBox::showPopup()
{
    if (m_popupEnabled) QComboBox::showPopup();
}

// --- CEditComboxView ----------------------------------------------------------------------------

CEditComboxView::CEditComboxView(QWidget* parent) : QListView(parent)
{
    setObjectName(QStringLiteral("CEditComboxView"));
    setUniformItemSizes(true);
}

CEditComboxView::~CEditComboxView() = default;

void CEditComboxView::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    QListView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && index.isValid()) emit SignalClicked(index);
}

// --- CMultipleComboBox --------------------------------------------------------------------------

CMultipleComboBox::CMultipleComboBox(QWidget* parent) : QComboBox(parent)
{
    m_model = new QStandardItemModel(this);
    setModel(m_model);
    auto* view = new QListView(this);
    setView(view);
    RUZAR::Private::UseStyledPopup(this);
    setEditable(true);
    lineEdit()->setReadOnly(true);
    lineEdit()->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    m_emptyText = QString();
    UpdateText();
}

CMultipleComboBox::~CMultipleComboBox() = default;

void CMultipleComboBox::AppendItem(const QString& text, int value, int type)
{
    auto* item = new QStandardItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setData(Qt::Unchecked, Qt::CheckStateRole);
    item->setData(value, kValueRole);
    item->setData(type, kTypeRole);
    m_model->appendRow(item);
    UpdateText();
}

void CMultipleComboBox::ClearItems()
{
    m_model->clear();
    UpdateText();
}

void CMultipleComboBox::SetSelectIndex(const QVector<int>& values)
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem* item = m_model->item(row);
        item->setData(values.contains(item->data(kValueRole).toInt()) ? Qt::Checked : Qt::Unchecked,
                      Qt::CheckStateRole);
    }
    UpdateText();
}

QVector<int> CMultipleComboBox::GetSelectIndex() const
{
    QVector<int> values;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (IsRowChecked(row)) values.append(m_model->item(row)->data(kValueRole).toInt());
    }
    return values;
}

QStringList CMultipleComboBox::GetSelectText() const
{
    QStringList texts;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (IsRowChecked(row)) texts.append(m_model->item(row)->text());
    }
    return texts;
}

void CMultipleComboBox::SetRowChecked(int row, bool checked)
{
    QStandardItem* item = m_model->item(row);
    if (!item) return;
    item->setData(checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    UpdateText();
    emit currentIndexChanged(row);
}

bool CMultipleComboBox::IsRowChecked(int row) const
{
    const QStandardItem* item = m_model->item(row);
    return item && item->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

void CMultipleComboBox::SetEmptyText(const QString& text)
{
    m_emptyText = text;
    UpdateText();
}

void CMultipleComboBox::hidePopup()
{
    if (m_keepOpen) {
        m_keepOpen = false;
        return;
    }
    QComboBox::hidePopup();
}

bool CMultipleComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress) {
        showPopup();
        return true;
    }
    if (watched == view()->viewport()) {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QModelIndex index = view()->indexAt(mouse->pos());
            if (index.isValid()) {
                SetRowChecked(index.row(), !IsRowChecked(index.row()));
                m_keepOpen = true;  // the combo box hides its popup after a click: keep it open
                return true;
            }
        }
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            return view()->indexAt(static_cast<QMouseEvent*>(event)->pos()).isValid();
    }
    return QComboBox::eventFilter(watched, event);
}

void CMultipleComboBox::UpdateText()
{
    const QStringList texts = GetSelectText();
    const QString shown = texts.isEmpty() ? m_emptyText : texts.join(QLatin1Char(';'));
    lineEdit()->setText(shown);
    lineEdit()->setToolTip(shown);
    lineEdit()->setCursorPosition(0);
}

}  // namespace Lumenkit
