// The .xlsx reader on damaged input: a valid book cut short at many lengths and with bytes
// changed at random (a fixed seed, so a failure repeats). Every variant must open or be refused
// without a crash, and an opened one must stay within its used range. HORALUX_FUZZ_SECONDS
// makes the changed bytes run for that long.
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include "FuzzBudget.h"
#include "Toleron/CXlntExcelAPI.h"

class TestXlsxReaderFuzz : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QByteArray m_valid;

    void Probe(const QByteArray& bytes)
    {
        const QString path = m_dir.filePath("variant.xlsx");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        Toleron::CXlntExcelAPI book;
        if (!book.OpenExcel(path.toStdString(), false)) return;
        std::string text;
        QVERIFY(book.GetRowCout() >= 0 && book.GetColumnCout() >= 0);
        QVERIFY(!book.GetCellValue(book.GetRowCout() + 1, 1, text));
        for (int row = 1; row <= qMin(book.GetRowCout(), 50); ++row)
            for (int column = 1; column <= qMin(book.GetColumnCout(), 20); ++column)
                QVERIFY(book.GetCellValue(row, column, text));
    }

private slots:
    void initTestCase()
    {
        const QString path = m_dir.filePath("valid.xlsx");
        Toleron::CXlntExcelAPI book;
        QVERIFY(book.OpenExcel(path.toStdString(), true));
        for (int row = 1; row <= 40; ++row)
            for (int column = 1; column <= 8; ++column)
                book.SetCellValue(row, column, QStringLiteral("r%1c%2").arg(row).arg(column).toStdString());
        QVERIFY(book.Save());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_valid = file.readAll();
        Toleron::CXlntExcelAPI reader;
        QVERIFY(reader.OpenExcel(path.toStdString(), false));
        QCOMPARE(reader.GetRowCout(), 40);
        QCOMPARE(reader.GetColumnCout(), 8);
    }

    void truncatedBooks()
    {
        for (int length = 0; length < m_valid.size(); length += qMax(1, m_valid.size() / 200))
            Probe(m_valid.left(length));
    }

    void changedBytes()
    {
        const quint32 seed = FuzzBudget::Seed(20241229);
        QRandomGenerator random(seed);
        for (FuzzBudget budget(400); budget.Next();) {
            QByteArray bytes = m_valid;
            const int changes = 1 + int(random.bounded(8));
            for (int i = 0; i < changes; ++i)
                bytes[int(random.bounded(bytes.size()))] = char(random.bounded(256));
            Probe(bytes);
        }
    }
};

QTEST_GUILESS_MAIN(TestXlsxReaderFuzz)
#include "tst_XlsxReaderFuzz.moc"
