#pragma once
// A test-scene panel of toast hints: four scheduled at start on scaled time
// (so none shows while the game is frozen), a click hint, a coin hint, and the
// camera fly-through keyed "test".

#include "engine/core/Behaviour.h"

class hintTest : public engine::Behaviour {
    ENGINE_COMPONENT(hintTest)
public:
    void ClickButton();
    void Test1();
    void AddMoney(int money);
    void ShowHint1();
    void ShowHint2();
    void ShowHint3();
    void ShowHint4();
    void ShowHint5();
    void start() override;
};
