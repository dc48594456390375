// Widgets whose behaviour the pages rely on: the table's header check box, widths and cell buttons,
// the tree's click signal, the name dialog, the navigation bar, the slide-in panel, the combo boxes
// and the date pop-ups.
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "Lumenkit/CFloatDialog.h"
#include "Lumenkit/CMultipleComboBox.h"
#include "Lumenkit/CNavigationBarCtrl.h"
#include "Lumenkit/CommonFun.h"
#include "Lumenkit/VNAddGroup.h"
#include "Lumenkit/VNComboBox.h"
#include "Lumenkit/VNDateCalendar.h"
#include "RUZAR/KWBaseViewItemDelegate.h"
#include "RUZAR/KWCalendar.h"
#include "RUZAR/KWCalendarEx.h"
#include "RUZAR/KWDateCalendar.h"
#include "RUZAR/KWLineEdit.h"
#include "RUZAR/KWSearchEdit.h"
#include "RUZAR/KWSortFilterProxyModel.h"
#include "RUZAR/KWStandardItemModel.h"
#include "RUZAR/KWTableView.h"
#include "RUZAR/KWTreeView.h"
#include "WindowDriver.h"

using namespace RUZAR;
using Lumenkit::VNAddGroup;

namespace {

// Builds rows with a check box in column 0 and plain text in column 1, all unchecked. The parent
// owns the model and the model owns its items, so callers delete neither.
QStandardItemModel* CheckModel(int rows, QObject* parent)
{
    auto* model = new KWStandardItemModel(parent);
    model->setColumnCount(2);
    for (int r = 0; r < rows; ++r) {
        auto* item = new QStandardItem(QString::number(r));
        item->setCheckable(true);
        item->setCheckState(Qt::Unchecked);
        model->appendRow({item, new QStandardItem(QStringLiteral("Name %1").arg(r))});
    }
    return model;
}

// Makes one 20 by 20 pixmap for each state key from 0 to 3. darker(100) leaves state 0 in the
// given colour, and the factor grows to 160 for state 3, so the states differ.
ItemPixmapValue Pixmaps(const QColor& color)
{
    ItemPixmapValue value;
    for (int state = 0; state < 4; ++state) {
        QPixmap pixmap(20, 20);
        pixmap.fill(color.darker(100 + 20 * state));
        value.insert(state, QVariant::fromValue(pixmap));
    }
    return value;
}

constexpr int kWeekRows = 6;  // the calendar's rows of days, below the row of day names

// QCalendarWidget gives no public access to its table, so it is found by the object name Qt sets
// inside. The result is null if no child has that name.
QTableView* DaysOf(QCalendarWidget* calendar)
{
    return calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
}

// The cell of a grey day: of the month before in the first week, of the month after in the last two.
QModelIndex GreyDayCell(const QTableView* days, const QDate& day, const QDate& shown)
{
    // Any day of the displayed month will do as shown, since day lies in another month and the
    // comparison only picks the side to search.
    const bool before = day < shown;
    for (int row = before ? 1 : kWeekRows - 1; row <= (before ? 1 : kWeekRows); ++row)
        for (int column = 0; column < 7; ++column) {
            const QModelIndex cell = days->model()->index(row, column);
            // Cells hold just the day number, so the limit on rows is what tells 3 June in the
            // last weeks from 3 May in the first.
            if (cell.data().toInt() == day.day()) return cell;
        }
    return QModelIndex();
}

// Finds a day of the displayed month by its number, passing over the grey cells that carry the
// same number.
QModelIndex DayCell(const QTableView* days, int dayOfMonth)
{
    for (int row = 1; row <= kWeekRows; ++row)
        for (int column = 0; column < 7; ++column) {
            const QModelIndex cell = days->model()->index(row, column);
            // Six weeks always show some days of other months. In the first row a number above 7
            // belongs to the month before; in the last two, one below 15 belongs to the month
            // after. With May 2026 shown, the 28 in row 1 is 28 April and is skipped, and the
            // search goes on to 28 May.
            const bool grey =
                (row == 1 && cell.data().toInt() > 7) || (row >= kWeekRows - 1 && cell.data().toInt() < 15);
            if (!grey && cell.data().toInt() == dayOfMonth) return cell;
        }
    return QModelIndex();
}

// visualRect() is in viewport coordinates, so the click must go to the viewport; sent to the table
// itself it would be off by any frame or header.
void ClickCell(QTableView* days, const QModelIndex& cell)
{
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(cell).center());
}

}  // namespace

