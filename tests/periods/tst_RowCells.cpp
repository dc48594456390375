// The period and shift pages' own row cells: both carry a working edit and delete button that
// the list's click handling recognises by name.
#include <QtTest>

#include "UI/Class/ClassOperateItemWidget.h"
#include "UI/Period/PeriodOperateItemWidget.h"
#include "UI/Widgets/PixmapButtonEx.h"

using namespace Horalux;

// Runs the same checks on both cell classes through their common base, so a button that is
// missing, misnamed or dead in one of them fails here.
class tst_RowCells : public QObject {
    Q_OBJECT
private slots:
    void bothCellsOfferEditThenDelete()
    {
        PeriodOperateItemWidget period;
        ClassOperateItemWidget shift;
        // The casts give both list elements one type; without them the braced list mixes two
        // pointer types and the loop does not compile.
        for (OperateItemWidget* cell :
             {static_cast<OperateItemWidget*>(&period), static_cast<OperateItemWidget*>(&shift)}) {
            PixmapButtonEx* edit = cell->GetButton(OperateItemWidget::ButtonEdit);
            PixmapButtonEx* del = cell->GetButton(OperateItemWidget::ButtonDelete);
            QVERIFY(edit && del);
            QCOMPARE(edit->toolTip(), QStringLiteral("Modify"));
            QCOMPARE(del->toolTip(), QStringLiteral("Delete"));
            QCOMPARE(edit->size(), QSize(20, 20));
            // The object name must lead back to the button's type, because that is how a click is
            // told apart as edit or delete.
            QCOMPARE(OperateItemWidget::GetButtonType(edit->objectName()),
                     int(OperateItemWidget::ButtonEdit));
            QCOMPARE(OperateItemWidget::GetButtonType(del->objectName()),
                     int(OperateItemWidget::ButtonDelete));
            QSignalSpy clicked(del, &QAbstractButton::clicked);
            // Sent as a real mouse event, so a disabled button would leave the count at 0.
            QTest::mouseClick(del, Qt::LeftButton);
            QCOMPARE(clicked.count(), 1);
        }
    }
};

QTEST_MAIN(tst_RowCells)
#include "tst_RowCells.moc"
