#pragma once
// The rows of one of the engine's compact stores, kept in blocks of a fixed size, so that the list
// grows without copies or spare room beyond its last block.

#include <cstddef>
#include <memory>
#include <vector>

namespace Horalux {

template <typename Row>
class RowBlocks {
public:
    size_t Size() const { return m_size; }
    // The new last row, its fields unset.
    Row& Append()
    {
        if ((m_size & (kBlockRows - 1)) == 0) m_blocks.push_back(std::make_unique<Row[]>(kBlockRows));
        Row& row = m_blocks[m_size >> kBlockShift][m_size & (kBlockRows - 1)];
        ++m_size;
        return row;
    }
    const Row& operator[](size_t row) const { return m_blocks[row >> kBlockShift][row & (kBlockRows - 1)]; }

private:
    static constexpr size_t kBlockShift = 13;
    static constexpr size_t kBlockRows = size_t(1) << kBlockShift;
    std::vector<std::unique_ptr<Row[]>> m_blocks;
    size_t m_size = 0;
};

}  // namespace Horalux
