#include "devices/SimulatedIDCardReader.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include "devices/SimulatedCamera.h"

namespace HoraluxHost {

namespace {
constexpr int kPhotoWidth = 102;  // card photos are small: the reader's callers enlarge them
constexpr int kPhotoHeight = 126;
const char kPhotoFile[] = "simulated-idcard-photo.png";
}  // namespace

SimulatedIDCardReader::SimulatedIDCardReader(const QString& folder) : m_folder(folder) {}

Pellix::_ChinaIDPerson SimulatedIDCardReader::SampleCard()
{
    Pellix::_ChinaIDPerson card;
    card.strName = QStringLiteral("Sample Reader");
    card.iSex = 1;
    card.strCertificateNumber = QStringLiteral("000000199001010000");
    card.strNation = QStringLiteral("Sample");
    card.dtBirthday = QDate(1990, 1, 1);
    card.strAddress = QStringLiteral("1 Sample Road");
    return card;
}

Pellix::ChinaIDPellixErrorCode_e SimulatedIDCardReader::Read(Pellix::_ChinaIDPerson& person)
{
    if (!m_connected) return Pellix::ChinaIDDeviceNotFound;
    if (!m_cardPresent) return Pellix::ChinaIDCardNotFound;
    person = SampleCard();
    QDir().mkpath(m_folder);
    const QString path = QDir(m_folder).filePath(QString::fromLatin1(kPhotoFile));
    if (SimulatedCamera::DrawPortrait(QSize(kPhotoWidth, kPhotoHeight), QColor(0xE8, 0xEE, 0xF4)).save(path))
        person.strPhotoPath = path;
    return Pellix::ChinaIDSuccess;
}

}  // namespace HoraluxHost
