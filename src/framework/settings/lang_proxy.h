#pragma once

#include "engine/scene/component.h"
#include "framework/core/subscriptions.h"
#include "framework/prelude.h"

/// Keeps the label of its node in the current language. Without a key, the label's own text is the key.
class LangProxy : public Component, public Subscriptions {
public:
    void Load(const Element& element) override;
    void OnCreate() override;

    void SetData(std::string key, std::vector<FormatArg> args = {});

private:
    void Bind();
    void Draw();

    std::string baseKey;
    std::vector<FormatArg> objs;
    Handle<Label> txt;
    bool hasInit = false;
};
