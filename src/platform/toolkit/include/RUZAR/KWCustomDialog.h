#pragma once
// A KWDialog with a central widget for the form and a bar of standard buttons chosen by code
// (or-ed): OK 0x400 (1024), Other 0x2000 (8192), Cancel 0x400000 (4194304); 0x400400 = OK + Cancel.
// The buttons only emit their signals; the owner decides whether to accept, reject or stay open.

#include <QMap>

#include "RUZAR/KWDialog.h"

class QPushButton;
class QHBoxLayout;

namespace RUZAR {

class PLATFORM_TOOLKIT_EXPORT KWCustomDialog : public KWDialog {
    Q_OBJECT
public:
    enum StandardButton { Ok = 0x400, Other = 0x2000, Cancel = 0x400000 };

    explicit KWCustomDialog(QWidget* parent = nullptr, int buttonFlags = 0,
                            int dialogFlags = DialogCloseButton);
    ~KWCustomDialog() override;

    QWidget* GetCentralWidget() const;
    QPushButton* GetButton(int code) const;  // null when the dialog has no such button
    void SetButtonText(int code, const QString& text);
    void SetButtonVisible(int code, bool visible);
    void SetButtonEnabled(int code, bool enabled);
    void SetButtonBarVisible(bool visible);

signals:
    void SignalOkButtonClicked();
    void SignalOtherButtonClicked();
    void SignalCancelButtonClicked();

private:
    void AddButton(int code, const QString& text, const char* objectName, bool primary);

    QWidget* m_central = nullptr;
    QWidget* m_buttonBar = nullptr;
    QHBoxLayout* m_buttonLayout = nullptr;
    QMap<int, QPushButton*> m_buttons;
};

}  // namespace RUZAR
