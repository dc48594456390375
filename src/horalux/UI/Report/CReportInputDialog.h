#pragma once
// The report preview's number dialog: a prompt, a spin box, OK and Cancel.

#include <QDialog>
#include <memory>

namespace Ui {
class CReportInputDialog;
}

namespace Horalux {

class CReportInputDialog : public QDialog {
    Q_OBJECT
public:
    explicit CReportInputDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CReportInputDialog() override;

    // Runs the dialog modally; the value chosen with OK, else `value`. `accepted`, when given,
    // says whether OK was pressed.
    static int GetInt(QWidget* parent, const QString& title, const QString& label, int value, int minimum,
                      int maximum, int step = 1, bool* accepted = nullptr,
                      Qt::WindowFlags flags = Qt::WindowFlags());

public slots:
    void OnBtnOkClicked();

private:
    std::unique_ptr<Ui::CReportInputDialog> m_ui;
    int m_value = 0;
    bool m_accepted = false;
};

}  // namespace Horalux
