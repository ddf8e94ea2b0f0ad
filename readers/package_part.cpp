/*
 * Ties a ZIP entry to the XML reader that parses it as it inflates, and words a failure from
 * whichever of the two reports one.
 */
#include "readers/package_part.h"

PackagePart::PackagePart(const ZipArchive& archive, const ZipEntry& entry, std::span<const XmlNamespace> namespaces)
    : m_name(entry.name), m_entry(archive, entry), m_xml(*this, namespaces) {}

std::string PackagePart::Failure() const {
    // The archive's own failure names the part already.
    if (!m_entry.Error().empty()) return m_entry.Error();
    if (!m_xml.Error().empty()) return "is damaged: " + m_name + " " + m_xml.Error();
    return "is damaged: " + m_name + " cannot be read";
}
