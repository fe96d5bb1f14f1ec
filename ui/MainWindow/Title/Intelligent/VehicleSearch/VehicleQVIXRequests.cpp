// The vehicle search's condition and the texts of its details. A new
// description is built for every search; only its window changes between
// the pages of one search.
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/VehicleQVIXRequests.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureRequests.h"

namespace Corvane::VehicleQVIXRequests {

namespace {

constexpr char kVehicleRequestsContext[] = "CSmartPictureVehicleQVIXDlg";

QString VehicleRequestsTr(const char* source)
{
    return QCoreApplication::translate(kVehicleRequestsContext, source);
}

std::string VehicleRequestsIsoText(const QDateTime& time)
{
    return time.toString(Qt::ISODate).toUtf8().toStdString();
}

// Keyword and source text of every event type the page offers, in no order
// of its own: the device's list gives the order.
const std::pair<const char*, const char*> kVehicleEventTypes[] = {
    {"unlimit", QT_TRANSLATE_NOOP("CSmartPictureVehicleQVIXDlg", "Unlimit")},
    {"vehicleBlackList", QT_TRANSLATE_NOOP("CSmartPictureVehicleQVIXDlg", "Vehicle BlackList")},
    {"vehicleWhiteList", QT_TRANSLATE_NOOP("CSmartPictureVehicleQVIXDlg", "Vehicle WhiteList")},
    {"discardFalseAlarm", QT_TRANSLATE_NOOP("CSmartPictureVehicleQVIXDlg", "Discard False Alarm")},
};

void VehicleRequestsAppendPart(QString& line, const char* label, const QString& text)
{
    line += VehicleRequestsTr(label) + text + QStringLiteral("  ");
}

}  // namespace

std::optional<int> ResultsToShow(bool boxVisible, const QString& text)
{
    if (!boxVisible || text.isEmpty())
        return std::nullopt;
    return text.toInt(nullptr, 10);
}

Featrix::VehicleRecognitionSearchDescriptionXML MakeDescription(const Conditions& conditions)
{
    Featrix::VehicleRecognitionSearchDescriptionXML description{std::string()};
    description.strStartTime = VehicleRequestsIsoText(conditions.start);
    description.strEndTime = VehicleRequestsIsoText(conditions.end);
    description.strSearchID = conditions.strSearchId;
    description.iSearchResultPosition = 0;
    if (conditions.resultsToShow)
        description.iResultsToShow = *conditions.resultsToShow;
    for (const int number : conditions.vecChannels) {
        Featrix::VehicleChannel channel{std::string()};
        channel.iChannelID = number;
        description.vecVehicleChannel.push_back(channel);
    }
    if (const auto& appearance = conditions.appearance) {
        description.strEventType = appearance->strEventType;
        Featrix::VehicleMode mode{std::string()};
        mode.strPlate = appearance->strPlate;
        mode.iBrand = appearance->iBrandCode;
        mode.strColor = appearance->strColor;
        mode.strVehicleType = appearance->strVehicleType;
        description.vecVehicleMode.push_back(mode);
    }
    return description;
}

void ApplyPage(Featrix::SearchWindow& description, int page)
{
    const int size = SmartPictureRequests::kPageSize;
    SmartPictureRequests::ApplyWindow(description, {(page - 1) * size, size});
}

int BrandCodeOf(const std::vector<_CAR_MAPPING_LOGO_>& brands, const QString& name)
{
    const auto found = std::find_if(brands.begin(), brands.end(),
                                    [&name](const _CAR_MAPPING_LOGO_& brand) { return brand.strBrandName == name; });
    return found == brands.end() ? -1 : found->nBrandCode;
}

QString BrandNameOf(const std::vector<_CAR_MAPPING_LOGO_>& brands, int code)
{
    const auto found = std::find_if(brands.rbegin(), brands.rend(),
                                    [code](const _CAR_MAPPING_LOGO_& brand) { return brand.nBrandCode == code; });
    if (found == brands.rend() || found->strBrandName == QLatin1String("All"))
        return QString();
    return found->strBrandName;
}

const char* EventTypeSource(const std::string& keyword)
{
    for (const auto& type : kVehicleEventTypes) {
        if (keyword == type.first)
            return type.second;
    }
    return nullptr;
}

QString DetailLine(const DetailTexts& texts)
{
    QString line;
    VehicleRequestsAppendPart(line, QT_TRANSLATE_NOOP("CSmartPictureVehicleQVIXDlg", "Camera:"), texts.strCamera);
    const std::pair<const char*, const QString*> parts[] = {
        {QT_TRANSLATE_NOOP("CSmartPictureVehicleQVIXDlg", "Vehicle Brand:"), &texts.strBrand},
        {QT_TRANSLATE_NOOP("CSmartPictureVehicleQVIXDlg", "Vehicle Color:"), &texts.strColor},
        {QT_TRANSLATE_NOOP("CSmartPictureVehicleQVIXDlg", "Vehicle Model:"), &texts.strType},
        {QT_TRANSLATE_NOOP("CSmartPictureVehicleQVIXDlg", "Plate No.:"), &texts.strPlate},
        {QT_TRANSLATE_NOOP("CSmartPictureVehicleQVIXDlg", "Driving Direction:"), &texts.strDirection},
        {QT_TRANSLATE_NOOP("CSmartPictureVehicleQVIXDlg", "Driver Seat Belt:"), &texts.strDriverBelt},
        {QT_TRANSLATE_NOOP("CSmartPictureVehicleQVIXDlg", "Driver Sun Visor:"), &texts.strDriverSunVisor},
        {QT_TRANSLATE_NOOP("CSmartPictureVehicleQVIXDlg", "On Phone:"), &texts.strPhone},
        {QT_TRANSLATE_NOOP("CSmartPictureVehicleQVIXDlg", "Passenger Sun Visor:"), &texts.strCopilotSunVisor},
        {QT_TRANSLATE_NOOP("CSmartPictureVehicleQVIXDlg", "Passenger Safe Belt:"), &texts.strCopilotBelt},
    };
    for (const auto& part : parts) {
        if (!part.second->isEmpty())
            VehicleRequestsAppendPart(line, part.first, *part.second);
    }
    return line;
}

bool ReplacesDetailLine(const QString& brandText, const std::string& color, const std::string& vehicleType,
                        const std::string& plate)
{
    return !brandText.isEmpty() || !color.empty() || !vehicleType.empty() || !plate.empty();
}

}  // namespace Corvane::VehicleQVIXRequests
