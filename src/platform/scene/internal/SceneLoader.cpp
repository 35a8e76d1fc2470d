/*
 * Turns the JSON text of a scene, a template or a configuration asset into objects, reporting bad
 * input as a SceneLoadError that names the file and the place in it. A FileLoader serves one file:
 * BuildObject walks the hierarchy depth first, BuildComponent creates behaviours and reads their
 * fields, and the Read overrides receive the fields that refer to something else. References to
 * objects are only queued during the walk, because their target may come later in the file;
 * ResolveReferences fills them in at the end. Until that succeeds the load is uncommitted, and the
 * loader's destructor gives up the roots built so far.
 */
#include "platform/scene/internal/SceneLoader.h"

#include "platform/reflect/Euler.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/internal/JsonIO.h"
#include "platform/scene/AssetDatabase.h"
#include "platform/scene/SceneLoadError.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/internal/SceneManagerAccess.h"

#include <map>

namespace Quillon::internal {
namespace {

using Json = nlohmann::json;

// Objects are built, copied and destroyed recursively; designer hierarchies stay far shallower.
constexpr int kMaxObjectDepth = 64;

// Turns the parser's runtime_error into a SceneLoadError, so malformed JSON reaches callers as the
// same type as the loader's own checks.
Json Parse(std::string_view text, const std::string& file) {
    try {
        return ParseJson(text, file);
    } catch (const std::runtime_error& e) {
        throw SceneLoadError(e.what());
    }
}

// One designer file being read: builds inert objects, collects references and resolves them once
// every object of the file exists.
class FileLoader final : public JsonReadContext {
public:
    FileLoader(SceneManager& manager, std::string file) : _manager(manager), _file(std::move(file)) {}

    // Runs during unwinding when a load throws. Children hang below their root, so handing over
    // the roots covers the whole partial tree. A configuration load never commits, but it has no
    // roots either.
    ~FileLoader() override {
        if (!_committed) {
            for (SceneObject* root : _roots) {
                SceneManagerAccess::ForgetTemplate(_manager, *root);
            }
        }
    }

    // Builds the roots in file order and returns them only after the references are resolved, so a
    // caller never receives a half-linked scene.
    std::vector<SceneObject*> LoadScene(std::string_view text) {
        const Json json = Parse(text, _file);
        if (!json.is_object()) {
            throw SceneLoadError(_file + ": expected {\"objects\": [...]}, got " + DescribeJson(json));
        }
        // Checked before the missing "objects" test so that a misspelling is named: {"object": []}
        // reports the unknown key "object" rather than the general shape.
        for (const auto& [key, value] : json.items()) {
            if (key != "objects") {
                throw SceneLoadError(_file + ": unknown key \"" + key + "\" (a scene has \"objects\")");
            }
        }
        if (!json.contains("objects") || !json["objects"].is_array()) {
            throw SceneLoadError(_file + ": expected {\"objects\": [...]}, got " + DescribeJson(json));
        }
        const Json& objects = json["objects"];
        for (std::size_t i = 0; i < objects.size(); ++i) {
            // BuildObject takes its own entry for the root off the list before returning, so this
            // push leaves each root listed once. Depth counts from 1.
            _roots.push_back(&BuildObject(objects[i], nullptr, "", i, 1));
        }
        ResolveReferences();
        _committed = true;
        return _roots;
    }

    // The whole text is one object, with the same keys as an entry of a scene's "objects". Its ids
    // are its own: a reference in it can only reach objects of the same file.
    SceneObject& LoadTemplate(std::string_view text) {
        const Json json = Parse(text, _file);
        SceneObject& root = BuildObject(json, nullptr, "", 0, 1);
        _roots.push_back(&root);
        ResolveReferences();
        _committed = true;
        return root;
    }

