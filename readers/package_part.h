#pragma once
// One XML part of a spreadsheet file's ZIP package, read as it inflates.
#include <span>
#include <string>
#include <string_view>

#include "readers/xml_reader.h"
#include "readers/zip_archive.h"

class PackagePart final : private XmlInput {
public:
    PackagePart(const ZipArchive& archive, const ZipEntry& entry, std::span<const XmlNamespace> namespaces);

    XmlReader& Xml() { return m_xml; }
    // Why the part could not be read, to stand after the file's name: "is damaged: ...".
    std::string Failure() const;

private:
    bool Read(char* out, std::size_t room, std::size_t& count) override { return m_entry.Read(out, room, count); }
    std::string Error() const override { return m_entry.Error(); }

    std::string m_name;
    ZipEntryReader m_entry;
    XmlReader m_xml;
};

// The part at name (ignoring case), read by visit(XmlReader&) to its end; visit returns
// false, with error set, when it finds the content wrong. A missing part gives false
// only when required, with error saying so.
template <class Visit>
bool ReadPackagePart(const ZipArchive& archive, std::string_view name, std::span<const XmlNamespace> namespaces,
                     bool required, std::string& error, Visit&& visit) {
    const ZipEntry* entry = archive.Find(name);
    if (!entry) {
        if (required) error = "is damaged: it lacks its part " + std::string(name);
        return !required;
    }
    PackagePart part(archive, *entry, namespaces);
    if (!visit(part.Xml())) {
        if (error.empty()) error = part.Failure();
        return false;
    }
    return true;
}
