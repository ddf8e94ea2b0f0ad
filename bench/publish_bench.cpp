// foldgrid_bench: how long publishing a local CSV file takes and how much memory it
// needs, against a minimal one-pass converter that writes the same rows in the same
// form with no table object. Every case runs in its own child process, so that peak
// memory is that case's; the whole-process case times `foldgrid publish` itself.
//
//   foldgrid_bench [--module PATH] [--foldgrid PATH] [--dir DIR] [--keep] [--spreadsheet-only]
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "core/column_definition.h"
#include "core/extension.h"
#include "core/stored_values.h"
#include "host/utf8_output.h"
#include "tests/support/zip_builder.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMB = 1000 * 1000;

// ---- Input ------------------------------------------------------------------------

const char* const kNames[] = {"Anna Schmidt", "Jean Dupont", "Maria Rossi", "John Smith", "Eva Novak",
                              "Lars Berg", "Sofia Garcia", "Piet de Vries", "Olga Ivanova", "Tom Murphy"};
const char* const kCities[] = {"Berlin", "Paris", "Milano", "London", "Praha", "Oslo", "Madrid", "Utrecht"};
const char* const kCategories[] = {"Beverages", "Condiments", "Confections", "Dairy", "Produce", "Seafood"};
const char* const kWords[] = {"shipped", "on time", "partial", "backorder", "express", "returned", "gift",
                              "fragile", "priority", "standard"};

// How a line of eight columns (id, name, city, date, amount, quantity, category, note) is
// written: plain, or as a spreadsheet writes it, every text field quoted and some notes
// holding the separator or a quotation in doubled quotes.
struct RecordStyle {
    const char* format;
    bool quoted;
};
constexpr RecordStyle kPlainRecord = {"%u;%s;%s;%04u-%02u-%02u;%u.%02u;%u;%s;%s\r\n", false};
constexpr RecordStyle kQuotedRecord = {"%u;\"%s\";\"%s\";%04u-%02u-%02u;%u.%02u;%u;\"%s\";\"%s\"\r\n", true};

std::string Note(std::mt19937& random, bool quoted) {
    std::string note;
    for (unsigned words = random() % 4 + 1; words; --words) {
        if (!note.empty()) note += !quoted || random() % 4 ? " " : "; ";
        const bool quotation = quoted && random() % 5 == 0;
        if (quotation) note += "\"\"";
        note += kWords[random() % std::size(kWords)];
        if (quotation) note += "\"\"";
    }
    return note;
}

void AppendRecord(std::string& out, std::mt19937& random, unsigned id, const RecordStyle& style) {
    char line[320];
    const unsigned day = random() % 28 + 1, month = random() % 12 + 1, year = 2015 + random() % 10;
    const std::string note = Note(random, style.quoted);
    const int n = std::snprintf(line, sizeof line, style.format, id, kNames[random() % std::size(kNames)],
                                kCities[random() % std::size(kCities)], year, month, day,
                                unsigned(random() % 100000), unsigned(random() % 100), unsigned(random() % 500),
                                kCategories[random() % std::size(kCategories)], note.c_str());
    out.append(line, std::size_t(n));
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fclose(file) != 0) {
        std::fprintf(stderr, "foldgrid_bench: cannot write %s\n", path.c_str());
        std::exit(2);
    }
}

// bytes of records after the title row, if any.
void WriteCsv(const fs::path& path, std::size_t bytes, const RecordStyle& style = kPlainRecord,
              std::string_view titles = {}) {
    std::mt19937 random(42);
    std::string out(titles);
    out.reserve(bytes + 320);
    for (unsigned id = 1; out.size() < bytes; ++id) AppendRecord(out, random, id, style);
    WriteFile(path, out);
}

// A spreadsheet's export: the title row, then quoted records.
void WriteQuotedCsv(const fs::path& path, std::size_t bytes) {
    WriteCsv(path, bytes, kQuotedRecord, "\"Id\";\"Name\";\"City\";\"Date\";\"Amount\";\"Quantity\";\"Category\";\"Note\"\r\n");
}

// rows lines of fields fields each, every field the same ten characters.
void WriteGrid(const fs::path& path, std::size_t rows, std::size_t fields) {
    std::string out;
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t f = 0; f < fields; ++f) {
            if (f) out += ';';
            out += "value-";
            out += char('0' + (r + f) % 10);
            out += "abc";
        }
        out += "\r\n";
    }
    WriteFile(path, out);
}

