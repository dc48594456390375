/*
 * Shows raw punches with readable event and method names and a way to open their pictures. Feed
 * copies the rows that Query fetched, re-reads the event names and resets the table, which AddRow
 * fills. The same first five cells serve the screen and the exports, and each adds its own last
 * three. A picture's path is stored in the model when its row is added and read back on a click.
 * Exported rows name the path a picture will have beside the exported file, and AfterExport copies
 * it there, so both must build the same folder name.
 */
#include "PersonAttendanceRecord.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QUrl>

#include "AttOpenPictureBtnWidget.h"
#include "CorvModel/ACSUserDataManager.h"
#include "CorvModel/GetConfigPath.h"
#include "Engine/AttendanceCalculator.h"
#include "Lumenkit/CIniFile.h"
#include "RUZAR/KWTableView.h"
#include "Toleron/CXlntExcelAPI.h"
#include "Toleron/PictureFolder.h"
#include "Toleron/QCommon.h"
#include "Toleron/QSystem.h"
#include "Toleron/UserConfFolder.h"
#include "UI/Model/ATTStandardItemModel.h"
#include "kwl/Clock.h"
#include "ui_PersonAttendanceRecord.h"

namespace Horalux {

namespace {
constexpr int kPictureColumn = 7;
// Method codes 2 to 13 map to alarm types 107 to 118, and codes 14 to 27 map to 147 to 160. The
// ranges adjoin but use different offsets, so moving the border changes the alarm name a code
// gets.
constexpr int kFirstLowAlarmMethod = 2;
constexpr int kLastLowAlarmMethod = 13;
constexpr int kLowAlarmOffset = 105;
constexpr int kFirstHighAlarmMethod = 14;
constexpr int kLastHighAlarmMethod = 27;
constexpr int kHighAlarmOffset = 133;
constexpr int kChineseSuffixLength = 2;
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kEventSection = QStringLiteral("EventName");
const QString kEventPicPrefix = QStringLiteral("EventPic");
// The position is the event code, so "sign in" is 1 and "Change Check Out" is 12. The number of
// entries has to equal kEventNameCount, because ReloadEventNames indexes the defaults with each
// code below it. The macro just marks the texts; the constructor translates them.
const char* const kDefaultEventNames[] = {
    QT_TRANSLATE_NOOP("Horalux::PersonAttendanceRecord", "punch the clock"),
    QT_TRANSLATE_NOOP("Horalux::PersonAttendanceRecord", "sign in"),
    QT_TRANSLATE_NOOP("Horalux::PersonAttendanceRecord", "go out"),
    QT_TRANSLATE_NOOP("Horalux::PersonAttendanceRecord", "come back"),
    QT_TRANSLATE_NOOP("Horalux::PersonAttendanceRecord", "sign out"),
    QT_TRANSLATE_NOOP("Horalux::PersonAttendanceRecord", "work OverTime Sign in"),
    QT_TRANSLATE_NOOP("Horalux::PersonAttendanceRecord", "work OverTime Sign Out"),
    QT_TRANSLATE_NOOP("Horalux::PersonAttendanceRecord", "Change Check"),
    QT_TRANSLATE_NOOP("Horalux::PersonAttendanceRecord", "Day off"),
    QT_TRANSLATE_NOOP("Horalux::PersonAttendanceRecord", "Travel"),
    QT_TRANSLATE_NOOP("Horalux::PersonAttendanceRecord", "PaidLeave"),
    QT_TRANSLATE_NOOP("Horalux::PersonAttendanceRecord", "Change Check In"),
    QT_TRANSLATE_NOOP("Horalux::PersonAttendanceRecord", "Change Check Out")};

// Cuts the path at its last slash, so /out/a.xlsx gives /out. Without a slash the whole path comes
// back, as left() with -1 returns the full string.
QString FolderOf(const QString& path)
{
    return path.left(path.lastIndexOf(QLatin1Char('/')));
}
}  // namespace

PersonAttendanceRecord::PersonAttendanceRecord(QWidget* parent)
    : ResultJobViewBase(parent), m_ui(new ::Ui::PersonAttendanceRecord)
{
    m_ui->setupUi(this);
    m_eventNameIni = std::make_unique<Lumenkit::CIniFile>(Toleron::QGetUserConfDirPath() +
                                                          QStringLiteral("/AttendanceEventName.ini"));
    for (const char* name : kDefaultEventNames) m_defaultEventNames << tr(name);
    for (int method = kFirstLowAlarmMethod; method <= kLastLowAlarmMethod; ++method)
        m_methodAlarmTypes.insert(method, method + kLowAlarmOffset);
    for (int method = kFirstHighAlarmMethod; method <= kLastHighAlarmMethod; ++method)
        m_methodAlarmTypes.insert(method, method + kHighAlarmOffset);
    TableSetup setup;
    setup.captions = QStringList{tr("Time"),
                                 tr("Num"),
                                 tr("Name"),
                                 tr("Department"),
                                 tr("Attendance Name"),
                                 tr("Attendance Event"),
                                 tr("Attendance Method"),
                                 tr("Picture")};
    setup.widths = QList<int>{140, 100, 100, 150, 120, 120, 120, 80};
    setup.shown = ModelShown::Proxy;
    setup.setsCount = true;
    setup.exportRuns = ExportRuns::OnJob;
    SetupTable(m_ui->m_PersonAttendanceRecord, setup);
    connect(this, &PersonAttendanceRecord::SignalSearchFinsh, this, &ResultViewBase::SearchFinished);
}

PersonAttendanceRecord::~PersonAttendanceRecord()
{
    delete m_ui;
}

void PersonAttendanceRecord::SetParams(CorvModel::ACSUserDataManager* users)
{
    m_users = users;
}

void PersonAttendanceRecord::SetData(const std::vector<PunchRecordRow>& rows)
{
    m_rows = rows;
    // Comes before the rows are reset, so names changed in the INI file appear with the next
    // result.
    ReloadEventNames();
    ResetRows(static_cast<int>(m_rows.size()));
    emit SignalSearchFinsh();
    Table()->SetCount(TotalCount());
}

// Reads each name under its code as the key and falls back to the default at the same position
// when the entry is empty. The list therefore ends with exactly kEventNameCount names.
void PersonAttendanceRecord::ReloadEventNames()
{
    m_eventNames.clear();
    for (int code = 0; code < kEventNameCount; ++code) {
        const QString name = m_eventNameIni->ReadString(kEventSection, QString::number(code));
        m_eventNames << (name.isEmpty() ? m_defaultEventNames.at(code) : name);
    }
}

// The face recognition code lies outside the table, so it is tested before the range check, which
// would give it an empty text. Until ReloadEventNames has run, the default names answer.
QString PersonAttendanceRecord::ConvertAttendanceEventToString(int code) const
{
    if (code == kFaceRecognitionEvent) return tr("Face Recognition");
    if (code < 0 || code >= kEventNameCount) return QString();
    return code < m_eventNames.size() ? m_eventNames.at(code) : m_defaultEventNames.at(code);
}

// Starts from "Unknown" and lets the hand method or an alarm name replace it. Code 100 is in
// neither alarm range, so the two cases do not compete. Code 14, for example, asks for the name of
// alarm type 147.
QString PersonAttendanceRecord::ConvertAttendanceMethodToString(int method) const
{
    QString name = tr("Unknown");
    if (method == kHandMethod) name = tr("Hand");
    const auto alarm = m_methodAlarmTypes.constFind(method);
    if (alarm != m_methodAlarmTypes.constEnd()) {
        name = Toleron::QCommon::GetAlarmNameByType(alarm.value());
        // In this language the last two characters of the alarm name are cut; chop() empties a
        // shorter name instead of failing.
        if (Toleron::QSystem::GetInstance()->GetLanguage() == QLatin1String("zh_cn"))
            name.chop(kChineseSuffixLength);
    }
    return name;
}

QString PersonAttendanceRecord::EventPictureRoot()
{
    return CorvModel::GetConfigPath::instance()->GetAbsolutePath(QStringLiteral("EventPicture"));
}

// Looks at the text alone and does not touch the disk, so callers still test whether the file
// exists. Both separators are refused on every platform, which keeps the name a single path
// component.
bool PersonAttendanceRecord::IsUsablePictureName(const QString& fileName)
{
    return !fileName.isEmpty() && !fileName.contains(QLatin1Char('/')) &&
           !fileName.contains(QLatin1Char('\\')) && fileName != QLatin1String("..") &&
           fileName != QLatin1String(".");
}

// The subfolder follows the local date of the punch, so punches shortly before and after midnight
// lie in different folders.
QString PersonAttendanceRecord::PicturePlaceA(int64_t punchTime, const QString& fileName)
{
    const QString date = QDateTime::fromMSecsSinceEpoch(punchTime).toString(kDateFormat);
    return EventPictureRoot() + QLatin1Char('/') + kEventPicPrefix + date + QLatin1Char('/') + fileName;
}

// The host's picture folder ends with "/", so "EventPic" follows it directly.
QString PersonAttendanceRecord::PicturePlaceB(const QString& fileName)
{
    return Toleron::QGetPictureDirPath() + kEventPicPrefix + QLatin1Char('/') + fileName;
}

// Gives the path the picture gets beside the export, not where it lies now. The subfolder carries
// the current date rather than the punch date, as in AfterExport. A picture found just at place B
// leaves the text empty, because AfterExport copies from place A.
QString PersonAttendanceRecord::ExportPictureText(const PunchRecordRow& row, const QString& exportPath)
{
    if (!IsUsablePictureName(row.pictureFile) || !QFile::exists(PicturePlaceA(row.time, row.pictureFile)))
        return QString();
    return FolderOf(exportPath) + QLatin1Char('/') + kEventPicPrefix +
           kwl::Clock::Today().toString(kDateFormat) + QLatin1Char('/') + row.pictureFile;
}

QString PersonAttendanceRecord::NumberOf(const PunchRecordRow& row) const
{
    return m_users ? m_users->GetPersonID(static_cast<uint32_t>(row.personId)) : QString();
}

// Holds the first five columns in caption order; callers append event, method and picture.
QStringList PersonAttendanceRecord::CommonCells(const PunchRecordRow& row) const
{
    return {QDateTime::fromMSecsSinceEpoch(row.time).toString(kTimeFormat), NumberOf(row), row.personName,
            row.departmentPath, row.deviceName};
}

void PersonAttendanceRecord::AddRow(int index)
{
    const PunchRecordRow& row = m_rows[static_cast<size_t>(index)];
    QStringList cells = CommonCells(row);
    cells << ConvertAttendanceEventToString(static_cast<int>(row.eventCode))
          << ConvertAttendanceMethodToString(static_cast<int>(row.methodCode)) << QString();
    const int modelRow = AppendCells(cells);
    const QModelIndex pictureCell = ItemModel()->index(modelRow, kPictureColumn);
    if (!IsUsablePictureName(row.pictureFile)) {
        ItemModel()->setData(pictureCell, QString(), Qt::UserRole);
        return;
    }
    const QString placeA = PicturePlaceA(row.time, row.pictureFile);
    const QString placeB = PicturePlaceB(row.pictureFile);
    // Place A wins when both files exist. The chosen path goes under the user role, where
    // OnOpenAttendanceImg reads it; a row with neither file gets no button.
    const bool inA = QFile::exists(placeA);
    if (!inA && !QFile::exists(placeB)) return;
    auto* widget = new AttOpenPictureBtnWidget(this);
    connect(widget->m_pBtnOpen, &QPushButton::clicked, this, &PersonAttendanceRecord::OnOpenAttendanceImg);
    Table()->GetTableView()->setIndexWidget(ViewIndex(modelRow, kPictureColumn), widget);
    ItemModel()->setData(pictureCell, inA ? placeA : placeB, Qt::UserRole);
}

void PersonAttendanceRecord::OnOpenAttendanceImg()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button || !button->parentWidget()) return;
    const int row = ModelRowAt(button->parentWidget()->pos());
    if (row < 0) return;
    const QString path = ItemModel()->index(row, kPictureColumn).data(Qt::UserRole).toString();
    if (path.isEmpty()) return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// The client layout: the event and method names carry their codes in brackets.
