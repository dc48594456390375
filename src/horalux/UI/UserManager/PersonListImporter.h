#pragma once
// Reads a person list file (the text form or a spreadsheet) and stores its persons in the host,
// 50 a batch, through the data manager's bound inserts. Missing departments of the department
// paths are created; numbers and cards in use are refused; photos are copied into the photo
// folder; the host's limit of 20000 persons counts the persons not yet sent too. Problems are
// collected as texts for the operator. Work is linear in the lines of the file.

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <functional>
#include <map>

#include "CorvModel/PersonRecords.h"

namespace CorvModel {
class ACSUserDataManager;
}
namespace Lumenkit {
class AxExcelFunction;
}

namespace Horalux {

class PersonListImporter {
public:
    static constexpr int kBatchSize = 50;
    static constexpr int kMaxPersons = 20000;
    static constexpr int kMinHeaderFields = 11;
    static constexpr qint64 kMinPhotoBytes = 512;
    static constexpr qint64 kMaxPhotoBytes = 122880;

    // photoFolder: where imported photos are copied (created when missing).
    PersonListImporter(CorvModel::ACSUserDataManager* manager, const QString& photoFolder);

    // Imports the file; the number of persons stored.
    int ImportCsv(const QString& filePath);
    // Imports the rows of an opened sheet (row 1 is the header): five columns (number, name, sex,
    // certificate type and number) or the twelve of the export. The twelve are read from column 1
    // when cell (1, 1) is the export's "Num", else from column 2. The caller has checked the
    // sheet's size.
    int ImportSheet(const Lumenkit::AxExcelFunction& book, const QString& filePath);
    const QStringList& Errors() const { return m_errors; }
    // Called after every line, so that the caller can process events and show progress
    // (lines done, lines in all).
    void SetProgress(std::function<void(int, int)> progress) { m_progress = std::move(progress); }

    // The first five errors, each followed by ";" and a line break, then "......" when there
    // are five or more, then "Total Error Counter:" and their number; empty without errors.
    static QString ImportErrorText(const QStringList& errors);

private:
    enum class LineResult { Skipped, Refused, Accepted, LimitReached };
    enum class Layout { Text, Sheet, SheetFiveColumns };

    LineResult ReadLine(const QStringList& fields);
    bool FillRecord(const QStringList& fields, CorvModel::_PERSON& person);
    bool FillFiveColumnRecord(const QStringList& fields, CorvModel::_PERSON& person);
    void Begin(const QString& filePath, Layout layout);
    static QStringList SheetRow(const Lumenkit::AxExcelFunction& book, int row, int firstColumn, int count);
    uint32_t DepartmentOfPath(const QString& path);
    // The department of a path met for the first time: found, or created; 0 when refused.
    void LoadStoredNumbersAndCards();
    // Copies the person's picture (a file name in folder; empty: "<number>.jpg") into the photo
    // folder as "pic_<number>.jpg" and names it in the record; a picture of the wrong size is
    // reported and not copied.
    void CopyPhotoForImport(const QString& folder, const QString& picture, CorvModel::_PERSON& person);
    // Sends the batch as the two insert statements (persons, fingers) with their bound values;
    // true when the host stored them.
    void SendBatch();
    bool StoreBatch();
    static QString InsertStatement(const char* table, const QStringList& columns, int rows);
    void BindPersonRow(const CorvModel::_PERSON& person, QVariantList& values) const;
    static void BindFingerRow(const CorvModel::_PERSON& person, QVariantList& values);
    void AddImportError(const QString& text);
    QString PersonText(const char* message, const CorvModel::_PERSON& person, bool andSoOn) const;
    static int CardTypeOf(const QString& text);

    CorvModel::ACSUserDataManager* m_manager = nullptr;
    QString m_photoFolder;
    QString m_importFolder;
    Layout m_layout = Layout::Text;
    QStringList m_errors;
    QVector<CorvModel::_PERSON> m_batch;
    QSet<QString> m_numbers;                        // stored or accepted earlier in this import
    QSet<QString> m_cards;                          // the same, upper case
    std::map<QString, uint32_t> m_departmentPaths;  // path without trailing "\" -> id
    QString m_companyName;                          // null until read
    uint32_t m_nextCode = 0;
    int m_hostCount = 0;
    int m_stored = 0;
    std::function<void(int, int)> m_progress;
};

}  // namespace Horalux
