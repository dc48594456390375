/*
 * Opens the cipher for the persons' two passwords, owns the rights module, and converts the
 * passwords between plain and sealed form. SealSecrets prepares them for storage, and Unseal turns
 * stored ones back. Without a cipher the manager still runs, but it refuses to seal a password
 * that is not empty and gives back empty ones.
 */
#include "store/StoreUserDataManager.h"

#include "store/HostStore.h"
#include "store/SecretCipher.h"
#include "store/StoreRightDataModule.h"

namespace HoraluxHost {

using CorvModel::_PERSON;

StoreUserDataManager::StoreUserDataManager(HostStore& store, QObject* parent)
    : CorvModel::ACSUserDataManager(parent),
      m_store(store),
      m_rights(std::make_unique<StoreRightDataModule>(store))
{
    QString error;
    m_cipher = SecretCipher::Open(store.FilePath() + QLatin1String(".key"), &error);
    if (!m_cipher) qWarning("%s Passwords cannot be stored.", qPrintable(error));
}

StoreUserDataManager::~StoreUserDataManager() = default;

QString StoreUserDataManager::LastReadFailure()
{
    return QString::fromStdString(HostStore::LastReadFailure());
}

CorvModel::ATTUserRightDataModule* StoreUserDataManager::GetRightDataModule()
{
    return m_rights.get();
}

void StoreUserDataManager::GetAttendancePoint(uint32_t personCode, std::vector<int64_t>& deviceIds)
{
    m_rights->BoundDevices(personCode, deviceIds);
}

bool StoreUserDataManager::SealSecrets(const _PERSON& person, StoredSecrets* out) const
{
    for (const auto& [plain, sealed] : {std::make_pair(&person.strCardPassword, &out->cardPassword),
                                        std::make_pair(&person.strPassword2, &out->password2)}) {
        // An empty password needs no cipher, so persons without one pass even when none could be
        // opened.
        if (plain->isEmpty()) {
            *sealed = *plain;
            continue;
        }
        if (!m_cipher) return false;
        *sealed = m_cipher->Seal(*plain);
        // On failure out may already hold the first password, so it is usable only after true.
        if (sealed->isNull()) return false;
    }
    return true;
}

_PERSON StoreUserDataManager::Unseal(_PERSON person) const
{
    person.strCardPassword = m_cipher ? m_cipher->Open(person.strCardPassword) : QString("");
    person.strPassword2 = m_cipher ? m_cipher->Open(person.strPassword2) : QString("");
    return person;
}

}  // namespace HoraluxHost
