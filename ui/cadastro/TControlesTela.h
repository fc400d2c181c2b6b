#pragma once
#include "TPesquisasNomeadas.h"
#include "ui/cadastro/TDescricaoTela.h"

// The control of one row of a screen description, by kind: what the builder
// lays out and binds. Inside the builder only.

struct TContextoControle {
    TComponent *Dono = nullptr;
    bool Vinculado = false;                   // the row names a field
    TBaseSistema *Entidade = nullptr;         // the row's entity (null for a bare data source)
    const TPesquisaNomeada *Pesquisa = nullptr;  // a button edit's lookup ...
    const TPesquisaPorTexto *PesquisaPorTexto = nullptr;  // ... and the same from a typed text
};

// The control, named and tagged, not yet placed or bound.
QWidget *CriarControle(const TControleTela &c, const TContextoControle &pContexto);
// After binding: what a kind sets on its field (a decimal edit's formats).
void PrepararCampo(const TControleTela &c, QWidget *pControle);
// Kinds the edit mode switches on and off (not captions, pages, boxes or buttons).
bool TipoDeEntrada(TTipoControle pTipo);
// Pages and boxes: rows other rows sit in.
bool TipoConteiner(TTipoControle pTipo);
// The width of pCaracteres typed characters, at most a comfortable line.
int LarguraPara(const QWidget *pControle, int pCaracteres);
