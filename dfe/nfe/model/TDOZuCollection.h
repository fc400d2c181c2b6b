#pragma once
#include <QString>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "Exception.h"

// An owning list of document groups in insertion order. Items live on the heap, so a
// reference taken from New() or Items(i) stays valid until that item is deleted or replaced,
// whatever is appended later. Assigning one collection to another is a deep copy that keeps
// the target object itself; copy construction is disabled so a list is never copied by accident.
template <typename TItem>
class TDOZuCollection {
public:
    TDOZuCollection() = default;
    TDOZuCollection(const TDOZuCollection &) = delete;
    TDOZuCollection &operator=(const TDOZuCollection &ASource)
    {
        Assign(ASource);
        return *this;
    }
    ~TDOZuCollection() = default;

    TItem &New()
    {
        FItems.push_back(std::make_unique<TItem>());
        return *FItems.back();
    }
    TItem &Add() { return New(); }

    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }

    TItem &Items(int AIndex) { return *FItems[Checked(AIndex)]; }
    const TItem &Items(int AIndex) const { return *FItems[Checked(AIndex)]; }
    TItem &operator[](int AIndex) { return Items(AIndex); }
    const TItem &operator[](int AIndex) const { return Items(AIndex); }

    // Puts AItem at AIndex and frees the item that was there.
    void SetItems(int AIndex, std::unique_ptr<TItem> AItem)
    {
        const auto i = Checked(AIndex);
        if (!AItem)
            throw EArgumentException(QStringLiteral("Item nulo não pode ser colocado na lista"));
        FItems[i] = std::move(AItem);
    }

    void Delete(int AIndex) { FItems.erase(FItems.begin() + Checked(AIndex)); }
    void Clear() { FItems.clear(); }

    // Clears, then appends a copy of each source item in order. Copying a list onto itself
    // changes nothing (clearing first would otherwise lose every item).
    void Assign(const TDOZuCollection &ASource)
    {
        if (&ASource == this)
            return;
        std::vector<std::unique_ptr<TItem>> Copia;
        Copia.reserve(ASource.FItems.size());
        for (const auto &Item : ASource.FItems) {
            auto Novo = std::make_unique<TItem>();
            *Novo = *Item;
            Copia.push_back(std::move(Novo));
        }
        FItems = std::move(Copia);
    }

    template <typename TPtrIt, typename TRef>
    class TIterador {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TItem;
        using difference_type = std::ptrdiff_t;
        using pointer = std::remove_reference_t<TRef> *;
        using reference = TRef;
        TIterador() = default;
        explicit TIterador(TPtrIt AIt) : FIt(AIt) {}
        TRef operator*() const { return **FIt; }
        pointer operator->() const { return FIt->get(); }
        TIterador &operator++() { ++FIt; return *this; }
        TIterador operator++(int) { auto T = *this; ++FIt; return T; }
        bool operator==(const TIterador &B) const { return FIt == B.FIt; }
    private:
        TPtrIt FIt{};
    };
    using iterator = TIterador<typename std::vector<std::unique_ptr<TItem>>::iterator, TItem &>;
    using const_iterator = TIterador<typename std::vector<std::unique_ptr<TItem>>::const_iterator, const TItem &>;
    iterator begin() { return iterator(FItems.begin()); }
    iterator end() { return iterator(FItems.end()); }
    const_iterator begin() const { return const_iterator(FItems.begin()); }
    const_iterator end() const { return const_iterator(FItems.end()); }

private:
    std::size_t Checked(int AIndex) const
    {
        if (AIndex < 0 || AIndex >= Count())
            throw EArgumentException(QStringLiteral("Argument out of range"));
        return static_cast<std::size_t>(AIndex);
    }

    std::vector<std::unique_ptr<TItem>> FItems;
};
