/*
 * Loads clips by name and hands them to Audio, holding back a sound that repeats too soon.
 */
#include "framework/settings/sound_mgr.h"

#include "engine/audio/audio.h"
#include "framework/pool/local_asset_mgr.h"

void SoundMgr::PlaySound(std::string_view name) {
    auto& record = Instance().playRecord;
    const auto last = record.find(name);
    if (last != record.end() && Clock::Time() - last->second < playCD) return;
    // A skipped call leaves the old time in place, so constant repeats still sound about every 0.1
    // seconds. A name without a clip is stamped too.
    record.insert_or_assign(std::string(name), Clock::Time());
    if (const auto clip = LocalAssetMgr::Load_Music(name)) Audio::PlayOneShot(*clip);
}

void SoundMgr::PlayMusic(std::string_view name) {
    if (const auto clip = LocalAssetMgr::Load_Music(name)) Audio::PlayMusic(*clip);
}

void SoundMgr::SetMusicVol(float vol, bool close) {
    Audio::SetMusicVolume(close ? 0 : vol);
}

void SoundMgr::SetSoundVo(float vol, bool close) {
    Audio::SetOneShotVolume(close ? 0 : vol);
}
