/*
 * Sets up the form, starts the animation in its label and applies the style sheet.
 */
#include "CLoadWait.h"

#include <QMovie>

#include "Lumenkit/CommonFun.h"
#include "UI/Common/OwnStyleSheet.h"
#include "ui_CLoadWait.h"

namespace Horalux {

CLoadWait::CLoadWait(QWidget* parent) : QWidget(parent), ui(new Ui::CLoadWait)
{
    ui->setupUi(this);
    // A label does not take ownership of its movie, so this widget is made its parent and deletes
    // it.
    auto* movie = new QMovie(Lumenkit::CommonFun::GetSkinPath(QStringLiteral("Horalux"), QString()) +
                                 QStringLiteral("loading.gif"),
                             QByteArray(), this);
    ui->m_pLabel->setMovie(movie);
    movie->start();
    setObjectName(QStringLiteral("CLoadWait"));
    OwnStyleSheet::Apply(this);
}

CLoadWait::~CLoadWait()
{
    delete ui;
}

}  // namespace Horalux
