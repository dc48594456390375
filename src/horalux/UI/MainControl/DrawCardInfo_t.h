#pragma once
// One card a device reported while the monitor read its card data; copied by value.

#include <QList>
#include <QString>
#include <cstdint>

namespace Horalux {

struct DrawCardInfo_t {
    QString rowNumber;  // the row's "  No." text; filled only in collected records
    uint32_t number = 0;
    QString personNumber;  // the user id the device reports
    QString name;
    QString cardNumber;  // as reported; in collected records the shown form
    QString cardType;
    QString department;
    int32_t fingerCount = 0;
    QString text;
    QString cardPassword;       // the device's password when it is all digits, else empty
    QList<QString> fingerData;  // template texts in fingerprint order; three entries expected
};

}  // namespace Horalux
