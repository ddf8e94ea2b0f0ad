#include "output/page_program.h"

#include <algorithm>

#include "resources/page_programs.h"

namespace {

constexpr std::u16string_view kFileLine = u"//@";
constexpr std::u16string_view kValueOpen = u"/*=";
constexpr std::u16string_view kNameEnd = u"*/";
constexpr std::u16string_view kValueClose = u"/*=*/";
constexpr std::u16string_view kBlanks = u" \t";

std::u16string_view Trimmed(std::u16string_view text, std::u16string_view characters) {
    const std::size_t first = text.find_first_not_of(characters);
    if (first == std::u16string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

enum class Directive { kNote, kIf, kElse, kEnd };

// What a line of the file only says, from what follows its "//@"; name gets an if's switch.
Directive ReadDirective(std::u16string_view said, std::u16string_view& name) {
    said = Trimmed(said, u" \t\r\n");
    if (said == u"else") return Directive::kElse;
    if (said == u"end") return Directive::kEnd;
    constexpr std::u16string_view kIf = u"if ";
    if (said.substr(0, kIf.size()) != kIf) return Directive::kNote;
    name = Trimmed(said.substr(kIf.size()), kBlanks);
    return name.find_first_of(kBlanks) == std::u16string_view::npos ? Directive::kIf : Directive::kNote;
}

bool SwitchOn(const std::vector<ProgramSwitch>& switches, std::u16string_view name) {
    for (const ProgramSwitch& entry : switches)
        if (entry.name == name) return entry.on;
    return false;
}

const Text* ValueOf(const std::vector<ProgramValue>& values, std::u16string_view name) {
    for (const ProgramValue& value : values)
        if (value.name == name) return &value.text;
    return nullptr;
}

// One line, each value marker replaced by the table's text or left at its default.
void AppendLine(Text& out, std::u16string_view line, const std::vector<ProgramValue>& values) {
    for (;;) {
        const std::size_t open = line.find(kValueOpen);
        if (open == std::u16string_view::npos) break;
        const std::size_t nameAt = open + kValueOpen.size();
        const std::size_t nameEnd = line.find(kNameEnd, nameAt);
        const std::size_t close = nameEnd == std::u16string_view::npos ? nameEnd : line.find(kValueClose, nameEnd);
        if (close == std::u16string_view::npos || nameEnd == nameAt) break;
        out += line.substr(0, open);
        const std::size_t defaultAt = nameEnd + kNameEnd.size();
        const Text* value = ValueOf(values, line.substr(nameAt, nameEnd - nameAt));
        out += value ? std::u16string_view(*value) : line.substr(defaultAt, close - defaultAt);
        line.remove_prefix(close + kValueClose.size());
    }
    out += line;
}

}  // namespace

std::string_view PageProgram(std::u16string_view name) {
    for (std::size_t i = 0; i < kPageProgramsCount; ++i) {
        const ResourceEntry& entry = kPagePrograms[i];
        if (entry.name == name) return {reinterpret_cast<const char*>(entry.data), entry.size};
    }
    return {};
}

void AppendProgram(Text& out, std::string_view program, const std::vector<ProgramSwitch>& switches,
                   const std::vector<ProgramValue>& values) {
    const Text text = FromUtf8(program);
    std::u16string_view rest = text;
    std::vector<bool> blocks;  // for each open block, whether its lines are written
    while (!rest.empty()) {
        const std::size_t end = rest.find(u'\n');
        const std::size_t size = end == std::u16string_view::npos ? rest.size() : end + 1;
        const std::u16string_view line = rest.substr(0, size);
        rest.remove_prefix(size);
        const std::u16string_view start = line.substr(std::min(line.find_first_not_of(kBlanks), line.size()));
        if (start.substr(0, kFileLine.size()) == kFileLine) {
            std::u16string_view name;
            switch (ReadDirective(start.substr(kFileLine.size()), name)) {
                case Directive::kNote: break;
                case Directive::kIf: blocks.push_back(SwitchOn(switches, name)); break;
                case Directive::kElse:
                    if (!blocks.empty()) blocks.back() = !blocks.back();
                    break;
                case Directive::kEnd:
                    if (!blocks.empty()) blocks.pop_back();
                    break;
            }
            continue;
        }
        if (std::all_of(blocks.begin(), blocks.end(), [](bool on) { return on; })) AppendLine(out, line, values);
    }
}
