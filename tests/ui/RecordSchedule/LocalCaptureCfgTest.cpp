#include "ui/RecordSchedule/LocalCaptureCfg.h"

#include <gtest/gtest.h>

#include "logical/PublicInterface/CameraStruct.h"

namespace local_capture_cfg_test {

using Corvane::CLocalCaptureCfg;

const char kRefused[] = "Snapshot schedules cannot be configured by this client yet.";

// Snapshot schedules are not configured yet: what asks for one is refused
// with the reason, never reported as written.
TEST(LocalCaptureCfgTest, WhatAsksForASnapshotScheduleIsRefused)
{
    const struct
    {
        const char* what;
        bool enable;
        bool saved;
    } cases[] = {{"a save without snapshots has nothing to write", false, true},
                 {"a save asking for snapshots", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CLocalCaptureCfg capture;
        EXPECT_EQ(capture.IsChanged(c.enable, {}), c.enable);
        capture.SetEnableCapture(c.enable);
        EXPECT_EQ(capture.SaveParameter(corvane::CameraStruct()), c.saved);
        EXPECT_EQ(capture.m_strLastError, c.saved ? QString() : QString::fromLatin1(kRefused));
    }
    CLocalCaptureCfg capture;
    EXPECT_FALSE(capture.CopyParameter({corvane::CameraStruct()})) << "a copy always asks for the schedule";
    EXPECT_EQ(capture.m_strLastError, QString::fromLatin1(kRefused));
}

}  // namespace local_capture_cfg_test
