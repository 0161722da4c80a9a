/*
 * Registers the page state's two fields by name; it holds no logic.
 */
#include "ui/controls/PageSelect.h"

ENGINE_CLASS(PageSelect, engine::Behaviour, "PageSelect") {
    c.field("nowPage", &PageSelect::nowPage);
    c.field("maxPage", &PageSelect::maxPage);
}
