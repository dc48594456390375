#pragma once
// The records of a workbook stream (BIFF5 and BIFF8): each a 16-bit type, a 16-bit length and
// that many bytes of data. Every field is read through the record, which answers 0 for a field
// that lies past its end, so that a short record can never be read beyond; a reader that must
// tell a short record from a zero asks Holds first.

#include <QByteArray>
#include <QString>

namespace Lumenkit {

struct BiffRecord {
    quint16 type = 0;
    int offset = 0;  // of the record's header in the stream
    const uchar* data = nullptr;
    int size = 0;

    bool Holds(int at, int bytes) const { return at >= 0 && bytes >= 0 && at <= size - bytes; }
    quint8 U8(int at) const { return Holds(at, 1) ? data[at] : 0; }
    quint16 U16(int at) const { return Holds(at, 2) ? quint16(data[at] | data[at + 1] << 8) : 0; }
    quint32 U32(int at) const { return Holds(at, 4) ? quint32(U16(at)) | quint32(U16(at + 2)) << 16 : 0; }
    double F64(int at) const;
};

class BiffRecordCursor {
public:
    // BIFF8 records hold at most 8224 bytes of data; a longer one is damage.
    static constexpr int kMaxRecordData = 8224;

    explicit BiffRecordCursor(const QByteArray& stream, int offset = 0);
    // The next record; false at the end of the stream or at a record that runs past it or past
    // kMaxRecordData (then Damaged()).
    bool Next(BiffRecord& record);
    // The type of the record Next would give; 0 at the end.
    quint16 NextType() const;
    bool Damaged() const { return m_damaged; }

private:
    static constexpr int kHeaderBytes = 4;
    const QByteArray& m_stream;
    int m_at;
    bool m_damaged = false;
};

}  // namespace Lumenkit
