#include "platform/page_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <new>
#include <utility>

PageBuffer::PageBuffer(std::size_t bytes) {
    if (bytes == 0) return;
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    data_ = static_cast<char*>(memory);
    size_ = bytes;
}

PageBuffer::PageBuffer(PageBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      released_(std::exchange(other.released_, 0)) {}

PageBuffer& PageBuffer::operator=(PageBuffer&& other) noexcept {
    if (this != &other) {
        Release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        released_ = std::exchange(other.released_, 0);
    }
    return *this;
}

PageBuffer::~PageBuffer() { Release(); }

void PageBuffer::Release() {
    if (data_ && released_ < size_) munmap(data_ + released_, size_ - released_);
    data_ = nullptr;
    size_ = 0;
    released_ = 0;
}

void PageBuffer::ReleaseFront(std::size_t bytes) {
    static const std::size_t kPage = std::size_t(sysconf(_SC_PAGESIZE));
    const std::size_t end = std::min(bytes, size_) / kPage * kPage;
    if (!data_ || end <= released_) return;
    munmap(data_ + released_, end - released_);
    released_ = end;
}
