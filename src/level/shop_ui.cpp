/*
 * Sells three upgrade lines through one shared path. The table kLines holds what differs between
 * the lines, and slot() pairs a row with the shop fields it drives. UpdateSettings reads the flags
 * from the preference store and then sets up each slot's picture, cost and price; a click goes to
 * buy(), which pays, applies the purchase and calls UpdateSettings again. The cost fields are
 * therefore valid only after UpdateSettings has run, which onCreate sees to.
 */
#include "level/shop_ui.h"

#include <string>

#include "hero/progress_keys.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"

using namespace platform;

namespace {

constexpr int kPotionPrice = 15;
constexpr const char* kPotionPhrase = "HealthPoint";
constexpr float kEffectLife = 2;  // seconds a sound copy lives

/// What one upgrade line sells, level by level.
struct LineRule {
    const char* const* flagKeys;
    int prices[3];
    const char* valueKey;
    float values[3];
    bool wholeNumbers;  ///< the value key holds an integer
    const char* logs[3];
    const char* potionLog;  ///< null: the potion of this slot logs nothing
    Asset<Sprite> GameAssets::*pictures[3];
    void (BattleHUD::*showIcon)(Asset<Sprite>);
};

// Rows are picked by LineIndex, so their order must stay Boots, Bow, Arrows.
const LineRule kLines[3] = {
    {progress_keys::Speed,
     {8, 16, 24},
     progress_keys::PlayerMoveSpeed,
     {1.5f, 1.65f, 1.72f},
     false,
     {"Куплен ботинок 1 уровня", "Куплен ботинок 2 уровня", "Куплен ботинок 3 уровня"},
     "Куплена фласка",
     {&GameAssets::Speed1, &GameAssets::Speed2, &GameAssets::Speed3},
     &BattleHUD::SetIconBuffSpeed},
    {progress_keys::AttackSpeed,
     {10, 20, 30},
     progress_keys::PlayerAttackSpeed,
     {0.4f, 0.35f, 0.29f},
     false,
     {"Куплен лук 1 уровня", "Куплен лук 2 уровня", "Куплен лук 3 уровня"},
     "Куплена фласка",
     {&GameAssets::AttackSpeed1, &GameAssets::AttackSpeed2, &GameAssets::AttackSpeed3},
     &BattleHUD::SetIconBuffAttack},
    {progress_keys::AttackDamage,
     {15, 30, 45},
     progress_keys::PlayerDamage,
     {2, 3, 4},
     true,
     {"Куплены стрелы 1 уровня", "Куплены стрелы 2 уровня", "Куплены стрелы 3 уровня"},
     nullptr,
     {&GameAssets::AttackDamage1, &GameAssets::AttackDamage2, &GameAssets::AttackDamage3},
     &BattleHUD::SetIconBuffDamage},
};

}  // namespace

/// The fields of one slot, so that the three lines share their code.
struct ShopUI::Slot {
    const LineRule& rule;
    int* flags[3];
    int& cost;
    Ref<UIImage>& image;
    Ref<Label>& price;
    Ref<LocalizedLabel>& name;

    /// The lowest level still for sale (0-2), or -1 when the line is bought out.
    int offered() const {
        // Flags 0, 1, 1 give 1: the first level is sold and the second is on offer.
        for (int i = 0; i < 3; ++i)
            if (*flags[i] == 1) return i;
        return -1;
    }
};

void ShopUI::declare(Declaration<ShopUI>& d) {
    d.field("assets", &ShopUI::assets)
        .field("_proSpeed", &ShopUI::_proSpeed)
        .field("_proAttackSpeed", &ShopUI::_proAttackSpeed)
        .field("_proAttackDamage", &ShopUI::_proAttackDamage)
        .field("textSpeed", &ShopUI::textSpeed)
        .field("textAttackSpeed", &ShopUI::textAttackSpeed)
        .field("textAttackDamage", &ShopUI::textAttackDamage)
        .field("ImageSpeed", &ShopUI::ImageSpeed)
        .field("ImageAttack", &ShopUI::ImageAttack)
        .field("ImageDamage", &ShopUI::ImageDamage)
        .field("buySound", &ShopUI::buySound, "effect template made at the hero on a purchase")
        .method("UpdateSettings", &ShopUI::UpdateSettings)
        .method("OnSpeedClick", &ShopUI::OnSpeedClick)
        .method("OnAttackClick", &ShopUI::OnAttackClick)
        .method("OnDamageClick", &ShopUI::OnDamageClick);
}