// The same records as a CSV file and as the first sheet of an .xlsx workbook, whose cells
// show exactly the CSV's fields: texts as shared strings, the date through "yyyy-mm-dd",
// the amount through "0.00". Returns the size of the sheet's XML.
std::size_t WriteOrders(const fs::path& csvPath, const fs::path& xlsxPath, unsigned rows) {
    std::mt19937 random(42);
    std::string csv, sheet = "<sheetData>";
    std::vector<std::string> strings;
    std::map<std::string, std::size_t> index;
    const auto shared = [&](const std::string& text) {
        const auto [at, added] = index.try_emplace(text, strings.size());
        if (added) strings.push_back(text);
        return std::to_string(at->second);
    };
    const char* const columns = "ABCDEFGH";
    for (unsigned id = 1; id <= rows; ++id) {
        const unsigned day = random() % 28 + 1, month = random() % 12 + 1, year = 2015 + random() % 10;
        const std::string note = Note(random, false);
        const std::string name = kNames[random() % std::size(kNames)], city = kCities[random() % std::size(kCities)];
        const unsigned units = unsigned(random() % 100000), cents = unsigned(random() % 100), quantity = unsigned(random() % 500);
        const std::string category = kCategories[random() % std::size(kCategories)];
        char line[320], amount[32];
        std::snprintf(amount, sizeof amount, "%u.%02u", units, cents);
        csv.append(line, std::size_t(std::snprintf(line, sizeof line, kPlainRecord.format, id, name.c_str(), city.c_str(),
                                                   year, month, day, units, cents, quantity, category.c_str(),
                                                   note.c_str())));
        // Days since 1899-12-30, the 1900 system's serials from March 1900 on.
        const int y = int(year) - (month <= 2), era = y / 400, yoe = y - era * 400;
        const int doy = (153 * (int(month) + (month > 2 ? -3 : 9)) + 2) / 5 + int(day) - 1;
        const long serial = long(era) * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468 + 25569;
        const std::string values[] = {std::to_string(id), shared(name),     shared(city),     std::to_string(serial),
                                      amount,             std::to_string(quantity), shared(category), shared(note)};
        const std::string r = std::to_string(id);
        sheet += "<row r=\"" + r + "\">";
        for (int c = 0; c < 8; ++c) {
            sheet += "<c r=\"";
            sheet += columns[c];
            sheet += r + "\"";
            if (c == 3) sheet += " s=\"1\"";
            if (c == 4) sheet += " s=\"2\"";
            if (c == 1 || c == 2 || c == 6 || c == 7) sheet += " t=\"s\"";
            sheet += "><v>" + values[c] + "</v></c>";
        }
        sheet += "</row>";
    }
    sheet += "</sheetData>";
    std::string sst;
    for (const std::string& text : strings) sst += "<si><t>" + text + "</t></si>";
    const std::string styles =
        "<numFmts><numFmt numFmtId=\"164\" formatCode=\"yyyy-mm-dd\"/></numFmts>"
        "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/><xf numFmtId=\"2\"/></cellXfs>";
    WriteFile(csvPath, csv);
    const std::size_t sheetBytes = sheet.size() + std::string_view("<worksheet xmlns=\"\"></worksheet>").size();
    WriteFile(xlsxPath, ZipArchiveOf(XlsxParts(sheet, sst, styles)));
    return sheetBytes;
}

// ---- The host's side ---------------------------------------------------------------

// The host's archive reduced to a list of values: enough to store a table, change two
// settings and load it back through the table's own Serialize.
class ValueArchive final : public CArchive {
public:
    using Value = std::variant<std::int32_t, Text, TextList, TextMap, TextPairs>;
    std::vector<Value> values;
    bool storing = true;
    std::size_t next = 0;

    bool IsStoring() const override { return storing; }
    void WriteInt(std::int32_t v) override { values.emplace_back(v); }
    void WriteText(const Text& v) override { values.emplace_back(v); }
    void WriteTextList(const TextList& v) override { values.emplace_back(v); }
    void WriteTextMap(const TextMap& v) override { values.emplace_back(v); }
    void WriteTextPairs(const TextPairs& v) override { values.emplace_back(v); }
    std::int32_t ReadInt() override { return Take<std::int32_t>(); }
    Text ReadText() override { return Take<Text>(); }
    TextList ReadTextList() override { return Take<TextList>(); }
    void ReadTextMap(TextMap& map) override {
        for (auto& [key, value] : Take<TextMap>()) map[key] = value;
    }
    TextPairs ReadTextPairs() override { return Take<TextPairs>(); }

private:
    template <class T>
    T Take() {
        if (next >= values.size() || !std::holds_alternative<T>(values[next])) throw ArchiveError("bench archive");
        return std::get<T>(values[next++]);
    }
};

