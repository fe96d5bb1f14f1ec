#pragma once

#include <map>
#include <utility>
#include <vector>

#include <QString>
#include <QVector>

#include "CorvaGUIToolkit/WidgetMenu.h"

namespace CorvaGUIToolkit {
class CComboBox;
class CIntValidator;
class CValidateLineEdit;
}  // namespace CorvaGUIToolkit

namespace Featrix {
struct VideoResolutionEntryOfPlayConvert;
}  // namespace Featrix

class QLabel;

namespace CorvaPlayWindow {

// The Convert Play panel of the playback menu: a resolution, a bit rate and
// a frame rate for a transcoded playback, each sent as its code. With the
// device's abilities set it offers only what the device transcodes to; a
// resolution whose bit rates the device gives as a range takes a typed bit
// rate instead of a chosen one.
class CConvertPlaybackMenuWidget : public CorvaGUIToolkit::CWidgetMenu
{
    Q_OBJECT

public:
    using Choice = std::pair<QString, int>;

    explicit CConvertPlaybackMenuWidget(QWidget* parent = nullptr);
    ~CConvertPlaybackMenuWidget() override;

    void SetConvertPlaybackAbility(const QVector<Featrix::VideoResolutionEntryOfPlayConvert>& entries);

signals:
    void SignalStartConvertPlayback(int iResolution, int iBitRate, int iFrameRate);

private slots:
    void OnResolutionChanged(int iIndex);
    void OnStartConvertPlayback();

private:
    // How a resolution of the device takes its bit rate: chosen from the
    // list, or typed within a range.
    struct BitRateRange
    {
        int minimum = 0;
        int maximum = 0;
        int fallback = 0;
    };

    void BuildForm();
    void AddResolution(const Choice& resolution);
    std::vector<Choice> ChoicesOf(const std::vector<int>& codes, const std::map<int, QString>& texts) const;
    void ShowBitRateEdit(const BitRateRange* range);

    QLabel* m_pLaResolution = nullptr;
    CorvaGUIToolkit::CComboBox* m_pComboResolution = nullptr;
    QLabel* m_pLaVideoBitrate = nullptr;
    CorvaGUIToolkit::CComboBox* m_pComboVideoBitrate = nullptr;
    CorvaGUIToolkit::CValidateLineEdit* m_pEditBitrate = nullptr;
    QLabel* m_pLaFrameRate = nullptr;
    CorvaGUIToolkit::CComboBox* m_pComboFrameRate = nullptr;
    CorvaGUIToolkit::CIntValidator* m_pBitRateValidator = nullptr;

    std::map<int, QString> m_mapBitrate;
    std::map<int, QString> m_mapFrameRate;
    std::vector<Choice> m_vecResolution;
    std::map<Choice, std::vector<Choice>> m_mapResolutionBitrate;
    std::map<Choice, std::vector<Choice>> m_mapResolutionFrameRate;
    std::map<Choice, BitRateRange> m_mapResolutionBitrateRange;
};

}  // namespace CorvaPlayWindow
