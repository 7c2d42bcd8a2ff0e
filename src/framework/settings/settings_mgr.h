#pragma once

#include "engine/core/ordered_map.h"
#include "framework/core/singleton.h"
#include "framework/save/zt_values.h"
#include "framework/settings/language_id.h"
#include "platform/haptics_service.h"

using platform::HapticType;

/// The player's settings: sound, music, vibration and language. Each is stored as it changes.
class SettingsMgr : public Singleton<SettingsMgr> {
public:
    void Init();

    bool OpenSound() const { return m_openSound.Value(); }
    bool OpenMusic() const { return m_openMusic.Value(); }
    bool OpenVibrate() const { return m_openVibrate.Value(); }
    void SetOpenSound(bool open);
    void SetOpenMusic(bool open);
    void SetOpenVibrate(bool open) { m_openVibrate.SetValue(open); }

    static LanguageId CurLang() { return curLang; }
    /// Also sends `LangChange`.
    static void SetCurLang(LanguageId lang);
    /// A language's name in that language.
    std::string GetLanguageDesc(LanguageId lang) const;

    /// Nothing while vibration is off.
    static void Vibrate(HapticType type);
    static void BtnVibrate() { Vibrate(HapticType::LightImpact); }

    /// In the order of the language list.
    const OrderedMap<LanguageId, std::string> languageDic = LanguageNames();

private:
    static constexpr std::string_view SOUND_KEY = "OpenSound";
    static constexpr std::string_view MUSIC_KEY = "OpenMusic";
    static constexpr std::string_view VIBRATE_KEY = "OpenVibrate";
    static constexpr std::string_view LANGUAGE_KEY = "CurLanguage";
    static constexpr float musicValue = 0.5f;
    static constexpr float soundValue = 1;

    static OrderedMap<LanguageId, std::string> LanguageNames();
    LanguageId StartLanguage() const;
    void ApplyVolumes() const;

    // Bound from the start, so that a switch turned before Init is stored under its key.
    ZTBool m_openSound{std::string(SOUND_KEY), true};
    ZTBool m_openMusic{std::string(MUSIC_KEY), true};
    ZTBool m_openVibrate{std::string(VIBRATE_KEY), true};
    // Not a saved field: while the key is missing, the device chooses the language at the start.
    static inline LanguageId curLang = LanguageId::English;
};
