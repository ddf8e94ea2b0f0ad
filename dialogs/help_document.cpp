/*
 * Derives the help document's path from the path of the loaded module and hands it to a
 * replaceable opener or, if none is set, to the desktop. The override path and the opener are
 * function-local statics, shared by the whole process.
 */
#include "dialogs/help_document.h"

#include <dlfcn.h>

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

DocumentOpener& Opener() {
    static DocumentOpener opener;
    return opener;
}

Text& ModulePathOverride() {
    static Text path;
    return path;
}

// The search resumes after the inserted text, so a replacement that contained the searched text
// would not be replaced again.
void ReplaceAll(Text& text, std::u16string_view from, std::u16string_view to) {
    for (std::size_t at = text.find(from); at != Text::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

void OpenWithViewer(const Text& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdU16String(path)));
}

}  // namespace

Text HelpDocumentPath(const Text& modulePath) {
    Text path = modulePath;
    // ".crv64" first, or "Foldgrid.crv64" would end in ".pdf64".
    for (std::u16string_view suffix : {u".crv64", u".crv", u".ucrv"}) ReplaceAll(path, suffix, u".pdf");
    return path;
}

void OverrideModuleFilePath(const Text& path) { ModulePathOverride() = path; }

Text ModuleFilePath() {
    if (!ModulePathOverride().empty()) return ModulePathOverride();
    Dl_info info{};
    // Gives an empty path when the lookup fails; ShowHelpDocument then finds document and module
    // path equal and opens nothing.
    if (!dladdr(reinterpret_cast<const void*>(&ModuleFilePath), &info) || !info.dli_fname) return {};
    // The loader may report a relative name, which absoluteFilePath completes from the current
    // directory.
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath().toStdU16String();
}

// Hands back the previous opener so that a caller can restore it; an empty function brings the
// desktop viewer back.
DocumentOpener SetDocumentOpener(DocumentOpener opener) {
    DocumentOpener previous = std::move(Opener());
    Opener() = std::move(opener);
    return previous;
}

void ShowHelpDocument() {
    Text modulePath = ModuleFilePath();
    Text document = HelpDocumentPath(modulePath);
    // Without one of the suffixes the path is the program itself; asking a viewer to open
    // that could run it.
    if (document == modulePath) return;
    if (Opener()) {
        Opener()(document);
    } else {
        OpenWithViewer(document);
    }
}
