#pragma once
// A 64-bit FNV-1a checksum over every field of the engine's result rows, in the order they are
// handed in, so that two runs of the calculation can be compared row for row and field for field.
// Texts count by their UTF-16 units and length, reals by their bit pattern.

#include <QString>
#include <QVector>
#include <cstdint>
#include <vector>

namespace Horalux {
struct AttendanceDayResult;
struct AttendanceStatistics;
struct ProcessItem;
}  // namespace Horalux

namespace HoraluxBench {

class ResultChecksum {
public:
    void Add(const std::vector<Horalux::AttendanceDayResult>& rows);
    void Add(const std::vector<Horalux::AttendanceStatistics>& rows);
    void Add(const std::vector<Horalux::ProcessItem>& items);
    uint64_t Value() const { return m_hash; }
    // The value as 16 hexadecimal digits.
    QString Text() const;

private:
    void Bytes(const void* data, size_t size);
    void Int(int64_t value) { Bytes(&value, sizeof value); }
    void Real(double value) { Bytes(&value, sizeof value); }
    void Chars(const QString& text);
    void Ints(const QVector<int64_t>& values);
    void Row(const Horalux::AttendanceDayResult& r);
    void Row(const Horalux::AttendanceStatistics& r);
    void Row(const Horalux::ProcessItem& r);

    static constexpr uint64_t kOffsetBasis = 14695981039346656037ull;
    static constexpr uint64_t kPrime = 1099511628211ull;
    uint64_t m_hash = kOffsetBasis;
};

}  // namespace HoraluxBench
