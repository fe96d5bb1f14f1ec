#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace corvane {

// One device-SDK key solution: the number handed to the SDK and the key bytes.
struct EncpyKeyConfig
{
    int number = 0;
    QByteArray key;
};

// Chooses the device-SDK key solution. The solution index comes from
// "config2.xml" (element EP_SOLUTION); the solutions' numbers and keys come
// from the key file shipped beside the program, "EncpyKeys.xml", so that no
// key is built into the code. A missing or broken key file leaves every key
// empty; the logical start then leaves the SDK's key field as it is.
class EncpyLoader
{
public:
    // The process-wide loader over the key file beside the program.
    static EncpyLoader* Instance();

    explicit EncpyLoader(const QString& keyFilePath);

    // Takes the first EP_SOLUTION child of the root (name compared without
    // regard to case) whose text is exactly one of 0-7 other than 4. False,
    // with index 0, when the file cannot be read or no child qualifies.
    bool LoadKeyXml(const QString& path);

    // The chosen solution; number 0 and no key when it has no entry.
    EncpyKeyConfig GetKeyConfig() const;
    int GetSolutionIndex() const { return m_nSolutionIndex; }
    void Clear();

private:
    void LoadKeys(const QString& keyFilePath);

    QMap<int, EncpyKeyConfig> m_mapConfigs;
    int m_nSolutionIndex = 0;
};

}  // namespace corvane
