#pragma once

class QString;

namespace Dataloom {

// The import step for a configuration profile ("Setup.xml", "DESetup.xml"),
// a base of the import implementations. The profile is gathered into the
// hand-over the import makes (HandOver), which the next start takes whole;
// the live profile is not written.
class CProfileImportImplHelper
{
public:
    // Gathers source as the profile of that name. False, with message set
    // and nothing gathered, when the name is no plain name, the source is
    // no readable XML document, or the copy fails; a copy never leaves a
    // half-written file.
    bool ImportSingleProfile2x(QString& message, const QString& source, const QString& profileName);

protected:
    ~CProfileImportImplHelper() = default;
};

}  // namespace Dataloom
