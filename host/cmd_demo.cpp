// The demo: a sample order list published as a complete site, to open in a browser.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/column_definition.h"
#include "core/stored_codec.h"
#include "core/stored_values.h"
#include "host/assignment.h"
#include "host/command.h"
#include "host/host_error.h"
#include "host/publish_table.h"
#include "host/table_file.h"
#include "resources/host_files.h"

namespace {

namespace fs = std::filesystem;

// Relative, so without an argument the demo lands under the current directory.
constexpr const char* kDefaultFolder = "out/demo";
constexpr const char* kSampleName = "orders.csv";
constexpr const char* kTableName = "orders.fgt";

struct DemoColumn {
    const char16_t* title;
    ColumnType type;
    bool orderable;
    bool searchable;
    const char16_t* priority;
    ColumnFilterKind filter;
};

// The order number and customer stay on the narrowest screens, the rest folds into child
// rows in the order of the priorities. Countries and statuses are picked from a list, dates
// and amounts by a range, the rest searched as text.
constexpr ColumnFilterKind kText = ColumnFilterKind::kText;
constexpr ColumnFilterKind kList = ColumnFilterKind::kList;
constexpr ColumnFilterKind kRange = ColumnFilterKind::kRange;
// The two flags are orderable, then searchable: Qty can be sorted but not searched, Details
// neither. The priorities 1 to 10 are used once each, and the lower the number, the longer a
// column stays on screen.
constexpr DemoColumn kDemoColumns[] = {
    {u"Order", ColumnType::kNum, true, true, u"1", kText},        {u"Customer", ColumnType::kString, true, true, u"2", kText},
    {u"City", ColumnType::kString, true, true, u"6", kText},      {u"Country", ColumnType::kString, true, true, u"7", kList},
    {u"Date", ColumnType::kDate, true, true, u"3", kRange},       {u"Product", ColumnType::kString, true, true, u"5", kText},
    {u"Qty", ColumnType::kNum, true, false, u"9", kText},         {u"Amount", ColumnType::kNumFmt, true, true, u"4", kRange},
    {u"Status", ColumnType::kString, true, true, u"8", kList},    {u"Details", ColumnType::kString, false, false, u"10", kText},
};

// Each row passes through a ColumnDefinition and its Format, so the list holds columns in the text
// form that the settings store. The order of the rows becomes the order of the columns.
TextList DemoColumnList() {
    TextList columns;
    for (const DemoColumn& demo : kDemoColumns) {
        ColumnDefinition column(demo.title, demo.type);
        column.SetSwitch(ColumnSwitch::kOrderable, demo.orderable);
        column.SetSwitch(ColumnSwitch::kSearchable, demo.searchable);
        column.SetPriority(demo.priority);
        column.SetFilterKind(demo.filter);
        columns.push_back(column.Format());
    }
    return columns;
}

// Pointers to members let DemoSettings switch on the whole set in one loop; a button added here
// needs no other change.
constexpr int TableSettings::*kDemoButtons[] = {
    &TableSettings::m_bButtonColVis, &TableSettings::m_bButtonPrint, &TableSettings::m_bButtonCopy,
    &TableSettings::m_bButtonExcel,  &TableSettings::m_bButtonPdf,   &TableSettings::m_bButtonCsv,
};

// A new table's settings with the sample's file, columns, links, paging, every button, the
// column filters under the titles, the header that stays on screen and smaller type on
// narrow screens.
TableSettings DemoSettings(const fs::path& csv) {
    TableSettings settings;
    // Has to come first, since the lines after it replace single defaults.
    SetDefaults(settings);
    settings.m_nDataSource = kCsvLocal;
    // The path is stored as UTF-8 checked text, so a folder whose name is not valid UTF-8 ends the
    // demo with a HostError.
    settings.m_strFileName = ParseTextValue("m_strFileName", csv.string());
    settings.m_strSeparator = u";";
    settings.m_arrColumns = DemoColumnList();
    settings.m_bDetectUrls = 1;
    settings.m_strUrlTarget = u"_blank";
    settings.m_nPageLength = 25;
    settings.m_nPagingType = kPagingFullNumbers;
    settings.m_bSelectableRows = 1;
    for (int TableSettings::*button : kDemoButtons) settings.*button = 1;
    settings.m_bColumnFilters = 1;
    settings.m_nColumnFilterPlace = kColumnFilterPlaceHeader;
    settings.m_bFixedHeader = 1;
    settings.m_strFontName = u"Arial";
    // The keys are plain decimal numbers, the form ApplyMapEntry also writes, and the values here
    // are bare font sizes: 9 for the breakpoint 768 and 8 for 480. They are set directly, without
    // the check made on assignments from the command line.
    settings.m_mapBreakpointData[u"768"] = u"9";
    settings.m_mapBreakpointData[u"480"] = u"8";
    return settings;
}

const ResourceEntry& SampleFile() {
    for (std::size_t i = 0; i < kHostFilesCount; ++i) {
        // Wrapping the name in a Text compares its characters, where two bare pointers would
        // compare addresses.
        if (Text(kHostFiles[i].name) == u"orders.csv") return kHostFiles[i];
    }
    throw HostError("this build carries no sample table");
}

}  // namespace

int RunDemo(HostContext& host, CommandArgs args) {
    if (args.size() > 1) throw HostError("demo takes at most one folder DIR (foldgrid demo --help)");
    // Made absolute because the path goes into the table's settings and the printed messages,
    // which must hold whatever directory is current later. Run in /home/me without an argument,
    // this gives /home/me/out/demo; lexically_normal then removes "." and ".." steps without
    // asking the disk.
    const fs::path folder = fs::absolute(args.empty() ? fs::path(kDefaultFolder) : fs::path(args[0])).lexically_normal();
    std::error_code error;
    // This overload reports through error instead of throwing. Its result is not used, since it is
    // also false for a folder that already exists; whether the folder is there afterwards decides,
    // and error only adds its reason to the message.
    fs::create_directories(folder, error);
    if (!fs::is_directory(folder)) {
        throw HostError("cannot create " + folder.string() + (error ? ": " + error.message() : std::string()));
    }

    const ResourceEntry& sample = SampleFile();
    const fs::path csv = folder / kSampleName;
    // Written before the settings are loaded and published, because they name this file as their
    // data. If a later step throws, the files written so far stay in the folder.
    WriteFileAtomically(csv.string(), sample.data, sample.size);

    const Module& module = host.module();
    const Bytes stored = RestoreThroughModule(module, DemoSettings(csv), "the demo table");
    const fs::path tableFile = folder / kTableName;
    WriteFileAtomically(tableFile.string(), stored);

    PublishOptions options;
    options.folder = folder.string();
    options.id = u"orders";
    options.folders = {u"js|js", u"css|css"};
    options.title = u"Foldgrid demo: orders";
    const std::string page = PublishTable(module, stored, tableFile.string(), options);

    // Counts line ends, not lines: a title line and three orders without a newline at the end give
    // 3. The count is a ptrdiff_t, which %td prints.
    const auto orders = std::count(sample.data, sample.data + sample.size, '\n');
    std::printf("Published the demo table (%td orders) to %s\n", orders, page.c_str());
    std::printf("Open file://%s in a browser; the table file is %s.\n", page.c_str(), tableFile.string().c_str());
    return 0;
}
