#pragma once
// What a run has done so far, for the credits at its end: the levels cleared (each scene left
// through its exit into the next one) and the coins picked up (spending at the shop does not
// take any back). It sits on the carried root of the run, so it lives exactly as long as the
// run; nothing of it is stored. Entering the end scene hands the result to its CreditsRoll.
#include "hero/unit.h"
#include "platform/core/behaviour.h"

class RunRecord : public platform::Behaviour<RunRecord> {
  public:
    static constexpr int kFirstLevel = 2;  ///< scene list index of the first level
    static constexpr int kLastLevel = 16;  ///< the last fight; the end scene follows it

    platform::Ref<Unit> hero;  ///< the hero whose coins are counted

    int levelsCleared() const { return cleared; }
    int coinsEarned() const { return earned; }

    void onCreate() override;
    void onFrame() override;
    void onSceneLoaded(int sceneIndex) override;
    static void declare(platform::Declaration<RunRecord>& d);

  private:
    void countCoins();

    int scene = -1;
    int cleared = 0;
    int earned = 0;
    int lastCoins = 0;
};
