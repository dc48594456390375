/*
 * Creates, fills and reads back the in-cell editors of a shift table. createEditor() picks the
 * editor by column, while setEditorData() and setModelData() go by the type of the widget they are
 * handed, so a new kind of editor needs a branch in all three. Shifts are matched by the id under
 * ClassIdRole; the name is only the text shown.
 */
#include "CClassSelectEditDelegate.h"

#include <QDateTime>

#include "RUZAR/KWDateCalendar.h"
#include "ScheduleConvert.h"
#include "UI/Common/AttendanceItemRole.h"
#include "UI/Model/CClassSelectModel.h"
#include "UI/Widgets/CClassSelectComboBox.h"
#include "kwl/Clock.h"

namespace Horalux {

namespace {
enum Column { ColumnStart = 0, ColumnEnd = 1, ColumnShift = 2 };
const char* const kDate = ScheduleConvert::kDateFormat;

bool IsDateColumn(const QModelIndex& index)
{
    return index.column() == ColumnStart || index.column() == ColumnEnd;
}

// Selects the combo's entry whose shift id is the cell's; leaves the current entry otherwise.
void SelectShift(CClassSelectComboBox* combo, const QString& id)
{
    const CClassSelectModel* shifts = combo->ClassModel();
    if (!shifts) return;
    for (int r = 0; r < shifts->rowCount(); ++r) {
        // Ids are compared as text, and the first match ends the search.
        if (shifts->index(r, 0).data(ClassIdRole).toString() == id) {
            combo->setCurrentIndex(r);
            return;
        }
    }
}
}  // namespace

CClassSelectEditDelegate::CClassSelectEditDelegate(QObject* parent) : RUZAR::KWTableViewItemDelegate(parent)
{
}

QWidget* CClassSelectEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                const QModelIndex& index) const
{
    if (IsDateColumn(index)) {
        auto* calendar = new RUZAR::KWDateCalendar(parent);
        calendar->ChangeDisplayType(0);
        // Only a starting value: setEditorData() replaces it with the cell's date when the cell
        // has one.
        calendar->InitDate(kwl::Clock::Now());
        return calendar;
    }
    if (index.column() == ColumnShift) {
        auto* combo = new CClassSelectComboBox(parent);
        combo->InitClassList();
        SelectShift(combo, index.data(ClassIdRole).toString());
        return combo;
    }
    // Other columns get no editor and so cannot be edited through this delegate.
    return nullptr;
}

void CClassSelectEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // A cell without an edit value leaves the editor as createEditor() set it up.
    if (!index.data(Qt::EditRole).isValid()) return;
    if (auto* calendar = qobject_cast<RUZAR::KWDateCalendar*>(editor)) {
        const QDate day = QDate::fromString(index.data(Qt::EditRole).toString(), QLatin1String(kDate));
        calendar->InitDate(QDateTime(day, QTime(0, 0)));
    } else if (auto* combo = qobject_cast<CClassSelectComboBox*>(editor)) {
        SelectShift(combo, index.data(ClassIdRole).toString());
    }
}

void CClassSelectEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                            const QModelIndex& index) const
{
    if (auto* calendar = qobject_cast<RUZAR::KWDateCalendar*>(editor)) {
        model->setData(index, calendar->GetDateTime().date().toString(QLatin1String(kDate)));
    } else if (auto* combo = qobject_cast<CClassSelectComboBox*>(editor)) {
        QString name, id;
        combo->GetCurrentClass(name, id);
        // The name goes to the default edit role and the id to ClassIdRole. Both are needed,
        // because SelectShift() finds the entry by id when the cell is opened again.
        model->setData(index, name);
        model->setData(index, id, ClassIdRole);
    }
}

}  // namespace Horalux
