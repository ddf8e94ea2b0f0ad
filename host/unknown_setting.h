#pragma once
// The setting a command line names, and the message for a name that is no setting, with
// the known names a slip of the keyboard away from it.
#include <string_view>

#include "core/stored_codec.h"

// The setting of that member name. For a name that is no setting, a HostError such as
// "unknown setting 'm_nPageLenght'; did you mean m_nPageLength?": the settings nearest to
// name by edit distance, letter case aside, when they are near enough to be a slip.
const StoredField& NamedSetting(std::string_view name);
