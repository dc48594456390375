#pragma once
// "Apply Schedule": a small popup dialog with a compact person chooser (no chosen list); OK needs
// at least one checked person.

#include <QVector>
#include <string>

#include "RUZAR/KWCustomDialog.h"

namespace CorvModel {
class ACSUserDataManager;
}

namespace Horalux {

class CPersonChooseUI;

class CPersonSelectWnd : public RUZAR::KWCustomDialog {
    Q_OBJECT
public:
    static constexpr int kButtons = 0x400400;  // OK and Cancel
    static constexpr int kWidth = 255;
    static constexpr int kHeight = 560;

    explicit CPersonSelectWnd(QWidget* parent);

    void SetUserManager(CorvModel::ACSUserDataManager* manager);
    void GetSelectedPersonIds(QVector<std::string>& out) const;
    void DetachUserManager();
    bool CheckInput();
    CPersonChooseUI* Chooser() const { return m_chooser; }

private slots:
    void OnBtnOkClicked();
    void OnBtnCancelClicked();

private:
    CPersonChooseUI* m_chooser = nullptr;
};

}  // namespace Horalux
