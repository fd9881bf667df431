#pragma once
// A drop spot of a level: when told to (bound in the scene, e.g. to an animation event), it
// produces one item chosen by its randomizer, as its own child.
#include "enemies/object_randomizer.h"
#include "platform/core/behaviour.h"

class DropItems : public platform::Behaviour<DropItems> {
  public:
    platform::Ref<ObjectRandomizer> prefabRandomizer;  ///< item templates and their weights

    /// A copy of one picked item at the spot's position and rotation, made a child of the
    /// spot; before the spot's first frame the copy has no parent.
    void SpawnObject();

    void onFrame() override;
    static void declare(platform::Declaration<DropItems>& d);

  private:
    /// The spot's own object (its transform is the parent of what it produces).
    platform::Ref<platform::Object> myTransform;
};
