#pragma once
// The host configuration object: attendance rule values, window recovery and interface language.
// Values persist through the backend the host installs; without one they live in memory only.

#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include "platform_services_export.h"

namespace Toleron {

// The attendance settings the statistical-rule and overtime tabs keep. Ratios default to 1..3,
// since a ratio of 0 would erase overtime.
struct AttendanceConfig {
    int32_t RoundRule = 0;  // 0: seconds raise to the next minute; non-zero: seconds are cut
    int32_t Level1Enabled = 1;
    int32_t Level2Enabled = 1;
    int32_t Level3Enabled = 1;
    int32_t Level1Ratio = 1;
    int32_t Level2Ratio = 2;
    int32_t Level3Ratio = 3;
    int32_t WeekendRule = 0;  // 0: rest-day overtime counts nothing; 1..3: the level whose ratio it takes
};

// Where QSystem keeps its values (the host's store).
class PLATFORM_SERVICES_EXPORT ISystemSettingsBackend {
public:
    virtual ~ISystemSettingsBackend();
    // The group's stored values into out; false when the store could not be read.
    virtual bool LoadSettings(const QString& group, QVariantMap& out) = 0;
    virtual bool SaveSettings(const QString& group, const QVariantMap& values) = 0;
};

class PLATFORM_SERVICES_EXPORT QSystem : public QObject {
    Q_OBJECT
public:
    static QSystem* GetInstance();

    // Installs the persistent backend and reloads from it (null: memory only, defaults).
    void SetBackend(ISystemSettingsBackend* backend);

    // Thread-safe copy of the attendance settings.
    AttendanceConfig GetATTConfig() const;
    void SetATTConfig(const AttendanceConfig& config);
    // Persists the current attendance settings; false when the backend refused, and while the
    // stored settings could not be read (defaults would then overwrite them).
    bool WriteATTConfig();
    // True when the backend's settings could not be read: the values are the defaults.
    bool SettingsReadFailed() const;

    int RecoverWindowMode() const;
    void SetRecoverWindowMode(int mode);
    QString GetLanguage() const;  // interface language code, e.g. "en"
    void SetLanguage(const QString& code);
    // How reports write dates and times: a QDateTime format text for dates ("yyyy-MM-dd" when the
    // store holds none) and whether times read on the 12-hour clock (off by default).
    QString GetDateFormat() const;
    void SetDateFormat(const QString& format);
    bool Is12HourClock() const;
    void Set12HourClock(bool on);
    // The summary period: 1 = the summaries begin on the same day of the previous month; any other
    // value = on the first day of the current month. Set by the host from its settings (default 0).
    int GetSummaryPeriodType() const;
    void SetSummaryPeriodType(int type);

signals:
    void sgnCreatDailySummary();
    void sgnCreatMonthlySummary();

private:
    QSystem();
    void Load();

    mutable QMutex m_mutex;
    ISystemSettingsBackend* m_backend = nullptr;
    bool m_readFailed = false;
    AttendanceConfig m_config;
    int m_recoverWindowMode = 0;
    QString m_language = QStringLiteral("en");
    QString m_dateFormat = QStringLiteral("yyyy-MM-dd");
    bool m_12HourClock = false;
    int m_summaryPeriodType = 0;
};

}  // namespace Toleron
