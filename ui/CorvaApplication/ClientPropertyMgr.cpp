#include "ui/CorvaApplication/ClientPropertyMgr.h"

#include <algorithm>
#include <future>
#include <iterator>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTranslator>

#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/CustomConfigMgr.h"
#include "libFoundry/Log.h"
#include "libFoundry/OutsidePicture.h"
#include "ui/CorvaApplication/ProgramDirectory.h"
#include "ui/Public/ClientObjects.h"

// The splash pictures are compiled into this library; a static library's
// resources are registered only when something refers to them.
static void InitStartUpResources()
{
    Q_INIT_RESOURCE(CorvaApplication);
}

namespace Corvane {

namespace {

constexpr int kMakerBranding = 0;

struct LanguageRow
{
    const char* folder;
    QLocale::Language language;
    QLocale::Country country;
};

// Indexed by tagTranslationLanguage::LanguageType.
const LanguageRow kLanguages[] = {
    {"English", QLocale::English, QLocale::UnitedStates},
    {"Chinese", QLocale::Chinese, QLocale::China},
    {"Greek", QLocale::Greek, QLocale::Greece},
    {"Dutch", QLocale::Dutch, QLocale::Netherlands},
    {"Czech", QLocale::Czech, QLocale::CzechRepublic},
    {"Slovak", QLocale::Slovak, QLocale::Slovakia},
    {"French", QLocale::French, QLocale::France},
    {"Italian", QLocale::Italian, QLocale::Italy},
    {"Russian", QLocale::Russian, QLocale::Russia},
    {"Korean", QLocale::Korean, QLocale::SouthKorea},
    {"Thai", QLocale::Thai, QLocale::Thailand},
    {"Traditional_Chinese", QLocale::Chinese, QLocale::Taiwan},
    {"Malaysia", QLocale::Malay, QLocale::Malaysia},
    {"Hebrew", QLocale::Hebrew, QLocale::Israel},
    {"Bulgarian", QLocale::Bulgarian, QLocale::Bulgaria},
    {"Portuguese", QLocale::Portuguese, QLocale::Portugal},
    {"Spainish", QLocale::Spanish, QLocale::Spain},
    {"Polish", QLocale::Polish, QLocale::Poland},
    {"Hungarian", QLocale::Hungarian, QLocale::Hungary},
    {"German", QLocale::German, QLocale::Germany},
    {"Croatian", QLocale::Croatian, QLocale::Croatia},
    {"Finnish", QLocale::Finnish, QLocale::Finland},
    {"Vietnamese", QLocale::Vietnamese, QLocale::Vietnam},
    {"Japanese", QLocale::Japanese, QLocale::Japan},
    {"Turkish", QLocale::Turkish, QLocale::Turkey},
    {"Danish", QLocale::Danish, QLocale::Denmark},
    {"Norwegian", QLocale::NorwegianBokmal, QLocale::Norway},
    {"Romanian", QLocale::Romanian, QLocale::Romania},
    {"Slovenian", QLocale::Slovenian, QLocale::Slovenia},
    {"Serbian", QLocale::Serbian, QLocale::Serbia},
    {"Estonian", QLocale::Estonian, QLocale::Estonia},
    {"Swedish", QLocale::Swedish, QLocale::Sweden},
    {"Lithuanian", QLocale::Lithuanian, QLocale::Lithuania},
};

const LanguageRow* FindLanguage(tagTranslationLanguage::LanguageType language)
{
    const int count = static_cast<int>(sizeof(kLanguages) / sizeof(kLanguages[0]));
    return language >= 0 && language < count ? &kLanguages[language] : nullptr;
}

// The installed translations of a language folder, by name.
QStringList TranslationFiles(const QDir& directory)
{
    return directory.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QDir TranslationDirectory(const QString& folder)
{
    return QDir(ProgramDirectoryFile(QStringLiteral("translations/") + folder));
}

QString SplashPicture(tagTranslationLanguage::LanguageType language, int brandingType)
{
    const bool chinese = language == tagTranslationLanguage::Chinese;
    const bool maker = brandingType == kMakerBranding;
    return QStringLiteral(":/Corvane/StartUp/Images/StartUp/LoadingBg%1%2.png")
        .arg(chinese ? QStringLiteral("Chinese") : QStringLiteral("English"),
             maker ? QStringLiteral("Marb") : QString());
}

}  // namespace

// A future of std::async waits for its worker when it goes.
struct CClientPropertyMgr::SplashAhead
{
    std::future<QImage> decoded;
};

CClientPropertyMgr::CClientPropertyMgr()
{
    InitStartUpResources();
    Init();
}

CClientPropertyMgr::~CClientPropertyMgr()
{
    RemoveTranslations();
}

QString CClientPropertyMgr::GetLanguageFolder(tagTranslationLanguage::LanguageType language)
{
    const LanguageRow* row = FindLanguage(language);
    return row ? QString::fromLatin1(row->folder) : QString();
}

QString CClientPropertyMgr::GetLanguageName(tagTranslationLanguage::LanguageType language)
{
    const LanguageRow* row = FindLanguage(language);
    if (!row)
        return QString();
    const QString name = QLocale::languageToString(row->language);
    const bool shared = std::count_if(std::begin(kLanguages), std::end(kLanguages),
                                      [row](const LanguageRow& other) { return other.language == row->language; }) > 1;
    return shared ? QStringLiteral("%1 (%2)").arg(name, QLocale::countryToString(row->country)) : name;
}

bool CClientPropertyMgr::HasTranslations(tagTranslationLanguage::LanguageType language)
{
    if (language == tagTranslationLanguage::English)
        return true;
    const QString folder = GetLanguageFolder(language);
    return !folder.isEmpty() && !TranslationFiles(TranslationDirectory(folder)).isEmpty();
}

void CClientPropertyMgr::Init()
{
    m_eCurrentLanguage = tagTranslationLanguage::English;
    if (const auto entry = ClientConfig()->GetClientConfig(Dataloom::CClientConfigManager::Language))
        m_eCurrentLanguage = static_cast<tagTranslationLanguage::LanguageType>(entry->Value.toInt(nullptr, 10));

    m_locale = QLocale();
    if (const LanguageRow* row = FindLanguage(m_eCurrentLanguage))
        m_locale = QLocale(row->language, row->country);
    InstallTranslations(GetLanguageFolder(m_eCurrentLanguage));
    LoadPixmap(m_eCurrentLanguage);
}

void CClientPropertyMgr::RemoveTranslations()
{
    // A translator removes itself from the application when deleted.
    for (QTranslator* translator : m_vecTranslators)
        delete translator;
    m_vecTranslators.clear();
}

void CClientPropertyMgr::InstallTranslations(const QString& folder)
{
    RemoveTranslations();

    const QDir directory = TranslationDirectory(folder);
    const QStringList files = TranslationFiles(directory);
    if (files.isEmpty())
        FOUNDRY_LOG_INFO("Kelm", "No translations in '%s'; the interface keeps its source texts",
                         qUtf8Printable(directory.path()));
    // Installed later, a translator takes precedence over the earlier ones.
    for (const QString& file : files) {
        auto* translator = new QTranslator;
        if (!translator->load(file, directory.path()))
            FOUNDRY_LOG_ERROR("Kelm", "Translation '%s' does not load", qUtf8Printable(directory.filePath(file)));
        QCoreApplication::installTranslator(translator);
        m_vecTranslators.push_back(translator);
    }
}

void CClientPropertyMgr::LoadPixmap(tagTranslationLanguage::LanguageType language)
{
    const QVariant custom = CorvaGUIToolkit::CUiSingleton<Dataloom::CCustomConfigMgr>::Instance()->GetCustomValue(
        Dataloom::CCustomConfigMgr::SplashPicture);
    // A decoding still running is of the language before: it is waited for and dropped.
    m_pSplashAhead.reset();
    m_splashPixmap = QPixmap();
    if (!custom.isNull()) {
        m_splashPixmap = QPixmap::fromImage(Foundry::OutsidePicture::Decode(custom.toByteArray(), "Kelm"));
        if (m_splashPixmap.isNull())
            FOUNDRY_LOG_ERROR("Kelm", "The custom splash picture is no picture");
        return;
    }
    // One of the program's own pictures, which never change: decoding it is all
    // the work, and nothing logs.
    const QString picture = SplashPicture(language, ClientConfig()->GetVersionType());
    m_pSplashAhead = std::make_unique<SplashAhead>(
        SplashAhead{std::async(std::launch::async, [picture] { return QImage(picture); })});
}

QPixmap CClientPropertyMgr::GetSplashPixmap()
{
    if (m_pSplashAhead) {
        m_splashPixmap = QPixmap::fromImage(m_pSplashAhead->decoded.get());
        m_pSplashAhead.reset();
    }
    return m_splashPixmap;
}

}  // namespace Corvane
