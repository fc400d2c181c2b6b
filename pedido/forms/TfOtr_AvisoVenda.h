#pragma once
#include <functional>
#include <memory>
#include <span>

#include "uT_Modal.h"
#include "ui/cadastro/TDescricaoTela.h"

class QLabel;
class TAbsMemDataSet;
class TDataSource;

// The sale locks' windows: their rows in "Pn_Dados" (captions and the value
// labels the window fills) over the buttons of "Pn_Botoes". Esc closes with
// Cancel, the answer of a window given up. A list window hands in the rows its
// grid shows; the window keeps them, unless they are another object's.
class TfOtr_AvisoVenda : public TModal {
    Q_OBJECT
public:
    TfOtr_AvisoVenda(TComponent *AOwner, const QString &pNome, const QString &pCaption,
                     std::span<const TControleTela> pLinhas, std::unique_ptr<TAbsMemDataSet> pLista = {},
                     TAbsMemDataSet *pListaDeOutro = nullptr,
                     const std::function<void(TConstrutorTela *)> &pAntesDeMontar = {});
    ~TfOtr_AvisoVenda() override;

    QWidget *Controle(const QString &pNome) const;
    void Texto(const char *pLabel, const QString &pTexto);
    // The button's action; a validation it raises is shown and the window stays open.
    void AoClicar(const char *pBotao, std::function<void()> pAcao);
    void Mostrar(const char *pControle, bool pVisivel);
    TAbsMemDataSet *DtSet() const { return FLista ? FLista.get() : FListaDeOutro; }

protected:
    std::unique_ptr<TAbsMemDataSet> FLista;
    TAbsMemDataSet *FListaDeOutro = nullptr;
    std::unique_ptr<TDataSource> FFonte;
    TConstrutorTela *FConstrutor;
};
