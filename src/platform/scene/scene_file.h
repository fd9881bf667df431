#pragma once
// A scene file: assets/scenes/<file>, holding {"objects": [ top objects ]} (see
// object_builder.h for an object).
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/scene/json_parse.h"
#include "platform/scene/load_errors.h"
#include "platform/scene/scene_context.h"

namespace platform {

/// Reads and parses a scene file (`file` relative to the assets folder). False with errors.
bool readSceneFile(SceneContext& context, const std::string& file, Json& doc, LoadErrors& errors);

/// Creates the scene's objects in play; call inside an Engine::ActivationBatch so that
/// onCreate runs once all exist. Returns the top objects; problems go to `errors`.
std::vector<Object*> buildScene(Engine& engine, SceneContext& context, const std::string& file,
                                const Json& doc, LoadErrors& errors);

/// Checks a scene without touching the engine in play: the scene is built in a scratch
/// engine, out of play, and every problem goes to `errors`. True when there were none.
bool checkScene(SceneContext& context, const std::string& file, const Json& doc,
                LoadErrors& errors);

}  // namespace platform
