#pragma once
// A small growable list over one array that is kept when the list is cleared,
// so that a list refilled to the same length allocates nothing. The array
// starts absent, takes 64 elements on the first addition and then doubles.
// The indexer reaches the whole array, not only the first Count elements.
// Removals clear the slot they free; a removal from an empty list, or of an
// element that is not there, answers the default value.

#include <cstddef>
#include <utility>
#include <vector>

namespace OlvexUI {

template <class T>
class SmallList {
public:
    // The array (its size is the capacity; absent while empty).
    std::vector<T> data;
    int Count = 0;

    T& operator[](int index) { return data.at(static_cast<std::size_t>(index)); }
    const T& operator[](int index) const { return data.at(static_cast<std::size_t>(index)); }

    void Clear() { Count = 0; }

    T First() const { return Count == 0 ? T{} : data[0]; }
    T Last() const { return Count == 0 ? T{} : data[static_cast<std::size_t>(Count - 1)]; }

    // The item is taken by value: it may be an element of this list.
    void Add(T item) {
        ResizeArray();
        data[static_cast<std::size_t>(Count)] = std::move(item);
        ++Count;
    }

    void AddStart(T item) { Insert(std::move(item), 0); }

    // An index outside 0..Count is held to it.
    void Insert(T item, int index) {
        ResizeArray();
        if (index < 0) index = 0;
        if (index > Count) index = Count;
        for (int i = Count; i > index; --i)
            data[static_cast<std::size_t>(i)] = std::move(data[static_cast<std::size_t>(i - 1)]);
        data[static_cast<std::size_t>(index)] = std::move(item);
        ++Count;
    }

    T RemoveStart() { return RemoveAt(0); }

    T RemoveAt(int index) {
        if (data.empty() || Count == 0 || index < 0 || index >= Count) return T{};
        T value = std::move(data[static_cast<std::size_t>(index)]);
        for (int i = index; i < Count - 1; ++i)
            data[static_cast<std::size_t>(i)] = std::move(data[static_cast<std::size_t>(i + 1)]);
        --Count;
        data[static_cast<std::size_t>(Count)] = T{};
        return value;
    }

    // Removes the first element equal to the item.
    T Remove(const T& item) {
        for (int i = 0; i < Count; ++i)
            if (data[static_cast<std::size_t>(i)] == item) return RemoveAt(i);
        return T{};
    }

    T RemoveEnd() {
        if (Count == 0) return T{};
        --Count;
        T value = std::move(data[static_cast<std::size_t>(Count)]);
        data[static_cast<std::size_t>(Count)] = T{};
        return value;
    }

    bool Contains(const T& item) const {
        for (int i = 0; i < Count; ++i)
            if (data[static_cast<std::size_t>(i)] == item) return true;
        return false;
    }

private:
    void ResizeArray() {
        if (data.empty()) {
            data.resize(64);
        } else if (static_cast<std::size_t>(Count) == data.size()) {
            data.resize(data.size() * 2);
        }
    }
};

} // namespace OlvexUI
