#pragma once
// The local data file a table publishes its rows from, checked before publishing.
#include <string>

#include "platform/archive_codec.h"

// HostError naming the file when the stored table (origin names it) reads its rows from a
// local CSV file or Access database that is not there: published, its page would hold no
// rows. A table that names no file yet, or reads no local file, passes.
void RequireLocalDataFile(const Bytes& stored, const std::string& origin);