QStringList PersonAttendanceRecord::ExportCells(int index) const
{
    const PunchRecordRow& row = m_rows[static_cast<size_t>(index)];
    QStringList cells = CommonCells(row);
    // The bracketed code remains even where no name is known: event 50 gives [50] and method 50
    // gives Unknown[50].
    cells << ConvertAttendanceEventToString(static_cast<int>(row.eventCode)) +
                 QStringLiteral("[%1]").arg(row.eventCode)
          << ConvertAttendanceMethodToString(static_cast<int>(row.methodCode)) +
                 QStringLiteral("[%1]").arg(row.methodCode)
          << ExportPictureText(row, ExportPath());
    return cells;
}

QStringList PersonAttendanceRecord::PdfCells(int index) const
{
    const PunchRecordRow& row = m_rows[static_cast<size_t>(index)];
    QStringList cells = CommonCells(row);
    cells << ConvertAttendanceEventToString(static_cast<int>(row.eventCode))
          << ConvertAttendanceMethodToString(static_cast<int>(row.methodCode))
          << ExportPictureText(row, ExportPath());
    return cells;
}

void PersonAttendanceRecord::AfterXlsxHeader(Toleron::CXlntExcelAPI& book) const
{
    // Sheet columns count from 1, so this is kPictureColumn, 7, plus one.
    constexpr int kPictureSheetColumn = 8;
    constexpr double kPictureColumnWidth = 50.0;
    book.SetColumnWidth(kPictureSheetColumn, kPictureColumnWidth);
}

