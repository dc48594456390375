/*
 * Streams one archive part through QIODevice while counting the bytes it unpacks to. The
 * constructor opens the device only once the part itself is open, so a missing part leaves it
 * closed yet not refused; in readData, damage or excess refuses every later read.
 */
#include "ZipPartDevice.h"

namespace Toleron {

namespace {
// Allowance above the ratio for parts that are small when packed: one read's worth.
constexpr qint64 kSlackBytes = 64 * 1024;
}  // namespace

ZipPartDevice::ZipPartDevice(zip_t* archive, const char* name, qint64 maxBytes, qint64 maxRatio)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, name, 0, &stat) != 0) return;
    m_exists = true;
    const qint64 packed = qMax<qint64>(1, qint64(stat.comp_size));
    // With packed 1000 and maxRatio 100 the limit is 165536, unless maxBytes is lower.
    m_limit = qMin(maxBytes, packed * maxRatio + kSlackBytes);
    m_file = zip_fopen(archive, name, 0);
    if (!m_file) {
        m_refused = true;
        return;
    }
    open(QIODevice::ReadOnly);
}

ZipPartDevice::~ZipPartDevice()
{
    if (m_file) zip_fclose(m_file);
}

qint64 ZipPartDevice::readData(char* data, qint64 maxSize)
{
    if (!m_file || m_refused) return -1;
    const zip_int64_t got = zip_fread(m_file, data, zip_uint64_t(maxSize));
    if (got < 0) {
        m_refused = true;  // truncated or damaged
        return -1;
    }
    m_unpacked += got;
    if (m_unpacked > m_limit) {
        m_refused = true;
        return -1;
    }
    return got;
}

}  // namespace Toleron
