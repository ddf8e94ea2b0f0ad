#pragma once
// Everything a table object holds, for comparing before and after: its stored sequence
// plus the members that are not stored.
#include <tuple>

#include "core/extension.h"
#include "platform/archive_codec.h"

struct TableSnapshot {
    Bytes stored;
    int left, top, right, bottom, id, breakpoint;
    TextList publishFolders;
    Text rootFolder, sharedFolder;
    TextMap breakpointData;

    bool operator==(const TableSnapshot&) const = default;
};

inline TableSnapshot Snapshot(CCorvaneExtension& table) {
    TableSnapshot snapshot;
    StoringArchive archive(snapshot.stored);
    table.Serialize(archive);
    snapshot.left = table.m_rcPosition.left;
    snapshot.top = table.m_rcPosition.top;
    snapshot.right = table.m_rcPosition.right;
    snapshot.bottom = table.m_rcPosition.bottom;
    snapshot.id = table.m_nID;
    snapshot.breakpoint = table.m_nBreakpoint;
    snapshot.publishFolders = table.m_arrPublishFolders;
    snapshot.rootFolder = table.m_strRootFolder;
    snapshot.sharedFolder = table.m_strSharedFolder;
    snapshot.breakpointData = table.m_mapBreakpointData;
    return snapshot;
}
