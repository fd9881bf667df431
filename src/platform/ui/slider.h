#pragma once
// A horizontal slider: a track, its filled part and a round handle, drawn over the object's
// rectangle. Dragging sets `value` from the finger's x; every change of value fires
// onValueChanged, whose bound methods read the new `value` from the slider.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/ui/method_binding.h"
#include "platform/ui/pointer_target.h"

namespace platform {

class Slider : public Behaviour<Slider>, public PointerTarget {
  public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;  ///< [minValue, maxValue]; set it with setValue to notify
    bool wholeNumbers = false;
    bool interactable = true;
    std::vector<MethodBinding> onValueChanged;
    float hitPadding = 24;  ///< logical pixels added above and below the track [>= 0]
    Color trackColor{0.15f, 0.15f, 0.15f, 0.8f};
    Color fillColor{0.95f, 0.75f, 0.3f, 1};
    Color handleColor{1, 1, 1, 1};

    /// Clamps (and rounds, with wholeNumbers) `v`; if that changes `value`, stores it and
    /// fires onValueChanged before returning.
    void setValue(float v);
    /// Stores the clamped value without notifying anyone.
    void setValueWithoutNotify(float v) { value = clampValue(v); }
    /// `value` as a fraction of the range [0, 1].
    float normalizedValue() const;

    void onCreate() override;

    Hit hitTest(Vec2 point, const Placement& where) const override;
    void pointerDown(Vec2 point, const Placement& where) override { drag(point, where); }
    void pointerMove(Vec2 point, const Placement& where) override { drag(point, where); }
    void pointerUp(Vec2, const Placement&, bool) override {}

    static void declare(Declaration<Slider>& d) {
        d.field("minValue", &Slider::minValue)
            .field("maxValue", &Slider::maxValue)
            .field("value", &Slider::value)
            .field("wholeNumbers", &Slider::wholeNumbers)
            .field("interactable", &Slider::interactable)
            .field("onValueChanged", &Slider::onValueChanged)
            .field("hitPadding", &Slider::hitPadding, "logical pixels")
            .field("trackColor", &Slider::trackColor)
            .field("fillColor", &Slider::fillColor)
            .field("handleColor", &Slider::handleColor);
    }

  private:
    float clampValue(float v) const;
    void drag(Vec2 point, const Placement& where);
};

}  // namespace platform
