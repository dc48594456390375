/*
 * Passes the parent to QObject, whose deletion also deletes this object.
 */
#include "AcsRightCommonWidget.h"

namespace Horalux {

AcsRightCommonWidget::AcsRightCommonWidget(QObject* parent) : QObject(parent) {}

}  // namespace Horalux
