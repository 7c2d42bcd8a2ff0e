#pragma once

#include <functional>

#include "framework/config/json_info.h"
#include "framework/core/singleton.h"
#include "framework/save/zt_values.h"

struct JsonNode;

/// Holds the switches, in three layers: the built-in defaults, the values cached from the last run, and the
/// configuration document with the player's test group on top.
class JsonMgr : public Singleton<JsonMgr> {
public:
    /// Applies the cached values. `onReady` runs when a document has been applied for a player in the test.
    void Init(std::function<void()> onReady);
    /// A text that is no JSON object is logged and applies nothing.
    void ReadyJson(std::string_view json);
    /// For a document that came too late: only its advertising values are looked at.
    void ReadyJsonTimeOut(std::string_view json);

    const JsonInfo& GetJsonInfo() const { return jsonInfo; }
    /// Empty while undecided, "Null" outside the test, else the group's path.
    const std::string& JoinABTName() const { return m_abtName.Value(); }
    void SetJoinABTName(std::string name) { m_abtName.SetValue(std::move(name)); }

    /// Sets the switch "DefaultValues.name" and caches the text. A text that does not parse changes nothing.
    void CoverData(const std::string& key, const std::string& value);
    void InitData(const std::string& key, const std::string& defaultValue);
    static std::string GetSaveKey(const std::string& key);
    /// The cached text, or "".
    static std::string GetValue(const std::string& key);

    JsonInfo jsonInfo;

private:
    static constexpr std::string_view JOIN_ABT_NAME_KEY = "JoinABTName";
    static constexpr std::string_view CUR_KEY = "CurKey";

    static void CheckJToken(std::string_view name, const JsonNode* node,
                            const std::function<void(const JsonNode&)>& doneCallBack);
    void SaveJToken(const JsonNode& node);
    void SaveABTValue(const JsonNode& group);
    bool TakesPartInTest();
    void ABTGroup(const JsonNode& groups);
    static const JsonNode* RandomAB(const JsonNode& groups);

    ZTString m_abtName;
    std::function<void()> callback;
};
