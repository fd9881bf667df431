/*
 * Looks phrases up in the current language's table, loaded through the asset store when first
 * needed. The language is settled late too: language() works it out once and keeps the answer.
 * Both ways of changing it end in switchTo(), which drops the table and raises the revision before
 * it calls the handler, so a handler that asks for phrases gets the new language's.
 */
#include "platform/ui/localization.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/asset_store.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"

namespace platform {

namespace {
const PhraseTable& emptyTable() {
    static const PhraseTable empty;
    return empty;
}

bool known(std::string_view code) {
    const auto& all = Localization::languages();
    return std::find(all.begin(), all.end(), code) != all.end();
}
}  // namespace

const std::vector<std::string>& Localization::languages() {
    static const std::vector<std::string> codes{"en", "ru"};
    return codes;
}

std::shared_ptr<const PhraseTable> parsePhraseTable(std::string_view text, std::string& error) {
    // The `false` turns exceptions off: bad JSON comes back as a discarded value, tested next.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return nullptr;
    }
    if (!doc.is_object()) {
        error = "expected an object of phrase name -> text";
        return nullptr;
    }
    auto table = std::make_shared<PhraseTable>();
    for (const auto& [name, value] : doc.items()) {
        if (!value.is_string()) {
            error = "phrase '" + name + "' is not a string";
            return nullptr;
        }
        table->phrases.emplace(name, value.get<std::string>());
    }
    return table;
}

void addPhraseLoader(AssetStore& assets) {
    assets.addLoader<PhraseTable>(
        [&assets](const std::string& code,
                  std::string& error) -> std::shared_ptr<const PhraseTable> {
            if (!known(code)) {
                error = "unknown language '" + code + "'";
                return nullptr;
            }
            auto path = assets.root() / "phrases" / (code + ".json");
            std::ifstream in(path, std::ios::binary);
            if (!in) {
                error = "can't read " + path.string();
                return nullptr;
            }
            std::stringstream text;
            text << in.rdbuf();
            auto table = parsePhraseTable(text.str(), error);
            if (!table) error = path.string() + ": " + error;
            return table;
        });
}

std::string Localization::systemLanguage() {
    std::string found = "en";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL lists locales in order of preference and ends with an entry whose language is null.
        // With de, ru, en the result is "ru", as "de" has no table. `found` holds its own copy, so
        // it outlives the list.
        for (SDL_Locale* l = locales; l->language; ++l) {
            if (known(l->language)) {
                found = l->language;
                break;
            }
        }
        SDL_free(locales);
    }
    return found;
}

const std::string& Localization::language() {
    if (language_.empty()) {
        std::string stored = prefs_.getString(kPreferenceKey, "");
        // A stored code that isn't listed is passed over but stays in the preferences.
        language_ = known(stored) ? stored : systemLanguage();
    }
    return language_;
}

bool Localization::setLanguage(std::string_view code) {
    if (!known(code)) {
        log::error("Localization: unknown language '" + std::string(code) + "'");
        return false;
    }
    // Stored even when the language is already current, which pins it against later changes of the
    // system's locales.
    prefs_.setString(kPreferenceKey, code);
    switchTo(std::string(code));
    return true;
}

void Localization::switchTo(std::string code) {
    // Calls language() because `language_` may still be empty. Then it picks up the preference
    // just written or deleted, finds the same code and returns without a notice; no phrase has
    // been looked up yet, so nothing is out of date.
    if (language() == code) return;
    language_ = std::move(code);
    table_.reset();
    ++revision_;
    if (onChange_) onChange_();
}

void Localization::useSystemLanguage() {
    prefs_.deleteKey(kPreferenceKey);
    switchTo(systemLanguage());
}

const PhraseTable& Localization::table() {
    if (!table_) {
        std::string error;
        table_ = assets_.get<PhraseTable>(language(), error);
        if (!table_) {
            log::error("Localization: no phrases for '" + language() + "': " + error);
            // Points at the static empty table without owning it, so nothing tries to delete it.
            // As the pointer isn't null, a failed load is neither retried nor logged again until
            // the language changes.
            table_ = std::shared_ptr<const PhraseTable>(std::shared_ptr<void>{}, &emptyTable());
        }
    }
    return *table_;
}

bool Localization::hasPhrase(std::string_view name) {
    const auto& phrases = table().phrases;
    return phrases.find(name) != phrases.end();
}

const std::string& Localization::phrase(std::string_view name) {
    const auto& phrases = table().phrases;
    if (auto it = phrases.find(name); it != phrases.end()) return it->second;
    auto key = std::make_pair(language(), std::string(name));
    // Inserting a pair that is already there returns the old entry with `fresh` false, which keeps
    // the warning to one per language and name.
    auto [where, fresh] = reportedMissing_.insert(key);
    if (fresh) log::warning("Localization: no phrase '" + key.second + "' in '" + key.first + "'");
    // The reference must outlive this call, so it comes from the set's own copy of the name; later
    // inserts don't move a std::set's elements.
    return where->second;
}

}  // namespace platform
