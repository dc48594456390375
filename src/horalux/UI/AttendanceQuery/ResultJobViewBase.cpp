/*
 * Connects the two notification signals to slots of the same object, which pass the message to
 * KWMessageNotify; an emit on the view's own thread runs the slot directly.
 */
#include "ResultJobViewBase.h"

#include "RUZAR/KWMessageNotify.h"

namespace Horalux {

ResultJobViewBase::ResultJobViewBase(QWidget* parent) : ResultViewBase(parent)
{
    connect(this, &ResultJobViewBase::sgnTextNotify, this, &ResultJobViewBase::OnTextNotify);
    connect(this, &ResultJobViewBase::sgnFileNotify, this, &ResultJobViewBase::OnFileNotify);
}

void ResultJobViewBase::OnTextNotify(QString info)
{
    RUZAR::KWMessageNotify::AddTextNotification(info);
}

void ResultJobViewBase::OnFileNotify(QString info, QString strFilePath)
{
    RUZAR::KWMessageNotify::AddFileNotification(info, strFilePath);
}

}  // namespace Horalux
