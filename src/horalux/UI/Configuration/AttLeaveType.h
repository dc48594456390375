#pragma once
// The "Leave Type" tab: the sub-types of the three leave categories (DayOff, Travel, PaidLeave).
// Built-in sub-types keep fixed ids and their default names; the operator adds, renames and
// deletes sub-types of his own. Add stores a placeholder-named sub-type at once; OK stores the
// names typed since.

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <map>
#include <set>
#include <utility>

#include "AttendanceRecords.h"  // ProcessCategory

namespace Ui {
class AttLeaveType;
}
namespace CorvLogic {
class IAccessControl;
}
namespace RUZAR {
class KWStandardItemModel;
class KWLineEdit;
}  // namespace RUZAR
class QModelIndex;

namespace Horalux {

class CResourceRegistry;

class AttLeaveType : public QWidget {
    Q_OBJECT
public:
    enum Column { ColumnCheck = 0, ColumnName, ColumnOperation, ColumnCount };
    using Key = std::pair<int, int>;  // (category, id)

    explicit AttLeaveType(QWidget* parent = nullptr);
    ~AttLeaveType() override;

    void Init(CResourceRegistry* registry);
    // Writes the built-in sub-types again and lists the current category.
    void LoadLeaveTypes();
    void RefreshSubTypes();
    // The name of a sub-type that Add created and nobody has named yet.
    static QString PlaceholderName();
    static int BuiltinCount(int category);

signals:
    void SignalDeleteEditline();

public slots:
    void OnItemIndexChange(const QModelIndex& index);
    void OnBtnAddClicked();
    void OnTableDoubleClicked(const QModelIndex& index);
    void OnTextChanged(const QString& text);
    void OnLeaveEventLineEdit();
    void OnDeleteEditline();
    void OnBtnOkClicked();
    void OnBtnCancelClicked();
    void OnBtnDelClicked();
    void OnBtnBatchDelClicked();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void BuildModels();
    void WriteBuiltins();
    QStringList BuiltinNames(int category) const;
    void AppendRow(int id, const QString& name);
    int RowOfId(int id) const;
    void ForgetSubType(const Key& key);
    void DeleteUnsavedAdditions();
    void FinishEditor();
    void DiscardEditor();
    bool SavePending();
    QString CategoryText(int category) const;
    void SelectCategoryRow(int category);

    Ui::AttLeaveType* ui;
    RUZAR::KWStandardItemModel* m_categoryModel = nullptr;
    RUZAR::KWStandardItemModel* m_subTypeModel = nullptr;
    CorvLogic::IAccessControl* m_logic = nullptr;
    int m_category = CategoryDayOff;
    std::map<Key, QString> m_stored;   // named sub-types of the category on screen
    std::map<Key, QString> m_pending;  // additions and typed names, saved by OK
    std::set<Key> m_added;             // pending entries that Add created
    QPointer<RUZAR::KWLineEdit> m_editor;
    int m_editRow = -1;
    int m_editId = -1;
    QList<QPointer<QWidget>> m_finishedEditors;
};

}  // namespace Horalux
