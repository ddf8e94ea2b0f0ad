// foldgrid_bench: how long publishing a local CSV file takes and how much memory it
// needs, against a minimal one-pass converter that writes the same rows with no table
// object. Every case runs in its own child process, so that peak memory is that case's.
//
//   foldgrid_bench [--module PATH] [--dir DIR] [--keep]
#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "core/extension.h"
#include "core/stored_values.h"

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

// One line of eight columns: id, name, city, date, amount, quantity, category, note.
void AppendRecord(std::string& out, std::mt19937& random, unsigned id) {
    char line[256];
    const unsigned day = random() % 28 + 1, month = random() % 12 + 1, year = 2015 + random() % 10;
    std::string note;
    for (unsigned words = random() % 4 + 1; words; --words) {
        if (!note.empty()) note += ' ';
        note += kWords[random() % std::size(kWords)];
    }
    const int n = std::snprintf(line, sizeof line, "%u;%s;%s;%04u-%02u-%02u;%u.%02u;%u;%s;%s\r\n", id,
                                kNames[random() % std::size(kNames)], kCities[random() % std::size(kCities)], year,
                                month, day, unsigned(random() % 100000), unsigned(random() % 100),
                                unsigned(random() % 500), kCategories[random() % std::size(kCategories)],
                                note.c_str());
    out.append(line, std::size_t(n));
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fclose(file) != 0) {
        std::fprintf(stderr, "foldgrid_bench: cannot write %s\n", path.c_str());
        std::exit(2);
    }
}

