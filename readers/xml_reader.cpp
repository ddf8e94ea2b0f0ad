/*
 * Turns bytes from an XmlInput into XML events, one token at a time, in one buffer that slides and
 * grows. Next looks at the byte at m_pos and hands over to ReadMarkup or ReadText, which find the
 * token's end, with Fill fetching more bytes, then set the views and the state and move m_pos past
 * it. Fill may move or reallocate the buffer, so searches keep offsets from m_pos, and views into
 * the buffer hold until the next Fill. m_open holds the open elements and m_bindings the namespace
 * declarations with their depth, from which prefixes are resolved. The first error is kept and
 * ends the reading.
 */
#include "readers/xml_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

#include "platform/text.h"
#include "platform/utf8_sequence.h"

namespace {

// Also sets when Fill grows the buffer: as soon as less than a quarter of this, 64 KB, is free.
constexpr std::size_t kFirstBuffer = std::size_t(256) << 10;
// No token of a spreadsheet part comes near this; a longer one is a damaged or hostile file.
constexpr std::size_t kMaxToken = std::size_t(32) << 20;
// Counts open elements: a start tag inside 256 open ones is refused.
constexpr std::size_t kMaxDepth = 256;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// What may not appear in a name; the rest is left to the files' own producers.
constexpr auto kEndsName = [] {
    // Built at compile time, so a name is scanned with one table look-up a byte.
    std::array<bool, 256> ends{};
    // The cast matters where char is signed: a UTF-8 byte above 0x7F would give a negative index.
    for (const char c : std::string_view(" \t\n\r/>=<\"'")) ends[static_cast<unsigned char>(c)] = true;
    return ends;
}();
bool EndsName(char c) { return kEndsName[static_cast<unsigned char>(c)]; }

// True for empty text as well.
bool AllSpace(std::string_view text) { return std::all_of(text.begin(), text.end(), IsSpace); }

// Views into the name that was split, so they live no longer than it does.
struct QualifiedName {
    std::string_view prefix, local;
};

// Splits at the first colon: "r:id" gives "r" and "id", and "id" gives an empty prefix and "id".
QualifiedName Split(std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i)
        if (name[i] == ':') return {name.substr(0, i), name.substr(i + 1)};
    return {{}, name};
}

// Goes by way of UTF-16, where a code above 0xFFFF takes two units. DecodeReference has already
// refused surrogates, so no half of a pair gets here.
void PutUtf8(std::string& out, char32_t code) {
    char16_t units[2];
    char bytes[8];
    const char* end = ::PutUtf8(std::u16string_view(units, std::size_t(PutUtf16(code, units) - units)), bytes);
    out.append(bytes, std::size_t(end - bytes));
}

// The characters XML 1.0 allows: of the controls below 0x20 only tab, line feed and carriage
// return, and neither surrogates nor 0xFFFE and 0xFFFF.
bool IsXmlChar(char32_t code) {
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

struct Entity {
    std::string_view name;
    char text;
};
// No others can turn up, since the document type declaration that would define them is refused in
// ReadMarkup.
constexpr Entity kEntities[] = {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};

// The reference after "&" at raw[at]: appends what it stands for and moves at past ";".
bool DecodeReference(std::string_view raw, std::size_t& at, std::string& out) {
    const std::size_t semicolon = raw.find(';', at);
    // At most 11 characters may stand between "&" and ";", enough for "#x10FFFF" with some leading
    // zeros.
    if (semicolon == raw.npos || semicolon - at > 12) return false;
    const std::string_view name = raw.substr(at + 1, semicolon - at - 1);
    // Moved before the name is checked; on failure Decode gives up, so the new place does not
    // matter then.
    at = semicolon + 1;
    if (name.size() > 1 && name[0] == '#') {
        // A lower-case x alone marks hexadecimal: in "&#X41;" the X is taken for a digit and
        // refused.
        const bool hex = name[1] == 'x';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty()) return false;
        char32_t code = 0;
        for (const char c : digits) {
            int digit = -1;
            if (c >= '0' && c <= '9') digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            if (digit < 0) return false;
            // "&#x41;" runs 4, then 4 * 16 + 1 = 65, the letter A.
            code = code * (hex ? 16 : 10) + char32_t(digit);
            // Checked after each digit so that code cannot overflow: the largest value kept, times
            // 16 plus 15, is 0x10FFFFF, which fits in 32 bits.
            if (code > 0x10FFFF) return false;
        }
        if (!IsXmlChar(code)) return false;
        PutUtf8(out, code);
        return true;
    }
    for (const Entity& entity : kEntities) {
        if (entity.name != name) continue;
        out += entity.text;
        return true;
    }
    return false;
}

