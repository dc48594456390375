#include "store/StoreSettingsBackend.h"

#include <QDataStream>
#include <QIODevice>

#include "store/HostStore.h"
#include "store/SqlStatement.h"

namespace HoraluxHost {

namespace {
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_15;

QByteArray Serialise(const QVariant& value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(kStreamVersion);
    stream << value;
    return bytes;
}

QVariant Deserialise(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(kStreamVersion);
    QVariant value;
    stream >> value;
    return stream.status() == QDataStream::Ok ? value : QVariant();
}
}  // namespace

StoreSettingsBackend::StoreSettingsBackend(HostStore& store) : m_store(store) {}

StoreSettingsBackend::~StoreSettingsBackend() = default;

bool StoreSettingsBackend::LoadSettings(const QString& group, QVariantMap& values)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(), "SELECT key, value FROM setting WHERE grp = ?");
    s.Bind(1, group);
    while (s.Next()) {
        const QVariant value = Deserialise(s.Blob(1));
        if (value.isValid()) values.insert(s.QText(0), value);
    }
    return reader.Succeeded();
}

bool StoreSettingsBackend::SaveSettings(const QString& group, const QVariantMap& values)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Statements(), "INSERT OR REPLACE INTO setting(grp, key, value) VALUES (?,?,?)");
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        s.Reset();
        s.Bind(1, group).Bind(2, it.key()).BindBlob(3, Serialise(it.value()));
        if (!s.Run()) return false;
    }
    return writer.Commit();
}

}  // namespace HoraluxHost
