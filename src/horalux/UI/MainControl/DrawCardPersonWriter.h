#pragma once
// Takes cards read from a device over as persons of the host. Every card goes to the department
// named "Default Department" (else the one of smallest id; a new one only when the host has none).
// A card whose number is already a person's updates only what the device supplied (name, card,
// password, fingerprints) and keeps the rest of the stored person; other cards become new persons,
// stored in batches of kBatchSize. Skipped and counted as failures: a number that is not a number,
// a number met twice in one extraction, and a card another person holds. Runs on a pool thread;
// emits nothing, so the caller tells the host's listeners on its own thread.

#include <QCoreApplication>
#include <QVector>

#include "DrawCardInfo_t.h"

namespace CorvModel {
class ACSUserDataManager;
struct _PERSON;
}  // namespace CorvModel

namespace Horalux {

class DrawCardPersonWriter {
    Q_DECLARE_TR_FUNCTIONS(Horalux::ATTDrawCardInfo)
public:
    static constexpr int kBatchSize = 1000;

    struct Outcome {
        bool ok = false;
        uint32_t departmentId = 0;
        bool departmentCreated = false;
        int added = 0;
        int updated = 0;
        int failed = 0;
    };

    explicit DrawCardPersonWriter(CorvModel::ACSUserDataManager* users) : m_users(users) {}
    Outcome Extract(const QVector<DrawCardInfo_t>& cards);

    // The person number a card gets: its decimal person number without leading zeros, or without
    // one the card number read as hexadecimal; empty when that is not a number.
    static QString PersonNumber(const DrawCardInfo_t& card);
    // The department of "Default Department" (compared in upper case), else the smallest id; 0
    // when the host has none.
    uint32_t FindDepartmentByName(const QString& name) const;

private:
    // Creates a department of level 1 with that name, in the host's steps; its id, 0 when refused.
    uint32_t AddTopDepartment(const QString& name) const;
    void ApplyDeviceFields(const DrawCardInfo_t& card, CorvModel::_PERSON& person, bool keepEmpty) const;
    bool Flush(QVector<CorvModel::_PERSON>& batch, Outcome& outcome);

    CorvModel::ACSUserDataManager* m_users = nullptr;
};

}  // namespace Horalux
