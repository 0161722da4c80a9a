#pragma once
// The page state of a paged strip: the current page (from 0) and the number
// of pages. Pagers and page dots share it.

#include "engine/core/Behaviour.h"

class PageSelect : public engine::Behaviour {
    ENGINE_COMPONENT(PageSelect)
public:
    int nowPage = 0;
    int maxPage = 5;
};
