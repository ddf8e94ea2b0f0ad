#pragma once
// The settings through which the readers see a table object.
#include "readers/source_settings.h"

class CCorvaneExtension;

SourceSettings SourceSettingsOf(const CCorvaneExtension& table);
