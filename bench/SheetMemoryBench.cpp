// The memory the .xlsx reader takes: writes books of a given number of cells, then reads each in
// a process of its own (the reader alone, and through the spreadsheet automation that the person
// import uses) and prints the peak resident memory. Two kinds of book: the punch export's layout
// (eight columns of shared strings, the time of each row a string of its own) and the densest book
// the reader's limits let through (booleans and two-digit numbers in rows of 16,384 columns),
// which is the one that reaches the 20,000,000-cell limit.
//   horalux-sheet-memory-bench            every book, one line each
//   horalux-sheet-memory-bench read PATH api|automation   (the child: prints its peak in MB)
#include <sys/resource.h>
#include <zip.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>

#include "Lumenkit/AxExcelFunction.h"
#include "Toleron/CXlntExcelAPI.h"

namespace {
constexpr int kPunchColumns = 8;
constexpr int kDenseColumns = 16384;
constexpr int kNames = 1000;
constexpr double kKilobytesPerMegabyte = 1024.0;

// Writes the sheet's XML through a file, so that the writer holds no book in memory.
class SheetFile {
public:
    explicit SheetFile(const QString& path) : m_file(path) { m_file.open(QIODevice::WriteOnly); }
    void Write(const QByteArray& bytes)
    {
        m_buffer += bytes;
        if (m_buffer.size() > (1 << 20)) Flush();
    }
    void Flush()
    {
        m_file.write(m_buffer);
        m_buffer.clear();
    }

private:
    QFile m_file;
    QByteArray m_buffer;
};

const QByteArray kSheetHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet "
    "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
const QByteArray kSheetTail = "</sheetData></worksheet>";

// The punch layout: column 1 the row's own time string, column 2 to 8 strings shared by many.
void WritePunchBook(const QString& sheetPath, const QString& stringsPath, qint64 cells)
{
    const qint64 rows = cells / kPunchColumns;
    SheetFile sheet(sheetPath);
    SheetFile strings(stringsPath);
    strings.Write(
        "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">");
    for (int n = 0; n < kNames; ++n) strings.Write("<si><t>Person " + QByteArray::number(n) + "</t></si>");
    sheet.Write(kSheetHead);
    const char* letters = "ABCDEFGH";
    for (qint64 r = 1; r <= rows; ++r) {
        strings.Write("<si><t>2024-05-06 08:" + QByteArray::number(r % 60) + ":" + QByteArray::number(r) +
                      "</t></si>");
        const QByteArray row = QByteArray::number(r);
        QByteArray xml = "<row r=\"" + row + "\">";
        for (int c = 0; c < kPunchColumns; ++c) {
            const qint64 index = c == 0 ? kNames + r - 1 : (r * 7 + c) % kNames;
            xml += "<c r=\"" + QByteArray(1, letters[c]) + row + "\" t=\"s\"><v>" +
                   QByteArray::number(index) + "</v></c>";
        }
        sheet.Write(xml + "</row>");
    }
    sheet.Write(kSheetTail);
    strings.Write("</sst>");
    sheet.Flush();
    strings.Flush();
}

// The densest book: cells without references, "FALSE" or a two-digit number.
void WriteDenseBook(const QString& sheetPath, qint64 cells)
{
    SheetFile sheet(sheetPath);
    QRandomGenerator random(20251229);
    sheet.Write(kSheetHead);
    for (qint64 done = 0; done < cells;) {
        QByteArray xml = "<row>";
        for (int c = 0; c < kDenseColumns && done < cells; ++c, ++done)
            xml += random.bounded(5) < 3
                       ? QByteArray("<c t=\"b\"/>")
                       : "<c><v>" + QByteArray::number(10 + random.bounded(90)) + "</v></c>";
        sheet.Write(xml + "</row>");
    }
    sheet.Write(kSheetTail);
    sheet.Flush();
}

bool Zip(const QString& path, const QString& sheetPath, const QString& stringsPath)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return false;
    const auto add = [archive](const char* name, const QString& file) {
        zip_source_t* source = zip_source_file(archive, QFile::encodeName(file).constData(), 0, -1);
        return source && zip_file_add(archive, name, source, ZIP_FL_OVERWRITE) >= 0;
    };
    bool added = add("xl/worksheets/sheet1.xml", sheetPath);
    if (!stringsPath.isEmpty()) added = add("xl/sharedStrings.xml", stringsPath) && added;
    return zip_close(archive) == 0 && added;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / kKilobytesPerMegabyte;
}

int ReadChild(const QString& path, const QString& how)
{
    qint64 cells = 0;
    bool read = false;
    if (how == QLatin1String("api")) {
        Toleron::CXlntExcelAPI book;
        read = book.OpenExcel(path.toStdString(), false);
        book.ForEachCell([&cells](int, int, const std::string&) { ++cells; });
    } else {
        Lumenkit::AxExcelFunction book;
        read = book.OpenExcel(path, false);
        for (int row = book.NextRow(0); row != 0; row = book.NextRow(row)) ++cells;
    }
    std::printf("%s %lld %.0f\n", read ? "read" : "refused", static_cast<long long>(cells), PeakMegabytes());
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("read")) return ReadChild(args.at(2), args.at(3));
    QTemporaryDir dir;
    struct Book {
        const char* kind;
        qint64 cells;
    };
    const Book books[] = {{"punch", 2400000}, {"punch", 6400000}, {"dense", 2400000}, {"dense", 20000000}};
    for (const Book& book : books) {
        const QString sheet = dir.filePath(QStringLiteral("sheet.xml"));
        const QString strings = dir.filePath(QStringLiteral("strings.xml"));
        const bool punch = QByteArray(book.kind) == "punch";
        if (punch)
            WritePunchBook(sheet, strings, book.cells);
        else
            WriteDenseBook(sheet, book.cells);
        const QString path = dir.filePath(QStringLiteral("book.xlsx"));
        if (!Zip(path, sheet, punch ? strings : QString())) return 1;
        QFile::remove(sheet);
        QFile::remove(strings);
        for (const char* how : {"api", "automation"}) {
            QProcess child;
            child.start(app.applicationFilePath(), {QStringLiteral("read"), path, QString::fromLatin1(how)});
            child.waitForFinished(-1);
            const QList<QByteArray> answer = child.readAllStandardOutput().trimmed().split(' ');
            if (answer.size() != 3) return 1;
            std::printf("xlsx_%s_%lld_cells_%s_peak_mb: %s (%s)\n", book.kind,
                        static_cast<long long>(book.cells), how, answer.at(2).constData(),
                        answer.at(0).constData());
        }
    }
    return 0;
}
