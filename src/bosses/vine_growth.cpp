/*
 * Grows a vine as a timed routine: each pass puts a copy of the piece template at LastTile, turns
 * it, then moves LastTile on by dir. The copies are kept in lozeList so that one call can remove
 * them all. The routine sets isMax when its loop ends, and that bars another growth until
 * RemoveAllLoze resets it.
 */
#include "bosses/vine_growth.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"

using namespace platform;

void VineGrowth::declare(Declaration<VineGrowth>& d) {
    d.field("Ladder", &VineGrowth::Ladder, "one vine piece")
        .field("Length", &VineGrowth::Length, "pieces per growth")
        .field("isMax", &VineGrowth::isMax)
        .field("dir", &VineGrowth::dir, "world units from one piece to the next")
        .field("rot", &VineGrowth::rot, "Euler degrees given to each piece")
        .method("RemoveAllLoze", &VineGrowth::RemoveAllLoze);
}

void VineGrowth::StartSecondAttack(float time) {
    LastTile = transform().position();
    startRoutine(SetLadderLength(Length, time));
}

Routine VineGrowth::SetLadderLength(int length, float time) {
    if (isMax) co_return;
    for (int i = 0; i < length; ++i) {
        if (!Ladder) break;
        Object& piece = engine().instantiate(*Ladder.get(), LastTile, Quat{});
        _vine = piece;
        lozeList.emplace_back(piece);
        piece.transform().setRotation(piece.transform().rotation() *
                                      Quat::euler(rot.x, rot.y, rot.z));
        LastTile = piece.transform().position() + dir;
        // With time = 0.75 the pause is 0.25 s. It follows the last piece too, so isMax turns true
        // one pause after that piece appears.
        co_await WaitSeconds{1 - time};
    }
    isMax = true;
}

void VineGrowth::RemoveAllLoze() {
    for (const Ref<Object>& piece : lozeList)
        if (piece) engine().remove(*piece);
    lozeList.clear();
    isMax = false;
}

QUIVER_REGISTER_COMPONENT(VineGrowth)
