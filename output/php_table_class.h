#pragma once
// The fixed program of the PHP object that serves a MySQL table: how it answers the
// table's row requests, counts, pages, orders, searches and writes cells.
#include "platform/text.h"

// The class members that follow the settings, every line ending in "\r\n"; with
// columnSearch, a request's search of single columns is honoured too.
void AppendPhpTableMembers(Text& out, bool columnSearch);
