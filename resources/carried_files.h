#pragma once
// The script and style files the module carries into every published site, under
// their published names; registered with the module's resources at load.
#include <cstddef>

#include "platform/resources.h"

extern const ResourceEntry kCarriedFiles[];
extern const std::size_t kCarriedFilesCount;
