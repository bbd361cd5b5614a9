/*
 * Hands text requests to a lookup that the game installs, and language changes to a single
 * listener. Lookup, locale and listener are shared by the whole process, so a second Install or
 * OnChanged replaces the first.
 */
#include "platform/engine/translator.h"

#include "platform/log.h"

namespace Nimbra::Platform {

namespace {

std::function<std::string(const std::string&)> installed;
std::string currentLocale;
Action changed;

}  // namespace

void Translator::Install(std::function<std::string(const std::string& key)> lookup) { installed = std::move(lookup); }

void Translator::LanguageChanged(const std::string& locale) {
    // Stored before the call, so that a listener which asks for Locale() gets the new one.
    currentLocale = locale;
    changed();
}

void Translator::ReportMissing(std::string_view key) { Log::Defect("There is no translation of \"{}\"", key); }

std::string Translator::Translate(const std::string& key) { return installed ? installed(key) : std::string(); }

const std::string& Translator::Locale() { return currentLocale; }

void Translator::OnChanged(Action listener) { changed = std::move(listener); }

}  // namespace Nimbra::Platform
