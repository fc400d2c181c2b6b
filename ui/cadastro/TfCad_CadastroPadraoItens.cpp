// The item panel of the registration screens that key a header with its items.
#include "ui/cadastro/TfCad_CadastroPadrao.h"

#include "Auxiliares.h"
#include "TAbsDtSet.h"
#include "TBaseSistema.h"
#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"
#include "uT_TipoComumException.h"

namespace {

// An empty grid raises the screen's message for it, or leaves quietly without one.
bool TemLinha(TBaseSistema *pItens, const char *pSemLinha)
{
    if (!pItens->DtSet()->IsEmpty())
        return true;
    if (pSemLinha)
        throw TExceptionValidacao(S(pSemLinha));
    return false;
}

}  // namespace

void TfCad_CadastroPadrao::DefinirItens(TPainelItens pItens)
{
    FItens = std::move(pItens);
}

void TfCad_CadastroPadrao::LigarItens()
{
    if (!FItens.Entidade)
        return;
    Botao(S(FItens.Novo))->OnClick = [this](QObject *) { NovoItem(); };
    Botao(S(FItens.Editar))->OnClick = [this](QObject *) { EditarItem(); };
    Botao(S(FItens.Excluir))->OnClick = [this](QObject *) { ExcluirItem(); };
    Botao(S(FItens.Gravar))->OnClick = [this](QObject *) { GravarItem(); };
    Botao(S(FItens.Cancelar))->OnClick = [this](QObject *) { CancelarItem(); };
}

bool TfCad_CadastroPadrao::EditandoItem() const
{
    if (!FItens.Entidade)
        return false;
    const TDataSetState s = FItens.Entidade->DtSet()->State();
    return s == dsEdit || s == dsInsert;
}

bool TfCad_CadastroPadrao::TeclaDeItemRecusada(int Key, Qt::KeyboardModifiers Shift) const
{
    if (!FItens.Entidade || !FVinculada || !(Shift & Qt::ControlModifier)
        || (Key != Qt::Key_N && Key != Qt::Key_G && Key != Qt::Key_L))
        return false;
    // Item keys only on the item page, and only for a button in use.
    const char *n = Key == Qt::Key_N ? FItens.Novo : Key == Qt::Key_G ? FItens.Gravar : FItens.Cancelar;
    const TButton *b = Botao(S(n));
    return !b->isVisibleTo(this) || !b->isEnabled();
}

void TfCad_CadastroPadrao::SetModoEdicaoItem(bool pEditando)
{
    FConstrutor.HabilitarItens(pEditando);
    if (FItens.AoHabilitarPainel)
        FItens.AoHabilitarPainel(pEditando);
    // The focus goes to the product before the item buttons close: passing through the
    // item grid on its way, it would take the new row away as an untouched one.
    if (pEditando)
        Controle(S(FItens.Produto))->setFocus();
    for (const char *n : {FItens.Novo, FItens.Editar, FItens.Excluir})
        Botao(S(n))->setEnabled(!pEditando && ModoEdicao());
    if (FItens.AoHabilitarBotoes)
        FItens.AoHabilitarBotoes(pEditando);
    if (pEditando)
        TPZ_Interface::SetFocus(Controle(S(FItens.Produto)));
}

void TfCad_CadastroPadrao::NovoItem()
{
    if (!FItens.Entidade || !ModoEdicao() || EditandoItem())
        return;
    if (FItens.AntesDeIncluir)
        FItens.AntesDeIncluir();
    FItens.Entidade->Incluir();
    // The panel shows the new row now, not after the next batch of the data sources.
    TPZ_Interface::FinalizarLotesDataSource();
    SetModoEdicaoItem(true);
}

void TfCad_CadastroPadrao::EditarItem()
{
    if (!FItens.Entidade || !ModoEdicao() || EditandoItem())
        return;
    if (!TemLinha(FItens.Entidade, FItens.SemLinhaEditar))
        return;
    FItens.Entidade->Editar();
    SetModoEdicaoItem(true);
    if (FItens.FocoAoEditar)
        TPZ_Interface::SetFocus(Controle(S(FItens.FocoAoEditar)));
}

void TfCad_CadastroPadrao::ExcluirItem()
{
    if (!FItens.Entidade || !ModoEdicao() || EditandoItem())
        return;
    if (!TemLinha(FItens.Entidade, FItens.SemLinhaExcluir))
        return;
    if (TPZ_Mensagem::Confirmacao(S("Tem certeza que deseja excluir este item ?"), false))
        FItens.Entidade->Excluir();
}

void TfCad_CadastroPadrao::GravarItem()
{
    if (!EditandoItem())
        return;
    GravarTextoEmDigitacao();
    FItens.Entidade->Gravar();
    SetModoEdicaoItem(false);
    TPZ_Interface::SetFocus(Botao(S(FItens.Novo)));
}

void TfCad_CadastroPadrao::CancelarItem()
{
    if (!FItens.Entidade)
        return;
    if (EditandoItem())
        FItens.Entidade->Cancelar();
    SetModoEdicaoItem(false);
    TPZ_Interface::SetFocus(Botao(S(FItens.Novo)));
}
