#pragma once

// What the vehicle search page decides without its widgets: the search
// condition sent to the device from the values read off the page, the
// result window of a page, the brand table look-ups and the detail line of
// a shown picture. Texts are translated in the page's context. Pure
// functions; any thread.

#include <QDateTime>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "Featrix/PictureSearchDescriptions.h"
#include "ui/MainWindow/Title/Intelligent/Vocabulary/VehicleDataPublic.h"

namespace Corvane::VehicleQVIXRequests {

// The appearance conditions, set only when the operator turned them on.
struct Appearance
{
    // UTF-8.
    std::string strPlate;
    // -1: any brand.
    int iBrandCode = -1;
    // Device keywords; empty for any.
    std::string strColor;
    std::string strVehicleType;
    std::string strEventType;
};

// What a press of Search read from the page.
struct Conditions
{
    std::string strSearchId;
    QDateTime start;
    QDateTime end;
    // Channel numbers of the search cameras, in their order.
    std::vector<int> vecChannels;
    // Unset: the description keeps its own number of results to show.
    std::optional<int> resultsToShow;
    std::optional<Appearance> appearance;
};

// The number of results to show from the number box: a decimal number when
// the box is on show and holds text; unset otherwise.
std::optional<int> ResultsToShow(bool boxVisible, const QString& text);

// A new description at result position 0; its window is set per page.
Featrix::VehicleRecognitionSearchDescriptionXML MakeDescription(const Conditions& conditions);

// Page `page` (from 1) of 25 results.
void ApplyPage(Featrix::SearchWindow& description, int page);

// The code of the first brand named exactly name; -1 for none.
int BrandCodeOf(const std::vector<_CAR_MAPPING_LOGO_>& brands, const QString& name);
// The name of the last brand of that code; empty for none and for "All".
QString BrandNameOf(const std::vector<_CAR_MAPPING_LOGO_>& brands, int code);

// The untranslated text of an event-type keyword the page offers; null for
// a keyword it does not offer.
const char* EventTypeSource(const std::string& keyword);

// The attribute texts of a shown picture; an empty text is left out.
struct DetailTexts
{
    QString strCamera;
    QString strBrand;
    QString strColor;
    QString strType;
    QString strPlate;
    QString strDirection;
    QString strDriverBelt;
    QString strDriverSunVisor;
    QString strPhone;
    QString strCopilotSunVisor;
    QString strCopilotBelt;
};

// "Camera:" with the camera's name (empty or not), then each attribute
// present, label, text and two blanks each.
QString DetailLine(const DetailTexts& texts);

// Whether the record says enough of the vehicle for its line to replace the
// line on show: a brand text, or a colour, type or plate given.
bool ReplacesDetailLine(const QString& brandText, const std::string& color, const std::string& vehicleType,
                        const std::string& plate);

}  // namespace Corvane::VehicleQVIXRequests
