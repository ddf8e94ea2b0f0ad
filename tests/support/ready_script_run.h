#pragma once
// Runs a document-ready script in node against the recording jQuery stand-in of
// tests/fixtures/run_ready_script.js and collects what it printed.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"

inline bool HaveNode() { return std::system("command -v node >/dev/null 2>&1") == 0; }

struct NodeRun {
    int status = -1;
    std::string output;  // one "path = JSON value" line for each thing the script did
};

// data is what a fetch answers (bytes, decoded as a browser decodes a fetched text);
// fetchFails makes the page's own fetch fail.
inline NodeRun RunInNode(const std::string& script, const std::string& data, bool fetchFails = false) {
    const TempFolder folder;
    std::ofstream(folder.path() / "script.js", std::ios::binary) << script;
    std::ofstream(folder.path() / "data.txt", std::ios::binary) << data;
    const std::string command = "node " FOLDGRID_FIXTURES "/run_ready_script.js '" +
                                (folder.path() / "script.js").string() + "' '" + (folder.path() / "data.txt").string() +
                                "'" + (fetchFails ? " fail" : "") + " 2>&1";
    NodeRun run;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
        run.status = pclose(pipe);
    }
    return run;
}

// JSON.stringify's form of a UTF-8 text.
inline std::string Json(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"') out += {'\\', c};
        else if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '\b') out += "\\b";
        else if (c == '\f') out += "\\f";
        else if (static_cast<unsigned char>(c) < 0x20) out += "\\u00" + std::string{"0123456789abcdef"[c >> 4], "0123456789abcdef"[c & 15]};
        else out += c;
    }
    return out + "\"";
}
