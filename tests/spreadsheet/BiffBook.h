#pragma once
// .xls files built record by record, for cells and damage that the program's own writer never
// produces: a globals part (BOF, the records given, one BOUNDSHEET, EOF) and one worksheet.

#include <QByteArrayList>
#include <QFile>
#include <QString>
#include <cstring>

#include "XlsContainer.h"

struct BiffBook {
    quint16 version = 0x0600;  // BIFF8; 0x0500: BIFF5
    QByteArrayList globals;    // records between the BOF and the BOUNDSHEET
    QByteArrayList sheet;      // records of the worksheet between its BOF and EOF

    static QByteArray U16(quint16 v) { return QByteArray(1, char(v & 0xFF)) + char(v >> 8); }
    static QByteArray U32(quint32 v) { return U16(quint16(v & 0xFFFF)) + U16(quint16(v >> 16)); }
    static QByteArray F64(double v)
    {
        QByteArray bytes(8, '\0');
        std::memcpy(bytes.data(), &v, 8);
        return bytes;
    }
    static QByteArray Record(quint16 type, const QByteArray& data)
    {
        return U16(type) + U16(quint16(data.size())) + data;
    }
    // A cell record: row and column from 0, then the XF and what follows it.
    static QByteArray Cell(quint16 type, int row, int column, quint16 xf, const QByteArray& rest)
    {
        return Record(type, U16(quint16(row)) + U16(quint16(column)) + U16(xf) + rest);
    }
    // A BIFF8 text of one record: length, options (wide characters), characters.
    static QByteArray Text16(const QString& text, bool wide = true)
    {
        QByteArray bytes = U16(quint16(text.size())) + char(wide ? 1 : 0);
        for (const QChar c : text) bytes += wide ? U16(c.unicode()) : QByteArray(1, char(c.unicode()));
        return bytes;
    }
    // An XF record whose number format is format.
    static QByteArray Xf(quint16 format)
    {
        return Record(0x00E0, U16(0) + U16(format) + QByteArray(16, '\0'));
    }

    QByteArray Bof(quint16 kind) const
    {
        return Record(0x0809, U16(version) + U16(kind) + QByteArray(version == 0x0600 ? 12 : 4, '\0'));
    }
    QByteArray BoundSheet(quint32 offset) const
    {
        const QByteArray name("Sheet1");
        QByteArray data = U32(offset) + char(0) + char(0) + char(name.size());
        if (version == 0x0600) data += char(0);
        return Record(0x0085, data + name);
    }
    QByteArray Stream() const
    {
        const QByteArray eof = Record(0x000A, QByteArray());
        QByteArray head = Bof(0x0005) + globals.join();
        const quint32 offset = quint32(head.size() + BoundSheet(0).size() + eof.size());
        QByteArray stream = head + BoundSheet(offset) + eof + Bof(0x0010) + sheet.join() + eof;
        // The container keeps streams under 4096 bytes apart; the program's own books are padded.
        if (stream.size() < 4096) stream.append(QByteArray(4096 - stream.size(), '\0'));
        return stream;
    }
    bool Write(const QString& path) const
    {
        const QByteArray file =
            Lumenkit::XlsContainer::Pack(Stream(), version == 0x0600 ? "Workbook" : "Book");
        QFile out(path);
        return !file.isEmpty() && out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               out.write(file) == file.size();
    }
};
