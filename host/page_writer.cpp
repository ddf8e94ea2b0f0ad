#include "host/page_writer.h"

#include "host/utf8_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <string_view>
#include <unistd.h>

namespace {

constexpr std::u16string_view kIdPlaceholder = u"$ID$";

class PageStream {
public:
    PageStream(std::FILE* file, const Text& id) : m_file(file), m_id(ToUtf8(id)) {}

    // Writes text with every "$ID$" replaced by the id.
    void Write(std::u16string_view text) {
        if (!m_failed && !WriteUtf8(m_file, text, kIdPlaceholder, m_id)) m_failed = true;
    }

    bool Failed() const { return m_failed; }

private:
    std::FILE* m_file;
    std::string m_id;
    bool m_failed = false;
};

Text EscapeHtml(const Text& text) {
    Text out;
    for (char16_t c : text) {
        switch (c) {
            case u'&': out += u"&amp;"; break;
            case u'<': out += u"&lt;"; break;
            case u'>': out += u"&gt;"; break;
            case u'"': out += u"&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

Text NumberText(int value) {
    const std::string digits = std::to_string(value);
    return Text(digits.begin(), digits.end());
}

void WriteDocument(PageStream& out, const PageContent& page) {
    out.Write(u"<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
              u"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n<title>");
    out.Write(EscapeHtml(page.title));
    out.Write(u"</title>\r\n");
    for (const Text& script : page.hostScripts) {
        out.Write(u"<script type=\"text/javascript\" src=\"");
        out.Write(EscapeHtml(script));
        out.Write(u"\"></script>\r\n");
    }
    out.Write(page.headerHtml);
    out.Write(u"<style type=\"text/css\">\r\n");
    out.Write(page.css);
    for (const auto& [width, rule] : page.breakpointRules) {
        out.Write(u"@media (max-width: ");
        out.Write(NumberText(width));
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

bool WritePage(const std::filesystem::path& path, const PageContent& page, const Text& id,
               std::string& error) {
    std::string temp = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        error = "cannot create a file in " + path.parent_path().string() + ": " + std::strerror(errno);
        return false;
    }
    fchmod(fd, 0644);
    std::FILE* file = fdopen(fd, "wb");
    if (!file) {
        close(fd);
        unlink(temp.c_str());
        error = "cannot write " + temp + ": " + std::strerror(errno);
        return false;
    }
    PageStream out(file, id);
    WriteDocument(out, page);
    const bool written = !out.Failed() && std::fflush(file) == 0;
    const int writeErrno = errno;
    if (std::fclose(file) != 0 || !written) {
        unlink(temp.c_str());
        error = "cannot write " + path.string() + ": " + std::strerror(writeErrno ? writeErrno : EIO);
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot write " + path.string() + ": " + std::strerror(errno);
        unlink(temp.c_str());
        return false;
    }
    return true;
}
