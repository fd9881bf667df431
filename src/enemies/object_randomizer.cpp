/*
 * Picks an object at random in proportion to its weight. At creation the weights are laid end to
 * end as half-open intervals from 0 to weightSum, and a pick draws a number in that span and
 * returns the entry whose interval holds it. Weights changed later count only after both the sum
 * and the ranges are computed again.
 */
#include "enemies/object_randomizer.h"

#include <charconv>
#include <string>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"

using namespace platform;

namespace {
constexpr const char* kEmptyList =
    "ObjectRandomizer does not have any objects to choose from. Please assign at least one object.";

std::string shortest(float v) {
    char buf[32];
    // to_chars writes no terminating zero, so the string is built from the two pointers.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}
}  // namespace

void ObjectInfo::declare(Declaration<ObjectInfo>& d) {
    d.field("obj", &ObjectInfo::obj)
        .field("weighting", &ObjectInfo::weighting)
        .atLeast(0)
        .field("rangeStart", &ObjectInfo::rangeStart)
        .field("rangeEnd", &ObjectInfo::rangeEnd);
}

void ObjectRandomizer::declare(Declaration<ObjectRandomizer>& d) {
    d.field("objectInfos", &ObjectRandomizer::objectInfos);
}

void ObjectRandomizer::onCreate() {
    // The sum comes before the ranges because WeightSum may rewrite the weights that UpdateRanges
    // lays out.
    weightSum = WeightSum();
    CheckForValidList();
    UpdateRanges();
}

float ObjectRandomizer::WeightSum() {
    float sum = 0;
    for (const auto& info : objectInfos) sum += info.weighting;
    // Three entries of weight 0 all become 1 and the sum becomes 3, an even chance for each.
    if (sum != 0 || objectInfos.empty()) return sum;
    log::warning("None of the listed objects have any weighting. Setting all weightings to 1.");
    for (auto& info : objectInfos) info.weighting = 1;
    return static_cast<float>(objectInfos.size());
}

void ObjectRandomizer::CheckForValidList() {
    if (objectInfos.empty()) log::error(kEmptyList);
    for (size_t i = 0; i < objectInfos.size(); ++i) {
        // This only reports: the entry keeps its interval, and picking it returns null.
        if (!objectInfos[i].obj)
            log::error("Element " + std::to_string(i + 1) +
                       " in object list does not have an object reference assigned.");
    }
}

void ObjectRandomizer::UpdateRanges() {
    float running = 0;
    for (auto& info : objectInfos) {
        // Weights 1 and 3 give [0, 1) and [1, 4), so a draw of 2.5 picks the second. A weight of 0
        // gives an empty interval, which contains no number.
        info.rangeStart = running;
        running += info.weighting;
        info.rangeEnd = running;
    }
}

Object* ObjectRandomizer::RandomObject() {
    if (objectInfos.empty()) {
        log::error(kEmptyList);
        return nullptr;
    }
    const float r = Random::range(0.0f, weightSum);
    for (const auto& info : objectInfos)
        if (info.RangeContains(r)) return info.obj.get();
    // A draw equal to the last rangeEnd lies in no half-open interval; the first entry then serves
    // as the pick.
    log::error("No object has a range that contains " + shortest(r) +
               ". This should never happen.");
    return objectInfos.front().obj.get();
}

QUIVER_REGISTER_COMPONENT(ObjectRandomizer)
