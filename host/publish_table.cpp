#include "host/publish_table.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data_sources.h"
#include "core/stored_codec.h"
#include "host/host_error.h"
#include "host/page_writer.h"
#include "host/publish_staging.h"
#include "host/table_file.h"
#include "platform/int_text.h"
#include "resources/host_files.h"

namespace {

namespace fs = std::filesystem;

struct StoredFacts {
    int dataSource = 0;
    Text fileName;
    std::vector<int> breakpoints;  // widest first, the default one left out
};

// A breakpoint key as the host writes it: plain decimal, with no blank or plus sign
// before it.
bool ParseBreakpoint(const Text& key, int& width) {
    const LeadingNumber number = ReadLeadingNumber(key);
    if (key.empty() || number.length != key.size() || number.clamped || key[0] == u' ' || key[0] == u'+') return false;
    width = number.value;
    return true;
}

StoredFacts ReadFacts(const Bytes& stored, const std::string& origin) {
    const TableSettings settings = DecodeTableFile(stored, origin).settings;
    StoredFacts facts;
    facts.dataSource = settings.m_nDataSource;
    facts.fileName = settings.m_strFileName;
    for (const auto& [key, value] : settings.m_mapBreakpointData) {
        int width = 0;
        if (!ParseBreakpoint(key, width)) {
            std::fprintf(stderr, "foldgrid: warning: breakpoint '%s' is not a number; it gets no style rule\n",
                         ToUtf8(key).c_str());
        } else if (width != kDefaultBreakpoint) {
            facts.breakpoints.push_back(width);
        }
    }
    // Widest first, so that each narrower rule comes later and wins below its width.
    std::sort(facts.breakpoints.begin(), facts.breakpoints.end(), std::greater<int>());
    return facts;
}

void WarnWhenDataFileIsMissing(const StoredFacts& facts) {
    // A null kind means the data source reads no local file, so there is nothing to look for.
    const char* what = DataSourceOf(facts.dataSource).localFileKind;
    if (!what) return;
    std::error_code error;
    // The name is used as stored, so a relative one is looked up from the working directory. A
    // file that cannot be examined counts as missing.
    if (!facts.fileName.empty() && fs::is_regular_file(fs::path(ToUtf8(facts.fileName)), error)) return;
    if (facts.fileName.empty()) {
        std::fprintf(stderr, "foldgrid: warning: the table names no %s; it is published without rows\n", what);
    } else {
        std::fprintf(stderr, "foldgrid: warning: %s %s not found; the table is published without rows\n", what,
                     ToUtf8(facts.fileName).c_str());
    }
}

// How the page refers to the table's own script files ("scripts/", or empty for the
// publish folder itself), read from the header tags: the host's scripts go beside them,
// so that only the module reads the folder table.
Text ScriptPrefix(const Text& headerHtml) {
    constexpr std::u16string_view kOpen = u"<script type=\"text/javascript\" src=\"";
    constexpr std::u16string_view kClose = u"jquery.datatables.min.js\"></script>";
    // With src="scripts/jquery.datatables.min.js", close lands on the "j" of the file name and the
    // backward search finds the tag opening nearest before it, leaving "scripts/". Searching
    // forward could stop at an earlier script tag. Without such a tag the prefix is empty, just as
    // when the scripts lie in the publish folder itself.
    const std::size_t close = headerHtml.find(kClose);
    const std::size_t open = close == Text::npos ? Text::npos : headerHtml.rfind(kOpen, close);
    if (open == Text::npos) return {};
    return headerHtml.substr(open + kOpen.size(), close - open - kOpen.size());
}

const ResourceEntry* FindHostFile(const Text& name, const char16_t* type) {
    for (std::size_t i = 0; i < kHostFilesCount; ++i) {
        // Wrapping type in Text compares the characters; two bare pointers would compare
        // addresses.
        if (kHostFiles[i].name == name && Text(kHostFiles[i].type) == type) return &kHostFiles[i];
    }
    return nullptr;
}

// Stages the script files the table asked the host for beside the table's own scripts
// (prefix, as the page refers to them); returns them as the page refers to them.
TextList PublishHostScripts(const TextList& requested, const Text& prefix, const PublishStaging& staging) {
    TextList scripts;
    for (const Text& name : requested) {
        const ResourceEntry* file = FindHostFile(name, u"JS");
        // A script the host lacks is left out of the result as well, so the page gets no tag for a
        // file that was not staged.
        if (!file) {
            std::fprintf(stderr, "foldgrid: warning: the table asks for %s, which this host does not carry\n",
                         ToUtf8(name).c_str());
            continue;
        }
        // The same string serves as staged path and as src value: prefix "scripts/" and name
        // "jquery-1.12.4.min.js" give "scripts/jquery-1.12.4.min.js" for both.
        staging.WriteFile(ToUtf8(prefix + name), file->data, file->size);
        scripts.push_back(prefix + name);
    }
    return scripts;
}

// The files the header tags load, as written in their href and src attributes.
std::vector<std::string> ReferencedFiles(const Text& headerHtml) {
    const std::string header = ToUtf8(headerHtml);
    std::vector<std::string> files;
    // The leading space keeps attributes such as data-src from matching.
    for (const std::string attribute : {" href=\"", " src=\""}) {
        for (std::size_t at = header.find(attribute); at != std::string::npos; at = header.find(attribute, at + 1)) {
            const std::size_t start = at + attribute.size();
            // For ' src="a.js"' found at 0, start is 6 and the closing quote is at 10, which gives
            // the four characters of a.js.
            files.push_back(header.substr(start, header.find('"', start) - start));
        }
    }
    return files;
}

// The module reports only that a copy failed; the files the page refers to tell which.
void RequireCarriedFiles(const PublishStaging& staging, const Text& headerHtml, int copied,
                         const std::string& folder) {
    // Runs before the test of copied because it can name the file. A missing file stops the
    // publish even when the module reported success, so each href and src in the header tags has
    // to name a staged file.
    for (const std::string& file : ReferencedFiles(headerHtml)) {
        if (!staging.Holds(file)) {
            throw HostError("cannot write " + staging.Target(file).string() + ": the module could not write it");
        }
    }
    if (!copied) throw HostError("cannot write the carried files into " + folder + ": the module reported a failure");
}

// A sub-folder that climbs out would put files outside the publish folder.
bool StaysInside(const Text& entry) {
    // The sub-folder lies between the first bar and the second, or the end of the entry. An entry
    // without a bar names none and passes.
    const std::size_t bar = entry.find(u'|');
    if (bar == Text::npos) return true;
    const std::size_t next = entry.find(u'|', bar + 1);
    const Text subFolder = entry.substr(bar + 1, next == Text::npos ? Text::npos : next - bar - 1);
    // Compares whole segments: "x|a/../b" is refused for its middle segment, while "x|a..b"
    // passes. After the last segment, start becomes size + 1, which ends the loop.
    for (std::size_t start = 0; start <= subFolder.size();) {
        const std::size_t end = std::min(subFolder.find(u'/', start), subFolder.size());
        if (subFolder.compare(start, end - start, u"..") == 0) return false;
        start = end + 1;
    }
    return true;
}

// Plain ranges do not depend on the locale and accept any char16_t, whereas std::isalpha is
// defined only for unsigned char values and EOF.
bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A language tag's shape: a primary subtag of letters, then subtags of letters and digits,
// each one to eight long and joined by "-" (en, de-CH, zh-Hant-TW, es-419).
bool IsLanguageTag(const Text& tag) {
    std::size_t start = 0;
    for (bool primary = true;; primary = false) {
        std::size_t end = tag.find(u'-', start);
        if (end == Text::npos) end = tag.size();
        // An empty subtag fails here, which covers an empty tag, a doubled hyphen and a trailing
        // one: in "en-" the second subtag starts and ends at 3.
        if (end == start || end - start > 8) return false;
        for (std::size_t i = start; i < end; ++i) {
            // Digits are allowed only after the first subtag, so "es-419" passes and "419-es" does
            // not.
            if (!IsAsciiLetter(tag[i]) && (primary || !IsAsciiDigit(tag[i]))) return false;
        }
        if (end == tag.size()) return true;
        start = end + 1;
    }
}

bool IsIdCharacter(char16_t c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == u'_' || c == u'-'; }

}  // namespace

