#pragma once
// A vine that grows across the arena piece by piece when the plant boss calls it. A vine that
// has grown once stays grown (`isMax`) until RemoveAllLoze clears it; its growth is its own
// sequence, so it goes on when the boss stops its attacks or is gone.
#include <vector>

#include "platform/core/behaviour.h"

class VineGrowth : public platform::Behaviour<VineGrowth> {
  public:
    platform::TemplateRef Ladder;  ///< one vine piece
    int Length = 5;                ///< pieces per growth [>= 0]
    bool isMax = false;            ///< fully grown: it does not grow again until cleared
    platform::Vec3 dir;            ///< world offset from one piece to the next
    platform::Vec3 rot;            ///< Euler turn of each new piece, degrees
    /// Every piece created since the last clearing (pieces may have gone since).
    std::vector<platform::Ref<platform::Object>> lozeList;

    /// Grows from this object's position, waiting 1 - `time` seconds after each piece.
    void StartSecondAttack(float time);
    /// Removes every piece still there, forgets them and lets the vine grow again.
    void RemoveAllLoze();

    static void declare(platform::Declaration<VineGrowth>& d);

  private:
    platform::Routine SetLadderLength(int length, float time);

    platform::Vec3 LastTile;
    platform::Ref<platform::Object> _vine;
};
