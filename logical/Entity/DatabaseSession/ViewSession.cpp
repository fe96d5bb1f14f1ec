#include "logical/Entity/DatabaseSession/ViewSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/CustomSplitSession.h"
#include "logical/Entity/DatabaseSession/EntityIDTable.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"
#include "logical/Entity/DatabaseSession/ViewListText.h"

namespace corvane {

using namespace EntitySessionUtil;

namespace {

const EntityIDTable kViewTable("ViewInfo");

ViewStruct ReadViewRow(Rowkeep::CSQLite3Recordset& rs)
{
    ViewStruct view;
    view.ID = ReadID(rs, 0);
    view.Name = rs.GetString(1);
    view.ViewType = View::ViewType(rs.GetInt(2));
    view.SplitType = View::SplitType(rs.GetInt(3));
    view.CameraIDs = ViewListText::SplitCameraIDs(rs.GetString(4));
    // Any other split type may hold a stale layout ID.
    if (view.SplitType == View::SplitCustom)
        CustomSplitSession::Query(view.CustomSplit, ReadID(rs, 5));
    return view;
}

}  // namespace

void ViewSession::Query(std::vector<ViewStruct>& views)
{
    Rowkeep::CSQLite3Recordset rs;
    kViewTable.SelectAll(rs);
    for (; !rs.IsEOF(); rs.Next())
        views.push_back(ReadViewRow(rs));
}

std::int32_t ViewSession::QueryMaxID()
{
    return kViewTable.QueryMaxID();
}

void ViewSession::Insert(const ViewStruct& view)
{
    kViewTable.Insert("ID, Name, ViewType, SplitType, CameraIDs, CustomSplitID",
                      {AsColumn(view.ID), view.Name, view.ViewType, view.SplitType,
                       ViewListText::JoinCameraIDs(view.CameraIDs), AsColumn(view.CustomSplit.ID)});
}

void ViewSession::UpdateName(const std::string& name, unsigned int id)
{
    kViewTable.Update("Name", name, id);
}

void ViewSession::UpdateViewType(View::ViewType type, unsigned int id)
{
    kViewTable.Update("ViewType", type, id);
}

void ViewSession::UpdateSplitType(View::SplitType type, unsigned int id)
{
    kViewTable.Update("SplitType", type, id);
}

void ViewSession::UpdateCustomSplitID(unsigned int customSplitId, unsigned int id)
{
    kViewTable.Update("CustomSplitID", AsColumn(customSplitId), id);
}

void ViewSession::UpdateCameraIDs(const std::vector<unsigned int>& cameraIds, unsigned int id)
{
    kViewTable.Update("CameraIDs", ViewListText::JoinCameraIDs(cameraIds), id);
}

void ViewSession::Remove(unsigned int id)
{
    kViewTable.Remove(id);
}

bool ViewSession::Begin()
{
    return EntityConn().Begin();
}

bool ViewSession::Commit()
{
    return EntityConn().Commit();
}

}  // namespace corvane
