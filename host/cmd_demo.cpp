// The demo: a sample order list published as a complete site, to open in a browser.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "host/assignment.h"
#include "host/command.h"
#include "host/host_error.h"
#include "host/publish_table.h"
#include "host/table_file.h"
#include "resources/host_files.h"

namespace {

namespace fs = std::filesystem;

// Relative to the current directory until RunDemo makes it absolute.
constexpr const char* kDefaultFolder = "out/demo";
constexpr const char* kSampleName = "orders.csv";
constexpr const char* kTableName = "orders.fgt";

// Title|type|orderable|searchable|visible|priority: the order number and customer stay
// on the narrowest screens, the rest folds into child rows in this order.
const char* const kDemoSettings[] = {
    "m_nDataSource=0",
    "m_strSeparator=;",
    "m_arrColumns=",
    "m_arrColumns+=Order|num|true|true|true|1",
    "m_arrColumns+=Customer|string|true|true|true|2",
    "m_arrColumns+=City|string|true|true|true|6",
    "m_arrColumns+=Country|string|true|true|true|7",
    "m_arrColumns+=Date|date|true|true|true|3",
    "m_arrColumns+=Product|string|true|true|true|5",
    "m_arrColumns+=Qty|num|true|false|true|9",
    "m_arrColumns+=Amount|num-fmt|true|true|true|4",
    "m_arrColumns+=Status|string|true|true|true|8",
    "m_arrColumns+=Details|string|false|false|true|10",
    "m_bDetectUrls=1",
    "m_strUrlTarget=_blank",
    "m_nPageLength=25",
    "m_nPagingType=5",
    "m_bSelectableRows=1",
    "m_bButtonColVis=1",
    "m_bButtonPrint=1",
    "m_bButtonCopy=1",
    "m_bButtonExcel=1",
    "m_bButtonPdf=1",
    "m_bButtonCsv=1",
    "m_strFontName=Arial",
    "m_mapBreakpointData[768]=9",
    "m_mapBreakpointData[480]=8",
};

const ResourceEntry& SampleFile() {
    for (std::size_t i = 0; i < kHostFilesCount; ++i) {
        // This literal selects the embedded resource, while kSampleName names the copy written to
        // disk.
        if (Text(kHostFiles[i].name) == u"orders.csv") return kHostFiles[i];
    }
    throw HostError("this build carries no sample table");
}

}  // namespace

// Writes the sample data, builds a table over it, saves the table file and publishes the page, in
// that order, since each step uses the result of the one before. A HostError on the way leaves the
// files already written in place.
int RunDemo(HostContext& host, CommandArgs args) {
    if (args.size() > 1) throw HostError("demo takes at most one folder DIR (foldgrid demo --help)");
    const fs::path folder = fs::absolute(args.empty() ? fs::path(kDefaultFolder) : fs::path(args[0])).lexically_normal();
    std::error_code error;
    fs::create_directories(folder, error);
    // The folder's existence decides, not the error code, so running the demo again into the same
    // folder works. The code only adds detail to the message.
    if (!fs::is_directory(folder)) {
        throw HostError("cannot create " + folder.string() + (error ? ": " + error.message() : std::string()));
    }

    const ResourceEntry& sample = SampleFile();
    const fs::path csv = folder / kSampleName;
    WriteFileAtomically(csv.string(), sample.data, sample.size);

    const Module& module = host.module();
    CommandArgs settings(std::begin(kDemoSettings), std::end(kDemoSettings));
    // The data path depends on the chosen folder, so it cannot be in the fixed list. A folder name
    // with an equals sign is fine, as assignments split at the first one.
    settings.push_back("m_strFileName=" + csv.string());
    TableObject object = module.CreateObject();
    // Starts from a new object's stored state, so settings missing from the list keep the module's
    // defaults. The columns argument is left at kAsAssigned, which keeps the hand-written types
    // and priorities instead of reading columns from the CSV.
    const Bytes stored = AssignAndRestore(module, StoreObject(*object), settings, "the demo table");
    const fs::path tableFile = folder / kTableName;
    WriteFileAtomically(tableFile.string(), stored);

    PublishOptions options;
    options.folder = folder.string();
    options.id = u"orders";
    options.folders = {u"js|js", u"css|css"};
    options.title = u"Foldgrid demo: orders";
    // Publishes from the same bytes that were just saved, so the page and the table file describe
    // the same table.
    const std::string page = PublishTable(module, stored, tableFile.string(), options);

    const auto orders = std::count(sample.data, sample.data + sample.size, '\n');
    std::printf("Published the demo table (%td orders) to %s\n", orders, page.c_str());
    std::printf("Open file://%s in a browser; the table file is %s.\n", page.c_str(), tableFile.string().c_str());
    return 0;
}
