// Row-operation widgets, the pixmap button, the multi-select combo box, the period-kind selector
// and the department picker.
#include <QListWidget>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include "CorvModel/DepTreeModel.h"
#include "CorvModel/DepTreeProxyModel.h"
#include "FakeUserDataManager.h"
#include "HoverToolTip.h"
#include "Lumenkit/VNComboBox.h"
#include "PaintedTexts.h"
#include "UI/Common/DepartmentPathText.h"
#include "UI/Model/ATTStandardItemModel.h"
#include "UI/Widgets/ACSTableOperateItemWidget.h"
#include "UI/Widgets/ATTDepTreeDlg.h"
#include "UI/Widgets/ATTDeptComboBox.h"
#include "UI/Widgets/CSelectButton.h"
#include "UI/Widgets/DepTreeWidget.h"
#include "UI/Widgets/OperateItemWidget.h"
#include "UI/Widgets/PixmapButtonEx.h"
#include "UI/Widgets/QDevNameComboBox.h"
#include "UI/Widgets/QTypeLabel.h"
#include "WindowDriver.h"

using namespace Horalux;

namespace {
// The check box of a row of the open multi-select drop-down.
QAbstractButton* RowBox(QDevNameComboBox& combo, int row)
{
    // A missing list, row or row widget ends in null instead of a crash, whichever step fails.
    auto* list = qobject_cast<QListWidget*>(combo.view());
    QListWidgetItem* item = list ? list->item(row) : nullptr;
    QWidget* label = item ? list->itemWidget(item) : nullptr;
    return label ? label->findChild<QAbstractButton*>() : nullptr;
}

// Opens the drop-down with a click, clicks the boxes of the rows and closes it with a click
// elsewhere.
bool ClickRows(QDevNameComboBox& combo, const QList<int>& rows)
{
    // The first click that fails ends the function at once, which leaves the drop-down open if it
    // had been opened.
    if (!WindowDriver::Click(&combo, "the combo box")) return false;
    for (int row : rows)
        if (!WindowDriver::Click(RowBox(combo, row), "a row's box")) return false;
    return WindowDriver::ClosePopup();
}
}  // namespace

// The tests share no members: they build their own widgets and stores, so one can run alone or be
// moved without upsetting another.
class TestSmallWidgets : public QObject {
    Q_OBJECT
private slots:
    void operateItemWidgetButtons()
    {
        OperateItemWidget editOnly(nullptr, 1);
        QVERIFY(editOnly.GetButton(1) != nullptr);
        QVERIFY(editOnly.GetButton(2) == nullptr);
        QCOMPARE(editOnly.GetButton(1)->objectName(), QString("BtnEdit"));
        // As a bit mask 7 would include both 1 and 2, yet no button appears: the number is matched
        // as a whole, and an unknown one gives an empty widget.
        OperateItemWidget none(nullptr, 7);
        QVERIFY(none.GetButton(1) == nullptr && none.GetButton(2) == nullptr);
        OperateItemWidget both(nullptr, 3);
        // The object name leads back to the button's type. The match is case-sensitive, so
        // "btnedit" finds nothing and gives 0.
        QCOMPARE(OperateItemWidget::GetButtonType(both.GetButton(2)->objectName()), 2);
        QCOMPARE(OperateItemWidget::GetButtonType("btnedit"), 0);
    }

    void typedButtonsOnceEach()
    {
        QWidget parent;
        ACSTableOperateItemWidget* cell = ACSTableOperateItemWidget::CreateEditWidget(&parent);
        PixmapButtonEx* edit = cell->GetButton(OperateButtonEdit);
        QVERIFY(edit);
        QCOMPARE(edit->objectName(), QString("BtnEdit"));
        QCOMPARE(edit->toolTip(), QString("Modify"));
        // Edit is already there from CreateEditWidget, and neither None nor the unknown value 9
        // stands for a button, so the count below stays at 1.
        cell->AddButton(OperateButtonEdit);
        cell->AddButton(OperateButtonNone);
        cell->AddButton(static_cast<OperateButtonType>(9));
        QCOMPARE(cell->findChildren<PixmapButtonEx*>().size(), 1);
        cell->AddButton(OperateButtonEnable);
        QCOMPARE(cell->GetButton(OperateButtonEnable)->size(), QSize(48, 18));
        QVERIFY(cell->GetButton(OperateButtonNone) == nullptr);
    }

