#include "platform/page_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

namespace {

constexpr std::size_t kLargePage = std::size_t(2) << 20;

}  // namespace

void PreferLargePages(void* data, std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + kLargePage - 1) & ~std::uintptr_t(kLargePage - 1);
    const std::uintptr_t last = (start + bytes) & ~std::uintptr_t(kLargePage - 1);
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

PageBuffer::PageBuffer(std::size_t bytes) {
    if (bytes == 0) return;
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    m_data = static_cast<char*>(memory);
    m_size = bytes;
    PreferLargePages(m_data, m_size);
}

PageBuffer::PageBuffer(PageBuffer&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)),
      m_size(std::exchange(other.m_size, 0)),
      m_released(std::exchange(other.m_released, 0)) {}

PageBuffer& PageBuffer::operator=(PageBuffer&& other) noexcept {
    if (this != &other) {
        Release();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_released = std::exchange(other.m_released, 0);
    }
    return *this;
}

PageBuffer::~PageBuffer() { Release(); }

void PageBuffer::Release() {
    if (m_data && m_released < m_size) munmap(m_data + m_released, m_size - m_released);
    m_data = nullptr;
    m_size = 0;
    m_released = 0;
}

void PageBuffer::ReleaseFront(std::size_t bytes) {
    static const std::size_t kPage = std::size_t(sysconf(_SC_PAGESIZE));
    const std::size_t end = std::min(bytes, m_size) / kPage * kPage;
    if (!m_data || end <= m_released) return;
    munmap(m_data + m_released, end - m_released);
    m_released = end;
}
