// Writes the carried script and style files a published table needs.
#include "core/extension.h"
#include "output/carried_file_need.h"
#include "output/copy_resource_to_file.h"
#include "output/publish_folders.h"

namespace {

struct CarriedFile {
    const char16_t* name;
    Need need;
};

constexpr CarriedFile kScripts[] = {
    {u"jquery.datatables.min.js", Need::Always},
    {u"datatables.responsive.min.js", Need::Always},
    {u"datatables.buttons.min.js", Need::AnyButton},
    {u"jszip.min.js", Need::Excel},
    {u"pdfmake.min.js", Need::Pdf},
    {u"vfs_fonts.js", Need::Pdf},
    {u"buttons.colvis.min.js", Need::ColumnVisibility},
    {u"buttons.html5.min.js", Need::Html5Export},
    {u"buttons.print.min.js", Need::Print},
    {u"datatables.rowgroup.min.js", Need::RowGroups},
    {u"datatables.fixedheader.min.js", Need::FixedHeader},
};

constexpr CarriedFile kStyleSheets[] = {
    {u"jquery.datatables.min.css", Need::Always},
    {u"responsive.datatables.min.css", Need::Always},
    {u"buttons.datatables.min.css", Need::AnyButton},
    {u"rowgroup.datatables.min.css", Need::RowGroups},
    {u"fixedheader.datatables.min.css", Need::FixedHeader},
};

// False when any needed file could not be written; one that fails does not stop the others.
template <std::size_t N>
bool CopyNeeded(const CCorvaneExtension& table, const CarriedFile (&files)[N], const char16_t* type,
                const Text& path) {
    bool allWritten = true;
    for (const CarriedFile& file : files) {
        if (IsNeeded(table, file.need) && !CopyResourceToFile(file.name, type, path.c_str())) allWritten = false;
    }
    return allWritten;
}

}  // namespace

int CCorvaneExtension::CopyFiles(const char16_t* folder, const char16_t*) {
    const Text base = folder ? Text(folder) : Text();
    const bool scripts =
        CopyNeeded(*this, kScripts, u"JS", JoinFolder(base, PrepareImagesFolder(base.c_str(), u"x.js")));
    const bool styles =
        CopyNeeded(*this, kStyleSheets, u"CSS", JoinFolder(base, PrepareImagesFolder(base.c_str(), u"x.css")));
    PrepareImagesFolder(base.c_str(), u"x.png");
    // The host cannot otherwise tell that the page would refer to a missing or stale file.
    return scripts && styles ? 1 : 0;
}
