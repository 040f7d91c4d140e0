// The user's language, from the locale.
#pragma once

#include "win_types.h"

typedef WORD LANGID;

#define LANG_ID_LITHUANIAN 0x0427
#define LANG_ID_LATVIAN 0x0426
#define LANG_ID_ENGLISH_US 0x0409

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty names the
// locale: the language "lt" (as in "lt_LT.UTF-8") gives Lithuanian (0x0427), "lv"
// Latvian (0x0426), any other (or none) English (0x0409).
LANGID GetUserDefaultLangID();

// The language of a locale name as GetUserDefaultLangID takes it.
LANGID LanguageOfLocale(const char* locale);

// The language of a keyboard layout by its X11 group name ("Lithuanian", "Latvian
// (apostrophe)", "English (US)"): Lithuanian and Latvian layouts give their language,
// any other English (0x0409).
LANGID LanguageOfLayoutName(const char* name);
