#pragma once

#include "egg_match/items/item.h"

namespace egg_match {

/// A coloured bomb that counts the turns down. The level is lost when it reaches zero.
class itemTimeBomb : public Item {
public:
    void OnDisable() override;
    void PutOn(Square& place) override;
    void Destroy(Item& item1, Item* item2) override;

    void UpdateTimer();
    /// Ends the level's limit and blows the bomb up.
    void ExlodeAnimation(std::function<void()> callback);

    int timer = 0;

private:
    void OnTurnEnd();
    void Warning();
};

}  // namespace egg_match
