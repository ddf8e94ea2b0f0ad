#include "host/stored_table.h"

#include <string>

#define FOLDGRID_STORED_NAME(kind, name, value) StoredSetting{StoredKind::kind, #name},
const StoredSetting kStoredSettings[kStoredValueCount] = {
    {StoredKind::kVersion, "version"},
    FOLDGRID_STORED_SETTINGS(FOLDGRID_STORED_NAME)
};
#undef FOLDGRID_STORED_NAME

namespace {

void DecodeValue(ByteReader& in, StoredKind kind, StoredValue& value) {
    switch (kind) {
        case StoredKind::kVersion:
        case StoredKind::kInt:
        case StoredKind::kFlag:
        case StoredKind::kColor: value.number = GetInt32(in); return;
        case StoredKind::kText: value.text = GetText(in); return;
        case StoredKind::kTextList: value.list = GetTextList(in); return;
        case StoredKind::kTextMap: GetTextMap(in, value.map); return;
    }
}

void EncodeValue(Bytes& out, StoredKind kind, const StoredValue& value) {
    switch (kind) {
        case StoredKind::kVersion:
        case StoredKind::kInt:
        case StoredKind::kFlag:
        case StoredKind::kColor: PutInt32(out, value.number); return;
        case StoredKind::kText: PutText(out, value.text); return;
        case StoredKind::kTextList: PutTextList(out, value.list); return;
        case StoredKind::kTextMap: PutTextMap(out, value.map); return;
    }
}

}  // namespace

int FindStoredSetting(std::string_view name) {
    for (std::size_t i = 0; i < kStoredValueCount; ++i) {
        if (name == kStoredSettings[i].name) return static_cast<int>(i);
    }
    return -1;
}

StoredTable DecodeStoredTable(const Bytes& bytes) {
    StoredTable table(kStoredValueCount);
    ByteReader in(bytes);
    for (std::size_t i = 0; i < kStoredValueCount; ++i) {
        try {
            DecodeValue(in, kStoredSettings[i].kind, table[i]);
        } catch (const ArchiveError& error) {
            throw ArchiveError("reading " + std::string(kStoredSettings[i].name) + " (#" + std::to_string(i) +
                               "): " + error.what());
        }
    }
    if (in.Remaining() != 0) {
        ThrowArchiveError("end of the table", in.Offset(),
                          std::to_string(in.Remaining()) + " bytes follow the last setting");
    }
    return table;
}

Bytes EncodeStoredTable(const StoredTable& table) {
    Bytes out;
    for (std::size_t i = 0; i < kStoredValueCount; ++i) EncodeValue(out, kStoredSettings[i].kind, table[i]);
    return out;
}
