#pragma once

#include <vector>

#include "framework/prelude.h"

class ManagerCardInfo;
class RefManagerCardSkill;

/// One skill of a manager, as an icon and a sentence.
class ManagerCardSkillView {
public:
    explicit ManagerCardSkillView(Node& line);

    /// No skill hides the line. `showNextDesc` adds what the next level gives.
    void SetData(const RefManagerCardSkill* refSkill, const ManagerCardInfo& cardInfo, bool showNextDesc) const;

    /// A view for each child.
    static std::vector<ManagerCardSkillView> BindAll(const Node& holder);
    static void ShowAll(const std::vector<ManagerCardSkillView>& lines, const ManagerCardInfo& cardInfo,
                        bool showNextDesc);

private:
    Handle<Label> txtDesc;
    Handle<Image> imgIcon;
};
