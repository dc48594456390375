#pragma once
// Writes the persons a person manager page lists as a person list file, in the twelve columns the
// person list import reads back: the text form (UTF-8, comma-separated) or a spreadsheet. Persons
// whose department the host does not know are left out (no department means the company's). The
// photos of the written persons are copied next to the file. At most kMaxExportedFingers named
// fingerprint pairs are written in one export. The caller shows the messages of the outcome.

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

#include "CorvModel/PersonRecords.h"

namespace CorvModel {
class ACSUserDataManager;
}
namespace Lumenkit {
class AxExcelFunction;
}

namespace Horalux {

class PersonListExporter {
    Q_DECLARE_TR_FUNCTIONS(PersonListExporter)
public:
    static constexpr int kBatch = 1000;  // persons between two progress steps
    static constexpr int kMaxExportedFingers = 4500;
    static constexpr int kMaxXlsRows = 65535;
    static constexpr int kSplitRows = 50000;  // rows of the first book when an .xls must be split

    enum class Outcome { Written, NotOpened, NotSaved };

    // What the page does around the writing: begin once the file is open, step every kBatch
    // persons (persons written, persons listed), end once every row is written.
    struct Progress {
        std::function<void()> begin;
        std::function<void(int, int)> step;
        std::function<void()> end;
    };

    PersonListExporter(CorvModel::ACSUserDataManager* manager, const QString& photoFolder, Progress progress);

    // The text form, written to a temporary name and renamed.
    Outcome WriteCsv(const QString& filePath, const std::vector<CorvModel::_PERSON>& persons);
    // The spreadsheet form through the automation object. A list of more than kMaxXlsRows persons
    // for a spreadsheet of limited rows continues after kSplitRows rows in "1_" and the file's
    // name beside it.
    Outcome WriteSheet(const QString& filePath, const std::vector<CorvModel::_PERSON>& persons, int total);

    // The translated column titles.
    static QStringList Header();
    // The translated name of a card type; empty for types without a name (6 included).
    static QString CardTypeName(int cardType);
    // Copies source to target unless they are the same, the source is missing or the target exists.
    static void CopyFileW(const QString& source, QString target);
    // Copies a person's photo (a bare file name in the photo folder) into folder.
    void CopyPhotoForExport(const CorvModel::_PERSON& person, const QString& folder) const;

private:
    std::map<uint32_t, QString> DepartmentPaths() const;
    // One person's twelve cells; m_fingers counts the named pairs written so far.
    QStringList ExportRow(const CorvModel::_PERSON& person, const QString& department, bool blankUnnamed,
                          const QString& folder);
    static bool OpenSheetForExport(Lumenkit::AxExcelFunction& book, const QString& path);

    CorvModel::ACSUserDataManager* m_manager = nullptr;
    QString m_photoFolder;
    Progress m_progress;
    int m_fingers = 0;
};

}  // namespace Horalux
