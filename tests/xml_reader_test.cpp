// The pull reader over input that arrives in pieces of any size: the same events whatever
// the cut, references decoded, namespaces resolved, and a clear reason for what it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "readers/xml_reader.h"

namespace {

// Hands out its bytes at most piece at a time.
class PiecesInput final : public XmlInput {
public:
    PiecesInput(std::string bytes, std::size_t piece) : m_bytes(std::move(bytes)), m_piece(piece) {}
    // Advances through the bytes by the smallest of the caller's room, the piece size and what is
    // left. Ten bytes in pieces of 7 come out as 7, 3, then 0. The end of the input is a count of
    // 0 with a true result, so this input never reports a failure.
    bool Read(char* out, std::size_t room, std::size_t& count) override {
        count = std::min({room, m_piece, m_bytes.size() - m_at});
        std::copy_n(m_bytes.data() + m_at, count, out);
        m_at += count;
        return true;
    }
    std::string Error() const override { return {}; }

private:
    std::string m_bytes;
    std::size_t m_piece;
    std::size_t m_at = 0;
};

// An element in any other namespace is expected to print as -1, so its end event reads "--1:f":
// the end mark, then the number.
constexpr XmlNamespace kKnown[] = {{"urn:a", 1}, {"urn:b", 2}};

// Every event as one line: "+ns:name attr=value", "-ns:name", "'text'"; the error last.
std::vector<std::string> Events(const std::string& xml, std::size_t piece) {
    PiecesInput input(xml, piece);
    XmlReader reader(input, kKnown);
    std::vector<std::string> events;
    std::string value;
    for (;;) {
        const XmlEvent event = reader.Next();
        // Copied before the event is examined, so the reader must answer both calls even after
        // kDone or kError.
        const std::string name = std::to_string(reader.Namespace()) + ":" + std::string(reader.Name());
        if (event == XmlEvent::kDone) break;
        if (event == XmlEvent::kError) {
            events.push_back("error: " + reader.Error());
            break;
        }
        if (event == XmlEvent::kStart) {
            std::string line = "+" + name;
            if (reader.Attribute(kNoNamespace, "v", value)) line += " v=" + value;
            // Looked up by namespace number, not by prefix, so the b in the output is a fixed
            // label.
            if (reader.Attribute(2, "w", value)) line += " b:w=" + value;
            events.push_back(line);
        } else if (event == XmlEvent::kEnd) {
            events.push_back("-" + name);
        } else {
            // CDATA and ordinary character data both arrive here and look alike in the list.
            events.push_back("'" + std::string(reader.Text()) + "'");
        }
    }
    return events;
}

TEST(XmlReaderTest, TheSameEventsWhereverTheInputIsCut) {
    // The byte order mark, declaration and comment must yield no events. In v the literal tab
    // becomes a space while &#10; stays a newline, and in text \r\n becomes \n.
    const std::string xml =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<!-- made by hand -->"
        "<r xmlns=\"urn:a\" xmlns:b=\"urn:b\"><c v=\"x &gt; y&#10;z\tw\" b:w='&quot;q&quot;'>a&amp;b&#x20AC;&#65;\r\nc</c>"
        "<b:d v=\"1>0\"/><![CDATA[<raw> & ]]><e xmlns=\"urn:other\"><f/></e><x:g xmlns:x=\"urn:b\"/><elementWithALongName></elementWithALongName></r>";
    // The literal is split before "A" because a hex escape would otherwise take that A as another
    // digit. The default namespace set on e also covers f and ends with e, so elementWithALongName
    // is back in 1.
    const std::vector<std::string> expected = {
        "+1:r",        "+1:c v=x > y\nz w b:w=\"q\"", "'a&b\xE2\x82\xAC" "A\nc'", "-1:c", "+2:d v=1>0", "-2:d",
        "'<raw> & '", "+-1:e",                    "+-1:f",                        "--1:f", "--1:e",      "+2:g",
        "-2:g",        "+1:elementWithALongName", "-1:elementWithALongName", "-1:r",
    };
    // One byte at a time cuts inside every tag, reference and multi-byte character; 4096 exceeds
    // the whole document.
    for (const std::size_t piece : {std::size_t(1), std::size_t(7), std::size_t(4096)})
        EXPECT_EQ(Events(xml, piece), expected) << piece;
}

// A tag longer than the reader's first buffer makes it grow the buffer while it reads.
TEST(XmlReaderTest, ATagLongerThanTheBufferIsReadWhole) {
    // At 4096 bytes a read, the value spans more than 73 reads.
    const std::string value(300000, 'x');
    EXPECT_EQ(Events("<r xmlns=\"urn:a\"><big v=\"" + value + "\"/></r>", 4096),
              (std::vector<std::string>{"+1:r", "+1:big v=" + value, "-1:big", "-1:r"}));
}

TEST(XmlReaderTest, RefusesWhatNoSpreadsheetPartHolds) {
    struct Case {
        const char* xml;
        const char* error;
    };
    const Case cases[] = {
        {"<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><r>&e;</r>",
         "holds a document type declaration, which is refused: it could expand entities"},
        {"<r>&e;</r>", "holds a reference to an unknown entity or character"},
        {"<r>&#0;</r>", "holds a reference to an unknown entity or character"},
        {"<r><a></b></r>", "has an end tag that does not match its start"},
        {"<r/><s/>", "has more than one root element"},
        {"<r/>text", "holds text outside its root element"},
        {"<r><a", "ends inside a tag"},
        {"<r>", "ends inside the element <r>"},
        {"", "holds no XML element"},
        {"<r a=1/>", "has an attribute value without quotes"},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r/>", "is not written in UTF-8, which is the only encoding read here"},
    };
    for (const Case& c : cases) {
        // Pieces of 3 split markers such as <!DOCTYPE across reads.
        const std::vector<std::string> events = Events(c.xml, 3);
        // Calling back() on an empty vector is undefined, so stop here first.
        ASSERT_FALSE(events.empty()) << c.xml;
        // Only the last event counts, since a document such as <r><a></b></r> yields start events
        // before its error.
        EXPECT_EQ(events.back(), std::string("error: ") + c.error) << c.xml;
    }
}

}  // namespace
