#pragma once
// The character that cuts a data source's rows into cells.
#include "core/data_sources.h"
#include "platform/text.h"
#include "readers/separator.h"

// setting is m_strSeparator; a source without rows gives U+0000.
Separator RowSeparator(SeparatorRule rule, const Text& setting);
