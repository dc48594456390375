#pragma once
// Result page 0: the raw punch records of a query, one row per punch, with the names of the
// punch event and of the verification method and a button that opens the punch's picture. Its
// .xlsx export is the client layout that the punch record import reads back.

#include <QMap>
#include <QStringList>
#include <memory>
#include <vector>

#include "Engine/PunchRecordRow.h"
#include "ResultJobViewBase.h"

namespace CorvModel {
class ACSUserDataManager;
}

namespace Ui {
class PersonAttendanceRecord;
}

namespace Lumenkit {
class CIniFile;
}

namespace Horalux {

class PersonAttendanceRecord : public ResultJobViewBase {
    Q_OBJECT
public:
    static constexpr int kEventNameCount = 13;
    static constexpr int kFaceRecognitionEvent = 999;
    static constexpr int kHandMethod = 100;

    explicit PersonAttendanceRecord(QWidget* parent = nullptr);
    ~PersonAttendanceRecord() override;

    void Query(const ResultQuery& query) const override;
    void Feed(const ResultFeed& feed) override;

    void SetParams(CorvModel::ACSUserDataManager* users);
    void SetData(const std::vector<PunchRecordRow>& rows);

    QString ConvertAttendanceMethodToString(int method) const;
    QString ConvertAttendanceEventToString(int code) const;

    // Where the pictures of punches lie: the event-picture folder with a subfolder per punch date
    // (place A), and the flat picture folder (place B). A picture name that could leave its folder
    // (holding "/" or "\", or "..") counts as no picture.
    static QString EventPictureRoot();
    static QString PicturePlaceA(int64_t punchTime, const QString& fileName);
    static QString PicturePlaceB(const QString& fileName);
    static bool IsUsablePictureName(const QString& fileName);
    // The picture text of an export to path, empty when the punch has no picture at place A.
    static QString ExportPictureText(const PunchRecordRow& row, const QString& exportPath);

    const std::vector<PunchRecordRow>& Rows() const { return m_rows; }

public slots:
    void OnOpenAttendanceImg();

signals:
    void SignalSearchFinsh();

protected:
    int RowCount() const override { return static_cast<int>(m_rows.size()); }
    void AddRow(int index) override;
    QStringList ExportCells(int index) const override;
    QStringList PdfCells(int index) const override;
    QString ExportTitle() const override { return tr("Attendance Record report"); }
    void AfterExport(const QString& path) override;
    void AfterXlsxHeader(Toleron::CXlntExcelAPI& book) const override;

private:
    void ReloadEventNames();
    QString NumberOf(const PunchRecordRow& row) const;
    QStringList CommonCells(const PunchRecordRow& row) const;

    ::Ui::PersonAttendanceRecord* m_ui;
    std::vector<PunchRecordRow> m_rows;
    CorvModel::ACSUserDataManager* m_users = nullptr;
    QStringList m_defaultEventNames;
    QStringList m_eventNames;
    QMap<int, int> m_methodAlarmTypes;                   // method code -> host alarm type
    std::unique_ptr<Lumenkit::CIniFile> m_eventNameIni;  // AttendanceEventName.ini, kept for the view's life
};

}  // namespace Horalux
