#pragma once

// The target-capture page over the face-comparison page tests' site: the
// page is built shown, its timer ticks only when a test ticks it (the
// running slides then end at once), and alarms reach it as the client
// controller hands them out, their events and bytes gone right after.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QSortFilterProxyModel>

#include "../FaceComparisonAlarm/FaceContrastAlarmPageFixture.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmHumanSnapDlg.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmCardStrip.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"

namespace face_contrast_page_test {

using Corvane::CAlarmHumanSnapDlg;
constexpr int kTargetCapture = 100104;

class CAlarmHumanSnapPageFixture : public CFaceContrastPageFixture
{
protected:
    void TearDown() override
    {
        m_snap.reset();
        CFaceContrastPageFixture::TearDown();
    }

    CAlarmHumanSnapDlg& Snap()
    {
        if (!m_snap) {
            m_snap = std::make_unique<CAlarmHumanSnapDlg>(nullptr);
            m_snap->SetAlarmInterval(kTimerNeverFiresMs);
            m_snap->resize(1300, 800);
            m_snap->show();
            QApplication::processEvents();
            Settle(0);
        }
        return *m_snap;
    }

    // Double-clicks the camera with the window selected.
    void Watch(int window, const char* channel)
    {
        CStreamPlayWindow* target = Snap().findChildren<CStreamPlayWindow*>()[window];
        target->SetPlayWindowSelected(true);
        auto* tree = Snap().findChild<CTreeViewWidget*>(QStringLiteral("pCameraTreeViewWidget"));
        auto* proxy = qobject_cast<QSortFilterProxyModel*>(tree->GetModel());
        ASSERT_NE(proxy, nullptr);
        emit tree->SignalItemDoubleClicked(proxy->mapFromSource(CameraRow(Cam(channel))));
        Settle(kConnectDelayMs);
    }

    // A capture of the camera: one picture per flag, each cut to a body and,
    // when flagged, its face.
    static ClientAlarmEventRecord Capture(unsigned int camera, std::vector<bool> flags, QColor colour = Qt::red)
    {
        ClientAlarmEventRecord record = Pulse(kTargetCapture, camera, int(flags.size()), colour);
        for (std::size_t i = 0; i < flags.size(); ++i) {
            record.pictures[i].reserved = flags[i];
            record.pictures[i].rects = {{0.F, 0.F, 0.5F, 1.F}};
            if (flags[i])
                record.pictures[i].rects.push_back({0.5F, 0.F, 0.5F, 0.5F});
        }
        return record;
    }

    void Tick(int ticks = 1)
    {
        QTimer* timer = m_snap->findChild<QTimer*>(QStringLiteral("m_pAlarmTimer"));
        for (int i = 0; i < ticks; ++i) {
            ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
            for (const Corvane::CAlarmCardStrip* strip : {&m_snap->SnapStrip(), &m_snap->MatchStrip()}) {
                if (strip->IsSliding())
                    strip->Slide()->setCurrentTime(strip->Slide()->duration());
            }
        }
    }

    std::unique_ptr<CAlarmHumanSnapDlg> m_snap;
};

}  // namespace face_contrast_page_test
