#pragma once

#include <concepts>
#include <unordered_map>

#include "engine/scene/node.h"
#include "framework/core/singleton.h"

/// Keeps idle copies of the templates in "Prefab/" for reuse. A copy is named by its key, "path/name(Clone)", and
/// must keep that name to be found again. Copies that stayed idle through a whole `sparePeriod` are let go, so that a
/// busy moment does not keep its peak for the rest of the run.
class ObjectPool : public Singleton<ObjectPool> {
public:
    /// Seconds of play.
    static constexpr double sparePeriod = 120;

    void Init();
    /// Forgets the idle copies and the templates; the nodes stay in the scene.
    void Clear();
    /// The node "Pool", under which idle copies are parked.
    static Node& PoolTrans();
    static Node& GetTrans() { return PoolTrans(); }

    /// A shown copy of "Prefab/path/name", or nothing when that is missing. `reset` zeroes its local position and
    /// rotation; otherwise a reused copy stays where it was in the world.
    static Handle<Node> GetGO(std::string_view path, std::string_view name, Node& parent, bool reset = true);
    static Handle<Node> Get(std::string_view path, std::string_view name, Node& parent, bool reset = true) {
        return GetGO(path, name, parent, reset);
    }
    static Handle<Node> Get(std::string_view path, std::string_view name, bool reset = true) {
        return GetGO(path, name, PoolTrans(), reset);
    }
    static Handle<Node> Get(std::string_view name, Node& parent, bool reset = true) {
        return GetGO({}, name, parent, reset);
    }
    /// A template, so that a second text is never taken for the flag.
    template <std::same_as<bool> Flag = bool>
    static Handle<Node> Get(std::string_view name, Flag reset = true) {
        return GetGO({}, name, PoolTrans(), reset);
    }
    /// Hides it for reuse; nothing when it is idle already.
    static Node& Recycle(Node& go, bool resetParent = true);

    /// Shows "Prefab/Particle/fxName" at a world position and recycles it after `time` seconds.
    static Handle<Node> PlayFx(std::string_view fxName, float time, Vec3 position, Vec3 scale = Vec3(1));

    /// The template "path/name" itself, not a copy.
    static const Element* GetObj(std::string_view path, std::string_view name);
    static const Element& RecycleObj(const Element& asset);

    /// The hidden copy of "Prefab/path/name" that `ZTModelImage` copies from, without its keeper; or nothing.
    static Handle<Node> GetZTModelImageTemplate(std::string_view path, std::string_view name);

    /// Destroys the idle copies that none took since the last call, and the model templates that no model image
    /// shows and none asked for meanwhile. Runs every `sparePeriod` by itself.
    void LetGoOfSpares();

private:
    struct IdleList {
        std::vector<Handle<Node>> copies;  // the oldest first
        std::size_t fewest = 0;            // of them since the last letting go: that many were not needed
    };
    struct ModelTemplate {
        Handle<Node> model;
        bool asked = true;  // since the last letting go
    };

    Handle<Node> TakeIdle(const std::string& key);

    Handle<Node> poolTrans;
    double sparesSince = 0;
    std::unordered_map<std::string, IdleList> poolDic;
    std::unordered_map<std::string, const Element*> GODic;
    std::unordered_map<std::string, std::vector<const Element*>> allPoolDic;
    std::unordered_map<std::string, ModelTemplate> ZTModelImagePoolDic;
};