// Text or an attribute value as it stands for: references decoded, line ends as one
// line feed; in an attribute every white-space character written as such is a blank.
bool Decode(std::string_view raw, bool attribute, std::string& out) {
    // Clearing keeps the string's capacity, so a reused one seldom allocates.
    out.clear();
    for (std::size_t at = 0; at < raw.size();) {
        const char c = raw[at];
        if (c == '&') {
            // What a reference stands for is appended as it is: "&#10;" in an attribute stays a
            // line feed, and "&lt;" does not meet the check for "<" below.
            if (!DecodeReference(raw, at, out)) return false;
            continue;
        }
        if (c == '<') return false;
        ++at;
        if (c == '\r') {
            // "\r\n" counts as one line end, so "a\r\nb\rc" in text becomes "a\nb\nc".
            if (at < raw.size() && raw[at] == '\n') ++at;
            out += attribute ? ' ' : '\n';
        } else {
            out += attribute && (c == '\n' || c == '\t') ? ' ' : c;
        }
    }
    return true;
}

// Lets plain text be handed out as a view of the buffer, without a copy. "<" is among the
// characters so that Decode gets to refuse it.
bool NeedsDecoding(std::string_view raw) {
    return std::any_of(raw.begin(), raw.end(), [](char c) { return c == '&' || c == '\r' || c == '<'; });
}

}  // namespace

// Keeps a reference and a span, not copies: the input and the table of namespaces must outlive the
// reader.
XmlReader::XmlReader(XmlInput& input, std::span<const XmlNamespace> namespaces)
    : m_input(input), m_namespaces(namespaces) {}

// Keeps the first reason, so a caller may report its own failure after Fill has already failed
// without hiding the cause. Returns the state so that callers can end with it.
XmlEvent XmlReader::Fail(std::string reason) {
    if (m_error.empty()) m_error = std::move(reason);
    m_state = XmlEvent::kError;
    return m_state;
}

// Reads more input, keeping the token that starts at m_pos, which moves to the front.
// False at the end of the input or on failure.
bool XmlReader::Fill() {
    if (m_eof) return false;
    if (m_pos > 0) {
        // The ranges may overlap, hence memmove. From here on, offsets from the buffer's start,
        // such as those in m_attributes, and views into it are stale; offsets from m_pos still
        // hold.
        std::memmove(m_buffer.data(), m_buffer.data() + m_pos, m_end - m_pos);
        m_end -= m_pos;
        m_pos = 0;
    }
    // The first call finds an empty buffer and makes it 256 KB. Later it doubles when a long token
    // leaves little room: 200 KB held in 256 KB leaves 56 KB, less than 64, so it becomes 512 KB.
    if (m_buffer.size() - m_end < kFirstBuffer / 4) {
        if (m_buffer.size() >= kMaxToken) {
            Fail("holds a token longer than " + std::to_string(kMaxToken >> 20) + " MB");
            return false;
        }
        m_buffer.resize(std::max(kFirstBuffer, m_buffer.size() * 2));
    }
    std::size_t count = 0;
    if (!m_input.Read(m_buffer.data() + m_end, m_buffer.size() - m_end, count)) {
        Fail(m_input.Error());
        return false;
    }
    // Remembered, so the input is not asked again after its end.
    if (count == 0) m_eof = true;
    m_end += count;
    return count > 0;
}

// Finds stop at or after m_pos + from (an offset from the token's start), reading on as
// needed; at is its offset from the token's start.
bool XmlReader::FindEnd(std::size_t from, std::string_view stop, std::size_t& at) {
    for (;;) {
        // Made anew in each round, since Fill may have moved the bytes.
        const std::string_view have(m_buffer.data() + m_pos, m_end - m_pos);
        const std::size_t found = have.find(stop, from);
        if (found != have.npos) {
            at = found;
            return true;
        }
        // Goes back far enough to find a stop split between two reads: for "]]>" with 100 bytes
        // held, the search resumes at 98, as the last two may be "]]".
        from = have.size() >= stop.size() ? have.size() - stop.size() + 1 : 0;
        if (!Fill()) return false;
    }
}

