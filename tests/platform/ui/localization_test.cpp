/*
 * Checks how the language is chosen, how labels and lookups follow it, and whether the phrase
 * files agree. A stored preference comes first, then the preferred locales, with English when none
 * of them fits. The UiTest cases go through the fixture's localization, while the PhraseFiles
 * cases parse text directly and need no UI.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/ui/label.h"
#include "platform/ui/options.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

TEST_F(UiTest, LocalizedLabelsFollowALanguageChangeAtOnce) {
    ui->localization().setLanguage("en");
    auto& shown = place("Slot", 0, 0, 200, 40).addComponent<LocalizedLabel>();
    shown.setPhrase("HealthPoint");
    Object& hidden = place("Hidden", 0, 0, 200, 40);
    auto& later = hidden.addComponent<LocalizedLabel>();
    later.setPhrase("Start");
    // The second label is hidden during the switch, so it must take the current language when it
    // is shown again.
    hidden.setActive(false);
    EXPECT_EQ(shown.text, "Healing potion");

    ui->localization().setLanguage("ru");
    // No frame runs between the switch and this check: the visible label changes within
    // setLanguage.
    EXPECT_EQ(shown.text, "Зелье здоровья");
    hidden.setActive(true);
    EXPECT_EQ(later.text, "Начать");
    shown.setPhrase("Resume");
    EXPECT_EQ(shown.text, "Продолжить");
    EXPECT_EQ(t->prefs().getString("Language"), "ru") << "the choice is stored";
}

TEST_F(UiTest, LanguageOptionSwitchesTheLanguage) {
    ui->localization().setLanguage("en");
    auto& option = t->createObject("Russian").addComponent<LanguageOption>();
    option.language = "ru";
    // The method is looked up by name, so this also shows that "Choose" is declared on the class
    // and not merely defined.
    ClassInfo::of<LanguageOption>().method("Choose")->call(option);
    EXPECT_EQ(ui->localization().language(), "ru");
    // An unknown language is refused with false and an error, and the current one stays in force.
    EXPECT_FALSE(ui->localization().setLanguage("de"));
    EXPECT_TRUE(t.log().contains(LogLevel::Error, "unknown language 'de'"));
    EXPECT_EQ(ui->localization().language(), "ru");
}

TEST_F(UiTest, MissingPhraseShowsItsNameAndIsLoggedOnce) {
    // Two lookups give the same fallback but add a single line to the log.
    EXPECT_EQ(ui->localization().phrase("NoSuchPhrase"), "NoSuchPhrase");
    EXPECT_EQ(ui->localization().phrase("NoSuchPhrase"), "NoSuchPhrase");
    EXPECT_EQ(t.log().count("no phrase 'NoSuchPhrase'"), 1);
}

struct LocaleCase {
    const char* locales;
    const char* language;
};

class DefaultLanguage : public UiTest, public ::testing::WithParamInterface<LocaleCase> {
  protected:
    // SDL hints belong to the whole process, so one left set would decide the language in later
    // tests.
    ~DefaultLanguage() override { SDL_ResetHint(SDL_HINT_PREFERRED_LOCALES); }
};

TEST_P(DefaultLanguage, ComesFromThePreferredLocales) {
    // The fixture already exists when the hint is set, so the default language must not be fixed
    // while the UI is being built.
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, GetParam().locales);
    EXPECT_EQ(ui->localization().language(), GetParam().language);
}

// In "de_DE,ru_RU" the first locale has no matching language, so the next one is tried. French
// alone leaves nothing to match and ends in English.
INSTANTIATE_TEST_SUITE_P(Locales, DefaultLanguage,
                         ::testing::Values(LocaleCase{"ru_RU", "ru"}, LocaleCase{"en_US", "en"},
                                           LocaleCase{"de_DE,ru_RU", "ru"},
                                           LocaleCase{"fr_FR", "en"}));

TEST_F(UiTest, StoredChoiceWinsOverTheLocale) {
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "ru_RU");
    t->prefs().setString(Localization::kPreferenceKey, "en");
    EXPECT_EQ(ui->localization().language(), "en");
    // This test uses the plain fixture, so it resets the hint itself.
    SDL_ResetHint(SDL_HINT_PREFERRED_LOCALES);
}

TEST(PhraseFiles, EveryLanguageHasTheSamePhrases) {
    auto load = [](const std::string& code) {
        std::ifstream in(std::string(QUIVER_ASSETS) + "/phrases/" + code + ".json");
        std::string text((std::istreambuf_iterator<char>(in)), {});
        std::string error;
        auto table = parsePhraseTable(text, error);
        EXPECT_TRUE(table) << code << ": " << error;
        return table;
    };
    auto en = load("en");
    // A fatal check is needed here, because the loop below dereferences the table.
    ASSERT_TRUE(en);
    for (const std::string& code : Localization::languages()) {
        auto other = load(code);
        ASSERT_TRUE(other);
        for (const auto& [name, text] : en->phrases) {
            EXPECT_TRUE(other->phrases.count(name)) << code << " lacks " << name;
            EXPECT_FALSE(other->phrases.at(name).empty()) << code << " " << name;
        }
        // Each English name was found in the other table, so equal sizes rule out extra names
        // there too.
        EXPECT_EQ(other->phrases.size(), en->phrases.size()) << code;
    }
}

// The three inputs fail in different ways: JSON that isn't an object, a phrase that isn't text,
// and JSON that breaks off. The message for a bad phrase must name it, so it can be found in a
// long file.
TEST(PhraseFiles, BadFilesAreReported) {
    std::string error;
    EXPECT_FALSE(parsePhraseTable("[1, 2]", error));
    EXPECT_NE(error.find("expected an object"), std::string::npos);
    EXPECT_FALSE(parsePhraseTable(R"({"Start": 3})", error));
    EXPECT_NE(error.find("'Start'"), std::string::npos);
    EXPECT_FALSE(parsePhraseTable("{", error));
}

}  // namespace
}  // namespace uitest