// Touches no file and throws at the first option that fails.
void CheckPublishOptions(const PublishOptions& options) {
    // The id lands in element ids, style selectors and script strings as it is.
    const bool idUsable = !options.id.empty() && std::all_of(options.id.begin(), options.id.end(), IsIdCharacter) &&
                          !IsAsciiDigit(options.id[0]) && options.id[0] != u'-';
    if (!idUsable) {
        throw HostError("--id '" + ToUtf8(options.id) +
                        "' must start with a letter or _ and hold only letters, digits, _ and -");
    }
    if (!IsLanguageTag(options.language)) {
        throw HostError("--lang '" + ToUtf8(options.language) + "' must be a language tag such as en or de-CH");
    }
    const std::string& page = options.pageName;
    // An empty name is allowed; PublishTable then takes the page name that belongs to the data
    // source.
    if (!page.empty() && (page == "." || page == ".." || page.find('/') != std::string::npos)) {
        throw HostError("--page '" + page + "' must be a file name without a folder");
    }
    if (options.folder.empty()) throw HostError("the publish folder must not be empty");
    for (const Text& entry : options.folders) {
        if (!StaysInside(entry)) {
            throw HostError("--folder '" + ToUtf8(entry) + "': the sub-folder must lie inside the publish folder");
        }
    }
}

