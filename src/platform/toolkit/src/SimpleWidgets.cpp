// Thin toolkit widgets: constructors that name the widget class for the style sheets and set the
// few defaults the skin relies on.
#include <QWheelEvent>

#include "Lumenkit/KWImpPushButton.h"
#include "RUZAR/KWCheckBox.h"
#include "RUZAR/KWComboBox.h"
#include "RUZAR/KWCustomComboBox.h"
#include "RUZAR/KWDateEdit.h"
#include "RUZAR/KWDateTimeEdit.h"
#include "RUZAR/KWDoubleSpinBox.h"
#include "RUZAR/KWMenu.h"
#include "RUZAR/KWProgressBar.h"
#include "RUZAR/KWPushButton.h"
#include "RUZAR/KWRadioButton.h"
#include "RUZAR/KWSortFilterProxyModel.h"
#include "RUZAR/KWStandardItemModel.h"
#include "RUZAR/KWSubPushButton.h"
#include "RUZAR/KWTabWidget.h"
#include "RUZAR/KWTimeEdit.h"
#include "ToolkitPrivate.h"

namespace RUZAR {

KWPushButton::KWPushButton(QWidget* parent) : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
}
KWPushButton::KWPushButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    // Repeated in both constructors because each one calls a different base constructor and
    // neither delegates to the other.
    setCursor(Qt::PointingHandCursor);
}
KWPushButton::~KWPushButton() = default;

KWSubPushButton::KWSubPushButton(QWidget* parent) : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
}
KWSubPushButton::KWSubPushButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}
KWSubPushButton::~KWSubPushButton() = default;

KWCheckBox::KWCheckBox(QWidget* parent) : QCheckBox(parent) {}
KWCheckBox::KWCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {}
KWCheckBox::~KWCheckBox() = default;

KWRadioButton::KWRadioButton(QWidget* parent) : QRadioButton(parent) {}
KWRadioButton::KWRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}
KWRadioButton::~KWRadioButton() = default;

KWComboBox::KWComboBox(QWidget* parent) : QComboBox(parent)
{
    // The delegate set here has the combo box as its parent and is freed with it.
    Private::UseStyledPopup(this);
}
KWComboBox::~KWComboBox() = default;

KWCustomComboBox::KWCustomComboBox(QWidget* parent) : QComboBox(parent)
{
    Private::UseStyledPopup(this);
}
KWCustomComboBox::~KWCustomComboBox() = default;
// Replaces the drop-down list with a widget of the caller's. This setter does not reparent it, and
// a null pointer restores the standard list.
void KWCustomComboBox::SetPopupWidget(QWidget* popup)
{
    m_popup = popup;
}
QWidget* KWCustomComboBox::GetPopupWidget() const
{
    return m_popup;
}
// Shows the custom widget if one is set, otherwise the normal list. The base class is bypassed in
// the custom case, so choosing an entry and updating the combo box is up to that widget.
void KWCustomComboBox::showPopup()
{
    if (!m_popup) {
        QComboBox::showPopup();
        return;
    }
    // Must come before show(), because changing the window flags hides the widget. Qt::Popup makes
    // it a top-level window that closes on a click outside, which is also why the position below
    // is in global coordinates.
    m_popup->setWindowFlags(Qt::Popup);
    m_popup->move(mapToGlobal(QPoint(0, height())));
    // At least as wide as the combo box; wider content may still extend it.
    m_popup->setMinimumWidth(width());
    m_popup->show();
}
void KWCustomComboBox::hidePopup()
{
    if (m_popup) m_popup->hide();
    // Called in both cases, so the base class can finish its own closing work even when the custom
    // widget was the one shown.
    QComboBox::hidePopup();
}

KWMenu::KWMenu(QWidget* parent) : QMenu(parent) {}
KWMenu::KWMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {}
KWMenu::~KWMenu() = default;

KWProgressBar::KWProgressBar(QWidget* parent) : QProgressBar(parent)
{
    setRange(0, 100);
    // A new QProgressBar starts in a reset state without a value; setting 0 makes it begin at a
    // real 0 percent.
    setValue(0);
    setAlignment(Qt::AlignCenter);
}
KWProgressBar::~KWProgressBar() = default;

KWDoubleSpinBox::KWDoubleSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    // Spin boxes accept focus from the wheel by default. StrongFocus leaves just Tab and click,
    // without which the focus test in wheelEvent() would be pointless.
    setFocusPolicy(Qt::StrongFocus);
}
KWDoubleSpinBox::~KWDoubleSpinBox() = default;
// Changes the value only while the box has focus. Otherwise the event is ignored and passes to the
// parent, so scrolling a form with the pointer over the box moves the page and not the number.
void KWDoubleSpinBox::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
        QDoubleSpinBox::wheelEvent(event);
    else
        event->ignore();
}

KWTabWidget::KWTabWidget(QWidget* parent) : QTabWidget(parent) {}
KWTabWidget::~KWTabWidget() = default;

KWTimeEdit::KWTimeEdit(QWidget* parent) : QTimeEdit(parent)
{
    // Includes seconds and uses the 24-hour clock, so 5:07 in the afternoon reads 17:07:00.
    setDisplayFormat(QStringLiteral("HH:mm:ss"));
    setFocusPolicy(Qt::StrongFocus);
}
KWTimeEdit::~KWTimeEdit() = default;
// Same rule as in KWDoubleSpinBox: without focus the wheel goes on to the parent instead of
// altering the time.
void KWTimeEdit::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
        QTimeEdit::wheelEvent(event);
    else
        event->ignore();
}

KWDateEdit::KWDateEdit(QWidget* parent) : QDateEdit(parent)
{
    // Fixed year-first format, independent of the system locale; 5 March 2024 reads 2024-03-05.
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setCalendarPopup(true);
}
KWDateEdit::~KWDateEdit() = default;

KWDateTimeEdit::KWDateTimeEdit(QWidget* parent) : QDateTimeEdit(parent)
{
    // Joins the formats of KWDateEdit and KWTimeEdit, so a combined value reads the same as the
    // two separate fields.
    setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
KWDateTimeEdit::~KWDateTimeEdit() = default;

// Without a parent nothing in Qt's object tree deletes the model, and views do not take ownership
// of it, so the creator has to.
KWStandardItemModel::KWStandardItemModel() : QStandardItemModel(nullptr) {}
KWStandardItemModel::KWStandardItemModel(QObject* parent) : QStandardItemModel(parent) {}
// Sets the dimensions only; item() returns null for a cell until an item is set there.
KWStandardItemModel::KWStandardItemModel(int rows, int columns, QObject* parent)
    : QStandardItemModel(rows, columns, parent)
{
}
KWStandardItemModel::~KWStandardItemModel() = default;

// As with the item model, the parentless form leaves deletion to the creator. The source model is
// not owned by the proxy either.
KWSortFilterProxyModel::KWSortFilterProxyModel() : QSortFilterProxyModel(nullptr) {}
KWSortFilterProxyModel::KWSortFilterProxyModel(QObject* parent) : QSortFilterProxyModel(parent) {}
KWSortFilterProxyModel::~KWSortFilterProxyModel() = default;

}  // namespace RUZAR

namespace Lumenkit {

KWImpPushButton::KWImpPushButton(QWidget* parent) : QPushButton(parent)
{
    // Gives this button the same pointing-hand cursor as KWPushButton and KWSubPushButton, from
    // which it does not inherit.
    setCursor(Qt::PointingHandCursor);
}
KWImpPushButton::KWImpPushButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}
KWImpPushButton::~KWImpPushButton() = default;

}  // namespace Lumenkit
