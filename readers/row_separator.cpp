/*
 * Turns a source's rule into one code point; only kSettingOrComma reads the setting, and just its
 * first character, so "||" cuts at each "|".
 */
#include "readers/row_separator.h"

#include "readers/access_reader.h"
#include "readers/sheet_rows.h"

Separator RowSeparator(SeparatorRule rule, const Text& setting) {
    switch (rule) {
        case SeparatorRule::kSettingOrComma: return setting.empty() ? u',' : FirstCharacter(setting);
        case SeparatorRule::kAccessJoin: return kAccessValueSeparator;
        case SeparatorRule::kSheetCells: return kSheetCellSeparator;
        case SeparatorRule::kNone: break;
    }
    return u'\0';  // no rows to cut
}
