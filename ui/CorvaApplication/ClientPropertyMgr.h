#pragma once

#include <memory>
#include <vector>

#include <QLocale>
#include <QPixmap>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "ui/CorvaApplication/TranslationLanguage.h"

class QTranslator;

namespace Corvane {

// The interface language of this run: read from the client configuration at
// first use, it fixes the locale, the installed translations (every ".qm"
// file of the language's folder under "translations/" beside the
// executable) and the splash picture. A change of language takes effect at
// the next start. GUI thread.
class CClientPropertyMgr : public CorvaGUIToolkit::CUiSingleton<CClientPropertyMgr>
{
public:
    CClientPropertyMgr();
    virtual ~CClientPropertyMgr();
    CClientPropertyMgr(const CClientPropertyMgr&) = delete;
    CClientPropertyMgr& operator=(const CClientPropertyMgr&) = delete;

    // Run by construction; a later call reads the language again and replaces
    // the translations it installed.
    void Init();
    // The installation's own splash picture is read at once; the language's
    // is decoded on a worker, and taken by the first GetSplashPixmap after.
    void LoadPixmap(tagTranslationLanguage::LanguageType language);

    tagTranslationLanguage::LanguageType GetCurrentLanguage() const { return m_eCurrentLanguage; }
    QLocale GetLocale() const { return m_locale; }
    // Waits for the splash picture's decoding, if it has not ended yet.
    QPixmap GetSplashPixmap();

    // The folder name of a language of the table; empty for any other number.
    static QString GetLanguageFolder(tagTranslationLanguage::LanguageType language);
    // The language's English name, with its country where the table holds
    // the language twice ("Chinese (Taiwan)"); empty outside the table.
    static QString GetLanguageName(tagTranslationLanguage::LanguageType language);
    // Whether the texts can show in the language: English is the source
    // language; any other needs a ".qm" file in its folder.
    static bool HasTranslations(tagTranslationLanguage::LanguageType language);

private:
    void InstallTranslations(const QString& folder);
    void RemoveTranslations();

    QLocale m_locale;
    QPixmap m_splashPixmap;
    // The language's splash picture while its worker decodes it; null once taken.
    struct SplashAhead;
    std::unique_ptr<SplashAhead> m_pSplashAhead;
    std::vector<QTranslator*> m_vecTranslators;
    tagTranslationLanguage::LanguageType m_eCurrentLanguage = tagTranslationLanguage::English;
};

}  // namespace Corvane
