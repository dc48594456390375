#include "store/StoreSchema.h"

#include <sqlite3.h>

#include <QString>
#include <iterator>

namespace HoraluxHost {

namespace {

// Version 0 -> 1: the first schema.
// Names are free text: a page stores a nameless record first, so no UNIQUE or NOT '' on names.
// Times are ms since the epoch, times of day ms since midnight (the free block: seconds).
// The person tables carry the names and column kinds other tools write into directly.
const char kVersion1[] = R"SQL(
CREATE TABLE period (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL DEFAULT '',
    permit_late INTEGER NOT NULL DEFAULT 0,
    permit_early_leave INTEGER NOT NULL DEFAULT 0,
    late_as_absence INTEGER NOT NULL DEFAULT 0,
    early_leave_as_absence INTEGER NOT NULL DEFAULT 0,
    overtime_after INTEGER NOT NULL DEFAULT 0,
    over_day INTEGER NOT NULL DEFAULT 0,
    type INTEGER NOT NULL DEFAULT 0,
    color_id INTEGER NOT NULL DEFAULT 0,
    free_work_seconds INTEGER NOT NULL DEFAULT 0,
    free_check_in_limited INTEGER NOT NULL DEFAULT 0,
    free_final_punch_in INTEGER NOT NULL DEFAULT 0,
    free_reserved INTEGER NOT NULL DEFAULT 0,
    free_working_hours REAL NOT NULL DEFAULT 0,
    free_overtime INTEGER NOT NULL DEFAULT 0,
    free_overtime_after REAL NOT NULL DEFAULT 0,
    free_final_punch_out INTEGER NOT NULL DEFAULT 0,
    free_must_check_out INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE sub_period (
    period_id INTEGER NOT NULL REFERENCES period(id) ON DELETE CASCADE,
    position INTEGER NOT NULL,
    hours REAL NOT NULL,
    work_begin INTEGER NOT NULL,
    work_end INTEGER NOT NULL,
    sign_in_begin INTEGER NOT NULL,
    sign_in_end INTEGER NOT NULL,
    sign_out_begin INTEGER NOT NULL,
    sign_out_end INTEGER NOT NULL,
    must_check_in INTEGER NOT NULL,
    must_check_out INTEGER NOT NULL,
    break_enabled INTEGER NOT NULL,
    break_minutes INTEGER NOT NULL,
    break_begin INTEGER NOT NULL,
    break_end INTEGER NOT NULL,
    name TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (period_id, position)
) WITHOUT ROWID;

CREATE TABLE shift (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL DEFAULT '',
    cycle_mode INTEGER NOT NULL DEFAULT 0,
    cycle_count INTEGER NOT NULL DEFAULT 1
);
-- A day's period id may be 0 (rest) or name a period deleted since: no foreign key.
CREATE TABLE shift_day (
    shift_id INTEGER NOT NULL REFERENCES shift(id) ON DELETE CASCADE,
    position INTEGER NOT NULL,
    period_id INTEGER NOT NULL,
    PRIMARY KEY (shift_id, position)
) WITHOUT ROWID;
CREATE INDEX shift_day_period ON shift_day(period_id);

CREATE TABLE holiday (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL DEFAULT '',
    start_time INTEGER NOT NULL,
    end_time INTEGER NOT NULL,
    mode INTEGER NOT NULL,
    date_spec TEXT NOT NULL DEFAULT '',
    day_count INTEGER NOT NULL
);

-- One row per punch; equal (person, instant, event) is the same punch.
CREATE TABLE punch (
    id INTEGER PRIMARY KEY,
    person_id INTEGER NOT NULL,
    person_number INTEGER NOT NULL,
    punch_time INTEGER NOT NULL,
    event_code INTEGER NOT NULL,
    method_code INTEGER NOT NULL,
    remark TEXT NOT NULL DEFAULT '',
    device_id INTEGER NOT NULL,
    value1 INTEGER NOT NULL,
    value2 INTEGER NOT NULL,
    picture_file TEXT NOT NULL DEFAULT '',
    text TEXT NOT NULL DEFAULT '',
    handler TEXT NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX punch_identity ON punch(person_id, punch_time, event_code);
CREATE INDEX punch_by_time ON punch(punch_time);

-- Corrections (categories 0 and 4) and leave (1 to 3) of one instant do not replace each other.
CREATE TABLE process_record (
    person_id INTEGER NOT NULL,
    begin_time INTEGER NOT NULL,
    is_leave INTEGER NOT NULL,
    handling_time INTEGER NOT NULL,
    category INTEGER NOT NULL,
    sub_type INTEGER NOT NULL,
    end_time INTEGER NOT NULL,
    period_id INTEGER NOT NULL,
    slot_index INTEGER NOT NULL,
    remark TEXT NOT NULL DEFAULT '',
    handler TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (person_id, begin_time, is_leave)
);
CREATE INDEX process_record_by_begin ON process_record(begin_time);

CREATE TABLE leave_record (
    person_id INTEGER NOT NULL,
    begin_time INTEGER NOT NULL,
    category INTEGER NOT NULL,
    sub_type INTEGER NOT NULL,
    handling_time INTEGER NOT NULL,
    end_time INTEGER NOT NULL,
    amount REAL NOT NULL,
    period_id INTEGER NOT NULL,
    slot_index INTEGER NOT NULL,
    remark TEXT NOT NULL DEFAULT '',
    handler TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (person_id, begin_time)
);
CREATE INDEX leave_record_by_begin ON leave_record(begin_time);

-- Leave sub-types; entries keep the id, so ids are never given out twice (leave_type_next).
CREATE TABLE leave_type (
    category INTEGER NOT NULL,
    id INTEGER NOT NULL,
    name TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (category, id)
) WITHOUT ROWID;
CREATE TABLE leave_type_next (
    category INTEGER PRIMARY KEY,
    next_id INTEGER NOT NULL
);
INSERT INTO leave_type(category, id, name) VALUES
    (1, 0, 'Annual Leave'), (1, 1, 'Leave Of Absence'), (1, 2, 'Sick Leave'), (1, 3, 'Maternity Leave'),
    (1, 4, 'Paternity Leave'), (1, 5, 'Parental Leave'), (1, 6, 'Home Leave'), (1, 7, 'Funeral Leave'),
    (2, 0, 'Evection'), (3, 0, 'PaidLeave');
INSERT INTO leave_type_next(category, next_id) VALUES (1, 8), (2, 1), (3, 1);

-- Schedule entries: begin and end are instants of the first and the last day (inclusive).
CREATE TABLE department_schedule (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    department_id INTEGER NOT NULL,
    shift_id INTEGER NOT NULL,
    begin_time INTEGER NOT NULL,
    end_time INTEGER NOT NULL,
    overtime_flag INTEGER NOT NULL
);
CREATE INDEX department_schedule_by_owner ON department_schedule(department_id);
CREATE INDEX department_schedule_by_shift ON department_schedule(shift_id);
CREATE TABLE person_schedule (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    person_id INTEGER NOT NULL,
    shift_id INTEGER NOT NULL,
    begin_time INTEGER NOT NULL,
    end_time INTEGER NOT NULL,
    overtime_flag INTEGER NOT NULL
);
CREATE INDEX person_schedule_by_owner ON person_schedule(person_id);
CREATE INDEX person_schedule_by_shift ON person_schedule(shift_id);
-- One temporary record per person and local day; its periods in their stored order.
CREATE TABLE temporary_schedule (
    person_id INTEGER NOT NULL,
    day INTEGER NOT NULL,
    local_date TEXT NOT NULL,
    PRIMARY KEY (person_id, local_date)
);
CREATE INDEX temporary_schedule_by_day ON temporary_schedule(person_id, day);
CREATE TABLE temporary_schedule_period (
    person_id INTEGER NOT NULL,
    local_date TEXT NOT NULL,
    position INTEGER NOT NULL,
    period_id INTEGER NOT NULL,
    PRIMARY KEY (person_id, local_date, position),
    FOREIGN KEY (person_id, local_date) REFERENCES temporary_schedule(person_id, local_date) ON DELETE CASCADE
) WITHOUT ROWID;
CREATE INDEX temporary_schedule_period_by_period ON temporary_schedule_period(period_id);

-- Overtime sections: weekday 0 = Monday, level 0 to 2, minutes.
CREATE TABLE overtime_section (
    weekday INTEGER NOT NULL,
    level INTEGER NOT NULL,
    begin_minute INTEGER NOT NULL,
    end_minute INTEGER NOT NULL,
    PRIMARY KEY (weekday, level)
) WITHOUT ROWID;

-- Settings of the configuration object, one serialised value per key.
CREATE TABLE setting (
    grp TEXT NOT NULL,
    key TEXT NOT NULL,
    value BLOB,
    PRIMARY KEY (grp, key)
) WITHOUT ROWID;

-- The company; department 1 carries its name.
CREATE TABLE ACM_company (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    name TEXT NOT NULL DEFAULT ''
);
INSERT INTO ACM_company(id, name) VALUES (1, 'Company');

CREATE TABLE ACM_department (
    DEPT_ID INTEGER PRIMARY KEY AUTOINCREMENT,
    PARENT_ID INTEGER NOT NULL DEFAULT 0,
    DEPT_NAME TEXT NOT NULL DEFAULT '',
    DEPT_LEVEL INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX ACM_department_by_parent ON ACM_department(PARENT_ID);
INSERT INTO ACM_department(DEPT_ID, PARENT_ID, DEPT_NAME, DEPT_LEVEL) VALUES (1, 0, 'Company', 1);

-- Persons. OWNER_CODE is the key and takes explicit values; numbers and cards are texts
-- (leading zeros); DEPT_ID has no foreign key (0 = no department). Omitted columns take the
-- values of a new person record; validity runs from today to the same day ten years on.
CREATE TABLE ACM_owner (
    OWNER_CODE INTEGER PRIMARY KEY,
    OWNER_ID TEXT DEFAULT '',
    OWNER_Name TEXT DEFAULT '',
    DEPT_ID INTEGER DEFAULT 0,
    CARD_NUMBER TEXT DEFAULT '',
    CARD_TYPE INTEGER DEFAULT 0,
    CARD_STATE INTEGER DEFAULT 0,
    CARD_PASSWORD TEXT DEFAULT '',
    PASSWORD2 TEXT DEFAULT '',
    START_DATE TEXT DEFAULT (strftime('%Y-%m-%d 00:00:00', 'now', 'localtime')),
    END_DATE TEXT DEFAULT (strftime('%Y-%m-%d 23:59:59', 'now', 'localtime', '+10 years')),
    OWNER_PIC TEXT DEFAULT '',
    OWNER_SEX INTEGER DEFAULT 0,
    CERTIFICATE_TYPE INTEGER DEFAULT 0,
    IDENTITY_CARD TEXT DEFAULT '',
    PHONE TEXT DEFAULT '',
    EMAIL TEXT DEFAULT '',
    NATION TEXT DEFAULT '',
    NATIVE_PLACE TEXT DEFAULT '',
    BIRTHDAY TEXT DEFAULT '1985-03-15',
    ORGANIZATION TEXT DEFAULT '',
    MARRIAGE INTEGER DEFAULT 0,
    ACADEMIC_TITLE TEXT DEFAULT '',
    EDUCATION INTEGER DEFAULT 0,
    TECHNOLOGY_LEVEL TEXT DEFAULT '',
    PERSON_TYPE INTEGER DEFAULT 0,
    PERFORMANCE_TIME TEXT DEFAULT '',
    RESIGNING_TIME TEXT DEFAULT '',
    ADDRESS TEXT DEFAULT '',
    PERSON_TITLE INTEGER DEFAULT 0,
    RIGHT_VALUE INTEGER DEFAULT 200,
    REMARK TEXT DEFAULT ''
);
CREATE INDEX ACM_owner_by_department ON ACM_owner(DEPT_ID);
CREATE INDEX ACM_owner_by_number ON ACM_owner(OWNER_ID);

-- One row per person, also without fingers; the name comes before the template here.
CREATE TABLE Finger_table (
    OWNER_CODE INTEGER PRIMARY KEY,
    FingerPrint1Name TEXT DEFAULT '',
    FingerPrint1Property TEXT DEFAULT '',
    FingerPrint2Name TEXT DEFAULT '',
    FingerPrint2Property TEXT DEFAULT '',
    FingerPrint3Name TEXT DEFAULT '',
    FingerPrint3Property TEXT DEFAULT ''
);

-- The next person code handed out; codes are never given twice.
CREATE TABLE id_counter (
    name TEXT PRIMARY KEY,
    next_value INTEGER NOT NULL
);
INSERT INTO id_counter(name, next_value) VALUES ('person', 1);
)SQL";

// Version 1 -> 2: attendance points and report symbols.
const char kVersion2[] = R"SQL(
CREATE TABLE attendance_point (
    device_id INTEGER NOT NULL,
    channel INTEGER NOT NULL,
    flag INTEGER NOT NULL DEFAULT 0,
    text TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (device_id, channel)
) WITHOUT ROWID;
CREATE TABLE report_symbol (
    item INTEGER PRIMARY KEY,
    export_number TEXT NOT NULL DEFAULT '',
    symbol TEXT NOT NULL DEFAULT ''
);
)SQL";

// Version 2 -> 3: attendance display terminals and the devices linked to them.
const char kVersion3[] = R"SQL(
CREATE TABLE displayer (
    register_id TEXT PRIMARY KEY,
    name TEXT NOT NULL DEFAULT '',
    model TEXT NOT NULL DEFAULT ''
) WITHOUT ROWID;
CREATE TABLE displayer_device (
    register_id TEXT NOT NULL REFERENCES displayer(register_id) ON DELETE CASCADE,
    device_id INTEGER NOT NULL,
    channel INTEGER NOT NULL,
    PRIMARY KEY (register_id, device_id, channel)
) WITHOUT ROWID;
CREATE INDEX displayer_device_by_device ON displayer_device(device_id, channel);
)SQL";

// Version 3 -> 4: the attendance devices persons are bound to.
const char kVersion4[] = R"SQL(
CREATE TABLE person_device_right (
    person_code INTEGER NOT NULL,
    device_id INTEGER NOT NULL,
    PRIMARY KEY (person_code, device_id)
) WITHOUT ROWID;
)SQL";

const char* const kSteps[] = {kVersion1, kVersion2, kVersion3, kVersion4};

}  // namespace

int StoreSchema::StepCount()
{
    return static_cast<int>(std::size(kSteps));
}

const char* StoreSchema::Step(int from)
{
    return (from >= 0 && from < StepCount()) ? kSteps[from] : nullptr;
}

bool StoreSchema::Apply(sqlite3* db, int applicationId)
{
    const auto exec = [db](const char* sql) {
        return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    sqlite3_stmt* statement = nullptr;
    int version = -1;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        version = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    if (version < 0) return false;
    for (; version < StepCount(); ++version)
        if (!exec(Step(version))) return false;
    const QByteArray setVersion = QByteArray("PRAGMA user_version=") + QByteArray::number(version);
    const QByteArray setId = QByteArray("PRAGMA application_id=") + QByteArray::number(applicationId);
    return exec(setVersion.constData()) && exec(setId.constData());
}

}  // namespace HoraluxHost
