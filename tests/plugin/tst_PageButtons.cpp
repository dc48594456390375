// Every page of the workspace on the sample company, as the user first sees it: no button shown
// lies partly outside the widget that holds it (the skin's least button height once pushed the
// lower edge of form-sized buttons out of their rows, where it was cut off).
#include <QtTest>

#include "CutButtons.h"
#include "PluginHarness.h"

class tst_PageButtons : public QObject {
    Q_OBJECT
private slots:
    void noButtonIsCutByItsRow()
    {
        PluginHarness::Options options;
        options.demo = true;
        PluginHarness h(options);
        QVERIFY2(h.Boot(), qPrintable(h.Error()));
        QStringList cut;
        int seen = 0;
        for (int index = 0; index < 10; ++index) {
            QWidget* page = h.Page(index);
            if (!page) continue;
            h.ShowPage(index);
            QTest::qWait(100);
            int considered = 0;
            for (const QString& button : CutButtons(page, &considered))
                cut << QStringLiteral("page %1: %2").arg(index).arg(button);
            seen += considered;
        }
        QVERIFY(seen > 20);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
    }
};

QTEST_MAIN(tst_PageButtons)
#include "tst_PageButtons.moc"
