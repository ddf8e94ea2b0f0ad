#pragma once
// Table files: exactly the stored sequence of one table object. Reading never
// changes a file; every write goes to a temporary file in the same folder that
// replaces the file only once it is complete and synced.
#include <string>
#include <string_view>
#include <vector>

#include "core/stored_codec.h"
#include "host/module_loader.h"
#include "platform/archive_codec.h"

using CommandArgs = std::vector<std::string>;

// A table file's bytes; HostError naming the file when it cannot be read or is no
// table file at all: not a regular file, or larger than any table can be.
Bytes ReadFileBytes(const std::string& path);

enum class Existing { kReplace, kKeep };
// HostError naming the file when it cannot be written; the old file is then untouched.
// A symbolic link is written through; with kKeep an existing file is refused instead.
// Temporary files that killed writers left in that folder are removed first.
void WriteFileAtomically(const std::string& path, const void* data, std::size_t size,
                         Existing existing = Existing::kReplace);
void WriteFileAtomically(const std::string& path, const Bytes& bytes, Existing existing = Existing::kReplace);

// The version and settings a table file holds; HostError naming the file (origin) and the
// damaged setting.
StoredTable DecodeTableFile(const Bytes& bytes, const std::string& origin);
StoredTable ReadStoredTable(const std::string& path);

// The stored sequence loaded into a live module object through Serialize.
TableObject LoadTableObject(const Module& module, const Bytes& bytes, const std::string& origin);
// A table file opened into a live module object; HostError when damaged.
TableObject OpenTable(const Module& module, const std::string& path);
// What the object's Serialize stores.
Bytes StoreObject(CCorvaneExtension& object);
void StoreTable(CCorvaneExtension& object, const std::string& path);

// Removes every "--folder ENTRY" (or "--folder=ENTRY") from args and returns the
// entries in order, ready for SetPublishFolders; HostError when ENTRY is missing.
TextList TakeFolderOptions(CommandArgs& args);
// Removes every "--NAME" (name) from args; false when it is not there.
bool TakeFlagOption(CommandArgs& args, std::string_view name);