// The initialisers follow the declaration order of Slot: rule, flags, cost, image, price, name.
ShopUI::Slot ShopUI::slot(LineIndex line) {
    switch (line) {
        case Boots:
            return {kLines[Boots], {&_speed1, &_speed2, &_speed3},
                    _costSpeed,    ImageSpeed,
                    _proSpeed,     textSpeed};
        case Bow:
            return {kLines[Bow],      {&_attackSpeed1, &_attackSpeed2, &_attackSpeed3},
                    _costAttackSpeed, ImageAttack,
                    _proAttackSpeed,  textAttackSpeed};
        case Arrows:
        default:
            return {kLines[Arrows],    {&_attackDamage1, &_attackDamage2, &_attackDamage3},
                    _costAttackDamage, ImageDamage,
                    _proAttackDamage,  textAttackDamage};
    }
}

void ShopUI::onCreate() {
    // Both links may stay unset: without a HUD purchases still work but show nothing there, and
    // without a hero TryToBuy refuses each one.
    if (Object* root = engine().findWithTag("HUD")) battleHUD = root->getComponent<BattleHUD>();
    if (Object* hero = engine().findWithTag("Player")) playerUnit = hero->getComponent<Unit>();
    UpdateSettings();
}

void ShopUI::UpdateSettings() {
    PrefsRead();
    ShopUISpeed();
    ShopUIAttack();
    ShopUIDamage();
}

void ShopUI::PrefsRead() {
    const PreferenceStore& prefs = engine().prefs();
    // The flags are copied into the shop's fields here, and offered() looks only at those copies,
    // so a change in the store counts after the next read.
    for (LineIndex line : {Boots, Bow, Arrows}) {
        Slot s = slot(line);
        for (int i = 0; i < 3; ++i) *s.flags[i] = prefs.getInt(s.rule.flagKeys[i]);
    }
}

void ShopUI::ShopUISpeed() {
    setUp(Boots);
}
void ShopUI::ShopUIAttack() {
    setUp(Bow);
}
void ShopUI::ShopUIDamage() {
    setUp(Arrows);
}

void ShopUI::setUp(LineIndex line) {
    Slot s = slot(line);
    const int level = s.offered();
    if (level >= 0) {
        // The member pointer is looked up first, then applied to assets: for boots with flags 0,
        // 1, 1 this is assets->Speed2, at a cost of 16.
        if (s.image && assets) s.image->setSprite((*assets).*s.rule.pictures[level]);
        s.cost = s.rule.prices[level];
    } else {
        if (s.image && assets) s.image->setSprite(assets->HealPotion);
        s.cost = kPotionPrice;
        if (s.name) s.name->setPhrase(kPotionPhrase);
    }
    if (s.price) s.price->setText(std::to_string(s.cost));
}

bool ShopUI::TryToBuy(int costItem) const {
    return playerUnit && playerUnit->currentCoin >= costItem;
}

void ShopUI::OnSpeedClick() {
    buy(Boots);
}
void ShopUI::OnAttackClick() {
    buy(Bow);
}
void ShopUI::OnDamageClick() {
    buy(Arrows);
}

// Boots at level 2 with 20 coins: 16 are paid and 4 stay, 1.65 is stored as the move speed, the
// second flag becomes 0, and the slot then offers level 3 for 24.
void ShopUI::buy(LineIndex line) {
    Slot s = slot(line);
    // Taken before anything changes; the rest of the purchase must refer to the level that was on
    // offer at the click.
    const int level = s.offered();
    if (!TryToBuy(s.cost)) return;
    Unit& hero = *playerUnit;
    hero.currentCoin -= s.cost;
    if (battleHUD) battleHUD->SetCoin(hero.currentCoin);
    if (level >= 0) {
        PreferenceStore& prefs = engine().prefs();
        prefs.setInt(progress_keys::PlayerCoin, hero.currentCoin);
        const float value = s.rule.values[level];
        // The store has separate integer and float setters, so the row says which one its value
        // key takes.
        if (s.rule.wholeNumbers)
            prefs.setInt(s.rule.valueKey, static_cast<int>(value));
        else
            prefs.setFloat(s.rule.valueKey, value);
        prefs.setInt(s.rule.flagKeys[level], 0);
        // The slot still shows the picture of the level just sold; the UpdateSettings call at the
        // end replaces it, so the HUD must take it before that.
        if (battleHUD && s.image) ((*battleHUD).*s.rule.showIcon)(s.image->sprite);
        log::info(s.rule.logs[level]);
    } else {
        hero.currentHP += 1;
        if (battleHUD) battleHUD->SetHP(hero.currentHP);
        if (s.rule.potionLog) log::info(s.rule.potionLog);
    }
    if (buySound) {
        const Transform& at = hero.transform();
        // The copy appears at the hero's position and rotation and is removed kEffectLife seconds
        // later.
        engine().remove(engine().instantiate(*buySound.get(), at.position(), at.rotation()),
                        kEffectLife);
    }
    // Reads the new flag back, so the slot moves on to its next level or to the potion.
    UpdateSettings();
}

QUIVER_REGISTER_COMPONENT(ShopUI)
