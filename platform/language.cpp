// The user's language from the POSIX locale variables, in their order of precedence.
#include "platform/language.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

// A locale name is language[_territory][.codeset][@modifier].
LANGID LanguageOfLocale(const char* locale) {
    if (!locale) return LANG_ID_ENGLISH_US;
    // Measures the language part up to the first separator. "lt_LT.UTF-8" and "lt" give 2; "lit"
    // gives 3 and falls through to English.
    const size_t languageLength = std::strcspn(locale, "_.@");
    if (languageLength == 2 && std::strncmp(locale, "lt", 2) == 0) return LANG_ID_LITHUANIAN;
    if (languageLength == 2 && std::strncmp(locale, "lv", 2) == 0) return LANG_ID_LATVIAN;
    return LANG_ID_ENGLISH_US;
}

LANGID GetUserDefaultLangID() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A set but empty variable is skipped. The first non-empty one decides even when its
        // language is not recognised, so LC_ALL=C gives English whatever LANG says.
        if (value && value[0]) return LanguageOfLocale(value);
    }
    return LANG_ID_ENGLISH_US;
}

LANGID LanguageOfLayoutName(const char* name) {
    if (!name) return LANG_ID_ENGLISH_US;
    // A prefix match, so a variant such as "Lithuanian (standard)" also counts.
    if (std::strncmp(name, "Lithuanian", 10) == 0) return LANG_ID_LITHUANIAN;
    if (std::strncmp(name, "Latvian", 7) == 0) return LANG_ID_LATVIAN;
    return LANG_ID_ENGLISH_US;
}
