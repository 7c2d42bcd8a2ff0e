/*
 * Restores the stored switches and the language at the start, and passes later changes on. Sound
 * and music become volumes in SoundMgr, while a language goes to storage, to Label and out as a
 * message. Vibration is pushed nowhere: Vibrate looks at the switch on each call.
 */
#include "framework/settings/settings_mgr.h"

#include "engine/ui/label.h"
#include "framework/core/send.h"
#include "framework/save/local_save.h"
#include "framework/settings/sound_mgr.h"
#include "platform/device_service.h"
#include "platform/platform.h"

namespace {

// The language list has an entry for ChineseSimplified but none for plain Chinese. Without this
// step a device that reports plain Chinese would start in English.
LanguageId Canonical(LanguageId lang) {
    return lang == LanguageId::Chinese ? LanguageId::ChineseSimplified : lang;
}

/// Chooses the regional forms of Han characters.
std::string_view ScriptTag(LanguageId lang) {
    switch (lang) {
        case LanguageId::Japanese: return "ja";
        case LanguageId::Korean: return "ko";
        case LanguageId::ChineseTraditional: return "zh-Hant";
        default: return "zh-Hans";
    }
}

}  // namespace

void SettingsMgr::Init() {
    // Read again, for a store that has changed since the manager was made.
    for (ZTBool* open : {&m_openSound, &m_openMusic, &m_openVibrate}) open->SetKey(open->Key(), true);
    // Has to follow the reading above, as the volumes are worked out from the switches.
    ApplyVolumes();
    // This also stores the result, so a language taken from the device or the English fallback
    // counts as the saved one at the next start.
    SetCurLang(StartLanguage());
}

void SettingsMgr::SetOpenSound(bool open) {
    m_openSound.SetValue(open);
    ApplyVolumes();
}

void SettingsMgr::SetOpenMusic(bool open) {
    m_openMusic.SetValue(open);
    ApplyVolumes();
}

void SettingsMgr::SetCurLang(LanguageId lang) {
    curLang = lang;
    LocalSave::SetInt(LANGUAGE_KEY, static_cast<int>(lang));
    Label::SetLanguage(ScriptTag(lang));
    // Sent last, so that listeners which read CurLang, as SettingWindow does, find the new
    // language in place.
    Send::SendMsg<SendType::LangChange>();
}

std::string SettingsMgr::GetLanguageDesc(LanguageId lang) const {
    // Plain Chinese finds the simplified name; a language outside the list reads "English".
    const std::string* name = languageDic.Find(Canonical(lang));
    return name ? *name : "English";
}

void SettingsMgr::Vibrate(HapticType type) {
    if (Instance().OpenVibrate()) platform::Haptics().Play(type);
}

OrderedMap<LanguageId, std::string> SettingsMgr::LanguageNames() {
    return {
        {LanguageId::English, "English"},
        {LanguageId::ChineseSimplified, "简体中文"},
        {LanguageId::ChineseTraditional, "繁體中文"},
        {LanguageId::German, "Deutsch"},
        {LanguageId::Spanish, "Español"},
        {LanguageId::French, "français"},
        {LanguageId::Indonesian, "Bahasa Indonesia"},
        {LanguageId::Italian, "Italiano"},
        {LanguageId::Japanese, "日本語"},
        {LanguageId::Korean, "한국인"},
        {LanguageId::Portuguese, "português"},
        {LanguageId::Russian, "русский"},
        {LanguageId::Thai, "ไทย"},
        {LanguageId::Turkish, "Türk"},
        {LanguageId::Vietnamese, "Tiếng Việt"},
    };
}

LanguageId SettingsMgr::StartLanguage() const {
    if (LocalSave::HasKey(LANGUAGE_KEY)) {
        return static_cast<LanguageId>(LocalSave::GetInt(LANGUAGE_KEY, static_cast<int>(LanguageId::English)));
    }
    const LanguageId device = Canonical(static_cast<LanguageId>(platform::Device().Language()));
    return languageDic.contains(device) ? device : LanguageId::English;
}

void SettingsMgr::ApplyVolumes() const {
    // The second argument means closed, hence the negation. With music on and sound off, the music
    // gets 0.5 and the sounds get 0.
    SoundMgr::SetMusicVol(musicValue, !OpenMusic());
    SoundMgr::SetSoundVo(soundValue, !OpenSound());
}