void WriteCsv(const fs::path& path, std::size_t bytes) {
    std::mt19937 random(42);
    std::string out;
    out.reserve(bytes + 256);
    for (unsigned id = 1; out.size() < bytes; ++id) AppendRecord(out, random, id);
    WriteFile(path, out);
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
constexpr std::size_t kStoredSeparator = 5;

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

// Sets the table up as the host does: store it, change the settings, load it back.
void Configure(CCorvaneExtension& table, const fs::path& csv) {
    ValueArchive archive;
    table.Serialize(archive);
    if (archive.values.size() <= kStoredSeparator) {
        std::fprintf(stderr, "foldgrid_bench: the table stored %zu values\n", archive.values.size());
        std::exit(1);
    }
    archive.values[kStoredDataSource] = std::int32_t(kCsvLocal);
    archive.values[kStoredFileName] = Utf16(csv.string());
    archive.values[kStoredSeparator] = Text(1, u';');
    archive.storing = false;
    table.Serialize(archive);
    if (table.m_nDataSource != kCsvLocal || table.m_strFileName != Utf16(csv.string())) {
        std::fprintf(stderr, "foldgrid_bench: the stored settings did not load\n");
        std::exit(1);
    }
}

// Writes text as UTF-8 in pieces, "$ID$" replaced by id, as the host writes a page: a
// piece never ends inside a surrogate pair or inside the placeholder.
void WritePage(std::FILE* file, std::u16string_view text, std::string_view id) {
    constexpr std::size_t kPiece = 1 << 16;
    constexpr std::u16string_view kPlaceholder = u"$ID$";
    std::string bytes;
    while (!text.empty()) {
        std::size_t length = std::min(kPiece, text.size());
        if (length < text.size()) {
            if (text[length - 1] >= 0xD800 && text[length - 1] <= 0xDBFF) --length;
            const std::size_t tail = length - std::min(length, kPlaceholder.size() - 1);
            const std::size_t dollar = text.substr(tail, length - tail).rfind(u'$');
            if (dollar != std::u16string_view::npos) length = tail + dollar;
        }
        bytes = ToUtf8(text.substr(0, length));
        text.remove_prefix(length);
        for (std::size_t at = bytes.find("$ID$"); at != std::string::npos; at = bytes.find("$ID$", at + id.size()))
            bytes.replace(at, kPlaceholder.size(), id);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
    }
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

void PublishThroughModule(const Module& module, const fs::path& csv, const fs::path& page) {
    CCorvaneExtension* table = module.create();
    Configure(*table, csv);
    Text html = table->GetHtml(u"");
    std::FILE* file = CreatePage(page);
    std::fputs(kPageHead, file);
    WritePage(file, html, "table1");
    std::fputs(kPageTail, file);
    std::fclose(file);
    Text().swap(html);
    module.destroy(table);
}

// ---- The yardstick -----------------------------------------------------------------

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Reads the file once and writes each non-blank line as a row of cells cut at ";".
void ConvertOnePass(const fs::path& csv, const fs::path& page) {
    std::FILE* in = std::fopen(csv.c_str(), "rb");
    std::string data(fs::file_size(csv), '\0');
    if (!in || std::fread(data.data(), 1, data.size(), in) != data.size()) std::exit(2);
    std::fclose(in);
    std::FILE* file = CreatePage(page);
    std::string out;
    out.reserve(1 << 17);
    auto flush = [&] {
        std::fwrite(out.data(), 1, out.size(), file);
        out.clear();
    };
    out += kPageHead;
    out += "<table id=\"table1\">\r\n<thead>\r\n   <tr>\r\n   </tr>\r\n</thead>\r\n<tbody>\r\n";
    const char* p = data.data();
    const char* const end = p + data.size();
    while (p < end) {
        const char* feed = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
        const char* lineEnd = feed ? feed : end;
        const char* a = p;
        const char* b = lineEnd;
        while (a < b && IsBlank(*a)) ++a;
        while (b > a && IsBlank(b[-1])) --b;
        if (a < b) {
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
            if (out.size() > (1 << 16)) flush();
        }
        p = lineEnd + 1;
    }
    out += "</tbody>\r\n</table>\r\n";
    out += kPageTail;
    flush();
    std::fclose(file);
}

// ---- Measuring ---------------------------------------------------------------------

struct Measure {
    double seconds = 0;
    double peakBytes = 0;
};

double Timed(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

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

// Fastest of several runs; peak memory of the largest.
Measure Best(int runs, const std::function<double()>& work) {
    Measure best;
    for (int run = 0; run < runs; ++run) {
        const Measure m = InChild(work);
        if (run == 0 || m.seconds < best.seconds) best.seconds = m.seconds;
        best.peakBytes = std::max(best.peakBytes, m.peakBytes);
    }
    return best;
}

std::string DefaultModulePath() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return (self.parent_path() / "Foldgrid.ucrv").string();
}

}  // namespace

int main(int argc, char** argv) {
    std::string modulePath = DefaultModulePath();
    fs::path dir;
    bool keep = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--module" && i + 1 < argc) modulePath = argv[++i];
        else if (arg == "--dir" && i + 1 < argc) dir = argv[++i];
        else if (arg == "--keep") keep = true;
        else {
            std::fprintf(stderr, "usage: foldgrid_bench [--module PATH] [--dir DIR] [--keep]\n");
            return 2;
        }
    }
    if (dir.empty()) {
        char pattern[] = "/tmp/foldgrid-bench-XXXXXX";
        if (!mkdtemp(pattern)) return 2;
        dir = pattern;
    }
    fs::create_directories(dir);

    // Each child loads the module first, as a host that has it loaded already; only
    // the publishing itself is timed.
    auto publish = [&](const fs::path& csv, const fs::path& page) {
        return [&modulePath, csv, page] {
            const Module module = LoadModule(modulePath);
            return Timed([&] { PublishThroughModule(module, csv, page); });
        };
    };
    auto convert = [](const fs::path& csv, const fs::path& page) {
        return [csv, page] { return Timed([&] { ConvertOnePass(csv, page); }); };
    };

    std::printf("Publishing a local CSV file (8 columns, \";\"), best of several runs\n");
    std::printf("%8s %10s %10s %10s %10s %8s %12s %12s\n", "size", "module s", "MB/s", "convert s", "MB/s", "ratio",
                "peak x file", "convert x");
    const std::size_t sizes[] = {1 * kMB, 10 * kMB, 100 * kMB};
    double seconds[3] = {};
    double peakMultiple100 = 0;
    double ratio100 = 0;
    for (std::size_t s = 0; s < std::size(sizes); ++s) {
        const fs::path csv = dir / ("data-" + std::to_string(sizes[s] / kMB) + "mb.csv");
        WriteCsv(csv, sizes[s]);
        const double bytes = double(fs::file_size(csv));
        const int runs = 5;
        const Measure ours = Best(runs, publish(csv, dir / "page-module.html"));
        const Measure yardstick = Best(runs, convert(csv, dir / "page-convert.html"));
        seconds[s] = ours.seconds;
        if (s == 2) {
            peakMultiple100 = ours.peakBytes / bytes;
            ratio100 = ours.seconds / yardstick.seconds;
        }
        std::printf("%6zuMB %10.3f %10.1f %10.3f %10.1f %8.2f %12.2f %12.2f\n", sizes[s] / kMB, ours.seconds,
                    bytes / kMB / ours.seconds, yardstick.seconds, bytes / kMB / yardstick.seconds,
                    ours.seconds / yardstick.seconds, ours.peakBytes / bytes, yardstick.peakBytes / bytes);
    }
    std::printf("publishing / converter at 100 MB: %.2f (goal <= 3)\n", ratio100);
    std::printf("time 100 MB / 10 MB: %.2f (goal <= 11)\n", seconds[2] / seconds[1]);
    std::printf("peak memory at 100 MB: %.2f x file (goal <= 8)\n", peakMultiple100);

    std::printf("\nOne wide row against narrow rows, same bytes\n");
    const fs::path wide = dir / "wide.csv", narrow = dir / "narrow.csv";
    WriteGrid(wide, 1, 100000);
    WriteGrid(narrow, 12500, 8);
    const Measure wideRun = Best(15, publish(wide, dir / "page-wide.html"));
    const Measure narrowRun = Best(15, publish(narrow, dir / "page-narrow.html"));
    const double wideField = wideRun.seconds / 100000 * 1e9, narrowField = narrowRun.seconds / 100000 * 1e9;
    std::printf("1 x 100000 fields: %.4f s, %.1f ns/field\n", wideRun.seconds, wideField);
    std::printf("12500 x 8 fields:  %.4f s, %.1f ns/field\n", narrowRun.seconds, narrowField);
    std::printf("wide / narrow per field: %.2f (goal <= 2)\n", wideField / narrowField);

    if (!keep) fs::remove_all(dir);
    return 0;
}
