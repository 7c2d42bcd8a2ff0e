#pragma once

#include <string>

class CEOInfo;

/// What the executive's skills give at the present level, one to a line.
std::string GetSkillLines(const CEOInfo& info);

/// Buys the next level, or says that diamonds are short. Nothing at the top level.
void BuyExecutiveLevel(CEOInfo& info);
