/*
 * Draws a label from a key and its arguments, once when bound and again on each `LangChange`.
 */
#include "framework/settings/lang_proxy.h"

#include "engine/ui/label.h"
#include "framework/settings/ref_language.h"

void LangProxy::Load(const Element& element) {
    element.Read("baseKey", baseKey);
}

void LangProxy::OnCreate() {
    Bind();
}

void LangProxy::SetData(std::string key, std::vector<FormatArg> args) {
    // Finds the label first when this is called before `OnCreate`; later calls return at once.
    Bind();
    baseKey = std::move(key);
    objs = std::move(args);
    Draw();
}

void LangProxy::Bind() {
    if (hasInit) return;
    txt = Get<Label>();
    // Must precede `Draw`, which overwrites this text.
    if (baseKey.empty()) baseKey = txt->Text();
    Draw();
    Listen<SendType::LangChange>(&LangProxy::Draw);
    hasInit = true;
}

void LangProxy::Draw() {
    if (!baseKey.empty()) txt->SetText(RefLanguage::GetValueParam(baseKey, objs));
}
