#pragma once

class QString;

namespace Dataloom {

// The import step for a configuration profile ("Setup.xml", "DESetup.xml"),
// a base of the import implementations. The profile is handed over in the
// "maintain" folder of the data directory, where the configuration upgrade
// takes it over at the next start; the live profile is not written.
class CProfileImportImplHelper
{
public:
    // Hands source over as the profile of that name. False, with message set
    // and nothing handed over, when the name is no plain name, the source is
    // no readable XML document, or the copy fails; a copy never leaves a
    // half-written file.
    bool ImportSingleProfile2x(QString& message, const QString& source, const QString& profileName);

protected:
    ~CProfileImportImplHelper() = default;
};

}  // namespace Dataloom
