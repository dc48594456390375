#pragma once
// The name-entry dialog (a RUZAR::KWCustomDialog): one line edit, OK, "Save and New" and Cancel.
// OK (or Enter) checks the trimmed name: not empty, matching the whole name pattern (QRegExp syntax,
// case-sensitive) and within the maximum length (characters, or UTF-8 bytes with SetLenCheckType(1));
// a refused name shows an error hint and nothing is emitted. An accepted name is emitted with both
// SignalNewName(QString) and SignalNewName(long long parentId, const QString&) (or SignalSaveAndNew
// for the second button). The dialog stays open until the owner calls CanCloseDialog() (or Cancel).
// Pointer-to-member connections need qOverload for the two SignalNewName.

#include <QRegExp>

#include "RUZAR/KWCustomDialog.h"

namespace RUZAR {
class KWLineEdit;
}
class QLabel;

namespace Lumenkit {

class PLATFORM_TOOLKIT_EXPORT VNAddGroup : public RUZAR::KWCustomDialog {
    Q_OBJECT
public:
    enum LenCheckType { LenCheckCharacters = 0, LenCheckUtf8Bytes = 1 };

    explicit VNAddGroup(QWidget* parent = nullptr);
    ~VNAddGroup() override;

    void SetMaxLen(int maxLen);
    int GetMaxLen() const;
    void SetNameRegExp(const QString& pattern);
    void SetToolTip(const QString& tip);  // the prompt above the field (and the field's placeholder)
    void SetLenCheckType(int type);
    void SetParentGroupID(long long parentId);
    long long GetParentGroupID() const;
    void SetSaveAndNewVisible(bool visible);
    void EmptyEditLine();
    void SetName(const QString& name);
    QString GetName() const;  // trimmed
    RUZAR::KWLineEdit* GetLineEdit() const;
    // Checks a name as OK would; the reason text is empty when it passes.
    bool CheckName(const QString& name, QString* reason = nullptr) const;

public slots:
    void CanCloseDialog();  // accepts and closes the dialog
    void OnBtnOk();
    void OnBtnSaveAndNew();

signals:
    void SignalNewName(QString name);
    void SignalNewName(long long parentId, const QString& name);
    void SignalSaveAndNew(long long parentId, const QString& name);

private:
    bool Confirm();

    RUZAR::KWLineEdit* m_edit = nullptr;
    QLabel* m_tip = nullptr;
    QRegExp m_pattern;
    int m_maxLen = 32;
    int m_lenCheckType = LenCheckCharacters;
    long long m_parentId = -1;
};

}  // namespace Lumenkit
