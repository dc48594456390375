#pragma once
// The compound document around the BIFF records of an .xls file: one stream ("Workbook", or
// "Book" in the older books) that holds the workbook's records.

#include <QByteArray>
#include <QString>

namespace Lumenkit {

class XlsContainer {
public:
    // The stream's size above which a file is not read (the format's own books stay far below).
    static constexpr qint64 kMaxStreamBytes = 256 * 1024 * 1024;

    // A new container holding stream under name; empty when it cannot be built.
    static QByteArray Pack(const QByteArray& stream, const char* name = "Workbook");
    // The workbook stream of the file at path and its name; false when the file is no compound
    // document, holds no workbook stream, or the stream is larger than kMaxStreamBytes.
    static bool Unpack(const QString& path, QByteArray& stream, QByteArray& name);
};

}  // namespace Lumenkit
