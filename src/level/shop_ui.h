#pragma once
// The merchant's shop panel: three slots (boots, bow, arrows), each offering the lowest level
// of its line not bought yet, or the healing potion once the line is bought out. A purchase
// pays with the hero's coins and writes the coins left, the new stat and the level's flag to
// the preference store at once; the hero feels the new stat after the next scene load. The
// potion gives one life and writes nothing. A click the hero can't pay for does nothing.
//
// The slot buttons call OnSpeedClick, OnAttackClick and OnDamageClick through their bindings.
#include "hero/battle_hud.h"
#include "hero/unit.h"
#include "level/game_assets.h"
#include "platform/core/behaviour.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_image.h"

class ShopUI : public platform::Behaviour<ShopUI> {
  public:
    platform::Ref<GameAssets> assets;
    platform::Ref<platform::Label> _proSpeed, _proAttackSpeed, _proAttackDamage;  ///< prices
    /// Item names; a bought-out slot is switched to the phrase "HealthPoint".
    platform::Ref<platform::LocalizedLabel> textSpeed, textAttackSpeed, textAttackDamage;
    platform::Ref<platform::UIImage> ImageSpeed, ImageAttack, ImageDamage;
    platform::TemplateRef buySound;      ///< effect copy made at the panel on every purchase
    platform::Ref<BattleHUD> battleHUD;  ///< found on the interface root ("HUD") on creation
    platform::Ref<Unit> playerUnit;      ///< the hero's ("Player"), found on creation

    int _speed1 = 0, _speed2 = 0, _speed3 = 0, _costSpeed = 0;
    int _attackSpeed1 = 0, _attackSpeed2 = 0, _attackSpeed3 = 0, _costAttackSpeed = 0;
    int _attackDamage1 = 0, _attackDamage2 = 0, _attackDamage3 = 0, _costAttackDamage = 0;

    void UpdateSettings();
    /// The nine level flags from the preference store (1 = still for sale).
    void PrefsRead();
    void ShopUISpeed();
    void ShopUIAttack();
    void ShopUIDamage();
    void OnSpeedClick();
    void OnAttackClick();
    void OnDamageClick();
    /// The hero has at least `costItem` coins (false without a hero).
    bool TryToBuy(int costItem) const;

    void onCreate() override;
    static void declare(platform::Declaration<ShopUI>& d);

  private:
    enum LineIndex { Boots, Bow, Arrows };
    struct Slot;
    Slot slot(LineIndex line);
    void setUp(LineIndex line);
    void buy(LineIndex line);
};
