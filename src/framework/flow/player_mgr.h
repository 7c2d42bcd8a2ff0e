#pragma once

#include "framework/core/singleton.h"

/// The player's part in starting play. This game has no avatar, so there is nothing to prepare.
class PlayerMgr : public Singleton<PlayerMgr> {
public:
    void StartBattle() {}
};
