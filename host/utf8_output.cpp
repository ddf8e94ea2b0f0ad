/*
 * Converts UTF-16 text to UTF-8 through one fixed buffer, optionally swapping a placeholder for
 * ready-made bytes on the way. WriteUtf8 takes pieces no longer than the buffer's room, converts
 * them straight into it and flushes when it runs short. A write failure is remembered by the
 * stream and reported by the next Flush.
 */
#include "host/utf8_output.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/text.h"

namespace {

constexpr std::size_t kPieceLength = 1 << 16;
// Three bytes a unit is the most a piece can take.
constexpr std::size_t kBufferBytes = 3 * kPieceLength;

bool IsLeadSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

class Utf8Stream {
public:
    explicit Utf8Stream(std::FILE* out) : m_out(out) {}

    // Units that fit in the buffer now.
    std::size_t Room() const { return std::size_t(m_buffer.get() + kBufferBytes - m_end) / 3; }
    // Handed out by reference so that a converter can write at the end and store the new end back;
    // it must write no more than Room() units.
    char*& End() { return m_end; }

    void Put(std::string_view bytes) {
        if (std::size_t(m_buffer.get() + kBufferBytes - m_end) < bytes.size()) Flush();
        // Too large even for the empty buffer, so it goes straight out; the Flush above has
        // already sent what precedes it.
        if (bytes.size() > kBufferBytes) {
            m_ok = m_ok && std::fwrite(bytes.data(), 1, bytes.size(), m_out) == bytes.size();
            return;
        }
        std::memcpy(m_end, bytes.data(), bytes.size());
        m_end += bytes.size();
    }

    bool Flush() {
        const std::size_t size = std::size_t(m_end - m_buffer.get());
        // Once a write has failed, m_ok stays false and nothing more is written.
        m_ok = m_ok && std::fwrite(m_buffer.get(), 1, size, m_out) == size;
        m_end = m_buffer.get();
        return m_ok;
    }

private:
    std::FILE* m_out;
    std::unique_ptr<char[]> m_buffer{new char[kBufferBytes]};
    char* m_end = m_buffer.get();
    bool m_ok = true;
};

}  // namespace

bool WriteUtf8(std::FILE* out, std::u16string_view text) { return WriteUtf8(out, text, {}, {}); }

bool WriteUtf8(std::FILE* out, std::u16string_view text, std::u16string_view placeholder,
               std::string_view replacement) {
    Utf8Stream stream(out);
    while (!text.empty()) {
        // Room for a surrogate pair at least.
        if (stream.Room() < 2 && !stream.Flush()) return false;
        // With room for two units, stepping back from a lead surrogate still leaves at least one,
        // so each pass advances.
        std::size_t length = std::min(stream.Room(), text.size());
        // Never split a surrogate pair between two pieces.
        if (length < text.size() && IsLeadSurrogate(text[length - 1])) --length;
        if (placeholder.empty()) {
            stream.End() = PutUtf8(text.substr(0, length), stream.End());
            text.remove_prefix(length);
            continue;
        }
        const std::size_t converted = PutUtf8Until(text.substr(0, length), placeholder.front(), stream.End());
        text.remove_prefix(converted);
        if (converted == length) continue;
        // Compared with the whole rest, so that a piece may end inside the placeholder.
        if (text.starts_with(placeholder)) {
            stream.Put(replacement);
            text.remove_prefix(placeholder.size());
        } else {
            // Only the first unit matched, as in "$5" when looking for "$ID$": it is written as
            // text and the search resumes behind it. Since converted is below length, there is
            // room for it.
            stream.End() = PutUtf8(text.substr(0, 1), stream.End());
            text.remove_prefix(1);
        }
    }
    return stream.Flush();
}
