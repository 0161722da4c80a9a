// Object templates of the cross-promotion display: the more-games list
// shown before the first scene and on request, the more-games panel with its
// two tabs, the house banner and the two house interstitials, and the title's
// more-games button.

#include "content/templates/PromotionTemplates.h"

#include "content/scenes/TitleWidgets.h"
#include "content/templates/ButtonMessage.h"
#include "content/templates/PageChangeMessage.h"
#include "content/templates/VideoCardLink.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/scroll/ScrollRectAdjust.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/video/VideoPlayer.h"
#include "frame/time/TimeFreezer.h"
#include "services/promotion/MoreGameAnimation.h"
#include "services/promotion/MoreGameButton.h"
#include "services/promotion/PromotBanner.h"
#include "services/promotion/PromotCanvasOrientation.h"
#include "services/promotion/PromotItemKinds.h"
#include "services/promotion/PromotVideoAspectAdjust.h"
#include "services/promotion/PromotMoreGamesList.h"
#include "services/promotion/PromotMoregames.h"
#include "services/promotion/PromotScrollListPagePoint.h"
#include "services/promotion/PromotScrollListPageSelect.h"
#include "services/promotion/PromotVideoPlayer.h"
#include "services/promotion/PromotVideoPlayerStates.h"
#include "ui/animation/UiAnimation.h"
#include "ui/dialogs/DialogReport.h"
#include "ui/tween/UITween.h"
#include "ui/images/PictureBank.h"

