// Damaged report definitions. Each kept damaged file is refused with a message naming what is wrong,
// and the preview shows that message in place of pages. The shipped definitions with numbers or
// bytes changed at random (a fixed seed, so that a failure repeats) are refused or lay out and paint,
// without a hang or an overflow. REPORT_FUZZ_ROUNDS sets how many changed definitions are tried:
// a short run by default, e.g. REPORT_FUZZ_ROUNDS=50000 for a long one.
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QRandomGenerator>
#include <QtTest>
#include <climits>
#include <iterator>

#include "NCReport.h"
#include "NCReportOutput.h"
#include "NCReportPreviewWindow.h"
#include "ReportDefinition.h"
#include "ReportTable.h"

namespace {

const int kDefaultRounds = 600;
const qint64 kMostMsPerVariant = 5000;  // far above a real layout of this data; a hang fails here

const double kExtremes[] = {INT_MAX,
                            INT_MIN,
                            double(INT_MAX) + 1,
                            -1,
                            0,
                            0.5,
                            1e300,
                            -1e300,
                            1e-300,
                            ReportDefinition::kMaxField,
                            ReportDefinition::kMaxField + 1,
                            ReportDefinition::kMaxJoinedLines + 1,
                            ReportDefinition::kMaxRepeat,
                            ReportDefinition::kMaxBlockRows,
                            ReportDefinition::kMaxFontSize,
                            ReportDefinition::kMaxMargin,
                            3};

// The value with the target-th number of a walk in a fixed order replaced by number; seen ends at the
// count of numbers walked (a target of -1 only counts them).
QJsonValue Replaced(const QJsonValue& value, int& seen, int target, double number)
{
    if (value.isDouble()) return seen++ == target ? QJsonValue(number) : value;
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (int i = 0; i < array.size(); ++i) array[i] = Replaced(array.at(i), seen, target, number);
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = Replaced(it.value(), seen, target, number);
        return object;
    }
    return value;
}

int Rounds()
{
    return qEnvironmentVariableIsSet("REPORT_FUZZ_ROUNDS")
               ? qEnvironmentVariableIntValue("REPORT_FUZZ_ROUNDS")
               : kDefaultRounds;
}

// A header of 40 fields and detail strings of 120, enough for every shipped list to find its fields.
QString Line(const QString& prefix, int fields)
{
    QString line;
    for (int i = 0; i < fields; ++i) line += QString("%1%2,").arg(prefix).arg(i % 7 == 0 ? "1.50" : "x y");
    return line;
}

}  // namespace

class TestReportDefinitionFuzz : public QObject {
    Q_OBJECT
private:
    QList<QByteArray> m_shipped;
    QStringList m_lists;