// Copies the pictures of the exported punches beside the file. A picture already at its target
// (an export into the event-picture folder itself) is left alone.
void PersonAttendanceRecord::AfterExport(const QString& path)
{
    const QString subfolder = kEventPicPrefix + kwl::Clock::Today().toString(kDateFormat);
    const QString folder = FolderOf(path);
    // mkpath also succeeds if the folder already exists, so a second export on the same day goes
    // on.
    if (!QDir(folder).mkpath(subfolder)) return;
    for (const PunchRecordRow& row : m_rows) {
        if (!IsUsablePictureName(row.pictureFile)) continue;
        const QString source = PicturePlaceA(row.time, row.pictureFile);
        if (!QFile::exists(source)) continue;
        const QString target = folder + QLatin1Char('/') + subfolder + QLatin1Char('/') + row.pictureFile;
        // This has to come before the removal below, which would otherwise delete the source
        // itself. For a target that does not exist yet the canonical path is empty and cannot
        // equal that of the existing source.
        if (QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath()) continue;
        // QFile::copy does not overwrite, so an older file must go first; if it cannot be removed,
        // it stays and this picture is skipped.
        if (QFile::exists(target) && !QFile::remove(target)) continue;
        QFile::copy(source, target);
    }
}

void PersonAttendanceRecord::Query(const ResultQuery& query) const
{
    query.punchRows.clear();
    query.engine->ListPunchRecords(query.param, query.punchRows);
}

void PersonAttendanceRecord::Feed(const ResultFeed& feed)
{
    SetParams(feed.users);
    SetData(feed.punchRows);
}

}  // namespace Horalux
