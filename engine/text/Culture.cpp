/*
 * Passes UTF-8 text through ICU for case conversion, ordering and the decimal separator. Overloads
 * without a locale look up the current one in the settings and forward to the overload that takes
 * it. Comparison goes through thread-local caches, so a thread keeps its own collator and no lock
 * is needed. Failing to get a collator or to compare throws, while a failed symbol lookup falls
 * back to a point.
 */
#include "engine/text/Culture.h"

#include "engine/core/Settings.h"

#include <unicode/coll.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

icu::UnicodeString fromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string toUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Building a collator is costly and words are compared all through play; keep one per thread
// for the last locale asked for.
icu::Collator& collatorFor(const std::string& locale) {
    thread_local std::string cachedLocale;
    thread_local std::unique_ptr<icu::Collator> cached;
    // The cache is replaced only after a new collator is ready, so a throw below leaves the old
    // pair of locale and collator matching. Alternating between two locales rebuilds on each
    // switch.
    if (!cached || cachedLocale != locale) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icu::Locale(locale.c_str()), status));
        // U_FAILURE is false for ICU's warnings, so a locale served by a more general one's rules
        // still gets a collator.
        if (U_FAILURE(status) || !made) throw std::runtime_error("Engine::Culture: no collator for \"" + locale + "\"");
        made->setStrength(icu::Collator::TERTIARY);
        cached = std::move(made);
        cachedLocale = locale;
    }
    return *cached;
}

} // namespace

std::string Culture::getLocale() { return Settings::get().icuLocale(); }

std::string Culture::toUpper(std::string_view text) { return toUpper(text, getLocale()); }

// The locale matters to the result: "i" becomes "I" in English but a dotted capital in Turkish.
// The length may change too, as "ß" becomes "SS".
std::string Culture::toUpper(std::string_view text, const std::string& locale) {
    icu::UnicodeString s = fromUtf8(text);
    s.toUpper(icu::Locale(locale.c_str()));
    return toUtf8(s);
}

std::string Culture::toLower(std::string_view text) { return toLower(text, getLocale()); }

std::string Culture::toLower(std::string_view text, const std::string& locale) {
    icu::UnicodeString s = fromUtf8(text);
    s.toLower(icu::Locale(locale.c_str()));
    return toUtf8(s);
}

int Culture::compare(std::string_view a, std::string_view b) {
    // Sorting word lists compares often: rebuild the locale name only when the culture changed.
    thread_local std::string culture;
    thread_local std::string locale;
    const Settings& settings = Settings::get();
    // An empty locale means this thread has not compared yet. The stored name is renewed on a
    // change of settings.culture alone, so icuLocale() must not come to depend on another setting
    // without a test for it here.
    if (locale.empty() || culture != settings.culture) {
        culture = settings.culture;
        locale = settings.icuLocale();
    }
    return compare(a, b, locale);
}

int Culture::compare(std::string_view a, std::string_view b, const std::string& locale) {
    // Equal bytes answer without the collator, so this path cannot throw even for a locale ICU
    // does not accept.
    if (a == b) return 0;
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult result = collatorFor(locale).compareUTF8(
        icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
        icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    if (U_FAILURE(status)) throw std::runtime_error("Engine::Culture::compare: ICU failed");
    return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

std::string Culture::getDecimalSeparator() { return getDecimalSeparator(getLocale()); }

std::string Culture::getDecimalSeparator(const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(icu::Locale(locale.c_str()), status);
    if (U_FAILURE(status)) return ".";
    return toUtf8(symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
}

} // namespace Engine
