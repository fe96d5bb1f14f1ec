#pragma once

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
    void LoadPixmap(tagTranslationLanguage::LanguageType language);

    tagTranslationLanguage::LanguageType GetCurrentLanguage() const { return m_eCurrentLanguage; }
    QLocale GetLocale() const { return m_locale; }
    QPixmap GetSplashPixmap() const { return m_splashPixmap; }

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
    std::vector<QTranslator*> m_vecTranslators;
    tagTranslationLanguage::LanguageType m_eCurrentLanguage = tagTranslationLanguage::English;
};

}  // namespace Corvane
