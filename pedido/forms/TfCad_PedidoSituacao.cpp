/*
 * Describes the order-status registration screen in tables and adds the behaviour those tables
 * cannot express. The functions at the top supply the combo items, kControles and kColunas name
 * the controls and grid columns, and Descricao hands everything to the base form, which does the
 * general loading, saving and searching. The overrides handle the colour box, which is bound to no
 * field, refuse to delete a status in use, and turn the search combos into query filters before
 * the base searches.
 */
#include "pedido/forms/TfCad_PedidoSituacao.h"

#include <QComboBox>
#include <QLineEdit>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "bPZ_Mensagem.h"
#include "uT_TipoComumException.h"
#include "enums/TConfirmacaoMsg.h"
#include "ListasComuns.h"

namespace {

TItensTela Status(TBaseSistema *)
{
    return ItensNumerados(TextosAtivoInativo());
}
// Each item pairs the stored code with its text, and the codes have gaps, so a position in this
// combo is not the code.
TItensTela Tipos(TBaseSistema *)
{
    TItensTela r;
    for (int i : {0, 1, 3, 8})
        r.append({QString::number(i), TextosTipoPedidoSituacao().at(i)});
    return r;
}
// The order statuses 0 to 5, by their texts.
TItensTela StatusPedido(TBaseSistema *)
{
    TItensTela r;
    for (int i = 0; i <= 5; ++i)
        r.append({QString::number(i), TextosStatusPedidoSituacao().at(i)});
    // Sorted only after numbering: each text takes its status number along, whatever place it gets
    // in the combo.
    std::sort(r.begin(), r.end(), [](const auto &a, const auto &b) { return a.second < b.second; });
    return r;
}
TItensTela SimNao(TBaseSistema *)
{
    return {{S("S"), S("Sim")}, {S("N"), S("Não")}};
}
TItensTela PesquisaStatus(TBaseSistema *)
{
    return ItensDeTextos(TextosAtivoInativoTodos());
}
// Pesquisar reads this combo by position, so changing the order here means changing the mapping
// there.
TItensTela PesquisaTipo(TBaseSistema *)
{
    return ItensDeTextos({S("Venda"), S("Compra"), S("Orçamento de Venda"), S("Todos")});
}
// The positions 0 and 1 are themselves the values Pesquisar sends to the query.
TItensTela PesquisaPadrao(TBaseSistema *)
{
    return ItensDeTextos({S("Sim"), S("Não"), S("Todos")});
}
TItensTela PesquisaStatusPedido(TBaseSistema *)
{
    // Keeps the first six texts, the same statuses 0 to 5 that the edit combo offers. Sorting
    // loses their numbers, which is why Pesquisar looks the chosen text up again.
    QStringList l = TextosStatusPedidoSituacao().mid(0, 6);
    l.sort();
    return ItensDeTextos(l);
}

// The methods below fetch controls by these names as strings, so a renamed control must be renamed
// there too; the compiler will not notice. BtnEd_Cor has no Campo, so its text is loaded, cleared
// and stored by hand.
constexpr TControleTela kControles[] = {
    {.Nome = "CmbBox_Tipo", .Caption = "Tipo", .Tipo = TTipoControle::Combo, .Pagina = "TabSht_Consulta",
     .Itens = PesquisaTipo},
    {.Nome = "CmbBox_Status", .Caption = "Status", .Tipo = TTipoControle::Combo, .Pagina = "TabSht_Consulta",
     .MesmaLinha = true, .Itens = PesquisaStatus},
    {.Nome = "CmbBox_Padrao", .Caption = "Padrão", .Tipo = TTipoControle::Combo, .Pagina = "TabSht_Consulta",
     .MesmaLinha = true, .Itens = PesquisaPadrao},
    {.Nome = "CmbBox_PedidoStatus", .Caption = "Status Pedido", .Tipo = TTipoControle::Combo,
     .Pagina = "TabSht_Consulta", .MesmaLinha = true, .Itens = PesquisaStatusPedido},
    {.Nome = "DBLbl_Id", .Caption = "Cód. Interno", .Campo = "ID", .Tipo = TTipoControle::Rotulo, .Tamanho = 10},
    {.Nome = "DBEd_Descricao", .Caption = "Descrição", .Campo = "DESCRICAO", .Tamanho = 40, .Caixa = ecUpperCase},
    {.Nome = "DbCmbBox_Status", .Caption = "Status", .Campo = "STATUS", .Tipo = TTipoControle::Combo, .Itens = Status},
    {.Nome = "DBCmbBox_TipoPedido", .Caption = "Tipo Pedido", .Campo = "TIPO_PEDIDO", .Tipo = TTipoControle::Combo,
     .Itens = Tipos},
    {.Nome = "DbCmbBox_StatusPedido", .Caption = "Status Pedido", .Campo = "STATUS_PEDIDO",
     .Tipo = TTipoControle::Combo, .Itens = StatusPedido},
    {.Nome = "DBCmbBox_Padrao", .Caption = "Padrão", .Campo = "PADRAO", .Tipo = TTipoControle::Combo, .Itens = SimNao},
    {.Nome = "BtnEd_Cor", .Caption = "Cor", .Tamanho = 7, .Caixa = ecUpperCase},
};

constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "Código", .Largura = 70},
    {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 280},
    {.Campo = "TIPO_PEDIDO", .Titulo = "Tipo de Pedido", .Largura = 140},
    {.Campo = "STATUS_PEDIDO", .Titulo = "Status Pedido", .Largura = 120},
    {.Campo = "STATUS", .Titulo = "Status", .Largura = 80},
};