// The ">" that ends the tag at m_pos, outside quoted attribute values: the next ">",
// unless a quote opens before it.
bool XmlReader::FindTagEnd(std::size_t& at) {
    // i counts from the token's start and quote is the open quote or 0. Both outlive Fill, so a
    // tag cut anywhere, even inside a value, goes on from where the scan stood.
    std::size_t i = 1;
    char quote = 0;
    for (;;) {
        const char* p = m_buffer.data() + m_pos;
        const std::size_t size = m_end - m_pos;
        while (i < size) {
            if (quote) {
                const void* close = std::memchr(p + i, quote, size - i);
                if (!close) {
                    i = size;
                    break;
                }
                i = std::size_t(static_cast<const char*>(close) - p) + 1;
                quote = 0;
                continue;
            }
            // In <c r="a>b"> the first ">" is at 7, but the quote at 5 comes before it; the scan
            // jumps past the closing quote at 9 and then finds the real end at 10.
            const void* found = std::memchr(p + i, '>', size - i);
            const std::size_t end = found ? std::size_t(static_cast<const char*>(found) - p) : size;
            std::size_t k = i;
            while (k < end && p[k] != '"' && p[k] != '\'') ++k;
            if (k < end) {
                quote = p[k];
                i = k + 1;
                continue;
            }
            if (found) {
                at = end;
                return true;
            }
            // Everything held has been looked at, with no quote open; the next round starts at the
            // new bytes.
            i = size;
        }
        if (!Fill()) return false;
    }
}

// Bindings are pushed in depth order: those of closed elements are at the back.
void XmlReader::PopBindings() {
    while (!m_bindings.empty() && m_bindings.back().depth > m_open.size()) m_bindings.pop_back();
}

// Searches from the back, so an inner declaration hides an outer one of the same prefix. Without a
// binding, an empty prefix means no namespace and any other an unknown one.
int XmlReader::Resolve(std::string_view prefix) const {
    for (auto binding = m_bindings.rbegin(); binding != m_bindings.rend(); ++binding)
        if (binding->prefix == prefix) return binding->ns;
    return prefix.empty() ? kNoNamespace : kUnknownNamespace;
}

bool XmlReader::ReadDeclaration(std::string_view declaration) {
    const std::size_t at = declaration.find("encoding");
    // Without an encoding the XML default, UTF-8, holds.
    if (at == declaration.npos) return true;
    std::size_t quote = declaration.find_first_of("\"'", at);
    if (quote == declaration.npos) return false;
    const std::size_t close = declaration.find(declaration[quote], quote + 1);
    if (close == declaration.npos) return false;
    std::string name(declaration.substr(quote + 1, close - quote - 1));
    // Encoding names ignore case: "UTF-8" is accepted like "utf-8".
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return name == "utf-8" || name == "utf8";
}

XmlEvent XmlReader::Next() {
    if (m_state == XmlEvent::kDone || m_state == XmlEvent::kError) return m_state;
    // The second half of an empty element such as <c/>. ReadStartTag has already taken it off
    // m_open; its bindings were left until now so that its attributes could still be resolved.
    if (m_pendingEnd) {
        m_pendingEnd = false;
        PopBindings();
        return m_state = XmlEvent::kEnd;
    }
    if (!m_started) {
        m_started = true;
        // The byte order mark takes three bytes, and an input may deliver fewer at a time. A
        // shorter document just leaves the loop at its end.
        while (m_end - m_pos < 3 && Fill()) {
        }
        if (m_state == XmlEvent::kError) return m_state;
        const std::string_view front(m_buffer.data() + m_pos, m_end - m_pos);
        if (front.starts_with("\xEF\xBB\xBF")) m_pos += 3;
        else if (front.starts_with("\xFE\xFF") || front.starts_with("\xFF\xFE"))
            return Fail("is written in UTF-16, which is not read here");
    }
    for (;;) {
        // The end of the input is a proper end only between tokens, with every element closed and
        // a root seen.
        if (m_pos == m_end && !Fill()) {
            if (m_state == XmlEvent::kError) return m_state;
            if (!m_open.empty()) return Fail("ends inside the element <" + std::string(m_open.back()) + ">");
            if (!m_rootSeen) return Fail("holds no XML element");
            return m_state = XmlEvent::kDone;
        }
        const XmlEvent event = m_buffer[m_pos] == '<' ? ReadMarkup() : ReadText();
        // Comments, processing instructions and blanks outside the root come back as empty text
        // and are passed over here. Text around a comment thus arrives as two events: "a<!--x-->b"
        // gives "a", then "b".
        if (event != XmlEvent::kText || !m_text.empty() || m_state == XmlEvent::kError) return event;
    }
}

