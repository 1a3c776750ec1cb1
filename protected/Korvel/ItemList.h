#pragma once

#include <Korvel/Core/KorvelPtr.h>
#include <Korvel/Throw.h>

#include <utility>
#include <vector>

namespace Korvel {

/// A list behind a public class, whose index errors name that class and its items.
template <typename T>
class ItemList {
public:
    ItemList(const wchar_t* owner, const wchar_t* itemsName) : m_owner(owner), m_itemsName(itemsName) {}

    std::size_t size() const { return m_items.size(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    const T& at(std::size_t index, SourceLocation where = {}) const { return m_items[checked(index, where)]; }

    void push_back(T item) { m_items.push_back(std::move(item)); }
    void remove(std::size_t index, SourceLocation where = {}) { m_items.erase(begin() + checked(index, where)); }
    void clear() { m_items.clear(); }

private:
    std::size_t checked(std::size_t index, SourceLocation where) const
    {
        if (index >= size())
            throwAt<Exceptions::IndexOutOfBounds>(where, L"Requested out-of-bounds index '", index, L"' from ", m_owner,
                                                  L" containing just '", size(), L"' ", m_itemsName, L".");
        return index;
    }

    const wchar_t* m_owner;
    const wchar_t* m_itemsName;
    std::vector<T> m_items;
};

/// A list of objects that are shared with the caller.
template <typename T>
class ChildList : public ItemList<Core::KorvelPtr<T>> {
public:
    using ItemList<Core::KorvelPtr<T>>::ItemList;

    /// Refuses a null child with InvalidValue and these texts.
    void append(const Core::KorvelPtr<T>& child, const char* conditionText, const wchar_t* message,
                SourceLocation where = {})
    {
        enforce<Exceptions::InvalidValue>(child.get() != nullptr, conditionText, message, where);
        this->push_back(child);
    }
};

} // namespace Korvel
