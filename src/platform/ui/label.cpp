#include "platform/ui/label.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/ui/ui_module.h"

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
    auto* ui = engine().module<UIModule>();
    text = ui ? ui->localization().phrase(phrase) : phrase;
}

}  // namespace platform

QUIVER_REGISTER_COMPONENT(platform::Label)
QUIVER_REGISTER_COMPONENT(platform::LocalizedLabel)
