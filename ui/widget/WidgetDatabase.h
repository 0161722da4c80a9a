#pragma once
// The widget database: the data asset "WidgetDatabase" with one row per widget
// id, naming the object template the widget stack makes the widget from and
// whether the widget is pooled and a dialog. Lookups take the first row of an
// id. The editing operations below are authoring aids; at run time only the
// row list is read.

#include <string>
#include <vector>

#include "engine/resources/Asset.h"
#include "ui/widget/WidgetName.h"

struct WidgetData {
    Orvane::Widget::WidgetName Id = Orvane::Widget::WidgetName::None;
    // Resource path of the widget's object template.
    std::string perfabPath;
    bool PoolOnLoad = false;
    bool dialogWidget = false;
    friend bool operator==(const WidgetData&, const WidgetData&) = default;
};

class WidgetDatabase : public engine::Asset {
public:
    WidgetDatabase() : engine::Asset("WidgetDatabase") {}

    std::vector<WidgetData> database;

    void Add(const WidgetData& npc) { database.push_back(npc); }
    // Removes the first row equal to the given one.
    void Remove(const WidgetData& npc);
    void RemoveAt(int index);
    int COUNT() const { return static_cast<int>(database.size()); }
    // The row at an index (none outside the rows).
    const WidgetData* GameUI(int index) const;
    // Orders the rows by the names of their ids.
    void SortAlphabeticallyAtoZ();
    const std::vector<WidgetData>& GetDatabase() const { return database; }
};