// Positions in the stored sequence.
constexpr std::size_t kStoredDataSource = 2;
constexpr std::size_t kStoredFileName = 3;
constexpr std::size_t kStoredColumns = 4;
constexpr std::size_t kStoredSeparator = 5;

constexpr const char* kColumnTitles[] = {"Id", "Name", "City", "Date", "Amount", "Quantity", "Category", "Note"};
constexpr std::size_t kColumns = std::size(kColumnTitles);

struct Module {
    CCorvaneExtension* (*create)() = nullptr;
    void (*destroy)(CCorvaneExtension*) = nullptr;
};

Module LoadModule(const std::string& path) {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "foldgrid_bench: %s\n", dlerror());
        std::exit(2);
    }
    Module module;
    module.create = reinterpret_cast<CCorvaneExtension* (*)()>(dlsym(handle, "CreateExtensionObject"));
    module.destroy = reinterpret_cast<void (*)(CCorvaneExtension*)>(dlsym(handle, "DeleteExtensionObject"));
    if (!module.create || !module.destroy) {
        std::fprintf(stderr, "foldgrid_bench: %s lacks the object functions\n", path.c_str());
        std::exit(2);
    }
    return module;
}

Text Utf16(const std::string& ascii) { return Text(ascii.begin(), ascii.end()); }

// As the column editor writes a column: "Id|auto|true|true|true|".
Text Column(const char* title) {
    ColumnDefinition column(Utf16(title), ColumnType::kAuto);
    column.SetPriority({});
    return column.Format();
}

// One column per field of the generated files.
TextList Columns(std::size_t count) {
    TextList columns;
    for (std::size_t i = 0; i < count; ++i) columns.push_back(Column(i < kColumns ? kColumnTitles[i] : "Field"));
    return columns;
}

// How the rows go into the page; the converter writes either form.
enum class RowForm { kBodyRows, kData };

// The settings of the extension block a case sets.
struct Extension {
    int largeTables = kLargeTablesAutomatic;
    int spreadsheet = 0;  // m_bHeaderRow and m_bQuotedFields
    int dataSource = kCsvLocal;
};

// Sets the table up as the host does: store it, change the settings, load it back.
// The extension settings go in with their block, the rest by position.
void Configure(CCorvaneExtension& table, const fs::path& csv, std::size_t columns, const Extension& extension) {
    const int largeTables = extension.largeTables;
    table.m_nLargeTables = largeTables;
    table.m_bHeaderRow = table.m_bQuotedFields = extension.spreadsheet;
    ValueArchive archive;
    table.Serialize(archive);
    if (archive.values.size() <= kStoredSeparator) {
        std::fprintf(stderr, "foldgrid_bench: the table stored %zu values\n", archive.values.size());
        std::exit(1);
    }
    archive.values[kStoredDataSource] = std::int32_t(extension.dataSource);
    archive.values[kStoredFileName] = Utf16(csv.string());
    archive.values[kStoredColumns] = Columns(columns);
    archive.values[kStoredSeparator] = Text(1, u';');
    archive.storing = false;
    table.m_nLargeTables = kLargeTablesAutomatic;  // to come back from the archive
    table.m_bHeaderRow = table.m_bQuotedFields = 0;
    table.Serialize(archive);
    if (table.m_nDataSource != extension.dataSource || table.m_strFileName != Utf16(csv.string()) ||
        table.m_nLargeTables != largeTables || table.m_bQuotedFields != extension.spreadsheet ||
        table.m_bHeaderRow != extension.spreadsheet) {
        std::fprintf(stderr, "foldgrid_bench: the stored settings did not load\n");
        std::exit(1);
    }
}

// Writes text as the host writes a page: UTF-8 in pieces, "$ID$" replaced by id.
void WritePage(std::FILE* file, std::u16string_view text, std::string_view id) {
    if (!WriteUtf8(file, text, u"$ID$", id)) std::exit(2);
}

// A new file each time: rewriting the last run's page in place would make the file
// system flush it on close, which measures the disk instead of the publishing.
std::FILE* CreatePage(const fs::path& page) {
    std::error_code ignored;
    fs::remove(page, ignored);
    std::FILE* file = std::fopen(page.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "foldgrid_bench: cannot write %s\n", page.c_str());
        std::exit(2);
    }
    return file;
}

const char kPageHead[] = "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n</head>\r\n<body>\r\n";
const char kPageTail[] = "</body>\r\n</html>\r\n";

