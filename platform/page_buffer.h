#pragma once
// Memory taken straight from the system in whole pages and given back the moment it is
// released, so that a large read can hand its memory back while the output grows. Under
// AddressSanitizer it comes from the heap at the exact size asked, so that a read past
// the end is reported; either way Data() is aligned for any character type.
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define FOLDGRID_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FOLDGRID_ADDRESS_SANITIZER 1
#endif
#endif

// Asks the system to back the large pages that lie wholly inside [data, data + bytes)
// with large pages: memory written once from start to end then takes a small part of
// the page faults. Only an advice; nothing changes for the caller.
void PreferLargePages(void* data, std::size_t bytes);

class PageBuffer {
public:
#if defined(FOLDGRID_ADDRESS_SANITIZER)
    static constexpr bool kExactSize = true;
#else
    static constexpr bool kExactSize = false;
#endif

    PageBuffer() = default;
    // Throws std::bad_alloc when the system refuses.
    explicit PageBuffer(std::size_t bytes);
    PageBuffer(PageBuffer&& other) noexcept;
    PageBuffer& operator=(PageBuffer&& other) noexcept;
    PageBuffer(const PageBuffer&) = delete;
    PageBuffer& operator=(const PageBuffer&) = delete;
    ~PageBuffer();

    char* Data() const { return m_data; }
    std::size_t Size() const { return m_size; }
    void Release();
    // Gives back the whole pages among the first bytes; Data() and Size() stay, and
    // that front must not be used again.
    void ReleaseFront(std::size_t bytes);

private:
    char* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_released = 0;  // bytes at the front already given back
};
