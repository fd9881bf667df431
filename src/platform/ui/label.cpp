/*
 * Keeps a LocalizedLabel's text in step with its phrase: setPhrase() stores the name and refresh()
 * looks it up, so code that assigns `phrase` directly must call refresh() itself.
 */
#include "platform/ui/label.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/ui/localization.h"

namespace platform {

void LocalizedLabel::setPhrase(std::string name) {
    phrase = std::move(name);
    refresh();
}

void LocalizedLabel::refresh() {
    if (phrase.empty()) {
        text.clear();
        return;
    }
    Localization* languages = Localization::of(engine());
    text = languages ? languages->phrase(phrase) : phrase;
}

}  // namespace platform

QUIVER_REGISTER_COMPONENT(platform::Label)
QUIVER_REGISTER_COMPONENT(platform::LocalizedLabel)
