#include "logical/Alarm/AlarmImageBufferSaver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace alarm_image_buffer_saver_test {

using corvane::AlarmPictureBufferInfo;
using corvane::CAlarmImageBufferSaver;
using corvane::test::LogCapture;

constexpr std::uint32_t kRing = CAlarmImageBufferSaver::kRingBytes;

AlarmPictureBufferInfo Picture(const std::string& bytes)
{
    AlarmPictureBufferInfo picture;
    picture.pPicBuffer = bytes.data();
    picture.nPicLen = std::uint32_t(bytes.size());
    return picture;
}

// The picture's bytes as the saver hands them out, or "gone".
std::string Read(const CAlarmImageBufferSaver& saver, const AlarmPictureBufferInfo& picture)
{
    std::vector<char> out;
    return saver.ReadPicture(picture, out) ? std::string(out.begin(), out.end()) : std::string("gone");
}

class AlarmImageBufferSaverTest : public ::testing::Test
{
protected:
    // Places one picture of the given size and answers its record.
    AlarmPictureBufferInfo Put(std::uint32_t size, char fill)
    {
        m_kept.emplace_back(size, fill);
        std::vector<AlarmPictureBufferInfo> list{Picture(m_kept.back())};
        m_saver.RestoreAlarmPicBuffer(list);
        return list.front();
    }

    CAlarmImageBufferSaver m_saver;
    std::vector<std::string> m_kept;
};

TEST_F(AlarmImageBufferSaverTest, PicturesFollowOneAnotherAndWrapWhenTheRestDoesNotHoldThemStrictly)
{
    const AlarmPictureBufferInfo first = Put(100, 'a');
    const AlarmPictureBufferInfo second = Put(100, 'b');
    EXPECT_EQ(second.pPicBuffer, first.pPicBuffer + 100);
    EXPECT_EQ(Read(m_saver, first), std::string(100, 'a')) << "the copy outlives the factory's buffer";

    const AlarmPictureBufferInfo leavesOne = Put(kRing - 200 - 1, 'c');
    EXPECT_EQ(leavesOne.pPicBuffer, first.pPicBuffer + 200) << "one byte shorter than the rest still fits";
    const AlarmPictureBufferInfo exactRest = Put(1, 'd');
    EXPECT_EQ(exactRest.pPicBuffer, first.pPicBuffer) << "a picture as long as the rest wraps";

    const AlarmPictureBufferInfo whole = Put(kRing, 'e');
    EXPECT_EQ(whole.pPicBuffer, first.pPicBuffer) << "a picture of the whole ring lands at its start";
    const AlarmPictureBufferInfo after = Put(10, 'f');
    EXPECT_EQ(after.pPicBuffer, first.pPicBuffer) << "and the next one too";
}

TEST_F(AlarmImageBufferSaverTest, ACopyWrittenOverIsNeverReadAsTheOldPicture)
{
    const AlarmPictureBufferInfo early = Put(1000, 'a');
    const AlarmPictureBufferInfo later = Put(1000, 'b');
    Put(kRing - 2500, 'c');
    const AlarmPictureBufferInfo wrapped = Put(1000, 'd');  // at the ring's start again, over "early"
    EXPECT_EQ(wrapped.pPicBuffer, early.pPicBuffer);
    EXPECT_EQ(Read(m_saver, early), "gone");
    EXPECT_EQ(Read(m_saver, later), std::string(1000, 'b')) << "the next lap has not reached it yet";
    EXPECT_EQ(Read(m_saver, wrapped), std::string(1000, 'd'));

    Put(1, 'e');  // reaches into "later"
    EXPECT_EQ(Read(m_saver, later), "gone");
}

TEST_F(AlarmImageBufferSaverTest, TooLargeAndEmptyPicturesAreLeftOutAndLogged)
{
    const std::string huge(kRing + 1, 'x');
    const std::string large(512001, 'y');
    const std::string notLogged(512000, 'z');
    std::vector<AlarmPictureBufferInfo> list{Picture(huge), Picture(large), Picture(notLogged), Picture(""),
                                             AlarmPictureBufferInfo()};
    LogCapture log;

    m_saver.RestoreAlarmPicBuffer(list);

    EXPECT_EQ(list[0].pPicBuffer, nullptr);
    EXPECT_EQ(list[0].nPicLen, 0u);
    EXPECT_TRUE(log.Contains("ERROR Tamsik Alarm Image Buffer Size = 12 MB.")) << log.Text();
    const std::string text = log.Text();
    const std::string large500 = "INFO Tamsik Alarm Image Buffer Size = 500 KB.";
    ASSERT_NE(text.find(large500), std::string::npos) << text;
    EXPECT_EQ(text.find(large500, text.find(large500) + 1), std::string::npos) << "512,000 bytes are not large yet";
    EXPECT_EQ(Read(m_saver, list[1]), large);
    EXPECT_EQ(list[3].nRingStamp, 0u) << "a record without a picture stays as it was";

    const std::vector<AlarmPictureBufferInfo> copies = m_saver.PushAlarmPic(list);
    ASSERT_EQ(copies.size(), 2u) << "only the pictures that fit get a copy";
    EXPECT_EQ(Read(m_saver, copies[1]), notLogged);
    EXPECT_NE(copies[0].pPicBuffer, list[1].pPicBuffer) << "the given list is left as it is";
}

TEST_F(AlarmImageBufferSaverTest, APictureOutsideTheRingIsReadAsItStands)
{
    const std::string bytes = "jpeg";
    EXPECT_EQ(Read(m_saver, Picture(bytes)), bytes);
    EXPECT_EQ(Read(m_saver, AlarmPictureBufferInfo()), "gone");
}

}  // namespace alarm_image_buffer_saver_test
