#pragma once
// Files only the host program carries: the jQuery build the published page asks the
// host for, and the demo's sample table.
#include <cstddef>

#include "platform/resources.h"

extern const ResourceEntry kHostFiles[];
extern const std::size_t kHostFilesCount;
