#pragma once

#include <string>
#include <vector>

// What a help-call station's intercom is doing now, from the station's own
// document, asked for as the abilities of Featrix/PlaybackCapability.h are.
//
// AlarmForHelpIntercomStatus/ StatusList: a comma list of the states the
// intercom is in; 1 (kAnswerable) while it can take the operator's answer,
// 2 while another intercom talks to it, 3 while it is being set up.
namespace Featrix {

class AlarmForHelpIntercomStatus
{
public:
    static constexpr int kAnswerable = 1;

    // An empty text, or one that is no such document, gives no state.
    explicit AlarmForHelpIntercomStatus(const std::string& document);
    // True when the station answered, whatever its document holds; error is
    // 0 then, else the station's or the library's error code.
    static bool GetAlarmForHelpIntercomStatus(AlarmForHelpIntercomStatus& status, unsigned int& error, int loginID,
                                              int channelNo);

    const std::vector<int>& GetStatusList() const { return m_vecStatus; }

private:
    std::vector<int> m_vecStatus;
};

}  // namespace Featrix