namespace content {

namespace t = content::title;
using engine::GameObject;

namespace {

// A panel of the whole 1280x720 design covers the whole of a wider or taller screen too.
void stretch_over_screen(GameObject* panel) {
    // The canvas grows beyond the design on other screen shapes: a 2400x1080 screen scales by 1.5
    // and gives 1600x720 units, so a fixed 1280 panel would leave 160 bare at either side. With
    // the anchors on the parent's corners, a size delta of zero means exactly the parent's size.
    // The panel must already have its RectTransform.
    auto* rect = panel->get_component<engine::RectTransform>();
    rect->set_anchors({0, 0}, {1, 1});
    rect->set_size_delta({0, 0});
}

// Turns the root itself into a screen canvas and hands it back. The order decides what covers
// what: the more-games list uses 60, the panel with tabs 55 and the house adverts 50, so the list
// lies above the other two.
GameObject* make_promotion_canvas(GameObject& root, int order) {
    root.add_component<engine::RectTransform>();
    root.add_component<engine::Canvas>()->set_sorting_order(order);
    auto* scaler = root.add_component<engine::CanvasScaler>();
    scaler->set_ui_scale_mode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->set_reference_resolution({1280, 720});
    // Expand takes the smaller of the two screen ratios, so the whole 1280x720 design stays
    // visible and spare room appears on one axis only.
    scaler->set_screen_match_mode(engine::CanvasScaler::ScreenMatchMode::Expand);
    root.add_component<engine::GraphicRaycaster>();
    return &root;
}

// Each call adds one more ButtonMessage, so a button can carry several, as the download buttons
// do. The method is named by text, so renaming the receiving method needs the same change here;
// the compiler won't notice a mismatch.
void message(GameObject* button, const char* method) {
    button->add_component<ButtonMessage>()->method = method;
}

// One game's view: icon, name, rating and price texts, a free and a paid
// download button (each sends the click and opens the store page).
Quenvo::PromotDetailFillItem* make_detail(GameObject* parent, const char* name, engine::Vector2 position,
                                          engine::Vector2 size) {
    // Everything in the view is placed from its middle, with the icon and buttons counted from the
    // left and right edges, so one builder serves list rows, the banner and the interstitials at
    // their different widths.
    GameObject* row = t::make_rect(name, parent, position, size)->game_object();
    row->add_component<engine::Image>()->set_color({0.18f, 0.22f, 0.3f, 1});
    auto* element = row->add_component<engine::LayoutElement>();
    // In a list the layout group sizes the rows; the minimum keeps a row from being squeezed below
    // the size its parts were placed for.
    element->set_min_width(size.x);
    element->set_min_height(size.y);
    auto* view = row->add_component<Quenvo::PromotDetailFillItem>();
    Quenvo::PromotDetailFillItem::ImageInfo icon;
    icon.resourceType = Quenvo::PromotResourceType::Icon;
    // The centre lies 50 units in from the left edge, which leaves a margin of 10 beside the
    // 80-unit icon: in a row 880 wide it stands at -390 and spans -430 to -350.
    icon.image = t::make_rect("Icon", row, {-size.x / 2 + 50, 0}, {80, 80})->game_object()->add_component<engine::Image>();
    view->imageInfos.push_back(icon);
    view->gameName = t::make_text("Name", row, {-40, 15}, "");
    view->rating_ValueText = t::make_text("Rating", row, {-40, -20}, "");
    view->price = t::make_text("Price", row, {120, -20}, "");
    // The free and the paid button take the same spot at the right edge, so they would cover each
    // other if both were active.
    for (const bool paid : {false, true}) {
        engine::Button* b = t::make_button(paid ? "Buy" : "Download", row, {size.x / 2 - 90, 0}, {150, 60}, {});
        t::make_label(b->game_object(), paid ? "Buy" : "Get", 24);
        message(b->game_object(), "SendClickPromotEvent");
        message(b->game_object(), "OpenPromotItem");
        (paid ? view->payforDownLoadButtons : view->freeDownLoadButtons).emplace_back(b->game_object());
        // Both start hidden; until one is switched on through the view's button lists, the row
        // offers no download.
        b->game_object()->set_active(false);
    }
    return view;
}

// A video card on a game's view: the game's short video (once downloaded)
// plays in a 16:9 picture beside the icon, with its sound.
void add_video_card(Quenvo::PromotDetailFillItem* view, engine::Vector2 row_size) {
    // Expects a view from make_detail and the same row size, because the card's place is counted
    // from the row's left edge. In a row 880 wide the card spans -332 to -188, which leaves 18
    // units between it and the icon.
    GameObject* row = view->game_object();
    // The card's dark frame; the picture inside keeps the video's own shape.
    GameObject* card = t::make_rect("Video", row, {-row_size.x / 2 + 180, 0}, {144, 81})->game_object();
    auto* frame = card->add_component<engine::Image>();
    frame->set_color({0, 0, 0, 1});
    frame->set_raycast_target(false);
    auto* player = card->add_component<Quenvo::PromotVideoPlayer>();
    GameObject* picture = t::make_rect("Picture", card, {0, 0}, {144, 81})->game_object();
    player->videoRawImage = picture->add_component<engine::RawImage>();
    card->add_component<Quenvo::PromotVideoPlayerStates>();
    GameObject* media = GameObject::create("Media", card->transform());
    auto* video = media->add_component<engine::VideoPlayer>();
    // Neither the player nor its sound source starts by itself, so a card that merely comes into
    // view stays still and silent.
    video->play_on_awake = false;
    video->is_looping = true;
    media->add_component<engine::AudioSource>()->play_on_awake = false;
    player->videoCtrl = video;
    auto* shape = card->add_component<PromotVideoAspectAdjust>();
    // The card's rectangle is the limit the picture must fit: a 4:3 video comes out as 108x81,
    // with 18 units of the dark frame showing at either side.
    shape->adjustType = PromotVideoAspectAdjust::AspectAdjustType::FitInside;
    shape->limitAreaRect = card->get_component<engine::RectTransform>();
    shape->videoPlayer = video;
    shape->videoImage = player->videoRawImage;
    Quenvo::PromotDetailFillItem::VideoInfo info;
    info.resourceType = Quenvo::PromotResourceType::ShortVideo;
    // Only the kind of resource is filled in here. The entry is moved into the view, so info must
    // not be used after this line.
    view->videoInfos.push_back(std::move(info));
    row->add_component<VideoCardLink>();
    // The texts move right of the card.
    for (engine::Text* text : {view->gameName.get(), view->rating_ValueText.get()})
        if (text) {
            // Adding to the present position keeps each text's own height: both go from -40 to 20
            // across, while the name stays at 15 and the rating at -20.
            auto* rect = text->game_object()->get_component<engine::RectTransform>();
            rect->set_anchored_position(rect->anchored_position() + engine::Vector2(60, 0));
        }
}

// A vertical scroll list of games in `parent`: view, content with a layout
// group, a hidden row template, markers for empty and loading.
template <class List>
List* make_list(GameObject* parent, const char* name, engine::Vector2 size, bool video_cards = false) {
    GameObject* view = t::make_rect(name, parent, {0, -20}, size)->game_object();
    auto* scroll = view->add_component<engine::ScrollRect>();
    view->add_component<engine::RectMask2D>();  // rows of other pages stay out of sight
    auto* content = t::make_rect("Content", view, {0, 0}, {size.x, size.y});
    // The content hangs from the view's top edge with its pivot there too, so when rows make it
    // taller it grows downwards and the first row stays at the top.
    content->set_anchors({0, 1}, {1, 1});
    content->set_pivot({0.5f, 1});
    content->set_anchored_position({0, 0});
    // Has to follow the anchors: across the stretched width the delta is added to the view's own
    // width, so leaving size.x in place would make a 960-unit list 1920 wide.
    content->set_size_delta({0, size.y});
    auto* layout = content->game_object()->add_component<engine::VerticalLayoutGroup>();
    layout->set_spacing(10);
    scroll->set_content(content);
    scroll->set_horizontal(false);
    scroll->set_vertical(true);
    scroll->set_inertia(false);  // paged lists snap themselves
    // This is the default for both kinds of list; make_others_list loosens it afterwards for its
    // pull at the end.
    scroll->set_movement_type(engine::ScrollRect::MovementType::Clamped);
    scroll->set_viewport(view->get_component<engine::RectTransform>());
    auto* list = view->add_component<List>();
    list->scrollRect = scroll;
    list->itemParent = content;
    list->layoutGroup = layout;
    // The template row lives inside the content it is a pattern for. It is 20 units narrower than
    // the view, and its height of 100 is part of the page step used in add_pages_and_dots.
    list->itemTemplate = make_detail(content->game_object(), "Row", {0, 0}, {size.x - 20, 100});
    // The card goes on the template itself, and it gets the same size as the row above; change the
    // two together.
    if (video_cards) add_video_card(list->itemTemplate.get(), {size.x - 20, 100});
    list->emptyItemFlags.emplace_back(t::make_text("Empty", view, {0, 0}, "Loading games...")->game_object());
    // This marker has no picture or text. It only gives the list an object to switch when
    // everything is loaded.
    list->hasLoadAllContentFlags.emplace_back(t::make_rect("AllLoaded", view, {0, -size.y / 2}, {10, 10})->game_object());
    return list;
}

// Pages of four games on a list, with a row of dots below it that marks the
// page shown (the dots follow every page change of the list).
void add_pages_and_dots(Quenvo::PromotScrollList* list, GameObject* parent, engine::Vector2 dots_at, float page) {
    // The page select sits on the list's own object, where the PageChangeMessage below joins it;
    // the dots are a separate object under the parent.
    auto* pages = list->game_object()->add_component<Quenvo::PromotScrollListPageSelect>();
    pages->scrollList = list;
    pages->pageElementCount = 4;
    // One page step is four rows with their spacing, 4 x (100 + 10) = 440, which is also the
    // height of the lists' views. A change to the row height, the spacing or the page count has to
    // be carried into the callers' value, or pages would stop between rows.
    pages->pageOffset = page;
    GameObject* dots = t::make_rect("Dots", parent, dots_at, {400, 30})->game_object();
    auto* points = dots->add_component<Quenvo::PromotScrollListPagePoint>();
    points->scrollPageSelect = pages;
    // No sprites are given for the two states, so a dot shows its state by colour alone: white for
    // on, grey for off.
    points->spriteChangeState = false;
    points->colorChangeState = true;
    points->colorOn = {1, 1, 1, 1};
    points->colorOff = {0.4f, 0.4f, 0.4f, 1};
    // With dots 16 wide, a step of 30 leaves 14 units between neighbours.
    points->pointOffset = {30, 0};
    points->pointTemplate = t::make_rect("Dot", dots, {0, 0}, {16, 16})->game_object()->add_component<engine::Image>();
    // This is the link that keeps the dots in step: a page change on the list is passed to the
    // dots' object as "FreshPointIndex", a method found by that text.
    auto* link = list->game_object()->add_component<PageChangeMessage>();
    link->target = dots;
    link->method = "FreshPointIndex";
}

// The other games, loaded a page at a time: pulling the list up past its last
// row for half a second asks for the next page; a note beside the dots says
// whether more can be pulled in or is on its way.
Quenvo::PromotScrollList* make_others_list(GameObject* window) {
    auto* list = make_list<Quenvo::PromotScrollList_UnPromotGames>(window, "List", {960, 440});
    engine::ScrollRect* scroll = list->scrollRect.get();
    scroll->set_movement_type(engine::ScrollRect::MovementType::Elastic);  // the end can be pulled past
    auto* more = list->game_object()->add_component<ScrollRectAdjust>();
    more->scrollRect = scroll;
    more->GetItems();
    // The listener keeps a Ref and tests it on each call, so a request that arrives after the list
    // is destroyed does nothing. The base type is enough, since only LoadNextPage is needed.
    engine::Ref<Quenvo::PromotScrollList> self(list);
    more->requestMoreContensEvent.add_listener([self] {
        if (self) self->LoadNextPage();
    });
    // Makes a note that starts hidden. Both notes share one place, so only one should be shown at
    // a time. Centred at 340 and 300 wide, a note ends at 490, just inside the 1000-unit window's
    // right edge at 500.
    auto note = [window](const char* name, const char* text) {
        engine::Text* label = t::make_text(name, window, {340, -245}, text);
        label->set_font_size(18);
        label->game_object()->get_component<engine::RectTransform>()->set_size_delta({300, 30});
        label->game_object()->set_active(false);
        return label->game_object();
    };
    list->dragToLoadMoreContentFlags.emplace_back(note("PullForMore", "Pull up for more games"));
    list->loadingMoreContentFlags.emplace_back(note("LoadingMore", "Loading more games..."));
    return list;
}

// The root carries the canvas and the list component, while everything visible hangs below the
// inner "Root" object, which the component gets as rootItem and can show or hide by itself.
void build_more_games_list(GameObject& root) {
    auto* list = root.add_component<Quenvo::PromotMoreGamesList>();
    make_promotion_canvas(root, 60);
    GameObject* items = t::make_rect("Root", &root, {0, 0}, {1280, 720})->game_object();
    items->add_component<engine::Image>()->set_color({0.08f, 0.1f, 0.14f, 0.97f});
    stretch_over_screen(items);
    auto* listReport = items->add_component<DialogReport>();
    listReport->dialogName = "PromotMoreGamesList";
    items->add_component<Quenvo::PromotCanvasOrientation>();
    engine::Text* title = t::make_text("Title", items, {0, 300}, "");
    list->gameTitles.emplace_back(title);
    t::make_text("Caption", items, {0, 250}, "More games");
    auto* games = make_list<Quenvo::PromotScrollList_PromotGames>(items, "Games", {900, 440}, true);
    add_pages_and_dots(games, items, {0, -300}, 440);
    engine::Button* close = t::make_button("Close", items, {560, 300}, {120, 70}, {});
    t::make_label(close->game_object(), "Close", 24);
    message(close->game_object(), "CloseGameList");
    listReport->backButtons = {close};
    // The freezer stands on the inner object together with the visible content, not on the canvas
    // root, and the list component gets its own link to it below.
    auto* freezer = items->add_component<TimeFreezer>();
    freezer->alwaysFreeze = true;
    freezer->alwaysUnFreeze = true;
    // The inner object and the canvas root both start inactive, so both must be activated before
    // anything is seen.
    items->set_active(false);
    list->rootItem = items;
    list->timeFreezer = freezer;
    root.set_active(false);
}

// Builds two tabs, each with its button, window, list and dots, and collects them in the
// PromotMoregames component on the root. Unlike the more-games list, the root is left active here.
void build_more_games_panel(GameObject& root) {
    make_promotion_canvas(root, 55);
    GameObject* panel = t::make_rect("Panel", &root, {0, 0}, {1280, 720})->game_object();
    panel->add_component<engine::Image>()->set_color({0.1f, 0.12f, 0.16f, 0.97f});
    stretch_over_screen(panel);
    auto* panelReport = panel->add_component<DialogReport>();
    panelReport->dialogName = "PromotMoregames";
    auto* more = root.add_component<Quenvo::PromotMoregames>();
    // These three are bare positions for the windows, at the windows' own height of -35. A
    // 1000-unit window centred on 1400 begins at 900, so it is out of sight on canvases up to 1800
    // units wide.
    more->leftSideHideTransform = t::make_rect("LeftHide", panel, {-1400, -35}, {1, 1});
    more->centerShowTransform = t::make_rect("Center", panel, {0, -35}, {1, 1});
    more->rightSideHideTransform = t::make_rect("RightHide", panel, {1400, -35}, {1, 1});
    // The tabs and Close stand below the top banner's 60 units.
    const char* names[2] = {"Promoted", "Others"};
    for (int i = 0; i < 2; ++i) {
        // The index equals the tab's place in taps, because the loop appends them in the same
        // order.
        Quenvo::PromotMoregamesTap tap;
        tap.tapIndex = i;
        // The buttons stand at -150 and 150 with 40 units between them. At 255 and 70 high their
        // top edge is at 290, ten units below the banner's lower edge at 300.
        engine::Button* b = t::make_button(names[i], panel, {-150.0f + 300.0f * i, 255}, {260, 70}, {});
        auto* tapButton = b->game_object()->add_component<Quenvo::PromotMoregameTapButton>();
        tapButton->stateLable = t::make_label(b->game_object(), names[i], 26);
        tapButton->onStateLableColor = {0, 0, 0, 1};
        tapButton->offStateLableColor = {0.45f, 0.45f, 0.45f, 1};
        message(b->game_object(), "InvokeClickEvent");
        tap.tapButton = tapButton;
        GameObject* window = t::make_rect(i == 0 ? "PromotedWindow" : "OthersWindow", panel, {0, -35}, {1000, 520})
                                 ->game_object();
        tap.tapWindow = window->get_component<engine::RectTransform>();
        // The promoted tab is built without video cards, which only the separate more-games list
        // asks for. The other tab gets the list that loads further pages when pulled.
        if (i == 0)
            tap.scrollList = make_list<Quenvo::PromotScrollList_PromotGames>(window, "List", {960, 440});
        else
            tap.scrollList = make_others_list(window);
        add_pages_and_dots(tap.scrollList.get(), window, {0, -245}, 440);
        // Appended last because taps stores a copy; anything set on tap after this would be lost.
        more->taps.push_back(tap);
    }
    engine::Button* close = t::make_button("Close", panel, {560, 255}, {120, 70}, {});
    t::make_label(close->game_object(), "Close", 24);
    message(close->game_object(), "Close");
    panelReport->backButtons = {close};
}

// A house advert's own picture over the upper part of its view, and the view's
// row (icon, name, rating, buttons) moved down to its lower edge.
void add_house_picture(Quenvo::PromotDetailFillItem* view, engine::Vector2 size, Quenvo::PromotResourceType type) {
    GameObject* row = view->game_object();
    // Moves the row's centre to 60 units above the lower edge: for a view 560 high the shift is
    // 220 and the edge lies at -280. This must run before the picture is made, or the picture,
    // being a child as well, would move down with the rest.
    const float shift = size.y / 2 - 60;
    for (engine::Transform* child : row->transform()->children())
        if (auto* rt = child->game_object()->get_component<engine::RectTransform>())
            rt->set_anchored_position(rt->anchored_position() - engine::Vector2(0, shift));
    Quenvo::PromotDetailFillItem::ImageInfo picture;
    picture.resourceType = type;
    // At 560 high the picture is 400 tall and spans -150 to 250, which leaves 30 units above it
    // and 30 down to the icon's top at -180. The same margins come out at 720.
    picture.image = t::make_rect("Picture", row, {0, 50}, {size.x - 40, size.y - 160})
                        ->game_object()
                        ->add_component<engine::Image>();
    // Art of another shape is fitted into the rectangle instead of being stretched, and it takes
    // no touches from what lies behind it.
    picture.image->set_preserve_aspect(true);
    picture.image->set_raycast_target(false);
    view->imageInfos.push_back(picture);
}

// Builds any of the three house adverts; the type picks the differences at compile time. The
// banner gets a holder as large as the screen and no Close button, while the interstitials get a
// fixed holder, a large picture, a dialog report and Close.
template <class Item>
void build_house_item(GameObject& root, const char* name, engine::Vector2 size) {
    make_promotion_canvas(root, 50);
    auto* item = root.add_component<Item>();
    constexpr bool banner = std::is_same_v<Item, Quenvo::PromotBanner>;
    // The banner's view stands at the screen's top or bottom edge: its holder is the whole screen.
    GameObject* shown = t::make_rect("Item", &root, {0, 0}, banner ? engine::Vector2(0, 0) : size)->game_object();
    // The size of zero given above now acts as the margin to the parent, so the holder matches the
    // screen exactly.
    if constexpr (banner) shown->get_component<engine::RectTransform>()->set_anchors({0, 0}, {1, 1});
    item->itemRoot = shown;
    item->detailItem = make_detail(shown, "Detail", {0, 0}, size);
    if constexpr (std::is_same_v<Item, Quenvo::PromotInterstital>)
        add_house_picture(item->detailItem.get(), size, Quenvo::PromotResourceType::InterstitialHouseAd);
    if constexpr (std::is_same_v<Item, Quenvo::PromotFullScreenInterstital>)
        add_house_picture(item->detailItem.get(), size, Quenvo::PromotResourceType::FullScreenHouseAd);
    if constexpr (!std::is_same_v<Item, Quenvo::PromotBanner>) {
        auto* report = shown->add_component<DialogReport>();
        report->dialogName = name;
        // Made after the view so that it draws over the picture's corner. For 900x560 it is
        // centred at (410, 240), ten units in from both edges.
        engine::Button* close = t::make_button("Close", shown, {size.x / 2 - 40, size.y / 2 - 40}, {60, 60}, {});
        t::make_label(close->game_object(), "X", 24);
        message(close->game_object(), "CloseItem");
        report->backButtons = {close};
    }
    // Only the holder is hidden. The root stays active with the item component on it, which can
    // show the holder through itemRoot.
    shown->set_active(false);
}

} // namespace

void add_more_games_button(GameObject* menu) {
    engine::Button* b = t::make_button("MoreGames", menu, {0, -290}, {260, 80}, {});
    auto* more = b->game_object()->add_component<Quenvo::MoreGameButton>();
    // Two labels lie on the same button, one for each state of the promotion, and MoreGameButton
    // holds both so that it can switch between them.
    more->promotStateObject = t::make_label(b->game_object(), "More games!", 28)->game_object();
    more->unPromotStateObject = t::make_label(b->game_object(), "More games", 28)->game_object();
    more->analyticsKeyWord = "Cover";
    more->openMoreGamesPanel = true;
    // While the promoted games are in, a badge on the button blinks every few
    // seconds and then pops.
    GameObject* badge = t::make_rect("Badge", b->game_object(), {115, 30}, {40, 40})->game_object();
    auto* badge_image = badge->add_component<engine::Image>();
    // The same sprite as the first blink frame, so the badge looks right before the animation has
    // run. The frames then alternate on, off, on, off.
    badge_image->set_sprite(PictureBank::sprite("UI/BadgeOn"));
    t::make_label(badge, "!", 28);
    auto* blink = badge->add_component<UiAnimation>();
    blink->aotoPlay = false;
    blink->SetNativeSize = false;
    for (int i = 0; i < 4; ++i)
        blink->lSprites.push_back(PictureBank::sprite(i % 2 ? "UI/BadgeOff" : "UI/BadgeOn"));
    blink->fSep = 0.12f;
    auto* pop = badge->add_component<UITween>();
    pop->tweenType = UITween::UITweenType::uiScale;
    pop->tweenName = "BimoShake";
    pop->showTime = 0.3f;
    // The pop starts 40 percent too large and settles at natural size, so the 40-unit badge
    // shrinks from 56 to 40.
    pop->showStartScale = {1.4f, 1.4f, 1};
    pop->showTargetScale = {1, 1, 1};
    pop->hideScale = {1, 1, 1};
    auto* attention = b->game_object()->add_component<Quenvo::MoreGameAnimation>();
    attention->hasObject = badge;
    // An empty object stands in for the badge, so nothing is drawn there when there are no
    // promoted games.
    attention->noObject = t::make_rect("NoBadge", b->game_object(), {115, 30}, {1, 1})->game_object();
    // Only the blink is linked here; the pop has no link and is found on the badge object itself.
    attention->yoAnimation = blink;
    attention->timeDuration = 4;
}

// Stores builders under their names without building anything yet. Each runs later on the root
// object it is given, so the names here must match those used to load the templates.
void register_promotion_templates(engine::Engine& engine) {
    engine::Resources& res = engine.resources();
    res.register_template("PromotMoreGamesList", [](GameObject& root) { build_more_games_list(root); });
    res.register_template("PromotMoregames", [](GameObject& root) { build_more_games_panel(root); });
    res.register_template("PromotBanner", [](GameObject& root) {
        build_house_item<Quenvo::PromotBanner>(root, "PromotBanner", {768, 100});
        auto* banner = root.get_component<Quenvo::PromotBanner>();
        // The first entry repeats the size the view was built with: 0.6 of the 1280-unit design
        // width is 768, at a height of 100. Keep the two in step.
        banner->bannerSizeLandscapePreset = {{Quenvo::PromotBannerType::Banner, 0.6f, 100},
                                             {Quenvo::PromotBannerType::SmartBanner, 1.0f, 90}};
        banner->bannerSizePortraitPreset = {{Quenvo::PromotBannerType::Banner, 1.0f, 120},
                                            {Quenvo::PromotBannerType::SmartBanner, 1.0f, 100}};
    });
    res.register_template("PromotInterstital", [](GameObject& root) {
        build_house_item<Quenvo::PromotInterstital>(root, "PromotInterstital", {900, 560});
    });
    res.register_template("PromotFullScreenInterstital", [](GameObject& root) {
        build_house_item<Quenvo::PromotFullScreenInterstital>(root, "PromotFullScreenInterstital", {1280, 720});
    });
}

} // namespace content
