/*
 * Describes the payment-term screen as constant tables that a generic registration form turns into
 * controls, and adds the rules particular to terms. The days of a term are a second entity, owned
 * by the main one and shown in a detail grid. The term's type and due-date mode decide which
 * groups are visible, and this is worked out again whenever a record, the edit state or one of the
 * two combos changes. Before saving, equal days are expanded into rows and a day still being
 * edited is posted.
 */
#include "financeiro/forms/TfCad_FaturaPrazo.h"

#include <QComboBox>

#include "TAbsDtSet.h"
#include "bPZ_Mensagem.h"
#include "financeiro/uT_Financeiro.h"
#include "enums/TConfirmacaoMsg.h"

namespace {

TItensTela Tipos(TBaseSistema *) { return ItensNumerados(FinanceiroTextos::PrazoTipo()); }
TItensTela TiposBaixa(TBaseSistema *) { return ItensNumerados(FinanceiroTextos::PrazoTipoBaixa()); }
TItensTela Status(TBaseSistema *) { return ItensNumerados(FinanceiroTextos::PrazoStatus()); }
TItensTela TiposConta(TBaseSistema *) { return ItensNumerados(FinanceiroTextos::PrazoTipoConta()); }
TItensTela Vencimentos(TBaseSistema *) { return ItensNumerados(FinanceiroTextos::PrazoVencimento()); }
TItensTela TiposPgto(TBaseSistema *) { return ItensNumerados(FinanceiroTextos::PrazoAvistaAprazo()); }
TItensTela StatusPesquisa(TBaseSistema *)
{
    QStringList l = FinanceiroTextos::PrazoStatus();
    return ItensNumerados(l << QStringLiteral("Todos"));
}

constexpr TColunaTela kColunasDias[] = {{.Campo = "DIA", .Titulo = "Dias", .Largura = 90}};

// The names tie the table to the code: Pagina refers to the group or tab that holds the control,
// Fonte to the source registered in the constructor, and Pesquisar and AplicarTipo look controls
// up by Nome. Renaming one here means changing those places too.
constexpr TControleTela kControles[] = {
    {.Nome = "CmbBox_Status", .Caption = "Status", .Tipo = TTipoControle::Combo, .Pagina = "TabSht_Consulta",
     .Itens = StatusPesquisa},
    {.Nome = "CmbBox_TipoConta", .Caption = "Tipo Conta", .Tipo = TTipoControle::Combo, .Pagina = "TabSht_Consulta",
     .MesmaLinha = true, .Itens = TiposConta},
    {.Nome = "DBLbl_Id", .Caption = "Cód. Interno", .Campo = "ID", .Tipo = TTipoControle::Rotulo, .Tamanho = 10},
    {.Nome = "DBEd_Descricao", .Caption = "Descrição", .Campo = "DESCRICAO", .Tamanho = 100, .Caixa = ecUpperCase},
    {.Nome = "DBCmbBox_Tipo", .Caption = "Tipo", .Campo = "TIPO", .Tipo = TTipoControle::Combo, .Tamanho = 20,
     .Itens = Tipos},
    {.Nome = "DBCmbBox_TipoBaixa", .Caption = "Tipo Baixa", .Campo = "TIPO_BAIXA", .Tipo = TTipoControle::Combo,
     .Tamanho = 20, .MesmaLinha = true, .Itens = TiposBaixa},
    {.Nome = "DBCmbBox_Status", .Caption = "Status", .Campo = "STATUS", .Tipo = TTipoControle::Combo, .Tamanho = 20,
     .Itens = Status},
    {.Nome = "DBCmbBox_TipoConta", .Caption = "Tipo Conta", .Campo = "TIPO_CONTA", .Tipo = TTipoControle::Combo,
     .Tamanho = 20, .MesmaLinha = true, .Itens = TiposConta},
    {.Nome = "DBCmbBox_TipoPgto", .Caption = "Tipo Pgto", .Campo = "TIPO_AVISTA_APRAZO", .Tipo = TTipoControle::Combo,
     .Tamanho = 20, .Itens = TiposPgto},
    {.Nome = "DBEd_ValorMinimo", .Caption = "Valor mínimo para uso", .Campo = "VALOR_MINIMO",
     .Tipo = TTipoControle::Moeda, .Tamanho = 14, .MesmaLinha = true},
    {.Nome = "DBChk_DiaUtil", .Caption = "Venc. somente em dias úteis", .Campo = "VENCIMENTO_DIA_UTIL",
     .Tipo = TTipoControle::Check},
    {.Nome = "Pn_Vencimento", .Caption = "Vencimento", .Tipo = TTipoControle::Grupo},
    {.Nome = "DBCmbBox_Vencimento", .Caption = "Vencimento", .Campo = "VENCIMENTO", .Tipo = TTipoControle::Combo,
     .Tamanho = 50, .Pagina = "Pn_Vencimento", .Itens = Vencimentos},
    {.Nome = "Pn_DiaQtd", .Caption = "Dias iguais", .Tipo = TTipoControle::Grupo},
    {.Nome = "DBNumEd_DiaVencimento", .Caption = "Dia Vencimento", .Campo = "DIA_VENCIMENTO",
     .Tipo = TTipoControle::Numero, .Tamanho = 2, .Pagina = "Pn_DiaQtd"},
    {.Nome = "DBNumEd_QtdParcela", .Caption = "Qtd. Parcelas", .Campo = "QTD_PARCELA", .Tipo = TTipoControle::Numero,
     .Tamanho = 4, .Pagina = "Pn_DiaQtd", .MesmaLinha = true},
    {.Nome = "Pn_Dias", .Caption = "Dias", .Tipo = TTipoControle::Grupo},
    {.Nome = "Grd_Dias", .Tipo = TTipoControle::GradeDetalhe, .Tag = 1, .Fonte = "FDias", .Pagina = "Pn_Dias",
     .Colunas = kColunasDias},
};

constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "Código", .Largura = 70},
    {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 300},
    {.Campo = "TIPO", .Titulo = "Tipo", .Largura = 80},
    {.Campo = "VALOR_MINIMO", .Titulo = "Valor Mínimo", .Largura = 110},
};

