#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// The human-readable description of an alarm and, for a few kinds, values
// beside it. A reader casts to the interface of the kind GetDetailsKind
// answers. Kinds 7 and 25 are not produced.
class IAlarmDetails
{
public:
    enum DetailsKind : std::int32_t
    {
        ScreenControllerDetails = 0,
        DeviceInfoDetails = 1,
        FaceSnapDetails = 2,
        VehicleDetectionDetails = 3,
        MixedTrafficDetectionDetails = 4,
        VQDDetails = 5,
        LampDetails = 6,
        StorageDetails = 8,
        BlackWhiteListDetails = 9,
        ACSDetails = 10,
        SmokeFireDetectionDetails = 11,
        TemperatureDetails = 12,
        TemperatureDiffDetails = 13,
        ShipsDetectionDetails = 14,
        SkyletDetails = 15,
        FaceSnapBlackWhiteListDetails = 16,
        HumanSnapDetails = 17,
        FerrantDetails = 18,
        FaceContrastDetails = 19,
        PanoramicLinkageDetails = 20,
        PersonDensityDetails = 21,
        StandUpDetails = 22,
        PeopleCountDetails = 23,
        FaceThermometryDetails = 24,
        HighFrequencyDetails = 26,
    };

    virtual ~IAlarmDetails() = default;

    virtual int GetDetailsKind() const = 0;
    virtual std::string GetDetails() const = 0;
};

}  // namespace corvane
