/*
 * Reads numbers and texts across a chain of records as if their data were one run. The position is
 * a part (m_part) and an offset in it (m_at); Ready moves it over used-up or empty parts before
 * each byte. Characters handles the borders itself, because a text continued there has a width
 * byte first. A failed read does not move the position back.
 */
#include "BiffContinuedData.h"

namespace Lumenkit {

namespace {
constexpr quint8 kWideCharacters = 0x01;
}

bool BiffContinuedData::Ready()
{
    while (m_part < m_parts.size() && m_at >= m_parts[m_part].size) {
        ++m_part;
        m_at = 0;
    }
    return m_part < m_parts.size();
}

bool BiffContinuedData::AtEnd()
{
    return !Ready();
}

bool BiffContinuedData::U8(quint8& value)
{
    if (!Ready()) return false;
    value = m_parts[m_part].U8(m_at++);
    return true;
}

// Built from single bytes, low one first, so a number may be split between two records: 0x34
// ending one and 0x12 starting the next give 0x1234.
bool BiffContinuedData::U16(quint16& value)
{
    quint8 low = 0;
    quint8 high = 0;
    if (!U8(low) || !U8(high)) return false;
    value = quint16(low | high << 8);
    return true;
}

bool BiffContinuedData::U32(quint32& value)
{
    quint16 low = 0;
    quint16 high = 0;
    if (!U16(low) || !U16(high)) return false;
    value = quint32(low) | quint32(high) << 16;
    return true;
}

// Crosses borders without expecting a width byte, so it suits plain data, not characters that run
// on. Zero or less skips nothing and succeeds.
bool BiffContinuedData::Skip(qint64 bytes)
{
    while (bytes > 0) {
        if (!Ready()) return false;
        const qint64 step = qMin<qint64>(bytes, m_parts[m_part].size - m_at);
        m_at += int(step);
        bytes -= step;
    }
    return true;
}

bool BiffContinuedData::Characters(int count, bool wide, QString& text)
{
    text.clear();
    // Bounded by the record's size, so a damaged count cannot ask for a huge buffer.
    text.reserve(qMin(count, m_part < m_parts.size() ? m_parts[m_part].size : 0));
    while (count > 0) {
        if (m_part >= m_parts.size()) return false;
        // Ready is not used here: it would cross the border unnoticed and the width byte would be
        // taken for a character.
        if (m_at >= m_parts[m_part].size) {
            // The characters go on in the next record, after a byte that gives their width.
            ++m_part;
            m_at = 0;
            quint8 options = 0;
            if (!U8(options)) return false;
            wide = options & kWideCharacters;
            continue;
        }
        const BiffRecord& part = m_parts[m_part];
        const int width = wide ? 2 : 1;
        // With 10 wide characters due and 12 bytes left, 6 are read here and 4 from the next
        // record.
        const int here = qMin(count, (part.size - m_at) / width);
        if (here == 0) return false;  // half a character at the end of a record
        for (int i = 0; i < here; ++i, m_at += width)
            text.append(QChar(wide ? part.U16(m_at) : part.U8(m_at)));
        count -= here;
    }
    return true;
}

}  // namespace Lumenkit
