#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QScreen>
#include <QTextCodec>

#include "CorvaGUIToolkit/ValidateLineEdit.h"
#include "CorvaPlayWindow/ui/PTZ/InputPresetInfoDlg.h"
#include "support/ShownTip.h"
#include "ui/PTZ/PTZFixture.h"

namespace ptz_preset_test {

using ptz_test::PTZPanelTest;

const char kNamedPresets[] =
    "<PTZAbility><isSupport>true</isSupport><Preset><isSupport>true</isSupport><maxNum>%1</maxNum>"
    "<isSupportName>true</isSupportName></Preset></PTZAbility>";

class PTZPresetTest : public PTZPanelTest
{
protected:
    static void NamedPresets(int count)
    {
        SetCapability("PTZAbility:1", QString::fromLatin1(kNamedPresets).arg(count).toStdString());
    }

    static QString Cell(CPTZControlWnd& panel, int row, int column = 1)
    {
        return Ui(panel).m_pTreeViewPreset->GetText(row, column);
    }

    // The next preset dialog gets the name typed and confirmed; its title is kept.
    void Type(const QString& name)
    {
        CorvaGUIToolkit::CDialogScript::Push(
            {QString(), QDialog::Rejected, [this, name](CorvaGUIToolkit::CBaseDialog& dialog) {
                 m_titles << dialog.GetTitle();
                 auto& input = static_cast<CInputPresetInfoDlg&>(dialog);
                 input.SetName(name);
                 input.ClickedOKBtn();
                 m_stayedOpen = input.isVisible();
             }});
    }

