/*
 * Prints stored settings straight from a table file, as plain lines or as one JSON object, without
 * asking for the module. The names are resolved to indexes first, and an index picks both the
 * setting's description and its value, so the two arrays must stay in the same order. The whole
 * output is collected in one string and written at the end, so a failure while reading prints
 * nothing.
 */
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "host/command.h"
#include "host/host_error.h"
#include "host/table_file.h"

namespace {

std::string NumberText(StoredKind kind, std::int32_t number) {
    // The longest results are "0xFFFFFFFF" and "-2147483648", 10 and 11 characters plus the
    // terminator, so 16 bytes are enough.
    char buffer[16];
    if (kind == StoredKind::kColor) {
        // The unsigned cast keeps the bit pattern: 255 gives 0x000000FF and -1 gives 0xFFFFFFFF.
        std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<unsigned>(number));
    } else {
        std::snprintf(buffer, sizeof buffer, "%d", number);
    }
    return buffer;
}

void AppendLines(std::string& out, const StoredSetting& setting, const StoredValue& value) {
    const std::string name = setting.name;
    switch (setting.kind) {
        case StoredKind::kText: out += name + "=" + ToUtf8(value.text) + "\n"; return;
        case StoredKind::kTextList:
            // An empty list still gets a line, so that a setting asked for does not vanish from
            // the output; the loop below then adds nothing. The map case does the same.
            if (value.list.empty()) out += name + "=\n";
            for (std::size_t i = 0; i < value.list.size(); ++i) {
                out += name + "[" + std::to_string(i) + "]=" + ToUtf8(value.list[i]) + "\n";
            }
            return;
        case StoredKind::kTextMap:
            if (value.map.empty()) out += name + "=\n";
            for (const auto& [key, entry] : value.map) out += name + "[" + ToUtf8(key) + "]=" + ToUtf8(entry) + "\n";
            return;
        default: out += name + "=" + NumberText(setting.kind, value.number) + "\n"; return;
    }
}

std::string JsonString(const Text& text) {
    std::string out = "\"";
    // Escaping works byte by byte on the UTF-8 form. The characters JSON requires to be escaped
    // are all single bytes below 0x80, so the bytes of longer sequences pass through unchanged.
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

std::string JsonValue(const StoredSetting& setting, const StoredValue& value) {
    switch (setting.kind) {
        case StoredKind::kText: return JsonString(value.text);
        case StoredKind::kTextList: {
            std::string out = "[";
            for (std::size_t i = 0; i < value.list.size(); ++i) out += (i ? ", " : "") + JsonString(value.list[i]);
            return out + "]";
        }
        case StoredKind::kTextMap: {
            std::string out = "{";
            bool first = true;
            for (const auto& [key, entry] : value.map) {
                out += (first ? "" : ", ") + JsonString(key) + ": " + JsonString(entry);
                first = false;
            }
            return out + "}";
        }
        // JSON has no hex numbers, so a colour comes as unsigned decimal: 0x00FF0000 prints as
        // 16711680. Going through uint32_t keeps a colour with its top bit set from printing as
        // negative.
        case StoredKind::kColor: return std::to_string(static_cast<std::uint32_t>(value.number));
        default: return std::to_string(value.number);
    }
}

// Which stored values to print: all in stored order, or those named in the order asked,
// each once.
std::vector<std::size_t> Selection(const CommandArgs& names) {
    std::vector<std::size_t> chosen;
    if (names.empty()) {
        for (std::size_t i = 0; i < kNamedSettingCount; ++i) chosen.push_back(i);
        return chosen;
    }
    for (const std::string& name : names) {
        const int index = FindStoredSetting(name);
        if (index < 0) throw HostError("unknown setting '" + name + "'");
        // A repeated name keeps its first position: asking for A, B, A gives A, B.
        if (std::find(chosen.begin(), chosen.end(), std::size_t(index)) == chosen.end()) chosen.push_back(index);
    }
    return chosen;
}

}  // namespace

int RunGet(HostContext&, CommandArgs args) {
    bool json = false;
    CommandArgs names;
    for (const std::string& arg : args) {
        if (arg == "--json") {
            json = true;
        } else {
            names.push_back(arg);
        }
    }
    if (names.empty()) throw HostError("get needs a FILE (foldgrid get --help)");
    // A copy, because the erase below shifts the remaining names into the front element.
    const std::string path = names.front();
    names.erase(names.begin());
    // The names are resolved before the file is read, so an unknown one is refused without
    // touching the file.
    const std::vector<std::size_t> chosen = Selection(names);
    const StoredTable table = ReadStoredTable(path);

    std::string out = json ? "{" : "";
    bool first = true;
    for (const std::size_t i : chosen) {
        if (json) {
            // The separator goes before an entry rather than after it, which leaves no trailing
            // comma for JSON to reject.
            out += std::string(first ? "\n" : ",\n") + "  \"" + kStoredSettings[i].name +
                   "\": " + JsonValue(kStoredSettings[i], table[i]);
        } else {
            AppendLines(out, kStoredSettings[i], table[i]);
        }
        first = false;
    }
    if (json) out += "\n}\n";
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
        throw HostError("cannot write to standard output");
    }
    return 0;
}
