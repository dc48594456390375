#include "CorvModel/ACSUserDataManager.h"

namespace CorvModel {
ACSUserDataManager::ACSUserDataManager(QObject* parent) : QObject(parent) {}
ACSUserDataManager::~ACSUserDataManager() = default;
}  // namespace CorvModel
