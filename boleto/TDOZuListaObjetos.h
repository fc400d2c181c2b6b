#pragma once
#include <QString>

#include <memory>
#include <vector>

#include "Exception.h"

// The owning lists of the boleto model (titles, invoices, return records, rejections):
// removing, replacing or clearing an item frees it. An index outside the list raises
// EListError, as Delphi's object lists do.
template <typename T>
class TDOZuListaObjetos {
public:
    TDOZuListaObjetos() = default;
    TDOZuListaObjetos(const TDOZuListaObjetos &) = delete;
    TDOZuListaObjetos &operator=(const TDOZuListaObjetos &) = delete;

    // Takes ownership; returns the new item's index.
    int Add(T *AObj)
    {
        FItens.emplace_back(AObj);
        return Count() - 1;
    }
    int Add(std::unique_ptr<T> AObj) { return Add(AObj.release()); }
    T *GetObject(int AIndex) const { return FItens[Checar(AIndex)].get(); }
    // Frees the item that was at AIndex.
    void SetObject(int AIndex, T *AItem) { FItens[Checar(AIndex)].reset(AItem); }
    T *operator[](int AIndex) const { return GetObject(AIndex); }

    int Count() const { return int(FItens.size()); }
    bool IsEmpty() const { return FItens.empty(); }
    void Delete(int AIndex) { FItens.erase(FItens.begin() + Checar(AIndex)); }
    void Clear() { FItens.clear(); }
    int IndexOf(const T *AObj) const
    {
        for (std::size_t i = 0; i < FItens.size(); ++i)
            if (FItens[i].get() == AObj)
                return int(i);
        return -1;
    }

    auto begin() const { return FItens.begin(); }
    auto end() const { return FItens.end(); }

private:
    std::size_t Checar(int AIndex) const
    {
        if (AIndex < 0 || AIndex >= Count())
            throw EListError(QStringLiteral("List index out of bounds (%1)").arg(AIndex));
        return std::size_t(AIndex);
    }

    std::vector<std::unique_ptr<T>> FItens;
};