XmlEvent XmlReader::ReadText() {
    std::size_t end = 0;
    if (!FindEnd(0, "<", end)) {
        if (m_state == XmlEvent::kError) return m_state;
        // The input ended without another "<": the rest is the text. If an element is still open,
        // the following Next reports it.
        end = m_end - m_pos;
    }
    const std::string_view raw(m_buffer.data() + m_pos, end);
    // Moving m_pos leaves the bytes in place, so raw stays good until the next Fill.
    m_pos += end;
    if (m_open.empty()) {
        if (!AllSpace(raw)) return Fail("holds text outside its root element");
        m_text = {};
        return m_state = XmlEvent::kText;
    }
    if (NeedsDecoding(raw)) {
        if (!Decode(raw, false, m_decoded)) return Fail("holds a reference to an unknown entity or character");
        m_text = m_decoded;
    } else {
        m_text = raw;
    }
    return m_state = XmlEvent::kText;
}

XmlEvent XmlReader::ReadMarkup() {
    // Start and end tags are the bulk of a sheet: they go straight to their reading.
    if (m_end - m_pos >= 2 && m_buffer[m_pos + 1] != '?' && m_buffer[m_pos + 1] != '!') {
        std::size_t end = 0;
        // An end tag holds no quoted values, so the plain search for ">" will do.
        const bool isEnd = m_buffer[m_pos + 1] == '/';
        if (!(isEnd ? FindEnd(2, ">", end) : FindTagEnd(end)))
            return m_state == XmlEvent::kError ? m_state : Fail("ends inside a tag");
        return isEnd ? ReadEndTag(end) : ReadStartTag(end);
    }
    // Nine bytes is the length of "<![CDATA[" and of "<!DOCTYPE", the longest openings told apart
    // below.
    while (m_end - m_pos < 9 && Fill()) {
    }
    if (m_state == XmlEvent::kError) return m_state;
    const std::string_view front(m_buffer.data() + m_pos, m_end - m_pos);
    std::size_t end = 0;
    if (front.starts_with("<?")) {
        // FindEnd also returns false on a read error; Fail then keeps the earlier reason.
        if (!FindEnd(2, "?>", end)) return Fail("ends inside a processing instruction");
        // front may point to moved bytes after FindEnd, so the view is taken again.
        const std::string_view instruction(m_buffer.data() + m_pos, end);
        // The blank after "xml" keeps out other instructions such as "<?xml-stylesheet".
        if (instruction.starts_with("<?xml ") && !ReadDeclaration(instruction))
            return Fail("is not written in UTF-8, which is the only encoding read here");
        m_pos += end + 2;
        m_text = {};
        return m_state = XmlEvent::kText;
    }
    if (front.starts_with("<!--")) {
        if (!FindEnd(4, "-->", end)) return Fail("ends inside a comment");
        m_pos += end + 3;
        m_text = {};
        return m_state = XmlEvent::kText;
    }
    if (front.starts_with("<![CDATA[")) {
        if (m_open.empty()) return Fail("holds text outside its root element");
        if (!FindEnd(9, "]]>", end)) return Fail("ends inside a CDATA section");
        // Taken as it stands, not decoded: "&amp;" in a CDATA section stays five characters.
        m_text = std::string_view(m_buffer.data() + m_pos + 9, end - 9);
        m_pos += end + 3;
        return m_state = XmlEvent::kText;
    }
    if (front.starts_with("<!DOCTYPE") || front.starts_with("<!doctype"))
        return Fail("holds a document type declaration, which is refused: it could expand entities");
    if (front.starts_with("<!")) return Fail("holds a declaration that is not read here");
    // Reached when the buffer held nothing but the "<" at the start, so the quick way above could
    // not judge the tag.
    if (!FindTagEnd(end)) {
        if (m_state == XmlEvent::kError) return m_state;
        return Fail("ends inside a tag");
    }
    // Reading on may have moved the buffer: front is no longer valid.
    return m_buffer[m_pos + 1] == '/' ? ReadEndTag(end) : ReadStartTag(end);
}