    // Creates the asset named by "type" and fills its fields directly. No scene object is built,
    // so there is nothing to resolve afterwards.
    std::shared_ptr<ConfigAsset> LoadConfig(std::string_view text, const std::string& name) {
        const Json json = Parse(text, _file);
        if (!json.is_object() || !json.contains("type") || !json["type"].is_string()) {
            throw SceneLoadError(_file + ": expected {\"type\": \"<ConfigType>\", <fields>...}, got " +
                                 DescribeJson(json));
        }
        const std::string typeName = json["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::instance().Find(typeName);
        if (!type) {
            throw SceneLoadError(_file + ": unknown configuration type \"" + typeName + "\"");
        }
        // This category test is what the static_cast below rests on; without it another
        // reflectable type could be treated as a ConfigAsset.
        if (type->category() != TypeCategory::Config || !type->canCreate()) {
            throw SceneLoadError(_file + ": \"" + typeName + "\" is not a configuration asset type");
        }
        std::unique_ptr<Reflectable> made = type->Create();
        std::shared_ptr<ConfigAsset> asset(static_cast<ConfigAsset*>(made.release()));
        asset->assetName(name);
        _where = _file + ": ";
        // Must be set before ReadFields, which calls back into ReadReference; scene references are
        // refused there because an asset has no objects of its own to point to.
        _configMode = true;
        try {
            ReadFields(*type, type->Self(*asset), json, *this, {"type"});
        } catch (const FieldError& e) {
            throw SceneLoadError(_where + e.what());
        }
        return asset;
    }

    // Queues the reference instead of setting it, since the target may not exist yet. The
    // destination lies inside the component being read, so that component must stay at its address
    // until ResolveReferences has run. The value must be an object with a string "ref".
    void ReadReference(const ReferenceType& type, void* destination, const Json& value,
                       const std::string& fieldPath) override {
        if (_configMode) {
            throw FieldError("field \"" + fieldPath +
                             "\": a configuration asset cannot refer to scene objects");
        }
        PendingReference pending;
        pending.type = &type;
        pending.destination = destination;
        pending.id = value["ref"].get<std::string>();
        pending.component = value.contains("component") ? value["component"].get<std::string>() : "";
        // Copied, because the next component overwrites _where long before a failure to resolve
        // this reference would be reported.
        pending.where = _where;
        pending.fieldPath = fieldPath;
        _references.push_back(std::move(pending));
    }

    // Stores the name only, after checking that the template exists. Unlike object references,
    // this is also accepted in configuration assets.
    void ReadTemplate(const TemplateRefType& type, void* destination, const std::string& name,
                      const std::string& fieldPath) override {
        AssetDatabase& assets = _manager.assets();
        if (!assets.HasTemplate(name)) {
            throw FieldError("field \"" + fieldPath + "\": no template \"" + name + "\" (" +
                             assets.TemplatePath(name) + ")");
        }
        // A template that names itself, directly or through others, meets its own name while still
        // loading. Asking for it again would recurse, so then only the name is stored.
        if (!assets.IsLoadingTemplate(name)) {
            // Loaded now so its own errors surface with this load (they name its file).
            assets.GetTemplate(name);
        }
        type.SetName(destination, name);
    }

    void ReadConfig(const ConfigRefType& type, void* destination, const std::string& name,
                    const std::string& fieldPath) override {
        AssetDatabase& assets = _manager.assets();
        if (!assets.HasConfig(name)) {
            throw FieldError("field \"" + fieldPath + "\": no configuration asset \"" + name + "\" (" +
                             assets.ConfigPath(name) + ")");
        }
        std::shared_ptr<ConfigAsset> asset = assets.GetConfig(name);
        // Assign refuses an asset of another type. The error then looks up the asset's actual type
        // to name both sides, with "?" when that type is not registered.
        if (!type.Assign(destination, asset)) {
            const ConfigAsset& held = *asset;
            const TypeInfo* actual = TypeRegistry::instance().Find(typeid(held));
            throw FieldError("field \"" + fieldPath + "\": configuration asset \"" + name + "\" is a " +
                             (actual ? actual->name() : std::string("?")) + ", not a " + type.targetName());
        }
    }

private:
    // One reference waiting for its target, with the text needed to report it once the walk has
    // moved on. An empty component means that the file named none.
    struct PendingReference {
        const ReferenceType* type = nullptr;
        void* destination = nullptr;
        std::string id;
        std::string component;
        std::string where;
        std::string fieldPath;
    };

    [[noreturn]] void Fail(const std::string& where, const std::string& problem) {
        throw SceneLoadError(where + problem);
    }

    std::string ObjectWhere(const std::string& path) const { return _file + ": object \"" + path + "\": "; }

    // Reads one of the loader's own keys, such as "layer", through a plain context instead of this
    // loader, and turns a FieldError into a SceneLoadError that starts with the given place.
    template <class T>
    T ReadPlain(const Json& value, const std::string& where, const std::string& field) {
        T out{};
        JsonReadContext plain;
        try {
            ReadValue(ValueTypeOf<T>(), &out, value, plain, field);
        } catch (const FieldError& e) {
            Fail(where, e.what());
        }
        return out;
    }

    // Builds one object and then, recursively, its children. It is attached to its parent or
    // listed as a root before anything else is read, so a failure further down still finds it
    // through a root.
    SceneObject& BuildObject(const Json& json, SceneObject* parent, const std::string& parentPath,
                             std::size_t index, int depth) {
        // Names the object by position until its name is known: the second child of "A" is
        // reported as "A/#1", the first root as "#0".
        const std::string slot = (parentPath.empty() ? "" : parentPath + "/") + "#" + std::to_string(index);
        if (!json.is_object()) {
            Fail(_file + ": object \"" + slot + "\": ", "expected an object, got " + DescribeJson(json));
        }
        if (!json.contains("name") || !json["name"].is_string()) {
            Fail(_file + ": object \"" + slot + "\": ",
                 json.contains("name")
                     ? "field \"name\": expected a string, got " + DescribeJson(json["name"])
                     : "missing \"name\"");
        }
        const std::string name = json["name"].get<std::string>();
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        const std::string where = ObjectWhere(path);

        SceneObject& object = SceneManagerAccess::NewObject(_manager, name, true);
        if (parent) {
            // Keeps the local values, as the pose keys below are relative to the parent.
            object.transform().SetParent(&parent->transform(), false);
        } else {
            // Tracked at once so a failure frees it.
            _roots.push_back(&object);
        }

        for (const auto& [key, value] : json.items()) {
            // These three are handled outside the loop, so components and children are added after
            // the active state, layer, tag and pose are set, wherever the keys stand in the file.
            if (key == "name" || key == "components" || key == "children") {
                continue;
            }
            if (key == "id") {
                const std::string id = ReadPlain<std::string>(value, where, "id");
                // Ids are unique across the file, not just among siblings. On a duplicate, emplace
                // keeps the first holder, which the message then names.
                if (!_ids.emplace(id, &object).second) {
                    Fail(where, "duplicate id \"" + id + "\" (also on \"" + _ids[id]->path() + "\")");
                }
            } else if (key == "active") {
                object.SetActive(ReadPlain<bool>(value, where, "active"));
            } else if (key == "layer") {
                const int layer = ReadPlain<int>(value, where, "layer");
                if (layer < 0 || layer > 31) {
                    Fail(where, "field \"layer\": expected a number in 0..31, got " + DescribeJson(value));
                }
                object.layer(layer);
            } else if (key == "tag") {
                object.tag(ReadPlain<std::string>(value, where, "tag"));
            } else if (key == "position") {
                object.transform().localPosition(ReadPlain<glm::vec3>(value, where, "position"));
            } else if (key == "rotation") {
                object.transform().localRotation(ReadPlain<glm::quat>(value, where, "rotation"));
            } else if (key == "scale") {
                object.transform().localScale(ReadPlain<glm::vec3>(value, where, "scale"));
            } else {
                Fail(where, "unknown key \"" + key + "\"");
            }
        }

        if (json.contains("components")) {
            const Json& components = json["components"];
            if (!components.is_array()) {
                Fail(where, "field \"components\": expected an array, got " + DescribeJson(components));
            }
            for (std::size_t i = 0; i < components.size(); ++i) {
                BuildComponent(object, components[i], where, i);
            }
        }
        if (json.contains("children")) {
            const Json& children = json["children"];
            if (!children.is_array()) {
                Fail(where, "field \"children\": expected an array, got " + DescribeJson(children));
            }
            // A root has depth 1, so objects may stand at levels 1 to 64. One at level 64 passes
            // with an empty "children" array and fails with a single child.
            if (!children.empty() && depth == kMaxObjectDepth) {
                Fail(where, "children nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
            }
            for (std::size_t i = 0; i < children.size(); ++i) {
                BuildObject(children[i], &object, path, i, depth + 1);
            }
        }
        if (parent == nullptr) {
            // Children never enter the list, so the last entry is this root. LoadScene or
            // LoadTemplate puts it back at once.
            _roots.pop_back(); // the caller keeps it
        }
        return object;
    }

    // Creates one behaviour, adds it to the object and then reads its fields in place, so that
    // queued references point into the behaviour the object holds.
    void BuildComponent(SceneObject& object, const Json& json, const std::string& where, std::size_t index) {
        const std::string slot = "component #" + std::to_string(index) + ": ";
        if (!json.is_object()) {
            Fail(where + slot, "expected an object, got " + DescribeJson(json));
        }
        if (!json.contains("type") || !json["type"].is_string()) {
            Fail(where + slot, json.contains("type")
                                   ? "field \"type\": expected a string, got " + DescribeJson(json["type"])
                                   : "missing \"type\"");
        }
        const std::string typeName = json["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::instance().Find(typeName);
        if (!type) {
            Fail(where, "unknown component type \"" + typeName + "\"");
        }
        const std::string componentWhere = where + "component \"" + typeName + "\": ";
        if (type->category() != TypeCategory::Component || !type->canCreate()) {
            Fail(componentWhere, "not a behaviour type");
        }
        std::unique_ptr<Reflectable> made = type->Create();
        // The registered category alone does not prove the class, so the cast is checked too.
        // Until release, made still owns the instance and frees it if this fails.
        auto* behaviour = dynamic_cast<Behaviour*>(made.get());
        if (!behaviour) {
            Fail(componentWhere, "not a behaviour type");
        }
        made.release();
        Behaviour& added = object.AddComponent(std::unique_ptr<Behaviour>(behaviour));
        if (json.contains("enabled")) {
            added.enabled(ReadPlain<bool>(json["enabled"], componentWhere, "enabled"));
        }
        // ReadReference copies this prefix while ReadFields runs, so it has to be set first.
        _where = componentWhere;
        try {
            ReadFields(*type, type->Self(added), json, *this, {"type", "enabled"});
        } catch (const FieldError& e) {
            Fail(componentWhere, e.what());
        }
    }

    // Runs once the whole file is built, so a reference may point forward, backward or to its own
    // object. The first one that cannot be resolved ends the load.
    void ResolveReferences() {
        for (const PendingReference& pending : _references) {
            auto it = _ids.find(pending.id);
            const std::string fail = pending.where + "field \"" + pending.fieldPath + "\": ";
            if (it == _ids.end()) {
                throw SceneLoadError(fail + "no object with id \"" + pending.id + "\" in this file");
            }
            SceneObject& target = *it->second;
            if (pending.type->kind() == ValueKind::ObjectRef) {
                // "Transform" is let through although it is no behaviour; the object itself is
                // assigned in either case.
                if (!pending.component.empty() && pending.component != "Transform") {
                    throw SceneLoadError(fail + "a reference to a " + pending.type->targetName() +
                                         " takes no \"component\"");
                }
                pending.type->Assign(pending.destination, &target);
                continue;
            }
            Behaviour* chosen = nullptr;
            if (!pending.component.empty()) {
                // Looked up first only to tell a type that does not exist from one that this
                // object lacks.
                const TypeInfo* wanted = TypeRegistry::instance().Find(pending.component);
                if (!wanted) {
                    throw SceneLoadError(fail + "unknown component type \"" + pending.component + "\"");
                }
                chosen = target.GetComponent(pending.component);
                if (!chosen) {
                    throw SceneLoadError(fail + "object \"" + target.path() + "\" (id \"" + pending.id +
                                         "\") has no component \"" + pending.component + "\"");
                }
                if (!pending.type->Assign(pending.destination, chosen)) {
                    throw SceneLoadError(fail + "component \"" + pending.component + "\" is not a " +
                                         pending.type->targetName());
                }
                continue;
            }
            // Without "component": the first component of the field's type.
            for (std::size_t i = 0; i < target.componentCount() && !chosen; ++i) {
                // Assign doubles as the type test: it returns false for a component that does not
                // fit, and the loop moves on. With a reference to the second of two types, index 0
                // is refused and index 1 taken.
                if (pending.type->Assign(pending.destination, &target.GetComponentAt(i))) {
                    chosen = &target.GetComponentAt(i);
                }
            }
            if (!chosen) {
                throw SceneLoadError(fail + "object \"" + target.path() + "\" (id \"" + pending.id +
                                     "\") has no " + pending.type->targetName() + " component");
            }
        }
    }

    SceneManager& _manager;
    std::string _file;
    // Error prefix of the component or asset whose fields are being read.
    std::string _where;
    // Roots the destructor gives up if the load fails; on success they are the scene's result.
    std::vector<SceneObject*> _roots;
    // Objects by their "id" key; those without one cannot be the target of a reference.
    std::map<std::string, SceneObject*> _ids;
    std::vector<PendingReference> _references;
    bool _configMode = false;
    // Set as the last step before a scene or template is returned; from then on the destructor
    // leaves the objects alone.
    bool _committed = false;
};

} // namespace

// Uses a fresh loader, so ids and pending references never carry over from one file to another.
// The returned pointers outlive it because the load was committed.
std::vector<SceneObject*> BuildSceneObjects(SceneManager& manager, std::string_view json,
                                            const std::string& file) {
    FileLoader loader(manager, file);
    return loader.LoadScene(json);
}

SceneObject& BuildTemplate(SceneManager& manager, std::string_view json, const std::string& file) {
    FileLoader loader(manager, file);
    return loader.LoadTemplate(json);
}

// The manager is needed even without scene objects: fields that name templates or other
// configuration assets are looked up in its assets.
std::shared_ptr<ConfigAsset> BuildConfig(SceneManager& manager, std::string_view json,
                                         const std::string& file, const std::string& name) {
    FileLoader loader(manager, file);
    return loader.LoadConfig(json, name);
}

} // namespace Quillon::internal
