#pragma once
// Drives real widgets as a user does: mouse clicks and key input only, and dialogs answered while
// their own event loop runs. The one way tests press buttons, type and choose: a widget the user
// cannot reach (missing, hidden or disabled) fails the test with a message that names it, where a
// call of its slot or of click() would act anyway. Every helper records the failure itself and
// returns false, so that a helper inside a modal loop never leaves the loop waiting; test code
// checks the result with QVERIFY to stop at the first failed step.

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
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

// Records a failure of the current test with the reason, or warns with it in a tool that runs no
// test (the picture makers); always false.
inline bool Fail(const QString& reason)
{
    if (QTest::currentTestFunction())
        QTest::qFail(qPrintable(reason), __FILE__, __LINE__);
    else
        qWarning("%s", qPrintable(reason));
    return false;
}

// What a failure message calls the widget: the caller's words, else its object name and class.
inline QString NameOf(const QWidget* widget, const char* what)
{
    if (what) return QLatin1String(what);
    if (!widget) return QStringLiteral("a missing widget");
    return QStringLiteral("%1 (%2)").arg(widget->objectName(),
                                         QLatin1String(widget->metaObject()->className()));
}

// True when a user can act on the widget: it exists, shows and takes input.
inline bool Reachable(const QWidget* widget, const char* what)
{
    if (!widget) return Fail(QStringLiteral("%1 does not exist").arg(NameOf(widget, what)));
    if (!widget->isVisible()) return Fail(QStringLiteral("%1 is hidden").arg(NameOf(widget, what)));
    if (!widget->isEnabled()) return Fail(QStringLiteral("%1 is disabled").arg(NameOf(widget, what)));
    return true;
}

// Shows a widget built by the test as its own window, as a user would see it, and waits until
// it is on screen: only then can a user (and the driver) reach its buttons.
inline bool Show(QWidget* window)
{
    window->show();
    window->activateWindow();
    if (QTest::qWaitForWindowExposed(window)) return true;
    return Fail(QStringLiteral("%1 did not show").arg(NameOf(window, nullptr)));
}

// Where a click hits the widget: a check box or radio button only reacts on its box and its text.
inline QPoint ClickPoint(QWidget* widget)
{
    auto* button = qobject_cast<QAbstractButton*>(widget);
    const bool check = qobject_cast<QCheckBox*>(widget);
    if (!button || (!check && !qobject_cast<QRadioButton*>(widget))) return widget->rect().center();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const auto element = check ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect;
    return button->style()->subElementRect(element, &option, button).center();
}

// A left click on the widget, which must be shown and enabled. A click that opens a modal dialog
// returns when the dialog has closed: answer it with WhenShown first.
inline bool Click(QWidget* widget, const char* what = nullptr)
{
    if (!Reachable(widget, what)) return false;
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, ClickPoint(widget));
    return true;
}

// Ticks or clears a check box (or any checkable button) with a click, when it is not so already.
inline bool SetChecked(QAbstractButton* box, bool checked, const char* what = nullptr)
{
    if (!Reachable(box, what)) return false;
    if (box->isChecked() != checked) Click(box, what);
    if (box->isChecked() == checked) return true;
    return Fail(QStringLiteral("%1 did not change its tick").arg(NameOf(box, what)));
}

// Chooses the entry with that text with the keys a user presses on a closed combo box: from the
// first entry down until it stands on the text. An editable box's field takes Home for itself, so
// there the arrow walks up to the first entry.
inline bool Choose(QComboBox* combo, const QString& text, const char* what = nullptr)
{
    if (!Reachable(combo, what)) return false;
    if (combo->findText(text) < 0)
        return Fail(QStringLiteral("%1 offers no \"%2\"").arg(NameOf(combo, what), text));
    QTest::keyClick(combo, Qt::Key_Home);
    for (int k = 0; combo->isEditable() && k < combo->count(); ++k) QTest::keyClick(combo, Qt::Key_Up);
    for (int k = 0; k < combo->count() && combo->currentText() != text; ++k)
        QTest::keyClick(combo, Qt::Key_Down);
    if (combo->currentText() == text) return true;
    return Fail(QStringLiteral("%1 stands on \"%2\"").arg(NameOf(combo, what), combo->currentText()));
}

