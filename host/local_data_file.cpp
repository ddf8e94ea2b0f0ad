/*
 * Decodes the stored table, asks its data source which kind of local file it reads, and throws
 * when such a file is named but is no regular file.
 */
#include "host/local_data_file.h"

#include <filesystem>

#include "core/data_sources.h"
#include "host/host_error.h"
#include "host/table_file.h"

namespace fs = std::filesystem;

void RequireLocalDataFile(const Bytes& stored, const std::string& origin) {
    const TableSettings settings = DecodeTableFile(stored, origin).settings;
    const std::string fileName = ToUtf8(settings.m_strFileName);
    const char* what = DataSourceOf(settings.m_nDataSource).localFileKind;
    if (!what || fileName.empty()) return;
    std::error_code error;
    // Links are followed, and a relative name is looked up from the current directory; a folder
    // gives "is not a file".
    const fs::file_status status = fs::status(fs::path(fileName), error);
    if (fs::is_regular_file(status)) return;
    const char* problem = fs::exists(status) ? "is not a file" : "not found";
    throw HostError(std::string(what) + " " + fileName + " " + problem +
                    " (--allow-missing-data publishes the table without rows)");
}
