#include "CorvaGUIToolkit/SortFilterModel.h"

#include <gtest/gtest.h>

#include <QStandardItemModel>
#include <QStringList>

namespace corvane::test {
namespace sort_filter_model_test {

using CorvaGUIToolkit::CSecondarySortFilterModel;
using CorvaGUIToolkit::CSortFilterModel;

constexpr int kGroupFlagRole = 670;
constexpr int kCameraKindRole = 719;
constexpr int kCameraIDRole = 676;

// Group rows carry the group flag, camera rows their ID and kind, as the
// camera trees do.
class CameraTree : public QStandardItemModel
{
public:
    CameraTree()
    {
        AddGroup("Lobby", "0", {{"Door", 12, 0}, {"Desk", 120, 1}, {"Encoder out", 7, 5}});
        AddGroup("Transport", "1", {{"Bus", 30, 0}});
    }

private:
    struct Camera
    {
        const char* name;
        int id;
        int kind;
    };

    void AddGroup(const char* name, const char* flag, std::initializer_list<Camera> cameras)
    {
        auto* group = new QStandardItem(name);
        group->setData(flag, kGroupFlagRole);
        for (const Camera& camera : cameras) {
            auto* row = new QStandardItem(camera.name);
            row->setData(camera.id, kCameraIDRole);
            row->setData(camera.kind, kCameraKindRole);
            group->appendRow(row);
        }
        appendRow(group);
    }
};

// Every row's text, a group's cameras after it indented.
QStringList Shown(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex())
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        texts << (parent.isValid() ? "  " : "") + index.data().toString();
        texts << Shown(model, index);
    }
    return texts;
}

TEST(SortFilterModelTest, ModeOneLeavesOutTheMatchingRows)
{
    CameraTree tree;
    CSortFilterModel proxy;
    proxy.setSourceModel(&tree);
    proxy.SetFilterMode(CSortFilterModel::FilterOutMatching);
    EXPECT_EQ(proxy.GetFilterMode(), 1);
    EXPECT_EQ(Shown(proxy).size(), 6) << "without an expression nothing is left out";

    proxy.setFilterRole(kCameraIDRole);
    proxy.setFilterRegExp(QRegExp("^12$"));
    EXPECT_EQ(Shown(proxy), QStringList({"Lobby", "  Desk", "  Encoder out", "Transport", "  Bus"}))
        << "camera 12 goes, camera 120 stays: the expression is anchored";

    proxy.SetFilterMode(CSortFilterModel::FilterOwnText);
    proxy.setFilterRole(kGroupFlagRole);
    proxy.setFilterRegExp(QRegExp("1"));
    EXPECT_EQ(Shown(proxy), QStringList({"Transport"})) << "mode 0 keeps only rows that match themselves";
    proxy.SetFilterMode(7);
    EXPECT_EQ(proxy.GetFilterMode(), CSortFilterModel::FilterOwnText) << "an unknown mode is mode 0";
}

TEST(SecondarySortFilterModelTest, RowsMustPassBothFiltersThatConcernThem)
{
    const struct
    {
        const char* what;
        int mode;
        int role;
        QString pattern;
        int secondaryRole;
        QString secondary;
        QStringList shown;
    } cases[] = {
        {"the camera pages' copy tree: plain groups, cameras of kind 0 or 1",
         CSortFilterModel::FilterOwnText,
         kGroupFlagRole,
         "0",
         kCameraKindRole,
         "0|1",
         {"Lobby", "  Door", "  Desk"}},
        {"no second expression: the first filter alone",
         CSortFilterModel::FilterOwnText,
         kGroupFlagRole,
         "0",
         kCameraKindRole,
         QString(),
         {"Lobby", "  Door", "  Desk", "  Encoder out"}},
        {"mode 1 leaves the source out, the second filter the transport group",
         CSortFilterModel::FilterOutMatching,
         kCameraIDRole,
         "^12$",
         kGroupFlagRole,
         "0",
         {"Lobby", "  Desk", "  Encoder out"}},
        {"nothing passes the second filter",
         CSortFilterModel::FilterOwnText,
         kGroupFlagRole,
         "0",
         kCameraKindRole,
         "^9$",
         {"Lobby"}},
    };
    CameraTree tree;
    for (const auto& c : cases) {
        CSecondarySortFilterModel proxy;
        proxy.setDynamicSortFilter(true);
        proxy.SetFilterMode(c.mode);
        proxy.setFilterRole(c.role);
        proxy.setFilterRegExp(QRegExp(c.pattern));
        proxy.SetSecondaryFilterRole(c.secondaryRole);
        proxy.SetSecondaryFilterRegExp(c.secondary);
        proxy.setSourceModel(&tree);
        EXPECT_EQ(Shown(proxy), c.shown) << c.what;
    }
}

TEST(SecondarySortFilterModelTest, AChangedSecondFilterAppliesAtOnce)
{
    CameraTree tree;
    CSecondarySortFilterModel proxy;
    proxy.setSourceModel(&tree);
    proxy.SetSecondaryFilterRole(kCameraKindRole);
    proxy.SetSecondaryFilterRegExp("^5$");
    EXPECT_EQ(Shown(proxy), QStringList({"Lobby", "  Encoder out", "Transport"}));
    proxy.SetSecondaryFilterRole(kCameraIDRole);
    EXPECT_EQ(Shown(proxy), QStringList({"Lobby", "Transport"}));
    proxy.SetSecondaryFilterRegExp(QRegExp("^30$"));
    EXPECT_EQ(Shown(proxy), QStringList({"Lobby", "Transport", "  Bus"}));
}

}  // namespace sort_filter_model_test
}  // namespace corvane::test
