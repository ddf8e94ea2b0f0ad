#pragma once
// Publishing one stored table into a folder, as a web-site editor does: the page with
// every text the table object returns, the carried files and the host's own jQuery.
#include <string>

#include "host/module_loader.h"
#include "platform/archive_codec.h"
#include "platform/text.h"

struct PublishOptions {
    std::string folder;     // as given; with or without a trailing "/"
    Text id = u"foldgrid1";  // replaces "$ID$" everywhere
    TextList folders;       // the publish-folder table, entries such as js|scripts
    std::string pageName;   // empty: index.php for a MySQL table, index.html otherwise
    Text title;
    Text language = u"en";  // a language tag such as en or de-CH
};

// HostError when the id or page name cannot be used as they are (checked before
// anything is written).
void CheckPublishOptions(const PublishOptions& options);

// Publishes the stored table; origin names it in messages. Warnings (a missing data
// file, a resource this host does not carry) go to stderr. Returns the page's path.
std::string PublishTable(const Module& module, const Bytes& stored, const std::string& origin,
                         const PublishOptions& options);
