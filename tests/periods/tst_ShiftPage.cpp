#include <QtTest>
class tst_ShiftPage : public QObject {
    Q_OBJECT
};
QTEST_MAIN(tst_ShiftPage)
#include "tst_ShiftPage.moc"
