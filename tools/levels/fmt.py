# Writes scene/template JSON readably: one line per component, objects nested by indent.
import json

def _one(v):
    return json.dumps(v, ensure_ascii=False, separators=(", ", ": "))

def _obj(o, ind):
    pad = "  " * ind
    keys = [k for k in o if k not in ("components", "children", "overrides")]
    head = ", ".join(f"{json.dumps(k)}: {_one(o[k])}" for k in keys)
    lines = [pad + "{" + head]
    for key in ("overrides", "components"):
        if o.get(key):
            lines[-1] += f', "{key}": ['
            items = [pad + "    " + _one(c) for c in o[key]]
            lines.append(",\n".join(items))
            lines.append(pad + "  ]")
    if o.get("children"):
        lines[-1] += ', "children": ['
        lines.append(",\n".join(_obj(c, ind + 2) for c in o["children"]))
        lines.append(pad + "  ]")
    lines[-1] += "}"
    return "\n".join(lines)

def scene(objects):
    # Every scene also gets what any scene needs when it is the first one started (kit.py).
    from kit import every_scene
    objects = list(objects) + every_scene()
    return '{"objects": [\n' + ",\n".join(_obj(o, 1) for o in objects) + "\n]}\n"

def template(obj):
    return '{"object":\n' + _obj(obj, 1) + "\n}\n"