const TDescricaoTela &Descricao()
{
    // Built on the first call and kept until the program ends, so the reference handed to the base
    // stays valid for each screen opened.
    static const TDescricaoTela d{
        .Caption = QStringLiteral("Cadastro de Prazos da Fatura"),
        .NomeForm = QStringLiteral("fCad_FaturaPrazo"),
        .PerguntaCancelar = TPZ_Mensagem::Template(CnfrmcMsgCancelar)
                                .replace(QLatin1String("%s"), QLatin1String("da Forma de Pagamento")),
        .PerguntaExcluir = TPZ_Mensagem::Template(CnfrmcMsgExcluir)
                               .replace(QLatin1String("%s"), QLatin1String("a Forma de Pagamento")),
        .MensagemEmEdicao = QStringLiteral("Não é possivel abrir este prazo de fatura,\rpois já existe um cadastro de "
                                           "prazo de fatura sendo incluido ou editado"),
        .MostrarGravado = true,
        .Controles = kControles,
        .Colunas = kColunas,
    };
    return d;
}

}  // namespace

TfCad_FaturaPrazo::TfCad_FaturaPrazo(TComponent *AOwner)
    : TfCad_CadastroPadraoDe(AOwner, Descricao(), {.PorId = &TCns_FaturaPrazo::ID, .PorTexto = &TCns_FaturaPrazo::FiltroPadrao}),
      FCadastroPgDia(TBase::Create<TCad_FaturaPrazoDia>(FCadastro))
{
    // The source is registered before Vincular, so that the grid's "FDias" is already known when
    // the controls are bound to their data.
    AdicionarFonte(QStringLiteral("FDias"), FCadastroPgDia);
    Vincular();
    // Both fields the visibility depends on are watched. The direct call after the loop sets the
    // first state, since no signal has fired by then.
    for (const char *c : {"DBCmbBox_Tipo", "DBCmbBox_Vencimento"})
        if (auto *b = Controle<QComboBox>(QLatin1String(c)))
            connect(b, &QComboBox::currentIndexChanged, this, [this] { AplicarTipo(); });
    AplicarTipo();
}

