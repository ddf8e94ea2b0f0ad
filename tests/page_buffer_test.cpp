/*
 * Checks that a sanitizer build reports reads outside a PageBuffer, each in a death test that
 * expects the process to end with the sanitizer's message.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/page_buffer.h"

namespace {

// The volatile read keeps the compiler from dropping a load whose result is unused.
char ReadAt(const PageBuffer& buffer, std::size_t at) { return *static_cast<const volatile char*>(buffer.Data() + at); }

TEST(PageBufferTest, SanitizerSeesReadsPastTheEndAndIntoTheReleasedFront) {
    if (!PageBuffer::kExactSize) GTEST_SKIP() << "page-granular buffers: only the sanitizer build sees these reads";
    PageBuffer buffer(10);
    ReadAt(buffer, 9);
    EXPECT_DEATH(ReadAt(buffer, 10), "heap-buffer-overflow");

    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    PageBuffer pages(3 * page + 1);
    // Only whole pages are released: of 2 * page + 100 bytes the last 100 stay readable, so the
    // border lies at 2 * page.
    pages.ReleaseFront(2 * page + 100);
    ReadAt(pages, 2 * page);
    EXPECT_DEATH(ReadAt(pages, 2 * page - 1), "use-after-poison");
}

}  // namespace
