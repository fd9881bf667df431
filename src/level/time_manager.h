#pragma once
// The survival timer of an arena: counts the level's time down on a bar, sends enemies in
// waves while it runs, and opens the exit once the time is over and no enemy is left.
#include "enemies/object_randomizer.h"
#include "platform/core/behaviour.h"
#include "platform/ui/ui_image.h"

class TimeManager : public platform::Behaviour<TimeManager> {
  public:
    platform::Ref<platform::UIImage> timeBar;          ///< taken from its own object on start
    platform::Ref<platform::Object> txtExit;           ///< shown when the exit opens
    platform::Ref<platform::Object> objExit;           ///< shown when the exit opens
    float startingTime = 0;                            ///< survival time, seconds
    platform::Ref<ObjectRandomizer> prefabRandomizer;  ///< which enemy template
    platform::Ref<ObjectRandomizer> spawnRandomizer;   ///< which spawn point
    float spawnWait = 1;                               ///< seconds after each spawn of a wave
    float startWait = 4;   ///< seconds before the first wave each time the waves start
    float waveWait = 7;    ///< seconds of pause after a wave
    float timeLeft = 0;    ///< seconds still to survive
    bool timeBool = true;  ///< the time was counted down this frame
    bool crRunning = false;
    int minRng = 9;   ///< smallest wave
    int maxRng = 15;  ///< exclusive upper bound of the wave size
    bool isMerchant = false;
    platform::Ref<platform::Object> Merchant;  ///< inactive until the exit opens

    /// No active object tagged "Enemy" is left.
    bool FuncBoolean() const;
    platform::Routine SpawnEnemy();

    void onFirstFrame() override;
    void onFrame() override;
    static void declare(platform::Declaration<TimeManager>& d);

  private:
    platform::Object* hero() const;
    void StartWaves();
    void OpenExit();
};
