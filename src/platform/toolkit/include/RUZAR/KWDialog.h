#pragma once
// A frameless dialog with the toolkit's own title bar (title text and a close button). The title bar
// sits in the dialog's top contents margin, so a form laid out on the dialog itself (setupUi(this))
// fills the area below it. Dragging the title bar moves the window.

#include <QDialog>

#include "platform_toolkit_export.h"

class QLabel;
class QPushButton;

namespace RUZAR {

class PLATFORM_TOOLKIT_EXPORT KWDialog : public QDialog {
    Q_OBJECT
public:
    // Dialog flags (or-ed).
    enum DialogFlag {
        DialogDefault = 0x0,
        DialogCloseButton = 0x1,  // show the title bar's close button (flag 1, what the module passes)
        DialogNoTitleBar = 0x2,   // no title bar at all (a panel embedded in a layout)
    };
    static constexpr int kTitleBarHeight = 34;

    explicit KWDialog(QWidget* parent = nullptr, int dialogFlags = DialogCloseButton);
    ~KWDialog() override;

    void SetTitle(const QString& title);
    QString GetTitle() const;
    void SetTitleBarVisible(bool visible);
    void SetCloseButtonVisible(bool visible);
    QWidget* GetTitleBar() const;

protected slots:
    // Title-bar close button. Default: reject().
    virtual void OnCloseBtmClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayoutTitleBar();

    QWidget* m_titleBar = nullptr;
    QLabel* m_titleLabel = nullptr;
    QPushButton* m_closeButton = nullptr;
    QPoint m_dragOffset;
    bool m_dragging = false;
};

}  // namespace RUZAR
