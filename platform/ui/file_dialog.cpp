/*
 * Runs a file-open or file-save dialog and hands back the chosen path as text. DoModal passes the
 * request gathered by the constructor to the installed seam, or to a Qt dialog when the seam is
 * empty. The seam is one process-wide function object, so it answers for every CFileDialog until
 * another is set.
 */
#include "platform/ui/file_dialog.h"

#include <QFileDialog>
#include <QStringList>

namespace {

FileDialogSeam& Seam() {
    static FileDialogSeam seam;
    return seam;
}

QString ToQ(const Text& text) { return QString::fromStdU16String(text); }

std::optional<Text> AskPerson(const FileDialogRequest& request) {
    QFileDialog dialog(request.owner);
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // A save dialog, or an open one without OFN_FILEMUSTEXIST, also accepts a name that does not
    // exist yet.
    dialog.setFileMode(request.open && (request.flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                                          : QFileDialog::AnyFile);
    if (!(request.flags & OFN_OVERWRITEPROMPT)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(ToQ(request.defaultExt));
    QStringList filters;
    for (const Text& filter : FileDialogNameFilters(request.filter)) filters << ToQ(filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    // A pattern such as *.csv is no file to preselect, so only names without wildcards are passed
    // on.
    if (!request.fileName.empty() && request.fileName.find_first_of(u"*?") == Text::npos) {
        dialog.selectFile(ToQ(request.fileName));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdU16String();
}

}  // namespace

FileDialogSeam SetFileDialogSeam(FileDialogSeam seam) {
    FileDialogSeam previous = std::move(Seam());
    Seam() = std::move(seam);
    return previous;
}

std::vector<Text> FileDialogNameFilters(const Text& filter) {
    QStringList parts = ToQ(filter).split(QLatin1Char('|'));
    std::vector<Text> filters;
    // Parts come in pairs of description and pattern. The doubled bar at the end yields an empty
    // description, which stops the loop; a last description without a pattern is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) break;
        // "*.*" matches every name on the platform, also names without a dot.
        QString patterns = parts[i + 1].split(QLatin1Char(';')).replaceInStrings(QStringLiteral("*.*"), QStringLiteral("*")).join(QLatin1Char(' '));
        QString description = parts[i];
        // A closing parenthesis group is cut so that the patterns are not shown twice: "Tables
        // (*.csv)" with *.csv;*.txt becomes "Tables (*.csv *.txt)".
        if (description.endsWith(QLatin1Char(')')) && description.contains(QLatin1Char('('))) {
            description = description.left(description.lastIndexOf(QLatin1Char('('))).trimmed();
        }
        filters.push_back((description + QStringLiteral(" (") + patterns + QLatin1Char(')')).toStdU16String());
    }
    return filters;
}

CFileDialog::CFileDialog(bool openFileDialog, const Text& defaultExt, const Text& fileName, unsigned flags,
                         const Text& filter, QWidget* parent)
    : m_request{openFileDialog, defaultExt, fileName, filter, flags, parent} {}

int CFileDialog::DoModal() {
    std::optional<Text> chosen = Seam() ? Seam()(m_request) : AskPerson(m_request);
    if (!chosen) return IDCANCEL;
    // Reached only with a choice; after a cancel m_path keeps what an earlier run stored.
    m_path = *chosen;
    return IDOK;
}
