/*
 * Turns a failed start into words for the player. Every failure is printed, but only the exception
 * type for a second copy also yields a dialog box, whose sentences are looked up in the language
 * table.
 */
#include "app/start_error.h"

#include <iostream>

#include "engine/host/error_box.h"
#include "framework/data/ref_data_mgr.h"
#include "framework/settings/ref_language.h"
#include "platform/local/local_device.h"
#include "platform/platform.h"

namespace {

std::string Translated(const std::string& key, int language) {
    // A start can fail before the game has loaded its tables, so the language table is loaded here
    // when it is still empty.
    if (RefLanguage::cacheMap.empty()) RefDataMgr::LoadGeneric(RefLanguage::cacheMap);
    const RefLanguage* row = RefLanguage::cacheMap.Find(key);
    const std::string* cell = row ? &row->Column(static_cast<LanguageId>(language)) : nullptr;
    // The key is itself the English sentence, so a missing row or an empty cell still gives
    // readable text.
    return cell && !cell->empty() ? *cell : key;
}

}  // namespace

std::optional<ErrorBox> ErrorBoxFor(const std::exception& failure, int deviceLanguage) {
    const auto* secondCopy = dynamic_cast<const platform::SecondCopyError*>(&failure);
    if (!secondCopy) return std::nullopt;
    return ErrorBox{
        .title = Translated("Yolkmere is already running", deviceLanguage),
        .text = Translated("Another copy of Yolkmere is already playing on this save. Close it, then start the game "
                           "again.",
                           deviceLanguage) +
                "\n\n" + secondCopy->folder,
    };
}

void ReportStartError(const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    // The player's own choice of language is in the save that the other copy holds.
    if (const auto box = ErrorBoxFor(failure, platform::LocalDevice().Language())) {
        engine::ShowErrorBox(box->title, box->text);
    }
}
