// StoreUserDataManager: a person import's own INSERT statements, run under an authoriser that lets
// them insert into the two person tables and do nothing else.
#include <sqlite3.h>

#include <QList>
#include <QVariant>
#include <cctype>

#include "store/HostStore.h"
#include "store/StoreUserDataManager.h"

namespace HoraluxHost {

namespace {

// Lets an import's statement insert into the person tables of the main database and do nothing
// else. Rows of several VALUES groups compile as a SELECT without tables; reading any table,
// updating and deleting are refused.
int AuthorisePersonInsert(void*, int action, const char* table, const char*, const char* database,
                          const char*)
{
    if (action == SQLITE_SELECT) return SQLITE_OK;
    if (action != SQLITE_INSERT || !table || !database || qstrcmp(database, "main") != 0) return SQLITE_DENY;
    const QByteArray name(table);
    return (name == "ACM_owner" || name == "Finger_table") ? SQLITE_OK : SQLITE_DENY;
}

bool IsWordCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Index just behind the literal, quoted name or comment that starts at `at`, or `at` itself when
// none starts there. An unterminated one runs to the end.
int SkipQuotedOrComment(const QByteArray& sql, int at)
{
    const char c = sql.at(at);
    const char next = at + 1 < sql.size() ? sql.at(at + 1) : '\0';
    if (c == '-' && next == '-') {
        const int end = sql.indexOf('\n', at);
        return end < 0 ? sql.size() : end + 1;
    }
    if (c == '/' && next == '*') {
        const int end = sql.indexOf("*/", at + 2);
        return end < 0 ? sql.size() : end + 2;
    }
    if (c != '\'' && c != '"' && c != '`' && c != '[') return at;
    const char close = c == '[' ? ']' : c;
    for (int k = at + 1; k < sql.size(); ++k) {
        if (sql.at(k) != close) continue;
        const bool doubled = close != ']' && k + 1 < sql.size() && sql.at(k + 1) == close;
        if (!doubled) return k + 1;
        ++k;  // a doubled quote stands for itself
    }
    return sql.size();
}

// The bare words of a statement in upper case: keywords and unquoted names, without literals,
// quoted names and comments.
QList<QByteArray> BareWords(const QByteArray& sql)
{
    QList<QByteArray> words;
    for (int at = 0; at < sql.size();) {
        const int behind = SkipQuotedOrComment(sql, at);
        if (behind != at) {
            at = behind;
        } else if (IsWordCharacter(sql.at(at))) {
            int end = at;
            while (end < sql.size() && IsWordCharacter(sql.at(end))) ++end;
            words.append(sql.mid(at, end - at).toUpper());
            at = end;
        } else {
            ++at;
        }
    }
    return words;
}

// A plain "INSERT INTO": no REPLACE INTO, no INSERT OR <resolution>, no CTE in front and no
// upsert clause. A conflict resolution other than ABORT deletes (REPLACE) or skips rows, or ends
// the caller's transaction (ROLLBACK); the REPLACE deletions reach no authoriser.
bool IsPlainInsert(const QByteArray& sql)
{
    const QList<QByteArray> words = BareWords(sql);
    return words.size() > 2 && words.at(0) == "INSERT" && words.at(1) == "INTO" &&
           !words.contains("CONFLICT");
}

// Prepares one import statement under the insert-only authoriser, binds its values and runs it.
bool RunImportStatement(sqlite3* db, const QString& sql, const QVariantList& values)
{
    if (sql.trimmed().isEmpty()) return values.isEmpty();
    const QByteArray text = sql.toUtf8();
    if (!IsPlainInsert(text)) return false;
    sqlite3_set_authorizer(db, AuthorisePersonInsert, nullptr);
    const char* rest = nullptr;
    sqlite3_stmt* raw = nullptr;
    const bool compiled =
        sqlite3_prepare_v2(db, text.constData(), text.size(), &raw, &rest) == SQLITE_OK && raw;
    sqlite3_set_authorizer(db, nullptr, nullptr);
    const bool single = compiled && QByteArray(rest).trimmed().isEmpty();  // one statement, nothing behind it
    const bool fits = compiled && sqlite3_bind_parameter_count(raw) == values.size();
    bool ok = single && fits;
    for (int k = 0; ok && k < values.size(); ++k) {
        const QVariant& value = values.at(k);
        int rc = SQLITE_OK;
        switch (value.isNull() ? QMetaType::UnknownType : QMetaType::Type(value.userType())) {
            case QMetaType::UnknownType:
                rc = sqlite3_bind_null(raw, k + 1);
                break;
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::ULong:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
                rc = sqlite3_bind_int64(raw, k + 1, value.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(raw, k + 1, value.toDouble());
                break;
            default: {
                const QByteArray bound = value.toString().toUtf8();
                rc = sqlite3_bind_text(raw, k + 1, bound.constData(), bound.size(), SQLITE_TRANSIENT);
            }
        }
        ok = rc == SQLITE_OK;
    }
    ok = ok && sqlite3_step(raw) == SQLITE_DONE;
    sqlite3_finalize(raw);
    return ok;
}

}  // namespace

int StoreUserDataManager::AddPersonInfoToDB(const QString& personSql, const QVariantList& personValues,
                                            const QString& fingerSql, const QVariantList& fingerValues)
{
    HostStore::Writer writer(m_store);
    if (!RunImportStatement(writer.Db(), personSql, personValues) ||
        !RunImportStatement(writer.Db(), fingerSql, fingerValues))
        return -1;
    // Codes the import chose are never given out again.
    const int64_t next = NextPersonCode(writer.Db());
    if (next < 1 || !StoreNextPersonCode(writer.Db(), next) || !writer.Commit()) return -1;
    return 0;
}

}  // namespace HoraluxHost