// end is the offset of ">" from m_pos. The blanks XML allows before it, as in "</row >", are
// dropped from the name.
XmlEvent XmlReader::ReadEndTag(std::size_t end) {
    std::string_view name(m_buffer.data() + m_pos + 2, end - 2);
    while (!name.empty() && IsSpace(name.back())) name.remove_suffix(1);
    m_pos += end + 1;
    // Names are compared as written, prefix included.
    if (m_open.empty() || m_open.back() != name) return Fail("has an end tag that does not match its start");
    const QualifiedName parts = Split(name);
    m_elementName = parts.local;
    // Resolved before the element's bindings go, since a declaration in its start tag covers its
    // end tag too.
    m_elementNamespace = Resolve(parts.prefix);
    m_open.pop_back();
    // Must follow pop_back: closing an element at depth 3 leaves two open, and the bindings of
    // depth 3 are then dropped.
    PopBindings();
    return m_state = XmlEvent::kEnd;
}

// The whole tag is in the buffer and nothing here calls Fill, so p and the views made from it hold
// throughout.
XmlEvent XmlReader::ReadStartTag(std::size_t end) {
    const std::size_t start = m_pos;
    const char* p = m_buffer.data();
    std::size_t stop = start + end;  // the ">"
    const bool empty = p[stop - 1] == '/';
    if (empty) --stop;
    std::size_t i = start + 1;
    while (i < stop && !EndsName(p[i])) ++i;
    const std::string_view name(p + start + 1, i - start - 1);
    if (name.empty()) return Fail("has a tag without a name");
    if (m_open.empty() && m_rootSeen) return Fail("has more than one root element");
    if (m_open.size() >= kMaxDepth) return Fail("nests elements too deep");

    m_attributes.clear();
    // The depth this element will have once pushed; its declarations are recorded under it before
    // that happens.
    const std::size_t depth = m_open.size() + 1;
    while (i < stop) {
        while (i < stop && IsSpace(p[i])) ++i;
        if (i == stop) break;
        const std::size_t nameAt = i;
        while (i < stop && !EndsName(p[i])) ++i;
        const std::size_t nameSize = i - nameAt;
        while (i < stop && IsSpace(p[i])) ++i;
        if (nameSize == 0 || i == stop || p[i] != '=') return Fail("has a malformed attribute in <" + std::string(name) + ">");
        ++i;
        while (i < stop && IsSpace(p[i])) ++i;
        if (i == stop || (p[i] != '"' && p[i] != '\'')) return Fail("has an attribute value without quotes");
        const char quote = p[i++];
        const std::size_t valueAt = i;
        while (i < stop && p[i] != quote) ++i;
        if (i == stop) return Fail("has an attribute value without its closing quote");
        const std::string_view attribute(p + nameAt, nameSize);
        // Offsets from the buffer's start, which At turns into views. For r:id="x" the name has
        // size 4 and the prefix 1.
        m_attributes.push_back({nameAt, nameSize, valueAt, i - valueAt, Split(attribute).prefix.size()});
        ++i;
        // Declarations stay in m_attributes too, so AttributeCount includes them; FindAttribute
        // passes them over.
        if (attribute == "xmlns" || attribute.starts_with("xmlns:")) {
            std::string uri;
            if (!Decode(At(valueAt, m_attributes.back().valueSize), true, uri))
                return Fail("holds a reference to an unknown entity or character");
            int ns = kUnknownNamespace;
            for (const XmlNamespace& known : m_namespaces)
                if (known.uri == uri) ns = known.id;
            // The prefix is copied, because the binding lasts while the buffer moves on. A
            // namespace the caller did not list is bound as well, so that it hides an outer one of
            // the same prefix.
            m_bindings.push_back({std::string(attribute == "xmlns" ? std::string_view() : attribute.substr(6)), ns, depth});
        }
    }
    m_rootSeen = true;
    m_open.push_back(name);
    // Comes after the attributes, as a declaration in this tag already applies to the element's
    // own name.
    const QualifiedName parts = Split(name);
    m_elementName = parts.local;
    m_elementNamespace = Resolve(parts.prefix);
    m_pos = start + end + 1;
    // Taken off at once; until the end event Depth adds one for m_pendingEnd, so <c/> and <c> show
    // the same depth at their start.
    if (empty) {
        m_open.pop_back();
        m_pendingEnd = true;
    }
    return m_state = XmlEvent::kStart;
}

