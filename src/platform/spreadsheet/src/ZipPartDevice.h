#pragma once
// One part of a zip archive, read as it is unpacked (for QXmlStreamReader), so that a large part
// is never held whole. A part that unpacks beyond kMaxPartBytes, or beyond kMaxRatio times its
// packed size (a zip bomb), or that is damaged, fails the read and is Refused().

#include <zip.h>

#include <QIODevice>

namespace Toleron {

class ZipPartDevice : public QIODevice {
public:
    ZipPartDevice(zip_t* archive, const char* name, qint64 maxBytes, qint64 maxRatio);
    ~ZipPartDevice() override;
    ZipPartDevice(const ZipPartDevice&) = delete;
    ZipPartDevice& operator=(const ZipPartDevice&) = delete;

    // Whether the archive holds the part (a part it names but cannot open is Refused()).
    bool Exists() const { return m_exists; }
    bool Refused() const { return m_refused; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    zip_file_t* m_file = nullptr;
    qint64 m_limit = 0;  // the bytes the part may unpack to
    qint64 m_unpacked = 0;
    bool m_exists = false;
    bool m_refused = false;
};

}  // namespace Toleron
