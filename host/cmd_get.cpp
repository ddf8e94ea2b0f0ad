/*
 * Prints values stored in a table file, as NAME=VALUE lines or, with --json, as one JSON object.
 * RunGet settles what to show before it reads the file, then builds the whole output in a string
 * and writes it at once. The version is no StoredField, so a variant stands for either it or a
 * setting, and VisitShown hands the value of either to the same set of lambdas, one set for lines
 * and one for JSON.
 */
#include <algorithm>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "core/stored_codec.h"
#include "host/command.h"
#include "host/host_error.h"
#include "host/table_file.h"
#include "host/unknown_setting.h"
#include "platform/overload.h"

namespace {

// The version the file was written with, printed before the settings.
struct VersionValue {
    // Needed for std::find over the variants in Selection. With no members, two of these are
    // equal, so a version asked for twice is found as a duplicate.
    bool operator==(const VersionValue&) const = default;
};
// What get prints: the version or one setting.
using Shown = std::variant<VersionValue, const StoredField*>;

std::string_view NameOf(const Shown& shown) {
    return std::visit(Overload{
                          [](VersionValue) { return kVersionName; },
                          [](const StoredField* field) { return field->name; },
                      },
                      shown);
}

// Calls visit with the value shown: the version as an int, or the setting's member.
template <class Visit>
decltype(auto) VisitShown(const StoredTable& table, const Shown& shown, const Visit& visit) {
    // Passing the version as an int lets visit treat it like a number setting. Both branches must
    // return the same type, as std::visit requires, so the lambdas in visit have to agree on
    // theirs.
    return std::visit(Overload{
                          [&](VersionValue) -> decltype(auto) { return visit(int{table.version}); },
                          [&](const StoredField* field) -> decltype(auto) {
                              return VisitSetting(table.settings, *field, visit);
                          },
                      },
                      shown);
}

std::string ColorText(COLORREF color) {
    // The text takes 10 characters and a terminator. Red, 255 in the 0x00BBGGRR order, prints as
    // 0x000000FF, a form that assignments accept.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<unsigned>(color));
    return buffer;
}

void AppendLines(std::string& out, const StoredTable& table, const Shown& shown) {
    const std::string name(NameOf(shown));
    const auto line = [&](const std::string& suffix, const std::string& value) {
        out += name + suffix + "=" + value + "\n";
    };
    const auto lines = Overload{
        [&](int number) { line("", std::to_string(number)); },
        [&](COLORREF color) { line("", ColorText(color)); },
        [&](const Text& text) { line("", ToUtf8(text)); },
        [&](const TextList& list) {
            // An empty list still prints one line, NAME=, which is also the assignment that
            // empties it. Entries A and B print as NAME[0]=A and NAME[1]=B.
            if (list.empty()) line("", "");
            for (std::size_t i = 0; i < list.size(); ++i) line("[" + std::to_string(i) + "]", ToUtf8(list[i]));
        },
        [&](const TextMap& map) {
            if (map.empty()) line("", "");
            for (const auto& [key, entry] : map) line("[" + ToUtf8(key) + "]", ToUtf8(entry));
        },
    };
    VisitShown(table, shown, lines);
}

std::string JsonString(const Text& text) {
    std::string out = "\"";
    for (const char c : ToUtf8(text)) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                    out += escape;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string JsonValue(const StoredTable& table, const Shown& shown) {
    // Each lambda returns a std::string, the common type VisitShown needs. Colours become decimal
    // numbers, as JSON has no hex: 0x000000FF prints as 255.
    const auto json = Overload{
        [](int number) { return std::to_string(number); },
        [](COLORREF color) { return std::to_string(color); },
        [](const Text& text) { return JsonString(text); },
        [](const TextList& list) {
            std::string out = "[";
            for (std::size_t i = 0; i < list.size(); ++i) out += (i ? ", " : "") + JsonString(list[i]);
            return out + "]";
        },
        [](const TextMap& map) {
            std::string out = "{";
            bool first = true;
            for (const auto& [key, entry] : map) {
                out += (first ? "" : ", ") + JsonString(key) + ": " + JsonString(entry);
                first = false;
            }
            return out + "}";
        },
    };
    return VisitShown(table, shown, json);
}

// What to print: the version and every setting in stored order, or those named in the
// order asked, each once.
std::vector<Shown> Selection(const CommandArgs& names) {
    std::vector<Shown> chosen;
    if (names.empty()) {
        chosen.push_back(VersionValue{});
        for (const StoredField& field : kStoredFields) chosen.push_back(&field);
        return chosen;
    }
    for (const std::string& name : names) {
        // Starts as the version and is replaced for any other name, so the version's name is not
        // looked up among the settings.
        Shown shown = VersionValue{};
        if (name != kVersionName) shown = &NamedSetting(name);
        // Settings compare by the address of their StoredField. A linear search is enough for a
        // list typed by hand, and it keeps the order of first mention.
        if (std::find(chosen.begin(), chosen.end(), shown) == chosen.end()) chosen.push_back(shown);
    }
    return chosen;
}

}  // namespace

int RunGet(HostContext&, CommandArgs names) {
    // Taken out first, so that the front of what remains is the file and the rest are names.
    const bool json = TakeFlagOption(names, "--json");
    if (names.empty()) throw HostError("get needs a FILE (foldgrid get --help)");
    const std::string path = names.front();
    names.erase(names.begin());
    const std::vector<Shown> chosen = Selection(names);
    const StoredTable table = ReadStoredTable(path);

    std::string out = json ? "{" : "";
    bool first = true;
    for (const Shown& shown : chosen) {
        if (json) {
            // The separator goes before each member, a bare newline for the first and a comma with
            // a newline for later ones, so no comma trails before the closing brace.
            out += std::string(first ? "\n" : ",\n") + "  \"" + std::string(NameOf(shown)) +
                   "\": " + JsonValue(table, shown);
        } else {
            AppendLines(out, table, shown);
        }
        first = false;
    }
    if (json) out += "\n}\n";
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
        throw HostError("cannot write to standard output");
    }
    return 0;
}
