#include "platform/page_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

#if defined(FOLDGRID_ADDRESS_SANITIZER)
#include <sanitizer/asan_interface.h>
#endif

namespace {

constexpr std::size_t kLargePage = std::size_t(2) << 20;

std::size_t PageSize() {
    static const std::size_t kPage = std::size_t(sysconf(_SC_PAGESIZE));
    return kPage;
}

#if defined(FOLDGRID_ADDRESS_SANITIZER)
// A read past the end of mapped pages lands in the rest of the last page, where the
// sanitizer cannot see it; heap memory of the exact size lets it report the first byte
// beyond. new[] aligns for any character type, as UTF-16 text is read in place.
char* Allocate(std::size_t bytes) { return new char[bytes]; }

void Free(char* data, std::size_t /*size*/, std::size_t released) {
    ASAN_UNPOISON_MEMORY_REGION(data, released);
    delete[] data;
}

// The front stays allocated but poisoned, so a use of it is reported as mapped-out pages
// would fault.
void GiveBack(char* from, std::size_t bytes) { ASAN_POISON_MEMORY_REGION(from, bytes); }
#else
char* Allocate(std::size_t bytes) {
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return static_cast<char*>(memory);
}

void Free(char* data, std::size_t size, std::size_t released) {
    if (released < size) munmap(data + released, size - released);
}

void GiveBack(char* from, std::size_t bytes) { munmap(from, bytes); }
#endif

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
    m_data = Allocate(bytes);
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
    if (m_data) Free(m_data, m_size, m_released);
    m_data = nullptr;
    m_size = 0;
    m_released = 0;
}

void PageBuffer::ReleaseFront(std::size_t bytes) {
    const std::size_t end = std::min(bytes, m_size) / PageSize() * PageSize();
    if (!m_data || end <= m_released) return;
    GiveBack(m_data + m_released, end - m_released);
    m_released = end;
}
