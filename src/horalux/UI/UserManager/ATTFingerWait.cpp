/*
 * Keeps a scan animation centred in a widget that starts hidden; Start and Stop switch the movie
 * and the visibility together.
 */
#include "ATTFingerWait.h"

#include <QLabel>
#include <QMovie>
#include <QPixmap>

namespace Horalux {

namespace {
const char kScanAnimation[] = "./Skin/theme1/ACS/fingerScan.gif";
}

ATTFingerWait::ATTFingerWait(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ATTFingerWait"));
    m_label = new QLabel(this);
    m_movie = new QMovie(QString::fromLatin1(kScanAnimation));
    m_label->setMovie(m_movie);
    // Read from the picture itself, as the movie has not been started; a file that cannot be
    // loaded gives 0 by 0.
    m_gifSize = QPixmap(QString::fromLatin1(kScanAnimation)).size();
    hide();
}

ATTFingerWait::~ATTFingerWait()
{
    // The label is destroyed only after this body, so it lets go of the movie first.
    m_label->setMovie(nullptr);
    delete m_movie;
}

void ATTFingerWait::Start()
{
    raise();
    m_movie->start();
    show();
}

void ATTFingerWait::Stop()
{
    m_movie->stop();
    hide();
}

void ATTFingerWait::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QRect area = contentsRect();
    m_label->setGeometry(area.x() + (area.width() - m_gifSize.width()) / 2,
                         area.y() + (area.height() - m_gifSize.height()) / 2, m_gifSize.width(),
                         m_gifSize.height());
}

}  // namespace Horalux
