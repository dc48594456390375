// Every page of the workspace on the sample company, as the user first sees it: no button shown
// lies partly outside the widget that holds it (the skin's least button height once pushed the
// lower edge of form-sized buttons out of their rows, where it was cut off).
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QtTest>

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
            for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
                QWidget* row = button->parentWidget();
                // Buttons inside scrolled areas and views move under their viewport by design.
                if (!button->isVisible() || !row ||
                    row->objectName() == QLatin1String("qt_scrollarea_viewport") ||
                    qobject_cast<QAbstractScrollArea*>(row))
                    continue;
                ++seen;
                if (!row->rect().contains(button->geometry()))
                    cut << QStringLiteral("page %1: %2 (%3) at %4,%5 %6x%7 in %8 of height %9")
                               .arg(index)
                               .arg(button->objectName(), button->text())
                               .arg(button->x())
                               .arg(button->y())
                               .arg(button->width())
                               .arg(button->height())
                               .arg(row->objectName())
                               .arg(row->height());
            }
        }
        QVERIFY(seen > 20);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
    }
};

QTEST_MAIN(tst_PageButtons)
#include "tst_PageButtons.moc"