    QStringList m_titles;
    bool m_stayedOpen = false;
    std::vector<std::unique_ptr<ptz_test::CPtzCamera>> m_keep;
};

TEST_F(PTZPresetTest, WithoutAPresetAbilityTheTableShows255DefaultPresets)
{
    CPTZControlWnd& panel = Panel(m_gate.get());
    EXPECT_EQ(Ui(panel).m_pTreeViewPreset->TopLevelItemCount(), 255);
    EXPECT_EQ(Cell(panel, 0, 0), QStringLiteral("01"));
    EXPECT_EQ(Cell(panel, 0), QStringLiteral("Preset 1"));
    EXPECT_EQ(Cell(panel, 254, 0), QStringLiteral("255"));
}

TEST_F(PTZPresetTest, ADeviceCountIsClampedToTheNameRecords)
{
    const struct
    {
        int offered;
        int listed;
    } cases[] = {{8, 8}, {300, 300}, {301, 300}, {65535, 300}, {-4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offered);
        NamedPresets(c.offered);
        m_keep.push_back(MakeCamera(ptz_test::kGateID, "Gate", "CAM-1", 1, "SN-COUNT"));
        CPTZControlWnd& panel = Panel(m_keep.back().get());
        EXPECT_EQ(panel.PresetCount(), c.listed);
        EXPECT_EQ(Ui(panel).m_pTreeViewPreset->TopLevelItemCount(), c.listed);
        panel.GetPresetInfo();
        const auto reads = Calls("GetPresetName");
        EXPECT_EQ(reads.empty() ? std::string() : reads.back().front(), c.listed ? std::to_string(c.listed) : "")
            << "never more records than the panel keeps";
    }
}

TEST_F(PTZPresetTest, DeviceNamesAreUtf8ElseGbkAndAnEmptyNameStaysEmpty)
{
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    ASSERT_NE(gbk, nullptr);
    const QString gate = QString::fromUtf8("\xE5\xA4\xA7\xE9\x97\xA8");  // "main gate"
    ChangeChannel(1, [&](simsite::PTZChannelInfo& info) {
        info.presetNames[1] = "Lobby";
        info.presetNames[2] = gate.toStdString();
        info.presetNames[3] = gbk->fromUnicode(gate).toStdString();
        info.presetNames[5] = std::string(32, 'x');  // fills the field without a terminator
    });
    NamedPresets(6);
    CPTZControlWnd& panel = Panel(m_gate.get());
    EXPECT_EQ(Cell(panel, 0), QStringLiteral("Lobby"));
    EXPECT_EQ(Cell(panel, 1), gate);
    EXPECT_EQ(Cell(panel, 2), gate) << "the GBK bytes";
    EXPECT_EQ(Cell(panel, 3), QString()) << "no default name for an empty device name";
    EXPECT_EQ(Cell(panel, 4), QString(32, QLatin1Char('x')));
}

TEST_F(PTZPresetTest, ANameIsWrittenOnlyWhenItFitsTheDevicesField)
{
    NamedPresets(10);
    CPTZControlWnd& panel = Panel(m_gate.get());
    CPTZControlWnd& watcher = Panel(m_gate.get());
    Ui(panel).m_pTreeViewPreset->setCurrentIndex(Ui(panel).m_pTreeViewPreset->GetIndex(2, 1));
    const QString tooLong = QString::fromUtf8("\xE5\xA4\xA7\xE9\x97\xA8").repeated(6);  // 36 bytes
    Type(tooLong);
    Ui(panel).m_pBtnPresetEdit->click();
    EXPECT_TRUE(m_stayedOpen) << "refused with a tip, the dialog stays";
    EXPECT_TRUE(Calls("SetPresetName").empty());
    EXPECT_EQ(Channel(1).presetNames.count(3), 0u);

    Type(QStringLiteral("Car park"));
    Ui(panel).m_pBtnPresetEdit->click();
    EXPECT_FALSE(m_stayedOpen);
    EXPECT_EQ(Channel(1).presetNames.at(3), "Car park");
    EXPECT_EQ(Cell(panel, 2), QStringLiteral("Car park"));
    EXPECT_EQ(Cell(watcher, 2), QStringLiteral("Car park")) << "every panel on the camera refreshes the preset";
    EXPECT_TRUE(Calls("Preset").empty()) << "the name record takes the place of the set command";
}

TEST_F(PTZPresetTest, ADuplicateNameIsRefusedButTheRowsOwnNameIsAccepted)
{
    CPTZControlWnd& panel = Panel(m_gate.get());
    Ui(panel).m_pTreeViewPreset->setCurrentIndex(Ui(panel).m_pTreeViewPreset->GetIndex(1, 1));
    Type(QStringLiteral("Preset 1"));
    Ui(panel).m_pBtnPresetEdit->click();
    EXPECT_TRUE(m_stayedOpen);
    EXPECT_TRUE(Calls("Preset").empty());
    Type(QStringLiteral("Preset 2"));
    Ui(panel).m_pBtnPresetEdit->click();
    EXPECT_FALSE(m_stayedOpen);
    EXPECT_EQ(Calls("Preset"), (std::vector<std::vector<std::string>>{{"8", "2"}}));
    EXPECT_EQ(m_titles.back(), QStringLiteral("Add Preset"));
    Type(QStringLiteral("Yard"));
    Ui(panel).m_pBtnPresetEdit->click();
    EXPECT_EQ(m_titles.back(), QStringLiteral("Modify Preset")) << "the preset has a name now";
}

TEST_F(PTZPresetTest, RemovingAPresetAsksFirstAndResetsItsName)
{
    CPTZControlWnd& panel = Panel(m_gate.get());
    panel.m_pPTZControl->SetPresetName(QStringLiteral("Door"), 4);
    panel.GetPresetInfo();
    Ui(panel).m_pTreeViewPreset->setCurrentIndex(Ui(panel).m_pTreeViewPreset->GetIndex(3, 1));
    Answer(0);
    Ui(panel).m_pBtnPresetRemove->click();
    EXPECT_TRUE(Calls("Preset").empty());
    Answer(1);
    Ui(panel).m_pBtnPresetRemove->click();
    EXPECT_EQ(Calls("Preset"), (std::vector<std::vector<std::string>>{{"9", "4"}}));
    EXPECT_EQ(Cell(panel, 3), QStringLiteral("Preset 4"));
    EXPECT_TRUE(panel.m_pPTZControl->GetPresetName(4).isEmpty());
}

TEST_F(PTZPresetTest, ACloudCameraListsThreeHundredPresetsAndAddsThroughTheCloud)
{
    m_gate->Record().DeviceCategory = corvane::Device::CloudDevice;
    CPTZControlWnd& panel = Panel(m_gate.get());
    EXPECT_EQ(Ui(panel).m_pTreeViewPreset->TopLevelItemCount(), 300);
    EXPECT_FALSE(Ui(panel).m_pBtnPresetAdd->isHidden());
    Type(QStringLiteral("Preset 300"));
    Ui(panel).m_pBtnPresetAdd->click();
    EXPECT_TRUE(m_stayedOpen) << "the last row's name is taken";
    Type(QStringLiteral("Dock"));
    Ui(panel).m_pBtnPresetAdd->click();
    EXPECT_EQ(Cell(panel, 0), QStringLiteral("Dock"));
    EXPECT_EQ(panel.m_pPTZControl->GetPresetName(1), QStringLiteral("Dock"));
    EXPECT_TRUE(Information().GetEventList().contains(QStringLiteral("Index1 Add success.")));
}

TEST_F(PTZPresetTest, AHostDrivenPanelAsksItsHostForANumberedPreset)
{
    CPTZControlWnd& panel = Panel(nullptr, false, true);
    QSignalSpy set(&panel, &CPTZControlWnd::SignalSetPreset);
    CorvaGUIToolkit::CDialogScript::Push({QString(), QDialog::Rejected, [&](CorvaGUIToolkit::CBaseDialog& dialog) {
                                              auto& input = static_cast<CInputPresetInfoDlg&>(dialog);
                                              EXPECT_TRUE(input.Form()->m_pEditName->isHidden());
                                              EXPECT_EQ(input.Form()->m_pPresetComboBox->count(), 256);
                                              EXPECT_EQ(input.Form()->m_pPresetComboBox->itemText(255),
                                                        QStringLiteral("Preset 256"));
                                              input.Form()->m_pPresetComboBox->setCurrentIndex(255);
                                              QTest::keyClick(&input, Qt::Key_Return);
                                          }});
    Ui(panel).m_pBtnPresetEdit->click();
    ASSERT_EQ(set.count(), 1);
    EXPECT_EQ(set.at(0).at(0).toInt(), 255);
    EXPECT_EQ(CallCount(), 0u);
}

TEST_F(PTZPresetTest, AFishEyePresetOfAListedIndexReplacesItsEntry)
{
    ChangeChannel(1, [](simsite::PTZChannelInfo& info) { info.fishEye = true; });
    CPTZControlWnd& panel = Panel(m_gate.get(), false, true);
    Livecore::FishEyePresetInfo info;
    info.dwPresetIndex = 4;
    panel.AddPTZPreset(info);
    info.byRes[0] = 7;
    panel.AddPTZPreset(info);
    EXPECT_EQ(Ui(panel).m_pTreeViewPreset->TopLevelItemCount(), 1);
    EXPECT_EQ(Cell(panel, 0, 0), QStringLiteral("05"));
    ASSERT_EQ(Channel(1).fishEyePresets.size(), 1u);
    EXPECT_EQ(Channel(1).fishEyePresets.front().data[0], 7);
}

TEST_F(PTZPresetTest, ADialogThatDoesNotFitOnTheRightOpensOnTheLeft)
{
    QWidget anchor;
    anchor.setGeometry(QGuiApplication::primaryScreen()->geometry().right() - 200, 100, 150, 100);
    anchor.show();
    QWidget dialog;
    dialog.resize(120, 50);
    CPTZControlWnd::MoveWndAtSuitedPos(&anchor, &dialog);
    const QPoint corner = anchor.mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(dialog.pos(), QPoint(corner.x() - 2 - 120, corner.y()));
    anchor.move(100, 100);
    CPTZControlWnd::MoveWndAtSuitedPos(&anchor, &dialog);
    EXPECT_EQ(dialog.pos().x(), anchor.mapToGlobal(QPoint(0, 0)).x() + 150 + 2);
}

}  // namespace ptz_preset_test
