#pragma once
// CFileDialog: the platform's file-open and file-save dialog, with a seam through which a
// test picks the file (or cancels) instead of a person.
#include <functional>
#include <optional>

#include "platform/text.h"
#include "platform/ui/window_types.h"

constexpr unsigned OFN_OVERWRITEPROMPT = 0x00000002;
constexpr unsigned OFN_HIDEREADONLY = 0x00000004;
constexpr unsigned OFN_NOVALIDATE = 0x00000100;
constexpr unsigned OFN_FILEMUSTEXIST = 0x00001000;

struct FileDialogRequest {
    bool open = true;
    Text defaultExt;  // without the dot
    Text fileName;    // initial name, may be a pattern such as "*.csv"
    Text filter;      // "Description|pattern|...||"
    unsigned flags = 0;
    QWidget* owner = nullptr;
};
// The chosen full path, or nothing when the user cancels.
using FileDialogSeam = std::function<std::optional<Text>(const FileDialogRequest&)>;
FileDialogSeam SetFileDialogSeam(FileDialogSeam seam);

class CFileDialog {
public:
    CFileDialog(bool openFileDialog, const Text& defaultExt = {}, const Text& fileName = {}, unsigned flags = 0,
                const Text& filter = {}, QWidget* parent = nullptr);

    int DoModal();  // IDOK or IDCANCEL
    Text GetPathName() const { return m_path; }
    const FileDialogRequest& Request() const { return m_request; }

private:
    FileDialogRequest m_request;
    Text m_path;
};

// "CSV (*.csv)|*.csv|All files (*.*)|*.*||" as the name filters of the window layer.
std::vector<Text> FileDialogNameFilters(const Text& filter);
