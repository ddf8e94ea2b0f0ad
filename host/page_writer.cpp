/*
 * Assembles an HTML page from the texts in PageContent and puts it in place of the old file in one
 * step. WritePage opens a stream on a ReplacementFile's temporary and hands it to WriteDocument,
 * which sends each part in document order through PageStream, where the id is filled in and
 * failures are remembered. Only when the stream has been flushed and closed without error is the
 * replacement committed.
 */
#include "host/page_writer.h"

#include "host/utf8_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/id_placeholder.h"
#include "platform/int_text.h"
#include "platform/replacement_file.h"

namespace {

class PageStream {
public:
    PageStream(std::FILE* file, const Text& id) : m_file(file), m_id(ToUtf8(id)) {}

    // Writes text with every "$ID$" replaced by the id.
    void Write(std::u16string_view text) {
        // After the first failure later calls write nothing, so WriteDocument needs no checks and
        // WritePage asks Failed once at the end.
        if (!m_failed && !WriteUtf8(m_file, text, kIdPlaceholder, m_id)) m_failed = true;
    }

    bool Failed() const { return m_failed; }

private:
    std::FILE* m_file;
    std::string m_id;
    bool m_failed = false;
};

// A "$ID$" in the host's own texts (the title of a table file named so) stays as typed.
Text EscapeHtml(const Text& text) {
    Text out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        switch (const char16_t c = text[i]) {
            case u'&': out += u"&amp;"; break;
            case u'<': out += u"&lt;"; break;
            case u'>': out += u"&gt;"; break;
            case u'"': out += u"&quot;"; break;
            // Only a "$" that starts the placeholder is encoded: "$ID$" becomes "&#36;ID$", which
            // Write no longer matches, while "$5" stays as it is.
            case u'$': out += StartsIdPlaceholder(std::u16string_view(text), i) ? u"&#36;" : u"$"; break;
            default: out += c;
        }
    }
    return out;
}

void WriteDocument(PageStream& out, const PageContent& page) {
    out.Write(page.startOfPage);
    out.Write(u"<!DOCTYPE html>\r\n<html lang=\"");
    out.Write(EscapeHtml(page.language));
    out.Write(u"\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
              u"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n<title>");
    out.Write(EscapeHtml(page.title));
    out.Write(u"</title>\r\n");
    // These come before headerHtml because scripts run in document order and the table's own may
    // need them.
    for (const Text& script : page.hostScripts) {
        out.Write(u"<script type=\"text/javascript\" src=\"");
        out.Write(EscapeHtml(script));
        out.Write(u"\"></script>\r\n");
    }
    out.Write(page.headerHtml);
    out.Write(u"<style type=\"text/css\">\r\n");
    out.Write(page.css);
    // The order matters: with rules for 800 and 480, a window 400 wide matches both, and the later
    // one, 480, wins.
    for (const auto& [width, rule] : page.breakpointRules) {
        out.Write(u"@media (max-width: ");
        out.Write(IntToStr(width));
        out.Write(u"px)\r\n{\r\n");
        out.Write(rule);
        out.Write(u"}\r\n");
    }
    out.Write(u"</style>\r\n</head>\r\n<body>\r\n<div id=\"cv_$ID$\">\r\n");
    out.Write(page.html);
    out.Write(u"</div>\r\n<script type=\"text/javascript\">\r\n$(document).ready(function() {\r\n");
    out.Write(page.readyScript);
    out.Write(u"});\r\n</script>\r\n</body>\r\n</html>\r\n");
}

}  // namespace

bool WritePage(const std::filesystem::path& path, const PageContent& page, const Text& id, std::string& reason) {
    const std::string prefix = "." + path.filename().string() + ".";
    RemoveStaleTemporaries(FolderOf(path.string()), prefix);
    ReplacementFile replacement(path.string(), prefix);
    replacement.SetPermissions(0644);  // a web server must be able to read it
    // A second descriptor for the stream, so that closing it keeps the temporary file's lock.
    const int fd = replacement.Descriptor() < 0 ? -1 : dup(replacement.Descriptor());
    // From here fclose also closes fd; when fdopen fails, fd is still ours to close.
    std::FILE* file = fd < 0 ? nullptr : fdopen(fd, "wb");
    if (!file) {
        reason = std::strerror(replacement.Error() ? replacement.Error() : errno);
        if (fd >= 0) close(fd);
        return false;
    }
    PageStream out(file, id);
    WriteDocument(out, page);
    // Flushing brings out write errors that buffering would hide until after this check.
    const bool written = !out.Failed() && std::fflush(file) == 0;
    // Saved at once, since fclose may change errno.
    const int writeErrno = errno;
    if (std::fclose(file) != 0 || !written) {
        reason = std::strerror(written ? errno : writeErrno ? writeErrno : EIO);
        return false;
    }
    if (!replacement.Commit()) {
        reason = std::strerror(replacement.Error());
        return false;
    }
    return true;
}