const XmlReader::RawAttribute* XmlReader::FindAttribute(int ns, std::string_view name) const {
    for (const RawAttribute& raw : m_attributes) {
        // Where the local name begins: past the prefix and its colon, or at 0 without a prefix.
        const std::size_t local = raw.prefixSize ? raw.prefixSize + 1 : 0;
        if (raw.nameSize - local != name.size() || At(raw.name + local, name.size()) != name) continue;
        const std::string_view prefix = At(raw.name, raw.prefixSize);
        // Namespace declarations are not attributes to the caller.
        if (prefix == "xmlns" || (local == 0 && name == "xmlns")) continue;
        // An unprefixed attribute is in no namespace, whatever its element's is.
        if ((prefix.empty() ? kNoNamespace : Resolve(prefix)) == ns) return &raw;
    }
    return nullptr;
}

// index must be below AttributeCount. Declarations are listed as well: xmlns:r comes out as "r"
// with the prefix "xmlns".
std::string_view XmlReader::AttributeName(std::size_t index, int& ns) const {
    const RawAttribute& raw = m_attributes[index];
    const std::size_t local = raw.prefixSize ? raw.prefixSize + 1 : 0;
    ns = raw.prefixSize ? Resolve(At(raw.name, raw.prefixSize)) : kNoNamespace;
    return At(raw.name + local, raw.nameSize - local);
}

bool XmlReader::AttributeValue(std::size_t index, std::string_view& value) const {
    const RawAttribute& raw = m_attributes[index];
    const std::string_view text = At(raw.value, raw.valueSize);
    if (!NeedsDecoding(text)) {
        value = text;
        return true;
    }
    // One string for each attribute, so several decoded values can be held at once. The size
    // changes with the next start tag at the earliest, so views given out for this one stay good.
    m_decodedValues.resize(m_attributes.size());
    std::string& decoded = m_decodedValues[index];
    if (!Decode(text, true, decoded)) return false;
    value = decoded;
    return true;
}

bool XmlReader::Attribute(int ns, std::string_view name, std::string_view& value) const {
    const RawAttribute* raw = FindAttribute(ns, name);
    // False also when the attribute is there but holds a bad reference.
    return raw && AttributeValue(std::size_t(raw - m_attributes.data()), value);
}

// The copy outlives the next event, unlike the view.
bool XmlReader::Attribute(int ns, std::string_view name, std::string& value) const {
    std::string_view view;
    if (!Attribute(ns, name, view)) return false;
    value.assign(view);
    return true;
}

bool XmlReader::Unread(std::size_t want, std::string_view& bytes) {
    // Before the first Next a byte order mark may still be ahead, and after an empty element's
    // start its end event is still owed.
    if (m_state == XmlEvent::kError || m_pendingEnd || !m_started) return false;
    // Fill may move the buffer, so the last event's name, text and attribute values must be used
    // before this call.
    while (m_end - m_pos < want && Fill()) {
    }
    if (m_state == XmlEvent::kError) return false;
    bytes = std::string_view(m_buffer.data() + m_pos, m_end - m_pos);
    return true;
}

XmlEvent XmlReader::NextWithin(int depth) {
    const XmlEvent event = Next();
    // The document cannot end inside an element: Next fails there.
    if (event == XmlEvent::kEnd && Depth() < depth) return XmlEvent::kDone;
    // Passed on as it is, the document's end would look like the end of the element.
    return event == XmlEvent::kDone ? Fail("ends inside an element") : event;
}

bool XmlReader::SkipElement() {
    // Does nothing unless the last event was a start, so a second call does not swallow the next
    // element.
    if (m_state != XmlEvent::kStart) return m_state != XmlEvent::kError;
    const int depth = Depth();
    for (XmlEvent event; (event = NextWithin(depth)) != XmlEvent::kDone;)
        if (event == XmlEvent::kError) return false;
    return true;
}
