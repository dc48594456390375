#pragma once
// The edit and delete buttons ("BtnEdit", "BtnDelete") of a list row's operation cell.

#include <QWidget>

namespace Horalux {

class PixmapButtonEx;

class OperateItemWidget : public QWidget {
    Q_OBJECT
public:
    enum Kind { EditOnly = 1, DeleteOnly = 2, EditAndDelete = 3 };
    enum ButtonType { ButtonNone = 0, ButtonEdit = 1, ButtonDelete = 2 };

    // kind: 1 edit only, 2 delete only, 3 edit then delete, anything else no button.
    OperateItemWidget(QWidget* parent, int kind);
    ~OperateItemWidget() override;

    // 1 the edit button, 2 the delete button; null otherwise or when not created.
    PixmapButtonEx* GetButton(int kind) const;
    // "BtnEdit" 1, "BtnDelete" 2, anything else 0 (exact, case-sensitive).
    static int GetButtonType(const QString& objectName);

private:
    PixmapButtonEx* MakeButton(const QString& objectName, const QString& toolTip, const QString& image);

    PixmapButtonEx* m_edit = nullptr;
    PixmapButtonEx* m_delete = nullptr;
};

}  // namespace Horalux
