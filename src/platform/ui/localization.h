#pragma once
// Phrases by name in the current language. Tables are JSON files of name -> text,
// assets/phrases/<language>.json, loaded through the asset store on first use.
//
// The current language is, in order: the player's choice stored under the preference key
// "Language", else the system's preferred locales ("ru" gives Russian), else English.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class AssetStore;
class Engine;
class PreferenceStore;

/// One language's phrases, as read from its file.
struct PhraseTable {
    std::map<std::string, std::string, std::less<>> phrases;
};

/// Parses a phrase file's text; on failure returns null with `error` saying what is wrong.
std::shared_ptr<const PhraseTable> parsePhraseTable(std::string_view text, std::string& error);

class Localization {
  public:
    static constexpr const char* kPreferenceKey = "Language";
    /// Language codes with a phrase file, in the order a language menu lists them.
    static const std::vector<std::string>& languages();

    Localization(AssetStore& assets, PreferenceStore& prefs) : assets_(assets), prefs_(prefs) {}

    /// The game's localization (the UI module's), or null when the engine has no UI module.
    static Localization* of(Engine& engine);

    /// The current language code ("en", "ru"); decided on first use.
    const std::string& language();
    /// Switches language and stores the choice. An unknown code is an error and changes
    /// nothing. Labels that show phrases follow through revision().
    bool setLanguage(std::string_view code);
    /// Goes back to the language the system's locales suggest and forgets the stored choice.
    void useSystemLanguage();

    /// The phrase in the current language. A missing phrase is logged once per language and
    /// name, and the name itself is returned so the screen shows something readable. The
    /// reference stays valid until the next change of language: copy it to keep it.
    const std::string& phrase(std::string_view name);
    bool hasPhrase(std::string_view name);

    /// Called after every change of language (the UI module refreshes its labels).
    void setChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }

    /// Grows by one on every change of language; watchers compare it with what they saw.
    std::uint64_t revision() const { return revision_; }

    /// The language SDL's preferred locales suggest: the first of them we have a table for.
    static std::string systemLanguage();

  private:
    const PhraseTable& table();
    void switchTo(std::string code);

    AssetStore& assets_;
    PreferenceStore& prefs_;
    std::string language_;
    std::shared_ptr<const PhraseTable> table_;
    std::uint64_t revision_ = 0;
    std::function<void()> onChange_;
    std::set<std::pair<std::string, std::string>, std::less<>> reportedMissing_;
};

/// Registers the asset store loader for PhraseTable (name = language code).
void addPhraseLoader(AssetStore& assets);

}  // namespace platform