// Each slot builds its own widgets, works them through clicks, keys, model changes or calls, and
// compares the recorded signals and the resulting state. Slots that aim clicks at coordinates
// first show the widget and wait until it is exposed, because the layout is not settled before
// that. No slot passes widgets on to another, but the current folder and the skin apply to the
// whole program.
class TestToolkitWidgets : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QDir::setCurrent(QStringLiteral(HORALUX_TEST_RESOURCES));
        // QSignalSpy keeps signal arguments as variants, so the role enum carried by
        // SignalPixmapClicked is registered under its full name before any spy is made.
        qRegisterMetaType<RUZAR::struTreeViewData::KWItemDataRole>("RUZAR::struTreeViewData::KWItemDataRole");
    }

    void headerCheckBoxFollowsRows()
    {
        KWTableView view;
        QStandardItemModel* model = CheckModel(3, &view);
        // The view sees only the proxy, while headerState below reads the source model. The header
        // state therefore has to pass through the proxy to the model that holds the rows.
        KWSortFilterProxyModel proxy;
        proxy.setSourceModel(model);
        view.setModel(&proxy);
        QVERIFY(view.HasHeaderCheckBox());
        auto headerState = [&] { return model->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(); };
        QCOMPARE(headerState(), int(Qt::Unchecked));
        // One of three rows ticked gives the partial state; the header turns fully checked only
        // when the other two follow.
        model->item(1)->setCheckState(Qt::Checked);
        QCOMPARE(view.GetHeaderCheckState(), Qt::PartiallyChecked);
        QCOMPARE(headerState(), int(Qt::PartiallyChecked));
        model->item(0)->setCheckState(Qt::Checked);
        model->item(2)->setCheckState(Qt::Checked);
        QCOMPARE(headerState(), int(Qt::Checked));
        model->appendRow(new QStandardItem);  // a row without a check box does not count
        QCOMPARE(headerState(), int(Qt::Checked));
        model->item(0)->setCheckState(Qt::Unchecked);
        QCOMPARE(headerState(), int(Qt::PartiallyChecked));
    }

    void headerCheckColumnDeclaredBeforeRows()
    {
        KWTableView view;
        // Four columns and no rows: there is no item yet from which a check box could be inferred.
        KWStandardItemModel model(0, 4);
        view.setModel(&model);
        QVERIFY(!view.HasHeaderCheckBox());
        // The role is set while the view already shows the model, so the view has to react to the
        // header change and not just look once in setModel().
        model.setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);  // as the list pages do
        QVERIFY(view.HasHeaderCheckBox());
    }

    void headerClickTogglesEveryRow()
    {
        KWTableView view;
        QStandardItemModel* model = CheckModel(4, &view);
        view.setModel(model);
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The spy is made after the rows were added, so it records only what the click changes.
        // Header changes have a signal of their own, headerDataChanged, and do not enter this
        // count.
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QHeaderView* header = view.header();
        // A point 16 pixels into the first section and halfway down the header, where its check
        // box has to react.
        const QPoint box(header->sectionViewportPosition(0) + 16, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, box);
        QCOMPARE(changed.count(), 4);  // once per row
        for (int r = 0; r < 4; ++r) QCOMPARE(model->item(r)->checkState(), Qt::Checked);
        QCOMPARE(model->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::Checked));
        // With every row ticked, a second click on the same spot clears them all again.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, box);
        for (int r = 0; r < 4; ++r) QCOMPARE(model->item(r)->checkState(), Qt::Unchecked);
        QCOMPARE(view.GetHeaderCheckState(), Qt::Unchecked);
    }

    void headerWidthRoleSizesSections()
    {
        KWTableView view;
        QStandardItemModel model(0, 3);
        // These widths are stored before the view gets the model, so setModel() has to read them.
        // The change to 90 further down comes afterwards and must arrive through the header's
        // change signal.
        model.setHeaderData(0, Qt::Horizontal, 44, struTreeViewData::HeaderWidthRole);
        model.setHeaderData(1, Qt::Horizontal, 150, struTreeViewData::HeaderWidthRole);
        view.setModel(&model);
        QCOMPARE(view.header()->sectionSize(0), 44);
        QCOMPARE(view.header()->sectionSize(1), 150);
        model.setHeaderData(1, Qt::Horizontal, 90, struTreeViewData::HeaderWidthRole);
        QCOMPARE(view.header()->sectionSize(1), 90);
    }

    void cellButtonsAreHitTested()
    {
        KWTableView view;
        QStandardItemModel model(2, 2);
        for (int r = 0; r < 2; ++r) {
            QStandardItem* cell = new QStandardItem;
            // 129 is Qt::AlignLeft (1) plus Qt::AlignVCenter (128), passed as a plain number.
            cell->setData(129, struTreeViewData::ButtonAlignmentRole);  // left, vertically centred
            cell->setData(QVariant::fromValue(Pixmaps(Qt::blue)), struTreeViewData::FirstButtonPixmapRole);
            cell->setData(QVariant::fromValue(Pixmaps(Qt::red)), struTreeViewData::SecondButtonPixmapRole);
            cell->setData(QStringLiteral("Modify"), struTreeViewData::FirstButtonTipRole);
            model.setItem(r, 1, cell);
        }
        view.setModel(&model);
        view.resize(400, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy clicked(&view, &KWBaseView::SignalPixmapClicked);
        const QModelIndex cell = model.index(1, 1);
        // The rectangles come from the delegate's own function, given the same cell rectangle the
        // view uses, so the clicks below need no fixed pixel positions. Each entry's second member
        // is the button's rectangle.
        const auto buttons = KWBaseViewItemDelegate::CellButtons(view.visualRect(cell), cell);
        QCOMPARE(buttons.size(), 2);
        QVERIFY(buttons.at(0).second.left() < buttons.at(1).second.left());
        // The second button of the second row is chosen so that a wrong row or a fixed first
        // button would show in the signal's arguments.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, buttons.at(1).second.center());
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).value<QModelIndex>(), cell);
        QCOMPARE(clicked.at(0).at(1).value<struTreeViewData::KWItemDataRole>(),
                 struTreeViewData::SecondButtonPixmapRole);
        // A click beside the buttons is no button click.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                          view.visualRect(cell).topRight() + QPoint(-3, 3));
        QCOMPARE(clicked.count(), 1);
        // Press on a button and release elsewhere: nothing.
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, buttons.at(0).second.center());
        // Press and release land in different rows. The count stays at 1 from the earlier click,
        // since a button click needs both on the same button.
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, view.visualRect(model.index(0, 0)).center());
        QCOMPARE(clicked.count(), 1);
    }

    void treeReportsBothButtonsAndEmptySpace()
    {
        KWTreeView view;
        QStandardItemModel model;
        model.appendRow(new QStandardItem(QStringLiteral("Company")));
        view.setModel(&model);
        view.resize(200, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy clicked(&view, &KWTreeView::SignalClicked);
        const QPoint onRow = view.visualRect(model.index(0, 0)).center();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, onRow);
        QTest::mouseClick(view.viewport(), Qt::RightButton, {}, onRow);
        // The only row is at the top of a view 300 pixels high, so y = 250 is empty space. The
        // click must still be reported, with an invalid index.
        QTest::mouseClick(view.viewport(), Qt::RightButton, {}, QPoint(100, 250));
        QCOMPARE(clicked.count(), 3);
        QCOMPARE(clicked.at(0).at(1).toInt(), int(Qt::LeftButton));
        QCOMPARE(clicked.at(1).at(1).toInt(), int(Qt::RightButton));
        QVERIFY(!clicked.at(2).at(0).value<QModelIndex>().isValid());
    }

    // Type 0 measures the limit of 20 in characters and type 1 in UTF-8 bytes. An empty expected
    // text means that OK refuses the name.
    void nameDialogEnforcesPatternAndLength_data()
    {
        QTest::addColumn<int>("lenCheckType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("emitted");  // empty: refused
        const QString a20(20, QChar('a'));
        const QString cjk7(7, QChar(0x4E2D));  // 21 UTF-8 bytes
        QTest::newRow("plain") << 0 << "Morning"
                               << "Morning";
        QTest::newRow("colon") << 0 << "Mor:ning"
                               << "";
        QTest::newRow("question mark") << 0 << "Why?"
                                       << "";
        QTest::newRow("20 characters") << 0 << a20 << a20;
        // Too many characters are not refused: the field keeps the first 20, and the shortened
        // name is accepted.
        QTest::newRow("21 characters stop at 20") << 0 << a20 + "b" << a20;
        QTest::newRow("only blanks") << 0 << "   "
                                     << "";
        QTest::newRow("CJK counted as characters") << 0 << cjk7 << cjk7;
        // Seven characters of 3 bytes make 21, one over the limit. Unlike an overlong text of type
        // 0, this name is refused and not cut; six characters make 18 and pass.
        QTest::newRow("CJK over 20 bytes") << 1 << cjk7 << "";
        QTest::newRow("CJK within 20 bytes") << 1 << cjk7.left(6) << cjk7.left(6);
    }

    void nameDialogEnforcesPatternAndLength()
    {
        QFETCH(int, lenCheckType);
        QFETCH(QString, name);
        QFETCH(QString, emitted);
        QWidget owner;
        VNAddGroup dialog(&owner);
        dialog.SetLenCheckType(lenCheckType);
        dialog.SetMaxLen(20);
        // Not a raw string: moc loses the classes after a raw string that holds a double quote.
        dialog.SetNameRegExp(QStringLiteral("[^\\\\/:*?\"<>|]*"));
        dialog.SetParentGroupID(7);
        // The signal has two overloads, so qOverload names the one meant. A single OK must send
        // both, the second with the parent group's ID, or neither.
        QSignalSpy plain(&dialog, qOverload<QString>(&VNAddGroup::SignalNewName));
        QSignalSpy withParent(&dialog, qOverload<long long, const QString&>(&VNAddGroup::SignalNewName));
        dialog.show();
        dialog.SetName(name);  // as if pasted: the checks at OK hold even past the validator
        QVERIFY(WindowDriver::ClickChild(&dialog, QStringLiteral("btnOk")));
        const bool accepted = !emitted.isEmpty();
        QCOMPARE(plain.count(), accepted ? 1 : 0);
        QCOMPARE(withParent.count(), accepted ? 1 : 0);
        // The error hint and the signals exclude each other: a refused name shows the hint, an
        // accepted one does not.
        QCOMPARE(dialog.GetLineEdit()->IsErrorHintShown(), !accepted);
        if (accepted) {
            QCOMPARE(plain.at(0).at(0).toString(), emitted);
            QCOMPARE(withParent.at(0).at(0).toLongLong(), 7LL);
        }
        QVERIFY(dialog.isVisible());  // open until the owner says
        // OK never closes the dialog by itself, even for an accepted name. The owner calls this
        // slot once it is content, and it works after a refusal as well.
        dialog.CanCloseDialog();
        QVERIFY(!dialog.isVisible());
    }

    void nameDialogStringConnections()
    {
        // Connections by text are looked up at run time, so a changed parameter type would still
        // compile and only make connect() return false. A slot with fewer parameters than the
        // signal is allowed.
        VNAddGroup dialog;
        // The pages connect by signature strings; both forms must exist.
        QVERIFY(QObject::connect(&dialog, SIGNAL(SignalNewName(QString)), &dialog, SLOT(CanCloseDialog())));
        QVERIFY(QObject::connect(&dialog, SIGNAL(SignalNewName(long long, const QString&)), &dialog,
                                 SLOT(CanCloseDialog())));
        QVERIFY(QObject::connect(&dialog, SIGNAL(SignalSaveAndNew(long long, const QString&)), &dialog,
                                 SLOT(CanCloseDialog())));
    }

    void navigationBarEmitsAndExpands()
    {
        QWidget window;
        window.resize(1280, 800);
        Lumenkit::CNavigationBarCtrl bar(&window);
        bar.setFixedWidth(Lumenkit::CNavigationBarCtrl::kBarWidth);
        bar.setGeometry(0, 0, 60, 800);
        bar.SetShadeWidgetParent(&window);
        bar.SetAutoType(true);
        const QStringList texts{"Attendance Period", "Attendance Classes", "Attendance configuration"};
        // The loop index serves as the item's ID, and this ID is what SignalClickedItem carries.
        for (int i = 0; i < texts.size(); ++i) bar.AddItem(i, QIcon(), texts.at(i));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicked(&bar, &Lumenkit::CNavigationBarCtrl::SignalClickedItem);
        // Skips the 8 pixels above the first row and two whole rows, then goes 20 pixels into the
        // third, the item with ID 2.
        const int rowY = 8 + Lumenkit::CNavigationBarCtrl::kRowHeight * 2 + 20;
        QWidget* list = bar.findChild<QWidget*>(QStringLiteral("CNavigationList"));
        QVERIFY(list);
        // The rows belong to a child widget found by its object name, so the click goes there,
        // while the signal comes from the bar.
        QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(30, rowY));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 2);
        bar.SetCurrentIndex(2);
        QCOMPARE(bar.GetCurrentIndex(), 2);
        // The overlay shows every text unclipped.
        bar.ShowOverlay(true);
        QWidget* overlay = bar.GetOverlay();
        QVERIFY(overlay && overlay->isVisible());
        // The overlay needs 56 pixels besides the text. The third text is the longest of the
        // three, so a width that holds it holds the others.
        QVERIFY(overlay->width() >= 16 + 28 + 12 + overlay->fontMetrics().horizontalAdvance(texts.at(2)));
        // The click lands 10 pixels from the right edge, at the height of the first row, so a row
        // must react over the full width of the overlay. The bar sends the same signal as before,
        // and the overlay hides.
        QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(overlay->width() - 10, 8 + 20));
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(clicked.at(1).at(0).toInt(), 0);
        QVERIFY(!overlay->isVisible());
    }

    void floatPanelSlidesAndSignals()
    {
        QWidget page;
        page.resize(900, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        Lumenkit::CFloatDialog panel(&page);
        panel.SetFixWidth(675);
        // The slide takes 30 ms, well within the 120 ms after which the timer below looks at the
        // panel in its final place.
        panel.SetAnimationDuration(30);
        QSignalSpy finished(&panel, &Lumenkit::CFloatDialog::SignalAnimationFinished);
        QSignalSpy closeClicked(&panel, &Lumenkit::CFloatDialog::SignalBtnCloseClicked);
        panel.AnimaShow(false);  // closed: shows nothing, signals nothing
        QVERIFY(!panel.isVisible());
        QCOMPARE(finished.count(), 0);
        // The owner's pattern: exec, close button asks, slide out, then end exec on the finish.
        connect(&panel, &Lumenkit::CFloatDialog::SignalBtnCloseClicked, &panel,
                [&] { panel.AnimaShow(false); });
        // The signal comes after the slide in as well as the slide out. Without the visibility
        // test, reject() would end exec() as soon as the panel had opened.
        connect(&panel, &Lumenkit::CFloatDialog::SignalAnimationFinished, &panel, [&] {
            if (!panel.isVisible()) panel.reject();
        });
        // exec() blocks until the panel is rejected, so the checks and the click on the close
        // button are scheduled beforehand and run inside its event loop.
        QTimer::singleShot(120, [&] {
            QVERIFY(panel.isVisible());
            // The panel sits at the page's right edge over its full height: x = 900 - 675 = 225,
            // 600 high.
            QCOMPARE(panel.geometry(), QRect(900 - 675, 0, 675, 600));
            QVERIFY(WindowDriver::Click(
                panel.findChild<QPushButton*>(QStringLiteral("CFloatDialogCloseButton"))));
            QVERIFY(panel.isVisible());  // the button only signals; the slide-out hides it
        });
        QCOMPARE(panel.exec(), int(QDialog::Rejected));
        QCOMPARE(closeClicked.count(), 1);
        QCOMPARE(finished.count(), 2);  // slide in, slide out
        QVERIFY(!panel.isVisible());
    }

    void multipleComboTicksAndValues()
    {
        Lumenkit::CMultipleComboBox combo;
        // With one item the current index of a plain QComboBox has nothing to change to, so the
        // signal must come from the tick itself, once for setting and once for clearing.
        combo.AppendItem(QStringLiteral("Late exception"), 11);
        QSignalSpy changed(&combo, qOverload<int>(&QComboBox::currentIndexChanged));
        combo.SetRowChecked(0, true);
        combo.SetRowChecked(0, false);
        QCOMPARE(changed.count(), 2);  // also with a single item
        combo.AppendItem(QStringLiteral("Absent"), 22);
        combo.AppendItem(QStringLiteral("Early"), 33);
        // The selection is given by the items' values, not row numbers. The order of the request
        // is dropped: 33, 11 comes back as 11, 33, and the text joins the names in row order too,
        // with semicolons.
        combo.SetSelectIndex({33, 11});
        QCOMPARE(combo.GetSelectIndex(), (QVector<int>{11, 33}));
        QCOMPARE(combo.lineEdit()->text(), QStringLiteral("Late exception;Early"));
    }

    void comboPressAlsoOverLineEdit()
    {
        Lumenkit::VNComboBox combo;
        // An editable combo box is covered by its line edit, which receives the press instead. The
        // press must be passed on, and only once.
        combo.setEditable(true);
        combo.resize(180, 26);
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        QSignalSpy pressed(&combo, &Lumenkit::VNComboBox::SignalMousePress);
        QTest::mouseClick(combo.lineEdit(), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(pressed.count(), 1);
    }

    void dateFieldTakesValueBeforeCallers()
    {
        KWDateCalendar field;
        field.ChangeDisplayType(KWDateCalendar::DisplayDate);
        field.InitDate(QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
        QDate seen;
        // The slot reads the date back from the field, as a page would. The field must therefore
        // have taken the new value before a slot connected from outside runs.
        connect(field.GetKWCalendar(), &KWCalendar::SgnDateTimeChanged, &field,
                [&] { seen = field.GetDate(); });
        // Setting the date in code must not signal, so seen keeps its initial invalid date.
        field.GetKWCalendar()->SetDateTime(QDateTime(QDate(2026, 3, 15), QTime(0, 0)));  // silent
        QVERIFY(!seen.isValid());
        // Sends the calendar's click signal by hand, so no pop-up has to be open. The selection of
        // the 16th that follows is the last change and decides the final value.
        emit field.GetKWCalendar()->GetCalendarWidget()->clicked(QDate(2026, 3, 15));
        field.GetKWCalendar()->GetCalendarWidget()->setSelectedDate(QDate(2026, 3, 16));
        QCOMPARE(seen, QDate(2026, 3, 16));
        QCOMPARE(field.text(), QStringLiteral("2026-03-16"));
    }

    void rangeFieldKeepsWholeDaysAndLimit()
    {
        Lumenkit::VNDateCalendar field;
        // The limit counts both end days, so 1 to 31 March is just allowed and must come back
        // unchanged, with its times.
        field.SetRestrcitDateRange(31);
        field.SetSelDate(QDateTime(QDate(2026, 3, 1), QTime(0, 0)),
                         QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59)));
        QDateTime begin, end;
        field.DateTimeRange(begin, end);
        QCOMPARE(begin, QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
        QCOMPARE(end, QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59)));
        QSignalSpy changed(&field, &RUZAR::KWDateTimeCalendar::SgnDateTimeChanged);
        QCalendarWidget* calendar = field.GetCalendar()->GetCalendarWidget();
        emit calendar->clicked(QDate(2026, 5, 20));  // first day
        emit calendar->clicked(QDate(2026, 4, 1));   // earlier and 50 days away: cut to 31 days
        // The two clicks make one choice and so one signal, sent when the second day completes the
        // range.
        QCOMPARE(changed.count(), 1);
        field.DateTimeRange(begin, end);
        // The day clicked first stays and the other moves towards it: from 20 May, 31 days counted
        // with both ends reach back to 20 April. The end still runs to the last second of its day.
        QCOMPARE(begin.date(), QDate(2026, 4, 20));
        QCOMPARE(end.date(), QDate(2026, 5, 20));
        QCOMPARE(end.time(), QTime(23, 59, 59));
    }

    // Opened with the mouse in the program's skin, a date pop-up shows the day names and the six
    // weeks whole, the single-day field's and the range field's alike.
    void datePopupsShowSixWholeWeeks()
    {
        Lumenkit::CommonFun::ApplyGlobalSkin();
        KWDateCalendar day;
        Lumenkit::VNDateCalendar range;
        // Pairs each field with its calendar, so that both kinds go through the same steps.
        const struct {
            QWidget* field;
            QCalendarWidget* calendar;
        } fields[] = {{&day, day.GetKWCalendar()->GetCalendarWidget()},
                      {&range, range.GetCalendar()->GetCalendarWidget()}};
        for (const auto& f : fields) {
            f.field->resize(200, 26);
            QVERIFY(WindowDriver::Show(f.field));
            QVERIFY(WindowDriver::Click(f.field));
            QTableView* days = DaysOf(f.calendar);
            QVERIFY(days->isVisible());
            // The cell in the bottom right corner. If it lies wholly within the viewport, neither
            // the last week nor the last column is cut off.
            const QRect lastWeek = days->visualRect(days->model()->index(kWeekRows, 6));
            QVERIFY2(days->viewport()->rect().contains(lastWeek),
                     qPrintable(QStringLiteral("the last week %1 high from %2 in %3")
                                    .arg(lastWeek.height())
                                    .arg(lastWeek.top())
                                    .arg(days->viewport()->height())));
            // An open pop-up takes the mouse input, so it is closed before the next field is
            // clicked.
            QVERIFY(WindowDriver::ClosePopup());
        }
    }

    // A click on a grey day of the month before or after picks that day and leaves the page as it
    // was, so that the range's other end is the day under the pointer at the second click.
    void rangeClickOnGreyDayKeepsThePage_data()
    {
        QTest::addColumn<QDate>("grey");
        // The second click is given as a day number in May, the month that must still be on the
        // page.
        QTest::addColumn<int>("other");
        QTest::addColumn<QDate>("begin");
        QTest::addColumn<QDate>("end");
        // 3 June is clicked first and 20 May second, so the two days also have to be put in order.
        // The next row takes them in calendar order, 28 April and then 5 May.
        QTest::newRow("next month") << QDate(2026, 6, 3) << 20 << QDate(2026, 5, 20) << QDate(2026, 6, 3);
        QTest::newRow("month before") << QDate(2026, 4, 28) << 5 << QDate(2026, 4, 28) << QDate(2026, 5, 5);
    }
    void rangeClickOnGreyDayKeepsThePage()
    {
        QFETCH(QDate, grey);
        QFETCH(int, other);
        const QDate shown(2026, 5, 15);
        Lumenkit::VNDateCalendar field;
        // Selecting a day in May before opening makes the pop-up start on that month, whatever
        // today's date is.
        field.SetSelDate(QDateTime(shown, QTime(0, 0)), QDateTime(shown, QTime(23, 59, 59)));
        field.resize(220, 26);
        QVERIFY(WindowDriver::Show(&field));
        QVERIFY(WindowDriver::Click(&field));
        QCalendarWidget* calendar = field.GetCalendar()->GetCalendarWidget();
        QTableView* days = DaysOf(calendar);
        const QModelIndex greyCell = GreyDayCell(days, grey, shown);
        QVERIFY(greyCell.isValid());
        ClickCell(days, greyCell);
        // QCalendarWidget by itself turns to the month of a grey day that is clicked; here the
        // page must stay on May.
        QCOMPARE(calendar->monthShown(), shown.month());
        QCOMPARE(field.GetCalendar()->GetBeginDate(), grey);
        // The cell is looked up after the first click, on the page as it is then.
        ClickCell(days, DayCell(days, other));
        QFETCH(QDate, begin);
        QFETCH(QDate, end);
        QDateTime first, last;
        field.DateTimeRange(first, last);
        QCOMPARE(first.date(), begin);
        QCOMPARE(last.date(), end);
        QVERIFY(!field.GetCalendar()->isVisible());  // the range is chosen: the pop-up closed
    }

    void searchReportsEmptySearch()
    {
        KWSearchEdit edit;
        QStringList searches;
        connect(&edit, &KWSearchEdit::SignalSearchBtnClicked, &edit,
                [&](QString& text) { searches << text; });
        edit.setText(QStringLiteral("  Ann "));
        QTest::keyClick(&edit, Qt::Key_Return);
        // Return on the emptied field must still signal, with an empty text. The first search
        // shows that blanks at both ends are removed: "  Ann " arrives as "Ann".
        edit.ClearTextContent();
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(searches, (QStringList{"Ann", ""}));
    }
};

QTEST_MAIN(TestToolkitWidgets)
#include "tst_ToolkitWidgets.moc"
