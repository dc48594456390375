/*
 * Keeps the host settings in memory behind one mutex and exchanges them with an optional backend.
 * Installing a backend resets the stored values to defaults and then loads over them. The setters
 * change memory only; WriteATTConfig saves the attendance group. The mutex is held during backend
 * calls, so a backend must not call back into this object.
 */
#include "Toleron/QSystem.h"

#include <QMutexLocker>

namespace Toleron {

namespace {
const QString kAttendanceGroup = QStringLiteral("AttendanceConfig");
const QString kSystemGroup = QStringLiteral("System");
const char* const kDefaultDateFormat = "yyyy-MM-dd";

// A missing key or a value that is no number gives the fallback: "2" reads as 2, "abc" as the
// fallback.
int ReadInt(const QVariantMap& map, const QString& key, int fallback)
{
    bool ok = false;
    const int value = map.value(key).toInt(&ok);
    return ok ? value : fallback;
}
}  // namespace

ISystemSettingsBackend::~ISystemSettingsBackend() = default;

QSystem* QSystem::GetInstance()
{
    static QSystem* instance = new QSystem();
    return instance;
}

QSystem::QSystem() = default;

// The backend is not owned and must stay alive while installed. Defaults are restored first, so
// that values of the former backend do not survive keys the new one lacks. The summary period is
// left alone, as it is not loaded from the store.
void QSystem::SetBackend(ISystemSettingsBackend* backend)
{
    {
        QMutexLocker lock(&m_mutex);
        m_backend = backend;
        m_config = AttendanceConfig();
        m_recoverWindowMode = 0;
        m_language = QStringLiteral("en");
        m_dateFormat = QString::fromLatin1(kDefaultDateFormat);
        m_12HourClock = false;
        m_readFailed = false;
    }
    // Load takes the non-recursive mutex itself, so it must run after the block above has released
    // it. Another thread may see the defaults in between.
    Load();
}

void QSystem::Load()
{
    QMutexLocker lock(&m_mutex);
    if (!m_backend) return;
    QVariantMap att;
    QVariantMap sys;
    // Both groups are read before a value is taken over, so a failure in either leaves all
    // defaults in place. The flag then makes WriteATTConfig refuse until a SetBackend call loads
    // successfully.
    if (!m_backend->LoadSettings(kAttendanceGroup, att) || !m_backend->LoadSettings(kSystemGroup, sys)) {
        m_readFailed = true;
        return;
    }
    // Starts from the defaults, so each key absent from the store keeps its own, such as 2 for
    // Level2Ratio.
    AttendanceConfig c;
    c.RoundRule = ReadInt(att, "RoundRule", c.RoundRule);
    c.Level1Enabled = ReadInt(att, "Level1Enabled", c.Level1Enabled);
    c.Level2Enabled = ReadInt(att, "Level2Enabled", c.Level2Enabled);
    c.Level3Enabled = ReadInt(att, "Level3Enabled", c.Level3Enabled);
    c.Level1Ratio = ReadInt(att, "Level1Ratio", c.Level1Ratio);
    c.Level2Ratio = ReadInt(att, "Level2Ratio", c.Level2Ratio);
    c.Level3Ratio = ReadInt(att, "Level3Ratio", c.Level3Ratio);
    c.WeekendRule = ReadInt(att, "WeekendRule", c.WeekendRule);
    m_config = c;
    m_recoverWindowMode = ReadInt(sys, "RecoverWindowMode", 0);
    if (sys.contains("Language")) m_language = sys.value("Language").toString();
    const QString dateFormat = sys.value("DateFormat").toString();
    // A blank format would print empty dates, so the default stays; a format that is not blank is
    // kept with its spaces.
    if (!dateFormat.trimmed().isEmpty()) m_dateFormat = dateFormat;
    m_12HourClock = ReadInt(sys, "Clock12Hour", 0) != 0;
}

AttendanceConfig QSystem::GetATTConfig() const
{
    QMutexLocker lock(&m_mutex);
    return m_config;
}

void QSystem::SetATTConfig(const AttendanceConfig& config)
{
    QMutexLocker lock(&m_mutex);
    m_config = config;
}

bool QSystem::WriteATTConfig()
{
    QMutexLocker lock(&m_mutex);
    // With no backend, memory is the only store, so there is nothing to write and the call counts
    // as done.
    if (!m_backend) return true;
    if (m_readFailed) return false;
    QVariantMap map;
    map["RoundRule"] = m_config.RoundRule;
    map["Level1Enabled"] = m_config.Level1Enabled;
    map["Level2Enabled"] = m_config.Level2Enabled;
    map["Level3Enabled"] = m_config.Level3Enabled;
    map["Level1Ratio"] = m_config.Level1Ratio;
    map["Level2Ratio"] = m_config.Level2Ratio;
    map["Level3Ratio"] = m_config.Level3Ratio;
    map["WeekendRule"] = m_config.WeekendRule;
    return m_backend->SaveSettings(kAttendanceGroup, map);
}

bool QSystem::SettingsReadFailed() const
{
    QMutexLocker lock(&m_mutex);
    return m_readFailed;
}

int QSystem::RecoverWindowMode() const
{
    QMutexLocker lock(&m_mutex);
    return m_recoverWindowMode;
}

void QSystem::SetRecoverWindowMode(int mode)
{
    QMutexLocker lock(&m_mutex);
    m_recoverWindowMode = mode;
}

QString QSystem::GetLanguage() const
{
    QMutexLocker lock(&m_mutex);
    return m_language;
}

void QSystem::SetLanguage(const QString& code)
{
    QMutexLocker lock(&m_mutex);
    m_language = code;
}

QString QSystem::GetDateFormat() const
{
    QMutexLocker lock(&m_mutex);
    return m_dateFormat;
}

void QSystem::SetDateFormat(const QString& format)
{
    QMutexLocker lock(&m_mutex);
    m_dateFormat = format.trimmed().isEmpty() ? QString::fromLatin1(kDefaultDateFormat) : format;
}

bool QSystem::Is12HourClock() const
{
    QMutexLocker lock(&m_mutex);
    return m_12HourClock;
}

void QSystem::Set12HourClock(bool on)
{
    QMutexLocker lock(&m_mutex);
    m_12HourClock = on;
}

int QSystem::GetSummaryPeriodType() const
{
    QMutexLocker lock(&m_mutex);
    return m_summaryPeriodType;
}

void QSystem::SetSummaryPeriodType(int type)
{
    QMutexLocker lock(&m_mutex);
    m_summaryPeriodType = type;
}

}  // namespace Toleron