    void centredModel()
    {
        ATTStandardItemModel model;
        auto* item = new QStandardItem("x");
        item->setTextAlignment(Qt::AlignLeft);
        model.appendRow(item);
        // 132 is Qt::AlignCenter, 4 for the horizontal and 128 for the vertical centre. The model
        // answers with it even though the item itself asks for left alignment.
        QCOMPARE(model.index(0, 0).data(Qt::TextAlignmentRole).toInt(), 132);
    }

    void stretchKeepsCornersAndRepeatsTheMiddle()
    {
        QImage image(20, 20, QImage::Format_ARGB32);
        // The colour encodes the position, red for x and green for y, so a pixel in the result
        // tells which source pixel it came from. The largest value is 190, within the range of a
        // colour channel.
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y) image.setPixelColor(x, y, QColor(x * 10, y * 10, 0));
        const QImage wide =
            PixmapButtonEx::StretchKeepingCorners(QPixmap::fromImage(image), QSize(30, 20)).toImage();
        // Ten columns are added to the 20. Columns 0 to 9 are copied, 10 to 19 repeat source
        // column 9, and 20 to 29 take source columns 10 to 19, so x = 25 shows source column 15.
        // Only the top and bottom rows are compared.
        for (int y : {0, 19}) {
            for (int x = 0; x < 10; ++x) QCOMPARE(wide.pixelColor(x, y), image.pixelColor(x, y));
            for (int x = 10; x < 20; ++x) QCOMPARE(wide.pixelColor(x, y), image.pixelColor(9, y));
            for (int x = 20; x < 30; ++x) QCOMPARE(wide.pixelColor(x, y), image.pixelColor(x - 10, y));
        }
    }

    void pixmapButtonSignalsAndDisabledImage()
    {
        PixmapButtonEx button;
        QPixmap red(10, 10), green(10, 10), blue(10, 10), grey(10, 10);
        red.fill(Qt::red);
        green.fill(Qt::green);
        blue.fill(Qt::blue);
        grey.fill(Qt::gray);
        button.SetPixmaps(red, green, blue, grey);
        button.SetPixmaps(red, green, blue);  // keeps the disabled image
        button.resize(10, 10);
        button.setEnabled(false);
        // Grabbing paints the button in its disabled state; grey in the middle shows that the call
        // with three images left the fourth alone.
        QCOMPARE(button.grab().toImage().pixelColor(5, 5), QColor(Qt::gray));
        button.setEnabled(true);
        int left = 0, right = 0;
        connect(&button, &PixmapButtonEx::sgnLeftClicked, this, [&] { ++left; });
        connect(&button, &PixmapButtonEx::sgnRightClicked, this, [&] { ++right; });
        // A right click must raise only the button's own signal and not the clicked signal of
        // QPushButton, while a left click raises both kinds.
        QSignalSpy clicked(&button, &QPushButton::clicked);
        QTest::mouseClick(&button, Qt::RightButton);
        QCOMPARE(right, 1);
        QCOMPARE(left, 0);
        QCOMPARE(clicked.count(), 0);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(left, 1);
        QCOMPARE(clicked.count(), 1);
    }

    void multiSelectFace()
    {
        QDevNameComboBox combo;
        // The new box already holds one row, "All", at row 0. The items added below therefore sit
        // at rows 1 to 3.
        QCOMPARE(combo.count(), 1);
        combo.AddItem(1, "Late exception", 0);
        combo.AddItem(2, "Earlier exception", 1);
        combo.AddItem(3, "Absent", 2);
        combo.resize(200, 24);
        QVERIFY(WindowDriver::Show(&combo));
        // Ticking "All" ticks the three items with it. The list of selected items holds only those
        // three and not the "All" row.
        QVERIFY(ClickRows(combo, {0}));
        QCOMPARE(combo.currentText(), QString("All"));
        QCOMPARE(combo.m_listSelected.size(), 3);
        // With everything ticked, a click on row 2 takes "Earlier exception" out, and the face
        // lists the remaining names joined by semicolons.
        QVERIFY(ClickRows(combo, {2}));
        QCOMPARE(combo.currentText(), QString("Late exception;Absent"));
        QCOMPARE(combo.m_listSelected.size(), 2);
        // The id is the third argument of AddItem, so "Absent", second in the selection, has id 2.
        QCOMPARE(combo.m_listSelected.at(1).id, 2);
        // Reopening checks exactly the picked rows; closing keeps the face.
        QVERIFY(WindowDriver::Click(&combo, "the combo box"));
        auto* list = qobject_cast<QListWidget*>(combo.view());
        QVERIFY(list);
        QStringList marks;
        for (int row = 0; row < list->count(); ++row)
            marks << (qobject_cast<QTypeLabel*>(list->itemWidget(list->item(row)))->IsChecked() ? "1" : "0");
        // The marks run from row 0 down: "All" is off because one item is missing, then on, off
        // and on for the three items.
        QCOMPARE(marks.join(""), QString("0101"));
        QVERIFY(WindowDriver::ClosePopup());
        QCOMPARE(combo.currentText(), QString("Late exception;Absent"));

        // Both picked rows are clicked again, which unticks them and leaves an empty selection
        // with its own face text.
        QVERIFY(ClickRows(combo, {1, 3}));
        QCOMPARE(combo.currentText(), QString("None"));
        QVERIFY(combo.m_listSelected.isEmpty());
    }

    void selectButtonKeepsOneChecked()
    {
        CSelectButton select;
        QSignalSpy spy(&select, &CSelectButton::SignalBtnClicked);
        const QList<QPushButton*> buttons = select.findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 3);
        // The buttons are looked up by name so that the marks stand in a fixed order; "010" means
        // that only the second is checked.
        auto checked = [&] {
            QString marks;
            for (const char* name : {"m_btnFirst", "m_btnSecond", "m_btnThird"})
                marks += select.findChild<QPushButton*>(name)->isChecked() ? '1' : '0';
            return marks;
        };
        QCOMPARE(checked(), QString("100"));
        // Positions count from 0, so 1 is the second button.
        select.SetCurrentButton(1);
        QCOMPARE(checked(), QString("010"));
        // With three buttons the last position is 2; 3 is ignored and the earlier choice stays.
        select.SetCurrentButton(3);
        QCOMPARE(checked(), QString("010"));
        // Choosing a button from code reports nothing; the signal comes from a click.
        QCOMPARE(spy.count(), 0);
        QVERIFY(WindowDriver::Show(&select));
        QPushButton* second = select.findChild<QPushButton*>("m_btnSecond");
        QVERIFY(WindowDriver::Click(second));  // the checked one again: stays checked and reports again
        QCOMPARE(checked(), QString("010"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 1);
    }

    void departmentPicker()
    {
        FakeUserDataManager store;
        // The department gets id 2 and hangs under department 1, the company, which is why its
        // path below starts with "Company".
        store.AddTestDepartment(2, 1, "Sales");
        ATTDeptComboBox picker;
        picker.resize(200, 24);
        picker.Init(&store, true);
        // The signal has two overloads, one with the name and one with the id, so qOverload has to
        // say which one is watched.
        QSignalSpy names(&picker, qOverload<QString>(&ATTDeptComboBox::SignalDepartChange));
        QSignalSpy ids(&picker, qOverload<ulong>(&ATTDeptComboBox::SignalDepartChange));
        QVERIFY(WindowDriver::Show(&picker));
        QLineEdit* field = picker.ComboBox()->lineEdit();
        // Disabling the picker disables its child widgets too, including the line edit that
        // receives the press.
        picker.setEnabled(false);
        QTest::mouseClick(field, Qt::LeftButton);  // a press on the disabled picker
        QVERIFY(!picker.Popup()->isVisible());
        picker.setEnabled(true);
        QVERIFY(WindowDriver::Click(field, "the department field"));
        QVERIFY(picker.Popup()->isVisible());
        // The popup takes the width of the picker, 200, and is 210 high.
        QCOMPARE(picker.Popup()->size(), QSize(200, 210));
        QVERIFY(WindowDriver::Click(field, "the department field"));  // a second press closes it
        QVERIFY(!picker.Popup()->isVisible());
        // A click that hits no department leaves no current row, and clears the text.
        QVERIFY(WindowDriver::Click(field, "the department field"));
        QWidget* rows = picker.GetDepTreeWidget()->View()->viewport();
        // The point lies 10 pixels above the bottom of the view, well below the company and its
        // single department.
        QVERIFY(WindowDriver::ClickAt(rows, QPoint(100, rows->height() - 10), Qt::LeftButton, "the tree"));
        QCOMPARE(names.count(), 1);
        QCOMPARE(names.at(0).at(0).toString(), QString());
        // The id overload reports the same event as the name overload: 0 goes with the empty name.
        QCOMPARE(ids.at(0).at(0).toULongLong(), 0ULL);
        // With false as the second argument the choice is made silently: the text changes below,
        // but the count of name signals stays at 1.
        picker.SetCurrentDepId(2, false);
        picker.ShowCurrentDepartment();
        QCOMPARE(picker.CurrentText(), QString("Company\\Sales"));
        QCOMPARE(names.count(), 1);
        picker.Clear();
        // 0 stands for no department, the same value that the click on empty space reported.
        QCOMPARE(picker.CurrentDepartment(), 0u);
        picker.SetCheckable(true);
        QSignalSpy boxes(&picker, &ATTDeptComboBox::SignalCheckBoxClicked);
        QVERIFY(WindowDriver::Click(field, "the department field"));
        DepTreeWidget* tree = picker.GetDepTreeWidget();
        // The tree shows the filter model, so the index of the item has to be mapped before its
        // cell can be clicked.
        QVERIFY(WindowDriver::ClickCell(
            tree->View(), tree->FilterModel()->mapFromSource(tree->TreeModel()->GetItem(2)->index())));
        QCOMPARE(boxes.count(), 1);
        // With check boxes on, a click on a department reports the box and not a change of
        // department. The single name signal is still the one from the empty click, so Clear sent
        // none either.
        QCOMPARE(names.count(), 1);
    }

    // A path too wide for its room loses whole levels from its left before the department's own
    // name is touched; a name alone too wide keeps its start.
    void departmentPathsAreCutFromTheLeft_data()
    {
        QTest::addColumn<QString>("path");
        // Giving the room as a text instead of in pixels keeps the rows independent of the font
        // the test runs with.
        QTest::addColumn<QString>("room");  // the text whose width the room has
        QTest::addColumn<QString>("shown");
        const QString e(QChar(0x2026));
        const QString path = QStringLiteral("Brightwater Components\\Production\\Assembly");
        QTest::newRow("fits") << path << path << path;
        QTest::newRow("two levels") << path << e + "\\Production\\Assembly" << e + "\\Production\\Assembly";
        // The room is one letter short of the name after the company has gone. The whole level
        // "Production" is dropped then, and "Assembly" is not shortened.
        QTest::newRow("own level") << path << e + "\\Production\\Assembl" << e + "\\Assembly";
        // The room lacks only the width of the backslash, so the separator goes before a letter of
        // the name does.
        QTest::newRow("own name") << path << e + "Assembly" << e + "Assembly";
        // There is no level to drop here, so the end of the name makes way for the ellipsis.
        QTest::newRow("company alone") << "Brightwater Components"
                                       << "Brightwater"
                                       << "Brightwat" + e;
    }
    void departmentPathsAreCutFromTheLeft()
    {
        QFETCH(QString, path);
        QFETCH(QString, room);
        QFETCH(QString, shown);
        const QFontMetrics metrics(QApplication::font());
        // The same metrics measure the room and do the cutting, so a text that is exactly as wide
        // as its room has to fit.
        const QString result = ElideDepartmentPath(path, metrics, metrics.horizontalAdvance(room));
        // How many letters fit beside the ellipsis depends on the font. It is enough that the text
        // before it is a beginning of the path, as "Brightwat" is of "Brightwater Components".
        if (shown.endsWith(QChar(0x2026)))  // cut inside the name: as far as the room allows
            QVERIFY2(result.endsWith(QChar(0x2026)) && path.startsWith(result.chopped(1)),
                     qPrintable(result));
        else
            QCOMPARE(result, shown);
    }

    // At the width the pages give it, a chosen department whose path is longer than the picker
    // keeps its own name in view: while the field keeps the focus the choice leaves it with, and
    // once the user works elsewhere, when the path is cut at its left. A resting mouse gets the
    // whole path.
    void departmentPickerKeepsTheChosenNameInView()
    {
        const QString name = QStringLiteral("Logistics");
        FakeUserDataManager store;
        store.AddTestDepartment(2, 1, name);
        QWidget form;
        auto* picker = new ATTDeptComboBox(&form);
        picker->setGeometry(10, 10, 150, 25);
        // The second field gives the focus somewhere to go, which is what switches the picker to
        // its shortened text.
        auto* elsewhere = new QLineEdit(&form);
        elsewhere->setGeometry(10, 50, 150, 25);
        picker->Init(&store, false);
        QVERIFY(WindowDriver::Show(&form));
        QLineEdit* field = picker->ComboBox()->lineEdit();
        QVERIFY(WindowDriver::Click(field, "the department field"));
        DepTreeWidget* tree = picker->GetDepTreeWidget();
        QVERIFY(WindowDriver::ClickCell(
            tree->View(), tree->FilterModel()->mapFromSource(tree->TreeModel()->GetItem(2)->index())));
        const QString path = QStringLiteral("Company\\") + name;
        QCOMPARE(picker->CurrentText(), path);
        // If the font were so narrow that the path fitted, the checks below would prove nothing,
        // so the test stops here.
        QVERIFY(field->fontMetrics().horizontalAdvance(path) > field->width());  // the path does not fit
        // The focus may come back only after the popup has closed and its events have run, hence
        // the wait.
        QTRY_VERIFY(field->hasFocus());
        const QList<PaintedText> focused = PaintedTexts(field);
        QCOMPARE(focused.size(), 1);
        // The end is the start of the drawn text plus its width. A path 170 wide drawn from -40
        // ends at 130: its beginning is cut off at the left, and the name at its end is in view if
        // the field is at least 130 wide.
        const qreal end = focused[0].at.x() + field->fontMetrics().horizontalAdvance(focused[0].text);
        QVERIFY2(focused[0].at.x() < 0 && end <= field->width(),
                 qPrintable(QStringLiteral("drawn from %1 to %2 in %3")
                                .arg(focused[0].at.x())
                                .arg(end)
                                .arg(field->width())));
        QVERIFY(WindowDriver::Click(elsewhere, "another field"));
        const QList<PaintedText> shown = PaintedTexts(field);
        QCOMPARE(shown.size(), 1);
        // Only the two ends are compared, since the font decides whether the backslash before the
        // name still fits.
        QVERIFY2(shown[0].text.startsWith(QChar(0x2026)) && shown[0].text.endsWith(name),
                 qPrintable(shown[0].text));
        // The tool tip has to give the whole path although the field now paints a shortened one.
        QCOMPARE(RestingToolTip(field), path);
    }
};

QTEST_MAIN(TestSmallWidgets)
#include "tst_SmallWidgets.moc"