void WriteWholePage(const fs::path& page, Text& html) {
    std::FILE* file = CreatePage(page);
    std::fputs(kPageHead, file);
    WritePage(file, html, "table1");
    std::fputs(kPageTail, file);
    std::fclose(file);
    Text().swap(html);
}

double Timed(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Only GetHtml and the writing of the page are timed.
double PublishThroughModule(const Module& module, const fs::path& csv, std::size_t columns, const Extension& extension,
                            const fs::path& page) {
    CCorvaneExtension* table = module.create();
    Configure(*table, csv, columns, extension);
    const double seconds = Timed([&] {
        Text html = table->GetHtml(u"");
        WriteWholePage(page, html);
    });
    module.destroy(table);
    return seconds;
}

// ---- The yardstick -----------------------------------------------------------------

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

struct Span {
    const char* begin;
    const char* end;
};

Span TrimmedSpan(const char* a, const char* b) {
    while (a < b && IsBlank(*a)) ++a;
    while (b > a && IsBlank(b[-1])) --b;
    return {a, b};
}

// A cell as the content of a JSON string that cannot end the script element.
void AppendJsonCell(std::string& out, Span cell) {
    static const auto kEscaped = [] {
        std::array<bool, 256> escaped{};
        for (int c = 0; c < 0x20; ++c) escaped[std::size_t(c)] = true;
        escaped['"'] = escaped['\\'] = escaped['<'] = true;
        return escaped;
    }();
    const char* run = cell.begin;
    for (const char* p = cell.begin; p < cell.end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (!kEscaped[c]) continue;
        out.append(run, p);
        char escape[8];
        const int n = c == '"' || c == '\\' ? std::snprintf(escape, sizeof escape, "\\%c", c)
                                           : std::snprintf(escape, sizeof escape, "\\u%04x", c);
        out.append(escape, std::size_t(n));
        run = p + 1;
    }
    out.append(run, cell.end);
}

std::string ReadWhole(const fs::path& csv) {
    std::FILE* in = std::fopen(csv.c_str(), "rb");
    std::string data(fs::file_size(csv), '\0');
    if (!in || std::fread(data.data(), 1, data.size(), in) != data.size()) std::exit(2);
    std::fclose(in);
    return data;
}

// A converter's page: its start, the rows as the converter appends them to Out(), written
// out in pieces, and its end.
class ConvertedPage {
public:
    ConvertedPage(const fs::path& page, RowForm form) : m_file(CreatePage(page)), m_json(form == RowForm::kData) {
        m_out.reserve(1 << 17);
        m_out += kPageHead;
        m_out += "<table id=\"table1\">\r\n<thead>\r\n   <tr>\r\n   </tr>\r\n</thead>\r\n<tbody>\r\n";
        if (m_json) m_out += "</tbody>\r\n</table>\r\n<script type=\"application/json\" id=\"table1_rows\">[\r\n";
    }
    ConvertedPage(const ConvertedPage&) = delete;
    ConvertedPage& operator=(const ConvertedPage&) = delete;

    std::string& Out() { return m_out; }
    void FlushWhenFull() {
        if (m_out.size() > (1 << 16)) Flush();
    }
    void Finish() {
        m_out += m_json ? "\r\n]</script>\r\n" : "</tbody>\r\n</table>\r\n";
        m_out += kPageTail;
        Flush();
        std::fclose(m_file);
    }

private:
    void Flush() {
        std::fwrite(m_out.data(), 1, m_out.size(), m_file);
        m_out.clear();
    }

    std::FILE* m_file;
    bool m_json;
    std::string m_out;
};

// Reads the file once and writes each non-blank line as a row of cells cut at ";":
// body rows, or JSON rows of columns trimmed cells after the table.
void ConvertOnePass(const fs::path& csv, const fs::path& page, RowForm form, std::size_t columns) {
    const std::string data = ReadWhole(csv);
    ConvertedPage converted(page, form);
    std::string& out = converted.Out();
    const bool json = form == RowForm::kData;
    const char* p = data.data();
    const char* const end = p + data.size();
    bool first = true;
    while (p < end) {
        const char* feed = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
        const char* lineEnd = feed ? feed : end;
        const auto [a0, b] = TrimmedSpan(p, lineEnd);
        const char* a = a0;
        if (a < b && json) {
            out += first ? "[" : ",\r\n[";
            first = false;
            for (std::size_t cell = 0; cell < columns; ++cell) {
                const char* cut = a < b ? static_cast<const char*>(std::memchr(a, ';', std::size_t(b - a))) : nullptr;
                out += cell ? ",\"" : "\"";
                AppendJsonCell(out, TrimmedSpan(a, cut ? cut : b));
                out += '"';
                a = cut ? cut + 1 : b;
            }
            out += ']';
        } else if (a < b) {
            out += "   <tr>\r\n";
            for (;;) {
                const char* cut = static_cast<const char*>(std::memchr(a, ';', std::size_t(b - a)));
                out += "      <td>";
                out.append(a, std::size_t((cut ? cut : b) - a));
                out += "</td>\r\n";
                if (!cut) break;
                a = cut + 1;
            }
            out += "   </tr>\r\n";
        }
        converted.FlushWhenFull();
        p = lineEnd + 1;
    }
    converted.Finish();
}

// A field of quoted text copied without its quotes, "" as ", JSON-escaped for the data
// form; p is on the opening quote and is left after the closing one.
void AppendQuoted(std::string& out, const char*& p, const char* end, bool json) {
    for (++p;;) {
        const char* quote = static_cast<const char*>(std::memchr(p, '"', std::size_t(end - p)));
        const char* stop = quote ? quote : end;
        if (json) AppendJsonCell(out, {p, stop});
        else out.append(p, stop);
        p = stop;
        if (!quote) return;
        ++p;
        if (p == end || *p != '"') return;
        out += json ? "\\\"" : "\"";
        ++p;
    }
}

// The converter for a spreadsheet's export: skips the title row and takes a record's
// fields as they come, a quoted one without its quotes, so that its separators and line
// feeds stay in the cell; blanks and returns around a field go.
void ConvertQuotedOnePass(const fs::path& csv, const fs::path& page, RowForm form, std::size_t columns) {
    const std::string data = ReadWhole(csv);
    ConvertedPage converted(page, form);
    std::string& out = converted.Out();
    const bool json = form == RowForm::kData;
    const char* p = data.data();
    const char* const end = p + data.size();
    std::string dropped;
    bool titles = true, first = true;
    for (;;) {
        while (p < end && IsBlank(*p)) ++p;
        if (p == end) break;
        if (!titles) out += json ? (first ? "[" : ",\r\n[") : "   <tr>\r\n";
        std::size_t cell = 0;
        for (bool more = true; more; ++cell) {
            std::string& into = titles || (json && cell >= columns) ? dropped : out;
            into += json ? (cell ? ",\"" : "\"") : "      <td>";
            while (p < end && (*p == ' ' || *p == '\t')) ++p;
            if (p < end && *p == '"') AppendQuoted(into, p, end, json);
            const char* stop = p;
            while (stop < end && *stop != ';' && *stop != '\n') ++stop;
            const Span rest = TrimmedSpan(p, stop);
            if (json) AppendJsonCell(into, rest);
            else into.append(rest.begin, rest.end);
            into += json ? "\"" : "</td>\r\n";
            more = stop < end && *stop == ';';
            p = stop < end ? stop + 1 : end;
            dropped.clear();
        }
        if (!titles) {
            for (; json && cell < columns; ++cell) out += cell ? ",\"\"" : "\"\"";
            out += json ? "]" : "   </tr>\r\n";
            first = false;
        }
        titles = false;
        converted.FlushWhenFull();
    }
    converted.Finish();
}

// ---- Measuring ---------------------------------------------------------------------

struct Measure {
    double seconds = 0;
    double peakBytes = 0;
};

double PeakOf(const rusage& usage) { return double(usage.ru_maxrss) * 1024.0; }

// Runs work (which times itself) in a child process; reports that time and the
// child's peak resident memory.
Measure InChild(const std::function<double()>& work) {
    int fds[2];
    if (pipe(fds) != 0) std::exit(2);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const double seconds = work();
        if (write(fds[1], &seconds, sizeof seconds) != sizeof seconds) _exit(3);
        _exit(0);
    }
    close(fds[1]);
    double seconds = 0;
    const bool got = read(fds[0], &seconds, sizeof seconds) == sizeof seconds;
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "foldgrid_bench: a measured child failed\n");
        std::exit(1);
    }
    return {seconds, PeakOf(usage)};
}