// Pesquisar and LimparPesquisa use the result without testing it, so the names they pass must
// exist as combos in kControles.
QComboBox *TfCad_FaturaPrazo::Combo(const char *pNome) const
{
    return Controle<QComboBox>(QLatin1String(pNome));
}

void TfCad_FaturaPrazo::Pesquisar()
{
    // "Todos" (the third status) filters nothing; the account type is matched exactly.
    FConsulta->Status = Combo("CmbBox_Status")->currentIndex();
    FConsulta->TipoConta = Combo("CmbBox_TipoConta")->currentIndex();
    try {
        TfCad_CadastroPadraoDe::Pesquisar();
    } catch (...) {
        // A failed search must drop the account type as well, or the next opening by key would
        // still be narrowed by it.
        FConsulta->TipoConta = -1;
        throw;
    }
    // The query keeps its account type between openings: a term opened by its key
    // afterwards (after a save, or from another screen) must be found whatever its type.
    FConsulta->TipoConta = -1;
}

void TfCad_FaturaPrazo::LimparPesquisa()
{
    Combo("CmbBox_Status")->setCurrentIndex(0);
    Combo("CmbBox_TipoConta")->setCurrentIndex(0);
    TfCad_CadastroPadraoDe::LimparPesquisa();
}

// TIPO 1 with VENCIMENTO 0 shows the due-date mode and the day with its quantity, and hides the
// grid. TIPO 1 with another mode shows the mode and the grid; any other type shows only the grid.
void TfCad_FaturaPrazo::AplicarTipo()
{
    // The data set is tested first and && stops there, so no field is read while it is closed or
    // empty; the screen then looks as it does for a type other than 1.
    const bool lFixo = FCadastro->DtSet()->Active() && !FCadastro->DtSet()->IsEmpty() &&
                       FCadastro->Campo(QStringLiteral("TIPO"))->AsInteger() == 1;
    const bool lIguais = lFixo && FCadastro->Campo(QStringLiteral("VENCIMENTO"))->AsInteger() == 0;
    if (auto *w = Controle(QStringLiteral("Pn_Vencimento")))
        w->setVisible(lFixo);
    if (auto *w = Controle(QStringLiteral("Pn_DiaQtd")))
        w->setVisible(lIguais);
    if (auto *w = Controle(QStringLiteral("Pn_Dias")))
        w->setVisible(!lIguais);
}

// Applied after the base has set the controls for the new edit state, so the choice of visible
// groups has the last word.
void TfCad_FaturaPrazo::HabilitaForm(bool pEdicao)
{
    TfCad_CadastroPadraoDe::HabilitaForm(pEdicao);
    AplicarTipo();
}

// The combos signal only when their index changes, so a record opened after another of the same
// type might not trigger them; the groups are therefore set here explicitly.
void TfCad_FaturaPrazo::CarregarRegistro(qint32 pID)
{
    TfCad_CadastroPadraoDe::CarregarRegistro(pID);
    AplicarTipo();
}

// With QTD_PARCELA 3 and day 10, the grid ends up with three rows of day 10, so what is saved
// matches the two fields even though the grid is hidden in that mode.
void TfCad_FaturaPrazo::AntesDeGravar()
{
    // Equal fixed days: the grid becomes QTD_PARCELA rows of the chosen day.
    FCadastro->GerarDiasIguais();
    // Tested after the rows are generated, so a row still open at this point is posted whoever
    // left it so. Otherwise the last day typed in the grid could miss the save.
    if (FCadastroPgDia->DtSet()->State() == dsEdit || FCadastroPgDia->DtSet()->State() == dsInsert)
        FCadastroPgDia->Gravar();
    FCadastroPgDia->DtSet()->First();
}
