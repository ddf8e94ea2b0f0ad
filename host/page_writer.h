#pragma once
// Writes a published page: one HTML5 document around the texts the table object
// returned, with "$ID$" filled in. The markup can be hundreds of megabytes of
// UTF-16, so every text is converted and written in small pieces, never copied whole.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/text.h"

struct PageContent {
    // Written before the document: a MySQL table's PHP, which may answer instead of the page.
    Text startOfPage;
    Text title;
    Text language = u"en";  // the visitors' language, as <html lang> names it
    // Script files the host provides, as the page refers to them (e.g. "js/jquery-1.12.4.min.js").
    TextList hostScripts;
    Text headerHtml;
    Text css;
    // Breakpoint width and its rule, widest first.
    std::vector<std::pair<int, Text>> breakpointRules;
    Text html;
    Text readyScript;
};

// Writes page into a temporary file beside path (".NAME.xxxxxx"), syncs it and renames
// it into place, so a failed write never leaves half a page; temporary pages of that
// name that killed writers left behind are removed first. On failure returns false
// with reason set to what went wrong.
bool WritePage(const std::filesystem::path& path, const PageContent& page, const Text& id, std::string& reason);
