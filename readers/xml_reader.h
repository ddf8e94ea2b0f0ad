#pragma once
// A pull reader for the XML of spreadsheet files, fed in pieces: elements, their
// attributes and text, with namespaces resolved to the caller's ids. It reads UTF-8 only
// and refuses a document type declaration, and with it every entity but the five
// predefined ones and character references, so that no file can make it expand text or
// reach for other files. Its input is never held whole: only the token being read.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Where the bytes come from, piece by piece.
class XmlInput {
public:
    virtual ~XmlInput() = default;
    // Up to room bytes into out; count 0 at the end; false on failure (Error says why).
    virtual bool Read(char* out, std::size_t room, std::size_t& count) = 0;
    virtual std::string Error() const = 0;
};

// A namespace the caller reads, under its own id (several names may share one).
struct XmlNamespace {
    std::string_view uri;
    int id;
};
inline constexpr int kNoNamespace = 0;        // an unprefixed attribute, an element outside any
inline constexpr int kUnknownNamespace = -1;  // one the caller did not list

enum class XmlEvent { kStart, kEnd, kText, kDone, kError };

class XmlReader {
public:
    XmlReader(XmlInput& input, std::span<const XmlNamespace> namespaces);

    // The next event; after kDone or kError it stays there.
    XmlEvent Next();

    // The element just started or ended.
    int Namespace() const { return m_elementNamespace; }
    std::string_view Name() const { return m_elementName; }
    // 1 for the root element; for text, the depth of the element holding it.
    int Depth() const { return int(m_open.size()) + (m_pendingEnd ? 1 : 0); }
    // The started element's attribute, its character references and entities decoded;
    // false when it has none of that name.
    bool Attribute(int ns, std::string_view name, std::string& value) const;
    // As above, the value valid until the next event.
    bool Attribute(int ns, std::string_view name, std::string_view& value) const;
    // The text read, decoded; valid until the next call.
    std::string_view Text() const { return m_text; }
    // The started element's attributes one by one, by index below AttributeCount.
    std::size_t AttributeCount() const { return m_attributes.size(); }
    // Its local name, and its namespace (kNoNamespace when it has no prefix).
    std::string_view AttributeName(std::size_t index, int& ns) const;
    bool AttributeValue(std::size_t index, std::string_view& value) const;
    // The next event inside the element whose start left the reader at depth; kDone
    // once that element has ended.
    XmlEvent NextWithin(int depth);
    // Skips what the element just started holds, up to and with its end.
    bool SkipElement();
    const std::string& Error() const { return m_error; }

    // The namespace an unprefixed element takes here.
    int DefaultNamespace() const { return Resolve({}); }
    // For a scanner of the caller's own over plain runs of markup (a sheet's rows), between
    // events and never after an empty element's start: the bytes not yet read, at least
    // want of them unless the input ends first (fewer then), valid until the next call;
    // false on failure, with Error set. Consume moves past what the scanner took, which
    // must be whole elements that declare no namespace.
    bool Unread(std::size_t want, std::string_view& bytes);
    void Consume(std::size_t count) { m_pos += count; }

private:
    struct Binding {
        std::string prefix;
        int ns;
        std::size_t depth;
    };
    struct RawAttribute {
        std::size_t name, nameSize, value, valueSize;
        std::size_t prefixSize;  // of the name's prefix before ":", 0 for none
    };
    const RawAttribute* FindAttribute(int ns, std::string_view name) const;

    XmlEvent Fail(std::string reason);
    bool Fill();
    bool FindEnd(std::size_t from, std::string_view stop, std::size_t& at);
    bool FindTagEnd(std::size_t& at);
    XmlEvent ReadText();
    XmlEvent ReadMarkup();
    XmlEvent ReadStartTag(std::size_t end);
    XmlEvent ReadEndTag(std::size_t end);
    bool ReadDeclaration(std::string_view declaration);
    int Resolve(std::string_view prefix) const;
    std::string_view At(std::size_t offset, std::size_t size) const { return {m_buffer.data() + offset, size}; }

    XmlInput& m_input;
    std::span<const XmlNamespace> m_namespaces;
    std::vector<char> m_buffer;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    bool m_eof = false;
    bool m_started = false;
    bool m_rootSeen = false;
    bool m_pendingEnd = false;
    XmlEvent m_state = XmlEvent::kStart;
    // The names of the open elements as written, one after another in one text.
    class OpenElements {
    public:
        void push_back(std::string_view name) {
            m_starts.push_back(m_names.size());
            m_names += name;
        }
        void pop_back() {
            m_names.resize(m_starts.back());
            m_starts.pop_back();
        }
        std::string_view back() const { return std::string_view(m_names).substr(m_starts.back()); }
        std::size_t size() const { return m_starts.size(); }
        bool empty() const { return m_starts.empty(); }

    private:
        std::string m_names;
        std::vector<std::size_t> m_starts;
    };
    void PopBindings();

    OpenElements m_open;
    std::vector<Binding> m_bindings;
    std::vector<RawAttribute> m_attributes;
    int m_elementNamespace = kNoNamespace;
    std::string_view m_elementName;
    std::string_view m_text;
    std::string m_decoded;
    mutable std::vector<std::string> m_decodedValues;  // one per attribute
    std::string m_error;
};
