#pragma once
// The programs the published page runs beside the table plug-in (resources/page/), under
// their file names; output/page_program.h writes them with a table's values in them.
#include <cstddef>

#include "platform/resources.h"

extern const ResourceEntry kPagePrograms[];
extern const std::size_t kPageProgramsCount;
