/*
 * Fills and opens the window about a damaged save. `Show` chooses between the repaired and the
 * fresh face, lets `Mended` word the age of the backup, and opens the window once its labels are
 * set. It writes through the handles bound in `InitCtrl`, so that must have run by the time
 * `Instance()` returns.
 */
#include "framework/save/save_rescue_window.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/tools/util.h"

namespace {

/// A path has no spaces: these let it wrap after each folder.
std::string WithBreaksAfterFolders(const std::string& path) {
    std::string text;
    for (const char c : path) {
        text += c;
        // The added character has no width, so the path looks the same but is no longer the same
        // text: use the result for display only.
        if (c == '/') text += "\u200B";
    }
    return text;
}

constexpr double minute = 60, hour = 60 * minute, day = 24 * hour;

}  // namespace

void SaveRescueWindow::Show(const platform::PreferenceStore::Rescue& rescue) {
    SaveRescueWindow& window = Instance();
    // A single value read back is enough to count as a repair.
    const bool repaired = rescue.kept > 0;
    Util::SetText(window.title, repaired ? "Save repaired" : "A fresh start");
    const Sentence sentence = Mended(rescue.fromBackup, rescue.backupAge);
    Util::SetText(window.txtMended, sentence.text, sentence.count);
    window.txtPath->SetText(WithBreaksAfterFolders(rescue.movedTo));
    // All four nodes are set on each call, so nothing from an earlier showing stays visible.
    for (Node* node : {&*window.mended, &window.txtMended->node()}) node->SetActive(repaired);
    for (Node* node : {&*window.fresh, &*window.txtFresh}) node->SetActive(!repaired);
    WindowMgr::OpenWindow<SaveRescueWindow>();
}

SaveRescueWindow::Sentence SaveRescueWindow::Mended(std::size_t fromBackup, double seconds) {
    // The age means nothing when the backup gave no values, so it is ignored here.
    if (fromBackup == 0) {
        return {
            "Your save was damaged. The chickens gathered up all they could read of it, and play goes on from "
            "there. The damaged file is kept as:"};
    }
    // Each text is whole, for the languages whose words change with the number.
    struct Unit {
        double seconds;
        std::string_view one, many;
    };
    // Ordered from the longest unit to the shortest, because the loop below takes the first one
    // that fits at least once.
    static constexpr Unit units[] = {
        {day,
         "Your save was damaged. The chickens gathered up all they could read of it, and took the rest from a backup "
         "made a day ago. The damaged file is kept as:",
         "Your save was damaged. The chickens gathered up all they could read of it, and took the rest from a backup "
         "made {0} days ago. The damaged file is kept as:"},
        {hour,
         "Your save was damaged. The chickens gathered up all they could read of it, and took the rest from a backup "
         "made an hour ago. The damaged file is kept as:",
         "Your save was damaged. The chickens gathered up all they could read of it, and took the rest from a backup "
         "made {0} hours ago. The damaged file is kept as:"},
        {minute,
         "Your save was damaged. The chickens gathered up all they could read of it, and took the rest from a backup "
         "made a minute ago. The damaged file is kept as:",
         "Your save was damaged. The chickens gathered up all they could read of it, and took the rest from a backup "
         "made {0} minutes ago. The damaged file is kept as:"},
    };
    for (const Unit& unit : units) {
        // Cut down to whole units: 7,199 seconds give 0 days, then 1 hour, and so "an hour ago";
        // 172,800 give "2 days". Under 60 seconds no unit fits, and the last sentence is used.
        const auto count = static_cast<long long>(seconds / unit.seconds);
        // The views point at string literals, so the sentence stays valid after the call.
        if (count >= 1) return {count == 1 ? unit.one : unit.many, count};
    }
    return {
        "Your save was damaged. The chickens gathered up all they could read of it, and took the rest from a "
        "backup made less than a minute ago. The damaged file is kept as:"};
}

void SaveRescueWindow::InitCtrl() {
    // `txtMended` goes with the node `mended`, and `txtFresh` with `fresh`; `Show` switches each
    // pair together.
    title = Get<Label>("BG/title");
    txtMended = Get<Label>("BG/txtMended");
    txtFresh = At("BG/txtFresh");
    txtPath = Get<Label>("BG/txtPath");
    mended = At("BG/stage/mended");
    fresh = At("BG/stage/fresh");
    btnOK = Get<Button>("BG/btnOK");
}

void SaveRescueWindow::InitMsg() {
    Listen(*btnOK, &SaveRescueWindow::ClickAndClose);
}