    void Probe(const QByteArray& json)
    {
        QElapsedTimer timer;
        timer.start();
        ReportDefinition def;
        QString error;
        if (!ReportDefinition::Parse(json, def, error)) {
            QVERIFY(!error.isEmpty());
            return;
        }
        QStringList details;
        for (int i = 0; i < 4; ++i) details << Line(QString::number(i / 2), 120);
        const NCReportOutput output(def, ReportTable::Build(def, Line("h", 40), details));
        QVERIFY(output.pageCount() >= 1);
        QPicture picture;
        QPainter painter(&picture);
        output.paintPage(painter, output.pageCount());
        painter.end();
        QVERIFY2(timer.elapsed() < kMostMsPerVariant, json.constData());
    }

private slots:
    void initTestCase()
    {
        const QDir dir(REPORT_DEFINITION_DIR);
        for (const QString& name : dir.entryList({"*.ncr"}, QDir::Files)) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            m_shipped << file.readAll();
        }
        QVERIFY(!m_shipped.isEmpty());
    }

    void damagedFilesRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("a join of two thousand million fields")
            << "join-too-long.ncr"
            << "column 2: \"join\" 2147483647 is outside 1 to 64";
        QTest::newRow("a variable column's step past the fields")
            << "repeat-step-too-large.ncr"
            << "column 2 repeat: \"step\" 2147483647 is outside 1 to 65535";
        QTest::newRow("block rows past the fields")
            << "block-rows-too-far.ncr"
            << "blocks rows: \"first\" 2147483647 is outside 0 to 65535";
    }

    void damagedFilesRefused()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        const QString path = QString(DAMAGED_DEFINITION_DIR) + "/" + file;
        ReportDefinition def;
        QString error;
        QVERIFY(!ReportDefinition::Load(path, def, error));
        QCOMPARE(error, path + ": " + message);

        // The engine refuses every run, and the preview says why instead of showing a blank page.
        NCReport report;
        report.setReportFile(path, true);
        report.addStringList("baseInfo", {Line("h", 10)});
        QVERIFY(!report.runReportToPreview());
        QVERIFY(report.lastError().contains(message));
        NCReportPreviewWindow window;
        window.setReport(&report);
        window.setOutput(report.output());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QLabel* shown = window.findChild<QLabel*>("labReportError");
        QVERIFY(shown && shown->isVisible());
        QVERIFY2(shown->text().contains(message), qPrintable(shown->text()));
        QCOMPARE(window.pageCount(), 0);
    }

    void previewOfAGoodReportShowsNoMessage()
    {
        NCReport report;
        report.setReportFile(QString(REPORT_DEFINITION_DIR) + "/timeCard.ncr", true);
        QVERIFY(report.runReportToPreview());
        NCReportPreviewWindow window;
        window.setReport(&report);
        window.setOutput(report.output());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.findChild<QLabel*>("labReportError")->isVisible());
    }

    void buildStaysSafeOnExtremeNumbers()
    {
        // A definition made in code passes no range check: the table's own arithmetic must hold.
        ReportDefinition def;
        ReportColumnDef joined;
        joined.value = 3;
        joined.join = INT_MAX;
        ReportColumnDef repeated;
        repeated.value = INT_MAX - 1;
        repeated.repeatMax = ReportDefinition::kMaxRepeat;
        repeated.repeatStep = INT_MAX;
        repeated.caption.source = ReportFieldRef::Header;  // a copy per header field: three
        repeated.caption.index = 0;
        def.columns = {joined, repeated};
        const ReportTable table = ReportTable::Build(def, "h,i,j,", {"a,b,c,d,e,", "f,"});
        QCOMPARE(table.columns.size(), size_t(2));  // the copies whose fields lie past any string end
        QCOMPARE(table.rows.size(), size_t(2));
        QCOMPARE(table.rows.front().cells.front(), QString("d\ne"));

        def.blocks = true;
        def.block.rowFirst = INT_MAX;
        def.block.rowCount = 3;
        def.block.rowStride = INT_MAX;
        const ReportTable blocks = ReportTable::Build(def, "h,", {"a,b,c,"});
        QCOMPARE(blocks.rows.size(), size_t(1 + 3));  // the head and three empty rows
    }

    void changedNumbersRefusedOrLaidOut()
    {
        const int rounds = Rounds();
        QRandomGenerator random(20260131);
        for (int round = 0; round < rounds; ++round) {
            const QByteArray& shipped = m_shipped.at(int(random.bounded(m_shipped.size())));
            QJsonValue root = QJsonDocument::fromJson(shipped).object();
            int numbers = 0;
            Replaced(root, numbers, -1, 0);
            const int changes = 1 + int(random.bounded(3));
            for (int c = 0; c < changes && numbers > 0; ++c) {
                int seen = 0;
                const double number = kExtremes[random.bounded(int(std::size(kExtremes)))];
                root = Replaced(root, seen, int(random.bounded(numbers)), number);
            }
            Probe(QJsonDocument(root.toObject()).toJson());
            if (QTest::currentTestFailed()) return;
        }
    }

    void changedBytesRefusedOrLaidOut()
    {
        const int rounds = Rounds();
        QRandomGenerator random(20260201);
        const QByteArray alphabet = "0123456789-.e:,{}[]\" ";
        for (int round = 0; round < rounds; ++round) {
            QByteArray bytes = m_shipped.at(int(random.bounded(m_shipped.size())));
            const int changes = 1 + int(random.bounded(4));
            for (int c = 0; c < changes; ++c)
                bytes[int(random.bounded(bytes.size()))] = alphabet.at(int(random.bounded(alphabet.size())));
            Probe(bytes);
            if (QTest::currentTestFailed()) return;
        }
    }
};

QTEST_MAIN(TestReportDefinitionFuzz)
#include "tst_ReportDefinitionFuzz.moc"
