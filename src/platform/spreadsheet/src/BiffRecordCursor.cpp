/*
 * Walks a workbook stream record by record. Next hands out records that point into the stream
 * without copying, so the stream must outlive both the cursor and its records and stay unchanged.
 */
#include "BiffRecordCursor.h"

#include <cstring>

namespace Lumenkit {

// The bits are put together low half first and then copied, so the result does not depend on the
// machine's byte order.
double BiffRecord::F64(int at) const
{
    if (!Holds(at, 8)) return 0;
    const quint64 bits = quint64(U32(at)) | quint64(U32(at + 4)) << 32;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

BiffRecordCursor::BiffRecordCursor(const QByteArray& stream, int offset) : m_stream(stream), m_at(offset)
{
    if (offset < 0 || offset > stream.size()) {
        m_at = stream.size();
        m_damaged = true;
    }
}

bool BiffRecordCursor::Next(BiffRecord& record)
{
    // Fewer than four bytes left count as the end, not as damage.
    if (m_damaged || m_stream.size() - m_at < kHeaderBytes) return false;
    const auto* bytes = reinterpret_cast<const uchar*>(m_stream.constData());
    BiffRecord header;
    header.data = bytes + m_at;
    header.size = kHeaderBytes;
    const int size = header.U16(2);
    // Compared with what is left rather than by adding to m_at, so the sum cannot overflow.
    if (size > kMaxRecordData || size > m_stream.size() - m_at - kHeaderBytes) {
        m_damaged = true;
        return false;
    }
    record.type = header.U16(0);
    record.offset = m_at;
    record.data = bytes + m_at + kHeaderBytes;
    record.size = size;
    m_at += kHeaderBytes + size;
    return true;
}

// Looks ahead without moving or checking the length, so Next may still fail on a record whose type
// is given here.
quint16 BiffRecordCursor::NextType() const
{
    if (m_damaged || m_stream.size() - m_at < kHeaderBytes) return 0;
    const auto* bytes = reinterpret_cast<const uchar*>(m_stream.constData()) + m_at;
    return quint16(bytes[0] | bytes[1] << 8);
}

}  // namespace Lumenkit
