#pragma once
// The toolbar button's picture, resource "#32759" of type "BITMAP".
#include <cstddef>

#include "platform/resources.h"

extern const ResourceEntry kToolbarBitmapResources[];
extern const std::size_t kToolbarBitmapResourceCount;
