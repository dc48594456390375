#pragma once
// Drives real widgets as a user does: mouse clicks and key input only, and dialogs answered while
// their own event loop runs. Every helper records a test failure instead of asserting, so that a
// modal loop is never left waiting for a test that has given up.

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <functional>

namespace WindowDriver {

constexpr int kDialogWaitMs = 20000;  // a dialog that has not appeared by then never will
constexpr int kPollMs = 10;

template <typename T = QWidget>
T* Child(const QObject* parent, const QString& name)
{
    return parent ? parent->findChild<T*>(name) : nullptr;
}

// The visible child of that name; the pages keep hidden twins of some dialogs' buttons.
template <typename T = QWidget>
T* VisibleChild(const QObject* parent, const QString& name)
{
    if (!parent) return nullptr;
    for (T* child : parent->findChildren<T*>(name))
        if (child->isVisible()) return child;
    return nullptr;
}

// Where a click hits the widget: a check box only reacts on its box and its text.
inline QPoint ClickPoint(QWidget* widget)
{
    auto* box = qobject_cast<QCheckBox*>(widget);
    if (!box) return widget->rect().center();
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    return box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box).center();
}

// A left click on the widget, which must be shown and enabled.
inline bool Click(QWidget* widget, const char* what)
{
    if (!widget || !widget->isVisible() || !widget->isEnabled()) {
        QTest::qFail(qPrintable(QStringLiteral("cannot click %1").arg(QLatin1String(what))), __FILE__,
                     __LINE__);
        return false;
    }
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, ClickPoint(widget));
    return true;
}

inline bool ClickChild(const QObject* parent, const QString& name)
{
    return Click(VisibleChild(parent, name), qPrintable(name));
}

// A click on a cell of a view, scrolled into sight first.
inline bool ClickCell(QAbstractItemView* view, const QModelIndex& index)
{
    if (!view || !index.isValid()) {
        QTest::qFail("no such cell", __FILE__, __LINE__);
        return false;
    }
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
    return true;
}

// The first index (depth first) whose text in that column starts with the text.
inline QModelIndex FindText(const QAbstractItemModel* model, const QString& text,
                            const QModelIndex& parent = QModelIndex(), int column = 0)
{
    for (int row = 0; model && row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, column, parent);
        if (index.data().toString().startsWith(text)) return index;
        const QModelIndex below = FindText(model, text, model->index(row, 0, parent), column);
        if (below.isValid()) return below;
    }
    return QModelIndex();
}

// Replaces the text of a line edit by typing: select all, then the keys.
inline bool TypeText(QLineEdit* edit, const QString& text, const char* what)
{
    if (!Click(edit, what)) return false;
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);  // leaves the field, as a user moving on does
    if (edit->text() != text) {
        QTest::qFail(qPrintable(QStringLiteral("%1 reads \"%2\"").arg(QLatin1String(what), edit->text())),
                     __FILE__, __LINE__);
        return false;
    }
    return true;
}

// Types a time into an "HH:mm:ss" edit: the hours selected from the start, then the digits; a
// full section moves on to the next one by itself.
inline bool TypeTime(QTimeEdit* edit, const QTime& time, const char* what)
{
    if (!Click(edit, what)) return false;
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClicks(edit, time.toString(QStringLiteral("HHmmss")));
    if (edit->time() != time) {
        QTest::qFail(
            qPrintable(QStringLiteral("%1 reads %2").arg(QLatin1String(what), edit->time().toString())),
            __FILE__, __LINE__);
        return false;
    }
    return true;
}

// Walks the calendar to the day with the arrow keys, then clicks that day.
inline bool PickDay(QCalendarWidget* calendar, const QDate& day)
{
    auto* view =
        calendar ? calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview")) : nullptr;
    if (!view || !view->isVisible()) {
        QTest::qFail("no calendar shown", __FILE__, __LINE__);
        return false;
    }
    const qint64 steps = calendar->selectedDate().daysTo(day);
    for (qint64 k = 0; k < qAbs(steps); ++k) QTest::keyClick(view, steps < 0 ? Qt::Key_Left : Qt::Key_Right);
    if (calendar->selectedDate() != day) {
        QTest::qFail(
            qPrintable(QStringLiteral("the calendar stands on %1").arg(calendar->selectedDate().toString())),
            __FILE__, __LINE__);
        return false;
    }
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(view->currentIndex()).center());
    return true;
}

// Closes what a failed step left open, so that the test ends instead of waiting.
inline void CloseModals()
{
    for (int k = 0; k < 8; ++k) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        QCoreApplication::processEvents();
    }
}

// Once a visible widget that find() returns exists, act on it (once). Set up before the click
// that opens the dialog: that click returns only when the dialog has closed.
inline void WhenShown(const std::function<QWidget*()>& find, const std::function<void(QWidget*)>& act,
                      const char* what)
{
    auto* timer = new QTimer;
    const QDeadlineTimer deadline(kDialogWaitMs);
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget* widget = find();
        if (!widget && !deadline.hasExpired()) return;
        timer->stop();
        timer->deleteLater();
        if (!widget) {
            QTest::qFail(qPrintable(QStringLiteral("%1 did not appear").arg(QLatin1String(what))), __FILE__,
                         __LINE__);
            CloseModals();
            return;
        }
        act(widget);
        if (QTest::currentTestFailed()) CloseModals();
    });
    timer->start(kPollMs);
}

// The visible top-level widget of that class and object name (any name when empty).
template <typename T>
T* ShownTopLevel(const QString& name = QString())
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* typed = qobject_cast<T*>(widget);
        if (typed && typed->isVisible() && (name.isEmpty() || typed->objectName() == name)) return typed;
    }
    return nullptr;
}

// Answers the next file dialog by typing the path into its name field and pressing Enter.
inline void AnswerFileDialog(const QString& path)
{
    WhenShown([] { return ShownTopLevel<QFileDialog>(); },
              [path](QWidget* dialog) {
                  auto* name = Child<QLineEdit>(dialog, QStringLiteral("fileNameEdit"));
                  if (!name) {
                      QTest::qFail("the file dialog has no name field", __FILE__, __LINE__);
                      return;
                  }
                  name->setFocus();
                  QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
                  QTest::keyClicks(name, path);
                  QTest::keyClick(name, Qt::Key_Return);
                  // A completion list open over the field takes the first Enter.
                  if (dialog->isVisible()) QTest::keyClick(name, Qt::Key_Return);
              },
              "the file dialog");
}

}  // namespace WindowDriver
