#pragma once
// Asks which kind of file the punch records come from: the client's own export ("Import AC
// Data", choice 1) or an attendance device's ("Import Device Data", choice 2), and whether
// persons unknown to the host are to be created.

#include "RUZAR/KWDialog.h"

namespace Ui {
class CImportChoiceDlg;
}

namespace Horalux {

class CImportChoiceDlg : public RUZAR::KWDialog {
    Q_OBJECT
public:
    explicit CImportChoiceDlg(QWidget* parent = nullptr);
    ~CImportChoiceDlg() override;

    int Choice() const { return m_choice; }
    bool CreatePersons() const { return m_createPersons; }

public slots:
    void OnChoiceBtnClicked();
    void OnShowEventFilter();

private:
    ::Ui::CImportChoiceDlg* m_ui;
    int m_choice = 0;
    bool m_createPersons = false;
};

}  // namespace Horalux
