#include "model/link_id_scratch.h"

#include <cstring>
#include <type_traits>

namespace {

// 1 MiB a block: the links of a million persons fill some tens of blocks, and a small file uses one.
// Blocks are zeroed, so that the reads around a text (below) never meet unwritten memory.
constexpr qsizetype blockChars = qsizetype(1) << 19;
// Qt's string routines read whole 16-byte words around a text's characters; room at both ends of a
// block keeps those reads inside it.
constexpr qsizetype marginChars = 16;

} // namespace

char16_t *LinkIdScratch::room(qsizetype n)
{
    if (n > m_left) {
        const qsizetype size = qMax(n + 2 * marginChars, blockChars);
        m_blocks.reserve(m_blocks.size() + 1);
        m_blocks.push_back(std::unique_ptr<char16_t[]>(new char16_t[size_t(size)]()));
        m_free = m_blocks.back().get() + marginChars;
        m_left = size - 2 * marginChars;
    }
    char16_t *at = m_free;
    m_free += n;
    m_left -= n;
    return at;
}

QString LinkIdScratch::hold(StoreLineView id)
{
    if (id.isEmpty())
        return id.toString();
    char16_t *chars = room(id.size());
    id.visit([chars](auto text) {
        if constexpr (std::is_same_v<decltype(text), QStringView>) {
            std::memcpy(chars, text.utf16(), size_t(text.size()) * sizeof(char16_t));
        } else {
            for (qsizetype i = 0; i < text.size(); ++i)
                chars[i] = uchar(text.data()[i]);
        }
    });
    return QString::fromRawData(reinterpret_cast<const QChar *>(chars), id.size());
}

void LinkIdScratch::release()
{
    m_blocks.clear();
    m_blocks.shrink_to_fit();
    m_free = nullptr;
    m_left = 0;
}
