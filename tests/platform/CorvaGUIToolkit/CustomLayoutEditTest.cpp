#include "CorvaGUIToolkit/CustomLayoutEdit.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include "CorvaGUIToolkit/WidgetLayoutMgr.h"
#include "support/DataDirTest.h"

namespace custom_layout_edit_test {

using CorvaGUIToolkit::CCustomLayoutEdit;
using CorvaGUIToolkit::CLayoutElementConfig;
using CorvaGUIToolkit::CWidgetLayoutMgr;
using Split = CorvaGUIToolkit::struSplitTypeData;

class CustomLayoutEditTest : public corvane::test::DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        m_editor = std::make_unique<CCustomLayoutEdit>(&m_mgr);
        m_changes = std::make_unique<QSignalSpy>(m_editor.get(), &CCustomLayoutEdit::SignalConfigChanged);
    }

    template <class T>
    T* Part(const char* name) const
    {
        return m_editor->findChild<T*>(QLatin1String(name));
    }

    void Click(const char* button) const { QTest::mouseClick(Part<QPushButton>(button), Qt::LeftButton); }

    // The changes announced since the last take: kind, split type, apply flag.
    std::vector<std::tuple<int, int, bool>> TakeChanges()
    {
        std::vector<std::tuple<int, int, bool>> changes;
        for (const QList<QVariant>& change : *m_changes)
            changes.emplace_back(change.at(0).value<CCustomLayoutEdit::ConfigChangedType>(), change.at(1).toInt(),
                                 change.at(2).toBool());
        m_changes->clear();
        return changes;
    }

    // What another layout manager reads from the file.
    const CLayoutElementConfig* Stored(Split::SplitType type)
    {
        EXPECT_TRUE(m_reader.ReLoadCustomLayout(DataDir() + CWidgetLayoutMgr::kCustomLayoutFile));
        return m_reader.GetLayoutConfig(type);
    }

    CWidgetLayoutMgr m_mgr;
    CWidgetLayoutMgr m_reader;
    std::unique_ptr<CCustomLayoutEdit> m_editor;
    std::unique_ptr<QSignalSpy> m_changes;
};

TEST_F(CustomLayoutEditTest, AddedChangedAndDeletedLayoutsAreStoredAndAnnounced)
{
    EXPECT_EQ(m_editor->GetCurrentType(), Split::SplitNone);
    EXPECT_FALSE(Part<QPushButton>("m_pBtnSave")->isEnabled());

    Click("m_pBtnAdd");
    EXPECT_EQ(TakeChanges(), (std::vector<std::tuple<int, int, bool>>{{0, 401, true}}));
    EXPECT_EQ(m_editor->GetCurrentType(), Split::SplitType(401));
    ASSERT_NE(Stored(Split::SplitType(401)), nullptr);
    EXPECT_EQ(Stored(Split::SplitType(401))->GetWndCount(), 4);

    Part<QSpinBox>("m_pSpinRows")->setValue(3);
    Part<QSpinBox>("m_pSpinColumns")->setValue(2);
    Part<QLineEdit>("m_pEditName")->setText(QStringLiteral("Lobby"));
    Part<QCheckBox>("m_pChkApply")->setChecked(false);
    Click("m_pBtnSave");
    EXPECT_EQ(TakeChanges(), (std::vector<std::tuple<int, int, bool>>{{1, 401, false}}));
    CLayoutElementConfig expected(Split::SplitType(401), 3, 2);
    expected.SetName(QStringLiteral("Lobby"));
    EXPECT_TRUE(*Stored(Split::SplitType(401)) == expected);
    EXPECT_TRUE(*m_mgr.GetLayoutConfig(Split::SplitType(401)) == expected);
    EXPECT_EQ(Part<QListWidget>("m_pListLayouts")->currentItem()->text(), QStringLiteral("Lobby"));

    Part<QCheckBox>("m_pChkApply")->setChecked(true);
    Click("m_pBtnAdd");
    Click("m_pBtnDelete");
    EXPECT_EQ(TakeChanges(), (std::vector<std::tuple<int, int, bool>>{{0, 402, true}, {2, 402, true}}));
    EXPECT_EQ(Stored(Split::SplitType(402)), nullptr);
    EXPECT_NE(Stored(Split::SplitType(401)), nullptr);
    EXPECT_EQ(m_editor->GetCurrentType(), Split::SplitType(401));
}

TEST_F(CustomLayoutEditTest, NoLayoutIsAddedBeyondTheLastCustomType)
{
    for (int type = Split::SplitCustomFirst; type <= Split::SplitCustomLast; ++type)
        Click("m_pBtnAdd");
    EXPECT_EQ(int(TakeChanges().size()), Split::SplitCustomLast - Split::SplitCustomFirst + 1);
    Click("m_pBtnAdd");
    EXPECT_TRUE(TakeChanges().empty());
    EXPECT_FALSE(Part<QLabel>("m_pLabelResult")->text().isEmpty());
}

TEST_F(CustomLayoutEditTest, AFailedSaveAnnouncesNothing)
{
    QDir().mkpath(DataDir() + CWidgetLayoutMgr::kCustomLayoutFile);
    Click("m_pBtnAdd");
    EXPECT_TRUE(TakeChanges().empty());
    EXPECT_EQ(Part<QLabel>("m_pLabelResult")->text(), QStringLiteral("Saving failed."));
    EXPECT_EQ(m_editor->GetCurrentType(), Split::SplitNone);
}

}  // namespace custom_layout_edit_test
