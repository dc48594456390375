// The section slider: minutes from handle positions, folding and opening levels, and dragging.
#include <QtTest>

#include "UI/Configuration/SectionWgt.h"

namespace {
QString Sections(SectionWgt& slider)
{
    QStringList parts;
    for (int level = 0; level < SectionWgt::kLevelCount; ++level) {
        int begin = -1;
        int end = -1;
        slider.GetSection(level, &begin, &end);
        parts << QStringLiteral("%1-%2").arg(begin).arg(end);
    }
    return parts.join(QLatin1Char(' '));
}

void Send(QWidget* widget, QEvent::Type type, const QPoint& pos)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Presses at from, moves through the points and releases at the last one.
void Drag(QWidget* widget, const QPoint& from, const QList<QPoint>& moves)
{
    Send(widget, QEvent::MouseButtonPress, from);
    for (const QPoint& point : moves) Send(widget, QEvent::MouseMove, point);
    Send(widget, QEvent::MouseButtonRelease, moves.isEmpty() ? from : moves.last());
}

// x of a minute on the bar: margin 8, 12 pixels per 30 minutes.
int XOf(int minute)
{
    return 8 + minute / 30 * 12;
}
}  // namespace

class TestSectionWgt : public QObject {
    Q_OBJECT
private slots:
    void levelsFoldAndOpen_data()
    {
        QTest::addColumn<QString>("steps");  // "e<level><0|1>" enable, "s<level>:<b>:<e>" set
        QTest::addColumn<QString>("sections");
        QTest::newRow("new slider") << ""
                                    << "0-120 120-240 240-360";
        QTest::newRow("set shares bounds") << "s1:90:300"
                                           << "0-90 90-300 300-360";
        QTest::newRow("fold level 1") << "e10"
                                      << "0-120 0-120 120-360";
        QTest::newRow("fold and open level 1") << "e10 e11"
                                               << "0-120 120-240 240-360";
        QTest::newRow("disable level 2 reaches 24 h") << "e20"
                                                      << "0-120 120-240 240-1440";
        QTest::newRow("enable level 2 again") << "e20 e21"
                                              << "0-120 120-240 240-360";
        QTest::newRow("late level 2 stays inside the day") << "s2:1380:1440 e20 e21"
                                                           << "0-120 120-1320 1320-1440";
        QTest::newRow("fold keeps level 0's end") << "s0:0:90 e10"
                                                  << "0-90 0-90 90-360";
    }
    void levelsFoldAndOpen()
    {
        QFETCH(QString, steps);
        QFETCH(QString, sections);
        SectionWgt slider;
        for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step.startsWith(QLatin1Char('e'))) {
                slider.SetLevelEnabled(step.mid(1, 1).toInt(), step.mid(2, 1) == QLatin1String("1"));
            } else {
                const QStringList v = step.mid(1).split(QLatin1Char(':'));
                slider.SetSection(v.at(0).toInt(), v.at(1).toInt(), v.at(2).toInt());
            }
        }
        QCOMPARE(Sections(slider), sections);
    }

    // Dragging moves in whole 30-minute units, keeps a unit from the neighbour and tells the owner.
    void dragMovesInUnitsAndStopsAtNeighbours()
    {
        SectionWgt slider;
        slider.show();
        slider.grab();  // the hit rectangles follow the last paint
        QSignalSpy changed(&slider, &SectionWgt::sgnExchangeData);
        const int y = slider.height() / 2;
        Drag(&slider, QPoint(XOf(120) + 2, y), {QPoint(XOf(120) + 4, y)});  // less than a unit: nothing moves
        QCOMPARE(changed.count(), 0);
        slider.grab();
        // The target lies 8 pixels left of the pointer.
        Drag(&slider, QPoint(XOf(120) + 2, y), {QPoint(XOf(180) + 8, y)});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(Sections(slider), QStringLiteral("0-180 180-240 240-360"));

        slider.grab();
        Drag(&slider, QPoint(XOf(180) + 2, y), {QPoint(2, y)});  // past handle 0: stops a unit after it
        QCOMPARE(Sections(slider), QStringLiteral("0-30 30-240 240-360"));

        slider.grab();
        Drag(&slider, QPoint(XOf(360) + 2, y), {QPoint(slider.width() + 40, y)});  // past the right end: 24 h
        QCOMPARE(Sections(slider), QStringLiteral("0-30 30-240 240-1440"));
    }

    void pressWhereHandlesMeetOpensTheFoldedLevel()
    {
        SectionWgt slider;
        slider.SetLevelEnabled(1, false);  // p1 at 0, p2 at 120: handles 1 and 0 meet at 0
        slider.SetLevelEnabled(1, true);
        slider.SetSection(1, 120, 120);  // handles 1 and 2 meet at 120
        slider.show();
        slider.grab();
        const int y = slider.height() / 2;
        Drag(&slider, QPoint(XOf(120) + 2, y), {QPoint(XOf(180) + 8, y)});
        QCOMPARE(Sections(slider), QStringLiteral("0-120 120-180 180-360"));
    }
};

QTEST_MAIN(TestSectionWgt)
#include "tst_SectionWgt.moc"
