#pragma once
// The message for a name that is no setting, with the known names a slip of the keyboard
// away from it.
#include <string>
#include <string_view>

// "unknown setting 'm_nPageLenght'; did you mean m_nPageLength?": the settings nearest to
// name by edit distance, letter case aside, when they are near enough to be a slip.
std::string UnknownSettingMessage(std::string_view name);