// A click on the tab with that index of a tab widget's bar.
inline bool ClickTab(QTabWidget* tabs, int index)
{
    if (!Reachable(tabs, "the tab widget")) return false;
    QTabBar* bar = tabs->tabBar();
    if (index < 0 || index >= bar->count() || !bar->isTabEnabled(index))
        return Fail(QStringLiteral("tab %1 of %2 cannot be chosen").arg(index).arg(NameOf(tabs, nullptr)));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    if (tabs->currentIndex() == index) return true;
    return Fail(QStringLiteral("%1 stays on tab %2").arg(NameOf(tabs, nullptr)).arg(tabs->currentIndex()));
}

// A click on a section of a header, as a user sorts or selects a column.
inline bool ClickSection(QHeaderView* header, int section)
{
    if (!Reachable(header, "the header")) return false;
    const int along = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
    const QPoint at = header->orientation() == Qt::Horizontal ? QPoint(along, header->height() / 2)
                                                              : QPoint(header->width() / 2, along);
    if (header->isSectionHidden(section) || !header->viewport()->rect().contains(at))
        return Fail(QStringLiteral("section %1 of the header is not shown").arg(section));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

inline bool ClickChild(const QObject* parent, const QString& name)
{
    return Click(VisibleChild(parent, name), qPrintable(name));
}

// A click on a cell of a view, scrolled into sight first; a double click when asked.
inline bool ClickCell(QAbstractItemView* view, const QModelIndex& index,
                      Qt::MouseButton button = Qt::LeftButton, bool twice = false)
{
    if (!Reachable(view, "the view")) return false;
    if (!index.isValid()) return Fail(QStringLiteral("no such cell"));
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    if (!view->viewport()->rect().contains(at)) return Fail(QStringLiteral("the cell is not in sight"));
    QTest::mouseMove(view->viewport(), at);  // the pointer rests where the click lands; some views read it
    QTest::mouseClick(view->viewport(), button, Qt::NoModifier, at);
    // A double click is a press and release, then the second press as a double click.
    if (twice) QTest::mouseDClick(view->viewport(), button, Qt::NoModifier, at);
    return true;
}

// A press and release on the check box that a view draws in the row, the rows above it unfolded
// and the row scrolled into sight first, the cursor moved there as the mouse moves it.
inline bool ClickCheckIndicator(QAbstractItemView* view, const QModelIndex& index, const char* what = nullptr)
{
    if (!Reachable(view, what)) return false;
    if (!index.isValid()) return Fail(QStringLiteral("the row is not in %1").arg(NameOf(view, what)));
    if (auto* tree = qobject_cast<QTreeView*>(view)) {
        bool unfolded = false;
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent()) {
            if (tree->isExpanded(up)) continue;
            tree->expand(up);
            unfolded = true;
        }
        if (unfolded && tree->isAnimated()) QTest::qWait(400);  // the rows slide open first
    }
    view->scrollTo(index);
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = view->visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
    QTest::mouseMove(view->viewport(), box.center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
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
inline bool TypeText(QLineEdit* edit, const QString& text, const char* what = nullptr)
{
    if (!Click(edit, what)) return false;
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);  // leaves the field, as a user moving on does
    if (edit->text() == text) return true;
    return Fail(QStringLiteral("%1 reads \"%2\"").arg(NameOf(edit, what), edit->text()));
}

// Types the text into a search field and presses Enter, as a user starts a search.
inline bool Search(QLineEdit* edit, const QString& text, const char* what = nullptr)
{
    if (!TypeText(edit, text, what)) return false;
    QTest::keyClick(edit, Qt::Key_Return);
    return true;
}

// Types a time into an "HH:mm:ss" edit: the hours selected from the start, then the digits; a
// full section moves on to the next one by itself.
inline bool TypeTime(QTimeEdit* edit, const QTime& time, const char* what = nullptr)
{
    if (!Click(edit, what)) return false;
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClicks(edit, time.toString(QStringLiteral("HHmmss")));
    if (edit->time() == time) return true;
    return Fail(QStringLiteral("%1 reads %2").arg(NameOf(edit, what), edit->time().toString()));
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

// A click at a point of the widget, the pointer moved there first: for widgets that read where the
// pointer rests or act on hover (the move brings the enter and leave events).
inline bool ClickAt(QWidget* widget, const QPoint& at, Qt::MouseButton button = Qt::LeftButton,
                    const char* what = nullptr)
{
    if (!Reachable(widget, what)) return false;
    QWidget* window = widget->window();
    if (!widget->rect().contains(at) || !window->rect().contains(widget->mapTo(window, at)))
        return Fail(QStringLiteral("(%1, %2) of %3 is not in sight")
                        .arg(at.x())
                        .arg(at.y())
                        .arg(NameOf(widget, what)));
    QTest::mouseMove(widget, at);
    QTest::mouseClick(widget, button, Qt::NoModifier, at);
    return true;
}

// Answers the next popup menu: notes its entries (a disabled one with a leading "-"), then chooses
// the entry with that text with the arrow keys and Enter; an empty text closes it with Escape.
inline void AnswerMenu(const QString& entry, QStringList* entries = nullptr)
{
    WhenShown([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
              [entry, entries](QWidget* widget) {
                  auto* menu = static_cast<QMenu*>(widget);
                  QAction* wanted = nullptr;
                  for (QAction* action : menu->actions()) {
                      if (action->isSeparator()) continue;
                      if (entries)
                          *entries << (action->isEnabled() ? QString() : QStringLiteral("-")) +
                                          action->text();
                      if (action->text() == entry && action->isEnabled()) wanted = action;
                  }
                  for (int k = 0; wanted && k < menu->actions().size() && menu->activeAction() != wanted; ++k)
                      QTest::keyClick(menu, Qt::Key_Down);
                  if (wanted && menu->activeAction() == wanted) {
                      QTest::keyClick(menu, Qt::Key_Return);
                      return;
                  }
                  QTest::keyClick(menu, Qt::Key_Escape);
                  if (!entry.isEmpty()) Fail(QStringLiteral("the menu offers no \"%1\"").arg(entry));
              },
              "the menu");
}

// Closes the open popup (a drop-down, a menu) with a click outside it, as a user clicking elsewhere.
inline bool ClosePopup()
{
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup) return Fail(QStringLiteral("no popup is open"));
    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, QPoint(-5, -5));
    if (!popup->isVisible()) return true;
    return Fail(QStringLiteral("%1 stays open").arg(NameOf(popup, nullptr)));
}

// The first index (depth first) whose data in that role equals the value.
inline QModelIndex FindData(const QAbstractItemModel* model, const QVariant& value, int role,
                            const QModelIndex& parent = QModelIndex())
{
    for (int row = 0; model && row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.data(role) == value) return index;
        const QModelIndex below = FindData(model, value, role, index);
        if (below.isValid()) return below;
    }
    return QModelIndex();
}

// A click on an item of a tree widget, once its parents are open and done unfolding and it is in sight.
inline bool ClickItem(QTreeWidget* tree, QTreeWidgetItem* item)
{
    if (!Reachable(tree, "the tree")) return false;
    if (!item || item->treeWidget() != tree || item->isHidden())
        return Fail(QStringLiteral("no such item shown"));
    bool folded = false;
    for (QTreeWidgetItem* up = item->parent(); up; up = up->parent()) folded = folded || !up->isExpanded();
    tree->scrollToItem(item);
    // A tree still unfolding takes no click; its animation runs for 250 ms.
    if (folded && tree->isAnimated()) QTest::qWait(300);
    const QPoint at = tree->visualItemRect(item).center();
    if (!tree->viewport()->rect().contains(at)) return Fail(QStringLiteral("the item is not in sight"));
    QTest::mouseMove(tree->viewport(), at);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

}  // namespace WindowDriver
