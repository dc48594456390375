#include "CAttendancePeriodModel.h"

#include <QStandardItem>
#include <QTime>

#include "CAttendancePeriodModelPrivate.h"
#include "Core/AttendanceSetDataManage.h"
#include "UI/Common/AttendanceItemRole.h"
#include "UI/Common/CPeriodColor.h"
#include "UI/Common/ColorSwatch.h"

namespace Horalux {

namespace {
constexpr double kSecondsPerHour = 3600.0;
constexpr int kHoursDigits = 6;
const Qt::ItemFlags kRowFlags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

std::string ClockText(int64_t msSinceMidnight)
{
    return QTime(0, 0)
        .addMSecs(static_cast<int>(msSinceMidnight))
        .toString(QStringLiteral("hh:mm"))
        .toStdString();
}

float TwoDecimals(float value)
{
    return QString::asprintf("%.2f", value).toFloat();
}
}  // namespace

CAttendancePeriodModelPrivate::CAttendancePeriodModelPrivate(CAttendancePeriodModel* model)
    : QObject(nullptr), m_model(model)
{
}

PeriodRowData CAttendancePeriodModelPrivate::ToRowData(const PeriodInfo& period)
{
    PeriodRowData data;
    data.id = std::to_string(period.id);
    data.name = period.name;
    data.colorId = static_cast<uint32_t>(period.colorId);
    data.type = period.type;
    data.hours = TwoDecimals(static_cast<float>(period.freeInfo.workSystemSeconds) /
                             static_cast<float>(kSecondsPerHour));
    for (const SubPeriod& sub : period.subPeriods)
        data.timeRanges.push_back({ClockText(sub.workBegin), ClockText(sub.workEnd)});
    return data;
}

QString CAttendancePeriodModelPrivate::TimeText(const PeriodRowData& data)
{
    if (data.type != FixAtten) return tr("%1 hours").arg(QString::number(data.hours, 'g', kHoursDigits));
    QString text;
    for (const PeriodTimeRange& range : data.timeRanges) {
        if (!text.isEmpty()) text += QLatin1Char('|');
        text += QString::fromStdString(range.begin) + QLatin1Char('-') + QString::fromStdString(range.end);
    }
    return text;
}

QList<QStandardItem*> CAttendancePeriodModelPrivate::BuildRow(const PeriodRowData& data) const
{
    auto* check = new QStandardItem();
    check->setCheckable(true);
    check->setCheckState(Qt::Unchecked);
    const QString id = QString::fromStdString(data.id);
    check->setData(id, PeriodIdRole);
    check->setData(id == QLatin1String("0") ? tr("Reset Period") : QString::fromStdString(data.name),
                   PeriodNameRole);
    check->setData(data.colorId, PeriodColorRole);
    check->setData(data.type, PeriodTypeRole);
    PeriodColorItem color;
    CPeriodColor::Instance()->GetColor(static_cast<int32_t>(data.colorId), color);
    const QColor tint(color.color);
    if (!ColorSwatch::BaseImage().isNull() && tint.isValid())
        check->setData(ColorSwatch::Make(tint), PeriodColorIconRole);
    check->setData(TimeText(data), PeriodTimeRole);
    return {check, new QStandardItem(), new QStandardItem(), new QStandardItem()};
}

void CAttendancePeriodModelPrivate::LoadPeriods()
{
    if (!m_cache) return;
    std::vector<PeriodInfo> periods;
    m_cache->GetAllPeriods(periods);
    // Rows are unique by id; a set of the ids listed replaces a model-wide match per row.
    QSet<QString> listed;
    for (int row = 0; row < m_model->rowCount(); ++row)
        listed.insert(m_model->item(row)->data(PeriodIdRole).toString());
    for (const PeriodInfo& period : periods) {
        if (period.name.empty()) continue;
        const PeriodRowData data = ToRowData(period);
        const QString id = QString::fromStdString(data.id);
        if (listed.contains(id)) continue;
        listed.insert(id);
        m_model->appendRow(BuildRow(data));
        emit m_model->SignalModelCountChange();
    }
    emit m_model->SignalPeriodModelFinish();
}

CAttendancePeriodModel::CAttendancePeriodModel(QObject* parent)
    : RUZAR::KWStandardItemModel(parent), d(new CAttendancePeriodModelPrivate(this))
{
}

CAttendancePeriodModel::~CAttendancePeriodModel()
{
    delete d;
}

void CAttendancePeriodModel::AttachDataManager()
{
    if (d->m_cache) return;
    d->m_cache = AttendanceSetDataManage::GetInstance(this);
    connect(d->m_cache, &AttendanceSetDataManage::SignalAttendancePeriodChange, this,
            &CAttendancePeriodModel::RefreshModelPeriod);
    d->LoadPeriods();
}

void CAttendancePeriodModel::DetachDataManager()
{
    if (!d->m_cache) return;
    removeRows(0, rowCount());
    disconnect(d->m_cache, nullptr, this, nullptr);
    AttendanceSetDataManage::Release(this);
    d->m_cache = nullptr;
}

void CAttendancePeriodModel::Refresh()
{
    removeRows(0, rowCount());
    d->LoadPeriods();
}

void CAttendancePeriodModel::RefreshModelPeriod()
{
    Refresh();
}

int CAttendancePeriodModel::LoadPage(int, int)
{
    return 0;
}

Qt::ItemFlags CAttendancePeriodModel::flags(const QModelIndex&) const
{
    return kRowFlags;
}

void CAttendancePeriodModel::TintImage(QImage& image, QColor& color)
{
    ColorSwatch::Tint(image, color);
}

}  // namespace Horalux
