/*
 * Queues four hints by method name when the scene starts and offers further handlers that show a
 * hint or log a line at once. ShowHint5 is not among those queued.
 */
#include "tools/debug/hintTest.h"

#include <string>

#include "engine/core/Log.h"
#include "ui/hints/HintInfoManage.h"
#include "vehicle/camera/KeshCameraTween.h"

using KeshHintInfo::HintInfoManage;

// start passes some of these strings to invoke, so a renamed entry must be changed there as well.
ENGINE_CLASS(hintTest, engine::Behaviour, "hintTest") {
    c.method("ClickButton", &hintTest::ClickButton);
    c.method("Test1", &hintTest::Test1);
    c.method("AddMoney", &hintTest::AddMoney);
    c.method("ShowHint1", &hintTest::ShowHint1);
    c.method("ShowHint2", &hintTest::ShowHint2);
    c.method("ShowHint3", &hintTest::ShowHint3);
    c.method("ShowHint4", &hintTest::ShowHint4);
    c.method("ShowHint5", &hintTest::ShowHint5);
}

void hintTest::start() {
    // The delays all count from start, not from the previous hint, so the gaps are 2, 2 and 3
    // seconds.
    invoke("ShowHint1", 1);
    invoke("ShowHint2", 3);
    invoke("ShowHint3", 5);
    invoke("ShowHint4", 8);
    KeshCameraTween::PlayTween("test");
}

void hintTest::ClickButton() { HintInfoManage::ShowHint("点击按钮!"); }
void hintTest::Test1() { engine::log_info("测试命令成功", this); }
// An amount of 50 is shown as "获得金钱50".
void hintTest::AddMoney(int money) { HintInfoManage::ShowHint("获得金钱" + std::to_string(money)); }
void hintTest::ShowHint1() { HintInfoManage::ShowHint("第一句话特别特别特别特别特别特别特别特别特别长"); }
void hintTest::ShowHint2() { HintInfoManage::ShowHint("第2句话", engine::Color(1, 0, 0, 1), 5); }
void hintTest::ShowHint3() { HintInfoManage::ShowHint("第3句话", engine::Color(0, 1, 0, 1), 10); }
void hintTest::ShowHint4() { HintInfoManage::ShowHint("第4句话"); }
void hintTest::ShowHint5() { HintInfoManage::ShowHint("黑屏结束!"); }
