#include "logical/Entity/DatabaseSession/CustomSplitSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/EntityIDTable.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"
#include "logical/Entity/DatabaseSession/ViewListText.h"

namespace corvane {

using namespace EntitySessionUtil;

namespace {

const EntityIDTable kCustomSplitTable("CustomSplit");

CustomSplitStruct ReadCustomSplitRow(Rowkeep::CSQLite3Recordset& rs)
{
    CustomSplitStruct split;
    split.ID = ReadID(rs, 0);
    split.GridNum = rs.GetInt(1);
    split.RowStretch = rs.GetInt(2);
    split.ColumnStretch = rs.GetInt(3);
    split.GridPositions = ViewListText::SplitGridPositions(rs.GetString(4));
    return split;
}

}  // namespace

void CustomSplitSession::Query(std::vector<CustomSplitStruct>& splits)
{
    Rowkeep::CSQLite3Recordset rs;
    kCustomSplitTable.SelectAll(rs);
    for (; !rs.IsEOF(); rs.Next())
        splits.push_back(ReadCustomSplitRow(rs));
}

void CustomSplitSession::Query(CustomSplitStruct& split, unsigned int id)
{
    Rowkeep::CSQLite3Recordset rs;
    kCustomSplitTable.SelectID(rs, id);
    if (!rs.IsEOF())
        split = ReadCustomSplitRow(rs);
}

std::int32_t CustomSplitSession::QueryMaxID()
{
    return kCustomSplitTable.QueryMaxID();
}

void CustomSplitSession::Insert(const CustomSplitStruct& split)
{
    kCustomSplitTable.Insert("ID, GridNum, RowStretch, ColumnStretch, GridPositions",
                             {AsColumn(split.ID), split.GridNum, split.RowStretch, split.ColumnStretch,
                              ViewListText::JoinGridPositions(split.GridPositions)});
}

void CustomSplitSession::Update(const CustomSplitStruct& split)
{
    EntityConn().Execute(
        "UPDATE CustomSplit SET GridNum = ?, RowStretch = ?, ColumnStretch = ?, GridPositions = ? WHERE ID = ?",
        {split.GridNum, split.RowStretch, split.ColumnStretch, ViewListText::JoinGridPositions(split.GridPositions),
         AsColumn(split.ID)});
}

void CustomSplitSession::Remove(unsigned int id)
{
    kCustomSplitTable.Remove(id);
}

bool CustomSplitSession::Begin()
{
    return EntityConn().Begin();
}

bool CustomSplitSession::Commit()
{
    return EntityConn().Commit();
}

}  // namespace corvane
