#pragma once
// A weighted random pick among designer-listed objects: drops, wave enemies, spawn points.
#include <vector>

#include "platform/core/behaviour.h"

/// One candidate of a randomizer.
struct ObjectInfo {
    platform::Ref<platform::Object> obj;  ///< a template or an object of the scene
    float weighting = 1;                  ///< relative chance [>= 0]
    float rangeStart = 0;                 ///< start of its interval, computed at creation
    float rangeEnd = 0;                   ///< end of its interval, computed at creation

    float RangeStart() const { return rangeStart; }
    float RangeEnd() const { return rangeEnd; }
    void RangeStart(float v) { rangeStart = v; }
    void RangeEnd(float v) { rangeEnd = v; }
    bool RangeContains(float number) const { return rangeStart <= number && number < rangeEnd; }

    static void declare(platform::Declaration<ObjectInfo>& d);
};

class ObjectRandomizer : public platform::Behaviour<ObjectRandomizer> {
  public:
    std::vector<ObjectInfo> objectInfos;

    /// One weighted pick; none (with an error) for an empty list.
    platform::Object* RandomObject();
    float WeightSum();
    void CheckForValidList();
    void UpdateRanges();

    void onCreate() override;
    static void declare(platform::Declaration<ObjectRandomizer>& d);

  private:
    float weightSum = 0;
};