// Runs a program as a whole process, its output thrown away; the time is from the
// start of the process to its end.
Measure ProcessRun(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::fflush(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "foldgrid_bench: %s failed\n", args[0].c_str());
        std::exit(1);
    }
    return {seconds, PeakOf(usage)};
}

void Keep(Measure& best, const Measure& m, bool firstRun) {
    if (firstRun || m.seconds < best.seconds) best.seconds = m.seconds;
    best.peakBytes = std::max(best.peakBytes, m.peakBytes);
}

using Run = std::function<Measure()>;

// Fastest of several runs of each, taken in turns so that both see the same machine;
// peak memory of the largest.
std::pair<Measure, Measure> BestOfPair(int runs, const Run& ours, const Run& yardstick) {
    Measure a, b;
    for (int run = 0; run < runs; ++run) {
        Keep(a, ours(), run == 0);
        Keep(b, yardstick(), run == 0);
    }
    return {a, b};
}

Measure Best(int runs, const Run& work) {
    Measure best;
    for (int run = 0; run < runs; ++run) Keep(best, work(), run == 0);
    return best;
}

fs::path BesideSelf(const char* name) {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path() / name;
}

RowForm ParseForm(const std::string& name) { return name == "data" ? RowForm::kData : RowForm::kBodyRows; }

