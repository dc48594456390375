#pragma once
// Records and codes of the desk card issuer and the national ID-card reader.

#include <QDate>
#include <QString>

namespace Pellix {

// What the desk card issuer writes and reads.
enum CHECKIN_CARD_TYPE_e {
    CHECKIN_ID_CARD = 0,
    CHECKIN_IC_CARD = 1,
    CHECKIN_CPU_CARD = 2,  // uses a password and a PSAM slot 0-3
    CHECKIN_CHINA_ID_CARD = 3
};

// Results of reading a national ID card; only Success fills the record.
enum ChinaIDPellixErrorCode_e {
    ChinaIDSuccess = 0,
    ChinaIDLoadLibraryFailed = 1,
    ChinaIDResolveFunctionFailed = 2,
    ChinaIDDeviceNotFound = 3,
    ChinaIDNoSamId = 4,
    ChinaIDNotAuthenticated = 5,
    ChinaIDCardNotFound = 6,
    ChinaIDOpenFailed = 7
};
using ChinaIDCardReaderErrorCode_e = ChinaIDPellixErrorCode_e;

// One national ID card as read.
struct _ChinaIDPerson {
    QString strReserved;
    QString strName;
    int iSex = 0;
    QString strCertificateNumber;
    QString strNation;
    QDate dtBirthday;
    QString strAddress;
    QString strPhotoPath;  // a picture file the reader wrote; empty when the card has none
};

}  // namespace Pellix
