#pragma once
// Looking up data rows: the dictionary of the game data, the keys and rows of a
// schema in file order, a row by key, and a row's index in a list.
//
// A row type's schema is its class name without the trailing "Data"
// (CarData -> "Car", LevelDataData -> "LevelData"). Every lookup builds new row
// objects (see IData.h). A lookup fails (gives none) only when the game data
// could not be loaded; a key the file does not hold gives a row of that key
// with its saved values and defaults, whose references are none and whose
// lists are empty.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "frame/data/IData.h"

namespace engine {
class DataDictionary;
}

class DataExtensions {
public:
    // True until InitDataManager has run once in this run.
    static bool initDataFlag;

    // Initialises the data-table package from "game_data" the first time it is
    // called; logs "Error initializing!" when that fails. Later calls do nothing,
    // also after a failure.
    static void InitDataManager();
    // InitDataManager, then the package's dictionary (none when loading failed).
    static const engine::DataDictionary* GetDataDictionary();

    // The keys of the rows of a schema in file order (the package's own list).
    static const std::vector<std::string>& GetKeysList(const std::string& schema);
    template <class T>
    static const std::vector<std::string>& GetKeysList() {
        return GetKeysList(SchemaOf<T>());
    }
    // The keys of the given rows in list order ("" for an absent row).
    template <class T>
    static std::vector<std::string> GetKeysList(const std::vector<std::shared_ptr<T>>& rows) {
        std::vector<std::string> keys;
        keys.reserve(rows.size());
        for (const auto& r : rows) keys.push_back(r ? r->Key() : std::string());
        return keys;
    }

    // The rows of all keys of T's schema.
    template <class T>
    static std::vector<std::shared_ptr<T>> GetDataList() {
        return GetDataList<T>(GetKeysList(SchemaOf<T>()));
    }
    // The row of each key in order; keys that give no row are skipped.
    template <class T>
    static std::vector<std::shared_ptr<T>> GetDataList(const std::vector<std::string>& keys) {
        std::vector<std::shared_ptr<T>> rows;
        rows.reserve(keys.size());
        for (const auto& k : keys)
            if (auto row = TryGetCustom<T>(k)) rows.push_back(std::move(row));
        return rows;
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> GetDataList(const std::string& schema) {
        return GetDataList<T>(GetKeysList(schema));
    }

    // The row of the key, built anew; none when the lookup fails.
    template <class T>
    static std::shared_ptr<T> TryGetCustom(const std::string& key) {
        static_assert(std::is_base_of_v<IData, T>);
        auto row = std::make_shared<T>(key);
        if (!Load(*row, key)) return nullptr;
        return row;
    }
    template <class T>
    static bool TryGetCustom(const std::string& key, std::shared_ptr<T>& row) {
        row = TryGetCustom<T>(key);
        return row != nullptr;
    }
    // The element of the list with that key, none when there is none.
    template <class T>
    static std::shared_ptr<T> TryGetCustom(const std::vector<std::shared_ptr<T>>& rows, const std::string& key) {
        int i = GetElementIndex(&rows, key);
        return i < 0 ? nullptr : rows[static_cast<std::size_t>(i)];
    }
    template <class T>
    static bool TryGetCustom(const std::vector<std::shared_ptr<T>>& rows, const std::string& key,
                             std::shared_ptr<T>& row) {
        row = TryGetCustom(rows, key);
        return row != nullptr;
    }

    // The index of the first element whose key equals the key, -1 if none. An
    // empty key logs "Data Key is null", no list logs "Error data of <key> is
    // null!", and each empty element logs "Error : list[<i>] is null!".
    template <class T>
    static int GetElementIndex(const std::vector<std::shared_ptr<T>>* rows, const std::string& key) {
        if (key.empty()) {
            LogNullKey();
            return -1;
        }
        if (!rows) {
            LogNullList(key);
            return -1;
        }
        for (std::size_t i = 0; i < rows->size(); ++i) {
            const auto& r = (*rows)[i];
            if (IsNullOrEmpty(r.get())) {
                LogNullElement(static_cast<int>(i));
                continue;
            }
            if (r->Key() == key) return static_cast<int>(i);
        }
        return -1;
    }
    template <class T>
    static int GetElementIndex(const std::vector<std::shared_ptr<T>>& rows, const std::string& key) {
        return GetElementIndex(&rows, key);
    }
    // With the key of the row; an absent row or one with an empty key counts as the empty key.
    template <class T, class U>
    static int GetElementIndex(const std::vector<std::shared_ptr<T>>* rows, const std::shared_ptr<U>& row) {
        return GetElementIndex(rows, IsNullOrEmpty(row.get()) ? std::string() : row->Key());
    }
    template <class T, class U>
    static int GetElementIndex(const std::vector<std::shared_ptr<T>>& rows, const std::shared_ptr<U>& row) {
        return GetElementIndex(&rows, row);
    }

    // True for no row and for a row whose key is empty.
    static bool IsNullOrEmpty(const IData* row) { return row == nullptr || row->Key().empty(); }
    template <class T>
    static bool IsNullOrEmpty(const std::shared_ptr<T>& row) {
        return IsNullOrEmpty(static_cast<const IData*>(row.get()));
    }

    // Whether the game data holds the key; logs "Null Item Of Target Key:<key>" when not.
    static bool ExistKey(const std::string& key);

    // The schema of a row type: its class name without the last four characters.
    template <class T>
    static std::string SchemaOf() {
        std::string_view name = T::class_name;
        return std::string(name.substr(0, name.size() - 4));
    }

private:
    // Loads the row of the key into the object; false when there is no game data.
    static bool Load(IData& row, const std::string& key);
    static void LogNullKey();
    static void LogNullList(const std::string& key);
    static void LogNullElement(int index);
};