// Built on the first call and shared by all instances of the form; the delete question is the
// common template with its %s filled in.
const TDescricaoTela &Descricao()
{
    static const TDescricaoTela d{
        .Caption = S("Pedido Situação"),
        .NomeForm = S("fCad_PedidoSituacao"),
        .PerguntaCancelar = S("Deseja realmente cancelar a inclusão ou as alterações nesse registro?"),
        .PerguntaExcluir = TPZ_Mensagem::Template(CnfrmcMsgExcluir).replace(QLatin1String("%s"),
                                                                            QLatin1String("a Situação")),
        .MostrarGravado = true,
        .Controles = kControles,
        .Colunas = kColunas,
    };
    return d;
}

}  // namespace

// The two member pointers tell the base which fields of the query object take a search by id and a
// search by text.
TfCad_PedidoSituacao::TfCad_PedidoSituacao(TComponent *AOwner)
    : TfCad_CadastroPadraoDe(AOwner, Descricao(),
                             {.PorId = &TCns_PedidoSituacao::FId, .PorTexto = &TCns_PedidoSituacao::FFiltroPadrao})
{
    Vincular();
    LimparPesquisa();
}

// The base loads the record first, because the colour is then read from that dataset. With no
// record, or a null COR, the box is emptied so that it does not keep the colour of the record
// shown before.
void TfCad_PedidoSituacao::CarregarRegistro(qint32 pID)
{
    TfCad_CadastroPadrao::CarregarRegistro(pID);
    const TField *c = FCadastro->DtSet()->IsEmpty() ? nullptr : FCadastro->Campo(S("COR"));
    Controle<QLineEdit>(S("BtnEd_Cor"))->setText(c && !c->IsNull() ? TextoDaCor(c->AsInteger()) : QString());
}

void TfCad_PedidoSituacao::HabilitaForm(bool pEdicao)
{
    TfCad_CadastroPadrao::HabilitaForm(pEdicao);
    Controle(S("BtnEd_Cor"))->setEnabled(pEdicao);
    // In an insert nothing else would clear the unbound box, and the new record would be saved
    // with the colour left from the previous one.
    if (pEdicao && FCadastro->DtSet()->State() == dsInsert)
        Controle<QLineEdit>(S("BtnEd_Cor"))->clear();
}

// Moves the colour from the box to the record before it is saved. An empty box stores null, which
// CarregarRegistro shows as an empty box again.
void TfCad_PedidoSituacao::AntesDeGravar()
{
    FCadastro->ValidarPadrao();
    const QString lCor = Controle<QLineEdit>(S("BtnEd_Cor"))->text().trimmed();
    if (lCor.isEmpty()) {
        FCadastro->Campo(S("COR"))->Clear();
    } else {
        const qint32 c = CorDoTexto(lCor);
        // A negative result marks text that is not a colour. The focus moves first because the
        // exception leaves the method, and COR is still untouched at that point.
        if (c < 0) {
            Controle(S("BtnEd_Cor"))->setFocus();
            throw TExceptionValidacao(S("Insira um valor hexadecimal válido!"));
        }
        FCadastro->Campo(S("COR"))->SetAsInteger(c);
    }
}

void TfCad_PedidoSituacao::Excluir()
{
    if (!ConsultaTemRegistro())
        return;
    // Checked before the base deletion, so a status already used does not reach it.
    if (FCadastro->Utilizada(IdDaConsulta()))
        throw TExceptionValidacao(S("Não é possível excluir a Situação de Pedido, pois já foi utilizada!"));
    TfCad_CadastroPadrao::Excluir();
}

// Sets a filter only for a combo with a definite choice; for the others the query field is left
// alone.
void TfCad_PedidoSituacao::Pesquisar()
{
    const auto Indice = [this](const char *n) { return Controle<QComboBox>(S(n))->currentIndex(); };
    const int lTipo = Indice("CmbBox_Tipo");
    if (lTipo >= 0 && lTipo <= 2)
        FConsulta->FTipoPedido = quint8(lTipo == 2 ? 8 : lTipo);
    const int lPadrao = Indice("CmbBox_Padrao");
    if (lPadrao == 0 || lPadrao == 1)
        FConsulta->FPadrao = quint8(lPadrao);
    const QString lStatusPedido = Controle<QComboBox>(S("CmbBox_PedidoStatus"))->currentText();
    if (lStatusPedido != S("Todos"))
        FConsulta->FStatusPedido = quint8(TextosStatusPedidoSituacao().indexOf(lStatusPedido));
    const int lStatus = Indice("CmbBox_Status");
    if (lStatus == 0 || lStatus == 1)
        FConsulta->FStatus = quint8(lStatus);
    // Runs last, so that the filters are already set when the base searches.
    TfCad_CadastroPadrao::Pesquisar();
}

void TfCad_PedidoSituacao::LimparPesquisa()
{
    Controle<QComboBox>(S("CmbBox_Padrao"))->setCurrentIndex(2);
    Controle<QComboBox>(S("CmbBox_Tipo"))->setCurrentIndex(3);
    Controle<QComboBox>(S("CmbBox_Status"))->setCurrentIndex(0);
    auto *c = Controle<QComboBox>(S("CmbBox_PedidoStatus"));
    c->setCurrentIndex(c->findText(S("Todos")));
    TfCad_CadastroPadrao::LimparPesquisa();
}
