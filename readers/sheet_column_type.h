#pragma once
// A spreadsheet column's type from its cells: the kind of value behind each and the text
// it shows. Numbers and dates are typed by their shown text as the page sorts it (so that
// "$1,234.50" is num-fmt and "2024-03-15" or "Thursday, February 29, 2024" a date, but
// "(42.50)" or "13:30", which the page's sorts cannot read, are strings: a date column
// whose texts the browser cannot read would not sort at all, a text column at least sorts
// "09:05" before "13:30"); a column with a text, a truth value or an
// error, or with both numbers and dates, is a string column.
#include "readers/column_type_guess.h"
#include "readers/sheet_rows.h"

class SheetColumnType {
public:
    void Add(const SheetCell& cell);
    ColumnType Type() const;

private:
    ColumnTypeGuess m_shown;
    bool m_text = false;
    bool m_number = false;
    bool m_date = false;
};
