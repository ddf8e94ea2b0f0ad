#pragma once
// Settings in which every stored setting holds a value of its own, away from its default,
// so that a property over the whole table of settings sees each one on its own.
#include <cstddef>
#include <string>

#include "core/stored_codec.h"
#include "platform/int_text.h"
#include "platform/overload.h"

// The number that marks the setting at place k of kStoredFields.
inline int DistinctNumber(std::size_t k) { return 1000 + static_cast<int>(k); }
inline Text DistinctText(std::size_t k) { return u"value " + IntToStr(DistinctNumber(k)); }

// A flag is turned away from its default; every other kind gets its own number or text.
inline void SetDistinctValue(TableSettings& settings, std::size_t k) {
    const StoredField& field = kStoredFields[k];
    const Text text = DistinctText(k);
    VisitSetting(settings, field,
                 Overload{
                     [&](int& value) {
                         value = field.kind == StoredKind::kFlag ? 1 - std::get<std::int32_t>(field.value)
                                                                 : DistinctNumber(k);
                     },
                     [&](COLORREF& value) { value = 0x00AB0000u + static_cast<COLORREF>(DistinctNumber(k)); },
                     [&](Text& value) { value = text; },
                     // The host program takes a colour rule only when it is one.
                     [&](TextList& value) {
                         value = {field.name == "m_arrColorRules" ? text + u"|eq|" + text + u"|||1|cell" : text};
                     },
                     [&](TextMap& value) { value = {{u"-1", text}, {IntToStr(DistinctNumber(k)), text}}; },
                 });
}

// The defaults with every setting given its distinct value, and keys of a newer build.
inline TableSettings DistinctSettings() {
    TableSettings settings;
    SetDefaults(settings);
    for (std::size_t k = 0; k < std::size(kStoredFields); ++k) SetDistinctValue(settings, k);
    settings.m_unknownSettings = {{u"m_nLater", u"3"}, {u"m_strLater", u"x = y"}};
    return settings;
}
