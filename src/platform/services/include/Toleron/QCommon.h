/*
 * Turns an alarm type number into a name for display, in the interface language. A constant table
 * holds the English source texts, and the lookup hands the one it finds to Qt's translator at call
 * time. Nothing but that table is kept between calls, so a call needs no setup, and a translator
 * installed later affects the next call.
 */
#pragma once
// Common texts of the host.

#include <QCoreApplication>
#include <QMap>
#include <QString>

namespace Toleron {

// Defined wholly in the header, hence without an export macro. A module may get its own copy of
// the table, which does no harm because the table is constant.
class QCommon {
public:
    // The name of a verification alarm type (107 to 118, 147 to 160); empty for any other type.
    // Names carry no brackets: exports write a code in brackets after them, and imports read it
    // back from there.
    static QString GetAlarmNameByType(int alarmType)
    {
        // QT_TRANSLATE_NOOP only marks a literal for Qt's extraction tool and leaves it unchanged,
        // so the table keeps English. Its context must equal the one passed to translate below, or
        // the lookup misses and the English text is shown.
        static const QMap<int, const char*> names = {
            {107, QT_TRANSLATE_NOOP("Toleron::QCommon", "Password")},
            {108, QT_TRANSLATE_NOOP("Toleron::QCommon", "Card")},
            {109, QT_TRANSLATE_NOOP("Toleron::QCommon", "Fingerprint")},
            {110, QT_TRANSLATE_NOOP("Toleron::QCommon", "Card+Password")},
            {111, QT_TRANSLATE_NOOP("Toleron::QCommon", "Fingerprint+Password")},
            {112, QT_TRANSLATE_NOOP("Toleron::QCommon", "Card+Fingerprint")},
            {113, QT_TRANSLATE_NOOP("Toleron::QCommon", "Card+Fingerprint+Password")},
            {114, QT_TRANSLATE_NOOP("Toleron::QCommon", "ID Card")},
            {115, QT_TRANSLATE_NOOP("Toleron::QCommon", "ID Card+Fingerprint")},
            {116, QT_TRANSLATE_NOOP("Toleron::QCommon", "QR Code")},
            {117, QT_TRANSLATE_NOOP("Toleron::QCommon", "Remote Open")},
            {118, QT_TRANSLATE_NOOP("Toleron::QCommon", "Bluetooth")},
            {147, QT_TRANSLATE_NOOP("Toleron::QCommon", "Palm")},
            {148, QT_TRANSLATE_NOOP("Toleron::QCommon", "Face")},
            {149, QT_TRANSLATE_NOOP("Toleron::QCommon", "Face+Card")},
            {150, QT_TRANSLATE_NOOP("Toleron::QCommon", "Face+Password")},
            {151, QT_TRANSLATE_NOOP("Toleron::QCommon", "Face+Fingerprint")},
            {152, QT_TRANSLATE_NOOP("Toleron::QCommon", "Iris")},
            {153, QT_TRANSLATE_NOOP("Toleron::QCommon", "Vein")},
            {154, QT_TRANSLATE_NOOP("Toleron::QCommon", "Face+ID Card")},
            {155, QT_TRANSLATE_NOOP("Toleron::QCommon", "Face+QR Code")},
            {156, QT_TRANSLATE_NOOP("Toleron::QCommon", "Card or Face")},
            {157, QT_TRANSLATE_NOOP("Toleron::QCommon", "Fingerprint or Face")},
            {158, QT_TRANSLATE_NOOP("Toleron::QCommon", "Multiple Factors")},
            {159, QT_TRANSLATE_NOOP("Toleron::QCommon", "Card+Fingerprint+Face")},
            {160, QT_TRANSLATE_NOOP("Toleron::QCommon", "Card+Fingerprint+Face+Password")}};
        // Type 148 finds "Face"; 130 lies in the gap between the two ranges and gives an empty
        // text.
        const auto found = names.constFind(alarmType);
        return found == names.constEnd() ? QString()
                                         : QCoreApplication::translate("Toleron::QCommon", found.value());
    }
};

}  // namespace Toleron
