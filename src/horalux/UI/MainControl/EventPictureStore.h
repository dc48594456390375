#pragma once
// The monitor's event pictures: JPEG files as the devices deliver them, directly in the folder
// "AttdenceEventPic" under the host's configuration folder, trimmed to the newest kMaxPictures when
// the monitor ends. Every file is announced to the host before it is written; files are written only
// inside that folder.

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace Horalux {

class EventPictureStore {
public:
    static constexpr int kMaxPictures = 10000;

    static QString Folder();
    // "<person number><device id><channel><yyyyMMddhhmmss><ms>.jpg". Path separators and control
    // characters of the person number (free text) become "_", so that the name stays one file name.
    static QString EventFileName(const QString& personNumber, int64_t deviceId, int32_t channel,
                                 const QDateTime& punchTime, int milliseconds);
    // The full path of the written file, or empty when nothing was written (no data, no folder, the
    // host refused it, a name that leaves the folder, or a write error). An existing file is replaced.
    static QString SaveEventFile(const QString& fileName, const char* data, int length);
    static void PruneEventPictures();
};

}  // namespace Horalux
