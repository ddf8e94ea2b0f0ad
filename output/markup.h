#pragma once
// The markup GetHtml returns, from rows already read and in the form chosen for them.
#include "output/row_markup.h"
#include "platform/text.h"
#include "readers/row_list.h"

class CCorvaneExtension;

// Leaves rows empty. In the data form the body stays empty and the rows follow the
// table in a JSON element that the document-ready script hands to the table.
Text TableMarkup(const CCorvaneExtension& table, RowList& rows, RowForm form);
