#pragma once
#include <QList>
#include <exception>
#include <functional>

#include "TBase.h"

class TFrm_AtualizacaoItem;

// The items of the "Meu Sistema" panel. Popular builds one item per registered kind,
// owned by the panel form; an item that cannot be built goes to OnError and the
// others are built. No kind is registered by this system.
class TOtr_AtualizacaoMeuSistema : public TBase {
public:
    using TOnError = std::function<void(QObject *pSender, const std::exception *E, const QString &pMensagem)>;
    using TFabrica = std::function<TFrm_AtualizacaoItem *(TComponent *pDono)>;

    explicit TOtr_AtualizacaoMeuSistema(TComponent *AOwner);
    ~TOtr_AtualizacaoMeuSistema() override;

    void Popular();
    int Count() const { return int(vListaFrames.size()); }
    // Raises on an index out of range.
    TFrm_AtualizacaoItem *Get(int pItem) const;
    // Destroys the items (each stores its arrangement on the way).
    void Clear();
    TOnError OnError;

    // The kinds of item the panel offers.
    static QList<TFabrica> &Fabricas();

private:
    QList<TFrm_AtualizacaoItem *> vListaFrames;
    TComponent *FDono;
};