std::string PublishTable(const Module& module, const Bytes& stored, const std::string& origin,
                         const PublishOptions& options) {
    CheckPublishOptions(options);
    // Decoding and loading come before the folder is created, so that stored bytes that cannot be
    // read leave no new folder behind.
    const StoredFacts facts = ReadFacts(stored, origin);
    TableObject table = LoadTableObject(module, stored, origin);

    std::error_code error;
    fs::create_directories(fs::path(options.folder), error);
    // The folder's presence decides, since create_directories also returns false when the folder
    // already exists.
    if (!fs::is_directory(fs::path(options.folder))) {
        throw HostError("cannot create the publish folder " + options.folder +
                        (error ? ": " + error.message() : std::string()));
    }
    WarnWhenDataFileIsMissing(facts);

    const Text folder = FromUtf8(options.folder);
    TextList folders = options.folders;
    // Both folder settings are made before any text is fetched; ScriptPrefix later reads the
    // script folder back from the header tags.
    table->SetPublishFolders(folders);
    table->SetRootFolder(folder.c_str());

    PageContent page;
    page.startOfPage = table->GetStartofPageHTML();
    page.title = options.title;
    page.language = options.language;
    page.html = table->GetHtml(u"");
    page.readyScript = table->GetDocumentReadyScript();
    page.css = table->GetCSS();
    // Keeps the widest-first order of facts.breakpoints, which WriteDocument relies on.
    for (int width : facts.breakpoints) page.breakpointRules.emplace_back(width, table->GetBreakPointCSS(0, 0, width, 0));
    page.headerHtml = table->GetHeaderHtml();

    // Needs the publish folder to exist, as the staging folder is made inside it. From here on, an
    // exception clears whatever was staged through the destructor.
    PublishStaging staging(options.folder);
    // The module was given the final folder as its root but copies into the staging folder, so its
    // files wait there with the rest.
    const int copied = table->CopyFiles(FromUtf8(staging.Path().string()).c_str(), u"");
    RequireCarriedFiles(staging, page.headerHtml, copied, options.folder);
    TextList requested;
    table->IncludeResource(requested);
    page.hostScripts = PublishHostScripts(requested, ScriptPrefix(page.headerHtml), staging);

    const std::string pageName =
        !options.pageName.empty() ? options.pageName : DataSourceOf(facts.dataSource).pageFileName;
    std::string reason;
    // The page is staged like the other files, and an error names the place where it would have
    // been published.
    if (!WritePage(staging.Path() / pageName, page, options.id, reason)) {
        throw HostError("cannot write " + staging.Target(pageName).string() + ": " + reason);
    }
    // The name must equal the page's path relative to the staging folder, because that is how
    // MoveIntoPlace recognizes the file to move last.
    staging.MoveIntoPlace(pageName);
    return (fs::path(options.folder) / pageName).lexically_normal().string();
}
