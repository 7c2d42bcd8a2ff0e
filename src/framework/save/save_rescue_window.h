#pragma once

#include <cstddef>

#include "framework/ui/base_window_wrapper.h"
#include "platform/preference_store.h"

/// Tells the player that the save was damaged: what could be read back, and how old the backup that gave the rest
/// is, or that a new game begins; and where the damaged file is kept.
class SaveRescueWindow : public BaseWindowWrapper<SaveRescueWindow> {
public:
    /// The mended sentence: its English text and the number in it.
    struct Sentence {
        std::string_view text;
        long long count = 0;
    };

    static void Show(const platform::PreferenceStore::Rescue& rescue);
    /// What the player reads of a save that took values from a backup `seconds` old; without one, the sentence that
    /// names none.
    static Sentence Mended(std::size_t fromBackup, double seconds);

private:
    void InitCtrl() override;
    void InitMsg() override;

    Handle<Label> title;
    Handle<Label> txtPath;
    Handle<Node> mended;
    Handle<Node> fresh;
    Handle<Label> txtMended;
    Handle<Node> txtFresh;
    Handle<Button> btnOK;
};
