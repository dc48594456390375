#pragma once
// The data of a record and of the CONTINUE records after it read as one run (the shared string
// table of BIFF8). A text whose characters run on into the next record starts its rest with a
// byte of its own that tells the width of the characters there. Every read is checked against
// the data: false when it would run past the end.

#include <QString>
#include <vector>

#include "BiffRecordCursor.h"

namespace Lumenkit {

class BiffContinuedData {
public:
    void Append(const BiffRecord& record) { m_parts.push_back(record); }
    bool AtEnd();
    bool U8(quint8& value);
    bool U16(quint16& value);
    bool U32(quint32& value);
    bool Skip(qint64 bytes);
    // count characters, one byte each (Latin-1) or two (UTF-16) as wide says, into text.
    bool Characters(int count, bool wide, QString& text);

private:
    // Moves to the next part that holds a byte; false at the end.
    bool Ready();

    std::vector<BiffRecord> m_parts;
    size_t m_part = 0;
    int m_at = 0;
};

}  // namespace Lumenkit
