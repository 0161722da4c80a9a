/*
 * Tears the widget down through DestroyWidget when its object is destroyed.
 */
#include "missions/selection/LevelSelectW.h"

ENGINE_CLASS(LevelSelectW, Orvane::Widget::Widget, "LevelSelectW") {}

void LevelSelectW::on_destroy() { DestroyWidget(); }