void PrintRatio(const char* label, const fs::path& csv, const Measure& ours, const Measure& yardstick) {
    const double megabytes = double(fs::file_size(csv)) / kMB;
    std::printf("%-24s %8.3f %8.1f %10.3f %8.1f %8.2f %12.2f %10.2f\n", label, ours.seconds, megabytes / ours.seconds,
                yardstick.seconds, megabytes / yardstick.seconds, ours.seconds / yardstick.seconds,
                ours.peakBytes / (megabytes * kMB), yardstick.peakBytes / (megabytes * kMB));
}

void PrintHeading(const char* title) {
    std::printf("\n%s\n%-24s %8s %8s %10s %8s %8s %12s %10s\n", title, "case", "ours s", "MB/s", "convert s", "MB/s",
                "ratio", "peak x file", "convert x");
}

}  // namespace

int main(int argc, char** argv) {
    // The converter as a program of its own: --convert FORM CSV PAGE COLUMNS.
    if (argc == 6 && std::string(argv[1]) == "--convert") {
        ConvertOnePass(argv[3], argv[4], ParseForm(argv[2]), std::stoul(argv[5]));
        return 0;
    }
    std::string modulePath = BesideSelf("Foldgrid.ucrv").string();
    std::string foldgridPath = BesideSelf("foldgrid").string();
    fs::path dir;
    bool keep = false, sheetOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--module" && i + 1 < argc) modulePath = argv[++i];
        else if (arg == "--foldgrid" && i + 1 < argc) foldgridPath = argv[++i];
        else if (arg == "--dir" && i + 1 < argc) dir = argv[++i];
        else if (arg == "--keep") keep = true;
        else if (arg == "--spreadsheet-only") sheetOnly = true;
        else {
            std::fprintf(stderr, "usage: foldgrid_bench [--module PATH] [--foldgrid PATH] [--dir DIR] [--keep] "
                                 "[--spreadsheet-only]\n");
            return 2;
        }
    }
    if (dir.empty()) {
        char pattern[] = "/tmp/foldgrid-bench-XXXXXX";
        if (!mkdtemp(pattern)) return 2;
        dir = pattern;
    }
    fs::create_directories(dir);
    const int runs = 5;

    // Each child loads the module first, as a host that has it loaded already; only
    // the publishing itself is timed.
    auto publish = [&](const fs::path& csv, std::size_t columns, const Extension& extension,
                       const fs::path& page) -> Run {
        return [&modulePath, csv, columns, extension, page] {
            return InChild([&] {
                const Module module = LoadModule(modulePath);
                return PublishThroughModule(module, csv, columns, extension, page);
            });
        };
    };
    // The form fixed by the table's setting instead of chosen by the number of rows.
    auto inForm = [&](const fs::path& csv, std::size_t columns, RowForm form, const fs::path& page,
                      int spreadsheet = 0) -> Run {
        return publish(csv, columns,
                       {form == RowForm::kData ? kLargeTablesAlwaysData : kLargeTablesAlwaysRows, spreadsheet}, page);
    };
    using Converter = void (*)(const fs::path&, const fs::path&, RowForm, std::size_t);
    auto convert = [](const fs::path& csv, RowForm form, std::size_t columns, const fs::path& page,
                      Converter converter = ConvertOnePass) -> Run {
        return [=] { return InChild([&] { return Timed([&] { converter(csv, page, form, columns); }); }); };
    };

    // A spreadsheet's sheet against the same rows as a CSV file, both published by the module.
    PrintHeading("Spreadsheet (local): 100,000 rows x 8 columns against the same rows as CSV (local)");
    const fs::path ordersCsv = dir / "orders.csv", ordersXlsx = dir / "orders.xlsx";
    const double sheetBytes = double(WriteOrders(ordersCsv, ordersXlsx, 100000));
    std::printf("CSV %.1f MB, .xlsx %.1f MB, its sheet's XML %.1f MB\n", double(fs::file_size(ordersCsv)) / kMB,
                double(fs::file_size(ordersXlsx)) / kMB, sheetBytes / kMB);
    const Extension sheetSource = {kLargeTablesAutomatic, 0, kSpreadsheetLocal};
    const auto [sheetData, csvData] = BestOfPair(runs, publish(ordersXlsx, kColumns, sheetSource, dir / "page-sheet.html"),
                                                 publish(ordersCsv, kColumns, {}, dir / "page-csv.html"));
    const Extension sheetRowsSource = {kLargeTablesAlwaysRows, 0, kSpreadsheetLocal};
    const auto [sheetRows, csvRows] =
        BestOfPair(runs, publish(ordersXlsx, kColumns, sheetRowsSource, dir / "page-sheet.html"),
                   publish(ordersCsv, kColumns, {kLargeTablesAlwaysRows}, dir / "page-csv.html"));
    std::printf("%-24s %8s %8s %10s %8s %8s %14s %10s\n", "form", "sheet s", "", "CSV s", "", "ratio", "peak x sheet",
                "CSV x file");
    for (const auto& [label, sheet, csv] : {std::tuple{"as data", sheetData, csvData},
                                            std::tuple{"as body rows", sheetRows, csvRows}}) {
        std::printf("%-24s %8.3f %8s %10.3f %8s %8.2f %14.2f %10.2f\n", label, sheet.seconds, "", csv.seconds, "",
                    sheet.seconds / csv.seconds, sheet.peakBytes / sheetBytes,
                    csv.peakBytes / double(fs::file_size(ordersCsv)));
    }
    std::printf("spreadsheet / CSV (local): %.2f as data, %.2f as body rows (goal <= 3)\n",
                sheetData.seconds / csvData.seconds, sheetRows.seconds / csvRows.seconds);
    std::printf("spreadsheet peak memory: %.2f x its sheet's XML as data, %.2f as body rows (goal <= 8)\n",
                sheetData.peakBytes / sheetBytes, sheetRows.peakBytes / sheetBytes);

    if (sheetOnly) {
        if (!keep) fs::remove_all(dir);
        return 0;
    }

    PrintHeading("Publishing a local CSV file (8 columns, \";\") as the host does: more than 1,000 rows go as data");
    const std::size_t sizes[] = {1 * kMB, 10 * kMB, 100 * kMB};
    double seconds[3] = {};
    Measure largest;
    double ratioLargest = 0;
    fs::path csv100;
    for (std::size_t s = 0; s < std::size(sizes); ++s) {
        const fs::path csv = dir / ("data-" + std::to_string(sizes[s] / kMB) + "mb.csv");
        WriteCsv(csv, sizes[s]);
        const auto [ours, yardstick] =
            BestOfPair(runs, publish(csv, kColumns, {}, dir / "page-module.html"),
                       convert(csv, RowForm::kData, kColumns, dir / "page-convert.html"));
        PrintRatio((std::to_string(sizes[s] / kMB) + " MB").c_str(), csv, ours, yardstick);
        seconds[s] = ours.seconds;
        largest = ours;
        ratioLargest = ours.seconds / yardstick.seconds;
        csv100 = csv;
    }
    const double bytes100 = double(fs::file_size(csv100));

    // The same 100 MB as body rows, the form of tables up to 1,000 rows.
    const auto [rows, rowsYardstick] =
        BestOfPair(runs, inForm(csv100, kColumns, RowForm::kBodyRows, dir / "page-rows.html"),
                   convert(csv100, RowForm::kBodyRows, kColumns, dir / "page-convert.html"));
    PrintRatio("100 MB as body rows", csv100, rows, rowsYardstick);

    // The whole `foldgrid publish` against the converter as a program of its own.
    const fs::path table = dir / "table.fgt";
    std::vector<std::string> create = {foldgridPath, "new", table.string(), "m_nDataSource=0",
                                       "m_strFileName=" + csv100.string(), "m_strSeparator=;", "m_arrColumns="};
    for (const char* title : kColumnTitles) create.push_back("m_arrColumns+=" + ToUtf8(Column(title)));
    ProcessRun(create);
    const fs::path site = dir / "site";
    const auto [whole, wholeYardstick] = BestOfPair(
        runs,
        [&] {
            fs::remove_all(site);
            return ProcessRun({foldgridPath, "--module", modulePath, "publish", table.string(), site.string()});
        },
        [&] {
            fs::remove(dir / "page-convert.html");
            return ProcessRun({BesideSelf("foldgrid_bench").string(), "--convert", "data", csv100.string(),
                               (dir / "page-convert.html").string(), std::to_string(kColumns)});
        });
    PrintRatio("100 MB, whole processes", csv100, whole, wholeYardstick);

    std::printf("\npublishing / converter at 100 MB: %.2f (goal <= 3)\n", ratioLargest);
    std::printf("body rows / converter at 100 MB: %.2f (goal <= 3)\n", rows.seconds / rowsYardstick.seconds);
    std::printf("foldgrid publish / converter, whole processes, 100 MB: %.2f (goal <= 2)\n",
                whole.seconds / wholeYardstick.seconds);
    std::printf("time 100 MB / 10 MB: %.2f (goal <= 11)\n", seconds[2] / seconds[1]);
    std::printf("peak memory at 100 MB: %.2f x file as data, %.2f x file as body rows (goal <= 8)\n",
                largest.peakBytes / bytes100, rows.peakBytes / bytes100);

    // A spreadsheet's export with its title row and quoted fields, against a converter
    // that reads the quotes too.
    PrintHeading("A spreadsheet's export: title row, every text field quoted, some holding \";\" or \"\"");
    const Extension spreadsheet = {kLargeTablesAutomatic, 1};
    double quotedSeconds[2] = {};
    Measure quotedLargest;
    double quotedRatio = 0;
    fs::path quoted100;
    for (std::size_t s = 1; s < std::size(sizes); ++s) {
        const fs::path csv = dir / ("quoted-" + std::to_string(sizes[s] / kMB) + "mb.csv");
        WriteQuotedCsv(csv, sizes[s]);
        const auto [ours, yardstick] =
            BestOfPair(runs, publish(csv, kColumns, spreadsheet, dir / "page-module.html"),
                       convert(csv, RowForm::kData, kColumns, dir / "page-convert.html", ConvertQuotedOnePass));
        PrintRatio((std::to_string(sizes[s] / kMB) + " MB quoted").c_str(), csv, ours, yardstick);
        quotedSeconds[s - 1] = ours.seconds;
        quotedLargest = ours;
        quotedRatio = ours.seconds / yardstick.seconds;
        quoted100 = csv;
    }
    const auto [quotedRows, quotedRowsYardstick] =
        BestOfPair(runs, inForm(quoted100, kColumns, RowForm::kBodyRows, dir / "page-rows.html", 1),
                   convert(quoted100, RowForm::kBodyRows, kColumns, dir / "page-convert.html", ConvertQuotedOnePass));
    PrintRatio("100 MB quoted, body rows", quoted100, quotedRows, quotedRowsYardstick);
    const double quotedBytes = double(fs::file_size(quoted100));
    std::printf("\nquoted publishing / converter at 100 MB: %.2f as data, %.2f as body rows (goal <= 3)\n",
                quotedRatio, quotedRows.seconds / quotedRowsYardstick.seconds);
    std::printf("quoted time 100 MB / 10 MB: %.2f (goal <= 11)\n", quotedSeconds[1] / quotedSeconds[0]);
    std::printf("quoted peak memory at 100 MB: %.2f x file as data, %.2f x file as body rows (goal <= 8)\n",
                quotedLargest.peakBytes / quotedBytes, quotedRows.peakBytes / quotedBytes);

    std::printf("\nOne wide row against narrow rows, same bytes\n");
    const fs::path wide = dir / "wide.csv", narrow = dir / "narrow.csv";
    WriteGrid(wide, 1, 100000);
    WriteGrid(narrow, 12500, 8);
    // As data a row keeps only as many cells as the table has columns: the wide table
    // has one for each field, and so 100,000 column titles in its header too.
    for (const RowForm form : {RowForm::kBodyRows, RowForm::kData}) {
        const bool data = form == RowForm::kData;
        const Measure wideRun = Best(15, inForm(wide, data ? 100000 : kColumns, form, dir / "page-wide.html"));
        const Measure narrowRun = Best(15, inForm(narrow, kColumns, form, dir / "page-narrow.html"));
        const double wideField = wideRun.seconds / 100000 * 1e9, narrowField = narrowRun.seconds / 100000 * 1e9;
        std::printf("%-10s 1 x 100000 fields %.4f s, %.1f ns/field; 12500 x 8 fields %.4f s, %.1f ns/field; "
                    "wide / narrow %.2f%s\n",
                    data ? "as data:" : "as rows:", wideRun.seconds, wideField, narrowRun.seconds, narrowField,
                    wideField / narrowField, data ? " (the header's titles included)" : " (goal <= 2)");
    }

    if (!keep) fs::remove_all(dir);
    return 0;
}
