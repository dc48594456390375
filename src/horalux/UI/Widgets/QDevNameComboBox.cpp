/*
 * Makes a combo box multi-select by using one QListWidget as its model and its view. m_rows and
 * m_checked hold the entries by position, with "All" at 0, while the row widgets are rebuilt on
 * each opening. OnChecked tracks the ticks while the list is open, and hidePopup has UpdateText
 * write the result as the single item on the face. The next showPopup reads the ticks back from
 * that text.
 */
#include "QDevNameComboBox.h"

#include <QListWidget>

#include "QTypeLabel.h"

namespace Horalux {

namespace {
constexpr int kRowHeight = 20;
constexpr int32_t kAllId = -1;
const QChar kSeparator(';');
}  // namespace

QDevNameComboBox::QDevNameComboBox(QWidget* parent) : QSkinCombox(parent), m_listWidget(new QListWidget(this))
{
    // The model has to be set before the view: QListWidget does not accept a foreign model, which
    // setView would otherwise try to give it.
    setModel(m_listWidget->model());
    setView(m_listWidget);
    ClearItems();
    m_listSelected.clear();
}

QDevNameComboBox::~QDevNameComboBox() = default;

void QDevNameComboBox::ClearItems()
{
    clear();
    m_checkedCount = 0;
    m_listSelected.clear();
    m_rows.clear();
    m_checked.clear();
    AddItem(0, tr("All"), kAllId);
}

void QDevNameComboBox::AddItem(int index, const QString& name, int32_t id)
{
    m_rows.append({name, id});
    m_checked.append(false);
    AddRowWidget(index, name, false);
}

void QDevNameComboBox::AddRowWidget(int index, const QString& name, bool checked)
{
    auto* label = new QTypeLabel(name, this, index);
    label->SetChecked(checked);
    auto* item = new QListWidgetItem(m_listWidget);
    // Enabled but not selectable, so picking is left to the label's check box.
    item->setFlags(Qt::ItemIsEnabled);
    item->setSizeHint(QSize(width(), kRowHeight));
    m_listWidget->setItemWidget(item, label);
    connect(label, qOverload<int, bool>(&QTypeLabel::clicked), this, &QDevNameComboBox::OnChecked);
}

void QDevNameComboBox::SetRowWidgetChecked(int index, bool checked)
{
    QListWidgetItem* item = m_listWidget->item(index);
    if (auto* label = item ? qobject_cast<QTypeLabel*>(m_listWidget->itemWidget(item)) : nullptr)
        label->SetChecked(checked);
}

void QDevNameComboBox::OnChecked(int nItemNum, bool bChecked)
{
    if (nItemNum < 0 || nItemNum >= m_checked.size()) return;
    const int entries = m_rows.size() - 1;
    // "All" copies its state to every row. Setting a row widget by code emits no clicked signal,
    // so this does not call back into OnChecked.
    if (nItemNum == 0) {
        for (int row = 0; row < m_checked.size(); ++row) {
            m_checked[row] = bChecked;
            SetRowWidgetChecked(row, bChecked);
        }
        m_checkedCount = bChecked ? entries : 0;
        return;
    }
    m_checked[nItemNum] = bChecked;
    // Counting starts after "All". With three entries, ticking two leaves "All" off, and ticking
    // the third turns it on.
    m_checkedCount = static_cast<int32_t>(std::count(m_checked.begin() + 1, m_checked.end(), true));
    m_checked[0] = m_checkedCount != 0 && m_checkedCount == entries;
    SetRowWidgetChecked(0, m_checked[0]);
}

void QDevNameComboBox::UpdateText()
{
    m_listSelected.clear();
    const int entries = m_rows.size() - 1;
    QString text;
    // Tested first so that a list without entries, where both counts are 0, reads "None" rather
    // than "All".
    if (m_checkedCount == 0) {
        text = tr("None");
    } else if (m_checkedCount == entries) {
        text = tr("All");
        m_listSelected = m_rows.mid(1);
    } else {
        for (int row = 1; row < m_rows.size(); ++row) {
            if (!m_checked[row]) continue;
            if (!text.isEmpty()) text += kSeparator;
            text += m_rows[row].name;
            m_listSelected.append(m_rows[row]);
        }
    }
    clear();
    insertItem(0, text);
}

void QDevNameComboBox::showPopup()
{
    // The text must be read before clear() wipes it.
    const QString shown = currentText();
    const bool everything = shown == tr("All");
    // Separators on both ends make whole names match: "A1;B2" becomes ";A1;B2;", which contains
    // ";A1;" but not ";A;".
    const QString wrapped = kSeparator + shown + kSeparator;
    clear();
    for (int row = 0; row < m_rows.size(); ++row) {
        const bool checked = everything || wrapped.contains(kSeparator + m_rows[row].name + kSeparator);
        m_checked[row] = checked;
        AddRowWidget(row, m_rows[row].name, checked);
    }
    m_listWidget->scrollToTop();
    QSkinCombox::showPopup();
}

void QDevNameComboBox::hidePopup()
{
    // When the list is not showing, the face and m_listSelected are left alone.
    if (m_listWidget->isVisible()) UpdateText();
    QSkinCombox::hidePopup();
}

}  // namespace Horalux
