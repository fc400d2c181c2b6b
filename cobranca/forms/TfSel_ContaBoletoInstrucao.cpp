/*
 * Builds the instruction screen from a static control table and runs its search through FSelecao.
 * Dates and customer live in a one-row memory dataset bound to the edits, while company, account,
 * period type and bank status are read from combo positions. Choosing a company reloads the
 * accounts; Btn_ConsultarClick copies the filters into FSelecao and opens the list, and
 * Btn_InstrucaoClick acts on the current row and then queries again. The combo positions carry
 * meaning, so the order of the item lists and the index arithmetic in the handlers must change
 * together.
 */
#include "cobranca/forms/TfSel_ContaBoletoInstrucao.h"

#include <QComboBox>

#include "Auxiliares.h"
#include "DBGrids.h"
#include "DateUtils.h"
#include "StdCtrls.h"
#include "TAbsDtSrc.h"
#include "TAbsMemDataSet.h"
#include "TDataSource.h"
#include "TDtSetTemp.h"
#include "TField.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "cobranca/uTSel_ContaBoletoInstrucao.h"
#include "cobranca/uTSel_CtaReceberGerarBoleto.h"
#include "ui/cadastro/TDescricaoTela.h"

namespace {

// The grid shows no ID column, yet Btn_InstrucaoClick reads ID from the same dataset, so the query
// must keep returning it.
constexpr TColunaTela kColunas[] = {
    {.Campo = "DOCUMENTO", .Titulo = "Documento", .Largura = 100, .SomenteLeitura = true},
    {.Campo = "RAZAO_SOCIAL", .Titulo = "Cliente", .Largura = 200, .SomenteLeitura = true},
    {.Campo = "DATA_EMISSAO", .Titulo = "Emissão", .Largura = 85, .SomenteLeitura = true},
    {.Campo = "DATA_VENCIMENTO", .Titulo = "Vencimento", .Largura = 85, .SomenteLeitura = true},
    {.Campo = "NOSSO_NUMERO", .Titulo = "Nosso Número", .Largura = 110, .SomenteLeitura = true},
    {.Campo = "CONTA_CORRENTE", .Titulo = "Conta Corrente", .Largura = 140, .SomenteLeitura = true},
    {.Campo = "VALOR_PARCELA", .Titulo = "Valor", .Largura = 85, .SomenteLeitura = true},
    {.Campo = "VALOR_DESCONTO", .Titulo = "Desconto", .Largura = 80, .SomenteLeitura = true},
    {.Campo = "VALOR_PAGO", .Titulo = "Pago", .Largura = 80, .SomenteLeitura = true},
    {.Campo = "SALDO", .Titulo = "Saldo", .Largura = 80, .SomenteLeitura = true},
    {.Campo = "CHK_CNAB_CONFIRMADO", .Titulo = "Conf.", .Largura = 45, .SomenteLeitura = true},
    {.Campo = "CHK_CNAB_REJEITADO", .Titulo = "Rej.", .Largura = 45, .SomenteLeitura = true},
    {.Campo = "CHK_CNAB_LIQUIDADO", .Titulo = "Liq.", .Largura = 45, .SomenteLeitura = true},
    {.Campo = "CHK_CNAB_BAIXADO", .Titulo = "Baix.", .Largura = 45, .SomenteLeitura = true},
    {.Campo = "CHK_CNAB_PROTESTADO", .Titulo = "Prot.", .Largura = 45, .SomenteLeitura = true},
};

// Btn_ConsultarClick tests for position 1 as issue date and takes any other position as due date,
// so the order is part of the logic.
TItensTela Periodos(TBaseSistema *) { return ItensDeTextos({S("Vencimento"), S("Emissão")}); }

TItensTela SituacoesBanco(TBaseSistema *)
{
    // The position in this list becomes the status filter in Btn_ConsultarClick. An entry put in
    // the middle would shift the code of those after it.
    return ItensDeTextos({S("Todos"), S("Pendente"), S("Confirmado"), S("Recusado"), S("Liquidado"), S("Baixado"),
                          S("Protestado"), S("Liquidado em aberto"), S("Liquidado ou baixado"),
                          S("Pendente ou recusado")});
}

// Nome is the key that Controle() looks up. Entries with Fonte "Filtros" edit the filter row; the
// company and account combos have no Itens because the constructor and CarregarContas fill them.
constexpr TControleTela kControles[] = {
    {.Nome = "CmbBox_Empresa", .Caption = "Empresa", .Tipo = TTipoControle::Combo, .Tamanho = 40,
     .Pagina = "Pn_Filtros"},
    {.Nome = "CmbBox_ContaCorrente", .Caption = "Conta Corrente", .Tipo = TTipoControle::Combo, .Tamanho = 30,
     .Pagina = "Pn_Filtros", .MesmaLinha = true},
    {.Nome = "Edt_Cliente", .Caption = "Cliente (código)", .Campo = "CLIENTE", .Tipo = TTipoControle::Numero,
     .Tamanho = 9, .Fonte = "Filtros", .Pagina = "Pn_Filtros", .MesmaLinha = true},
    {.Nome = "CmbBox_Periodo", .Caption = "Período por", .Tipo = TTipoControle::Combo, .Tamanho = 14,
     .Pagina = "Pn_Filtros", .Itens = Periodos},
    {.Nome = "MskEd_DataIni", .Caption = "De", .Campo = "DATA_INI", .Tipo = TTipoControle::Data, .Fonte = "Filtros",
     .Pagina = "Pn_Filtros", .MesmaLinha = true},
    {.Nome = "MskEd_DataFim", .Caption = "a", .Campo = "DATA_FIM", .Tipo = TTipoControle::Data, .Fonte = "Filtros",
     .Pagina = "Pn_Filtros", .MesmaLinha = true},
    {.Nome = "CmbBox_Situacao", .Caption = "Situação no banco", .Tipo = TTipoControle::Combo, .Tamanho = 22,
     .Pagina = "Pn_Filtros", .MesmaLinha = true, .Itens = SituacoesBanco},
    {.Nome = "Btn_Consultar", .Caption = "Consultar [F5]", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Filtros",
     .MesmaLinha = true, .Tecla = Qt::Key_F5},
    {.Nome = "DBGrid_Parcelas", .Tipo = TTipoControle::GradeDetalhe, .Fonte = "Parcelas", .Pagina = "Pn_Filtros",
     .Colunas = kColunas, .SomenteLeitura = true},
    {.Nome = "Btn_Instrucao", .Caption = "Instrução [F9]", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes",
     .Tecla = Qt::Key_F9},
};

// Gives null for a widget that is not a combo. Callers use the result directly, so the names they
// look up have to be Combo entries of kControles.
QComboBox *Combo(QWidget *w) { return qobject_cast<QComboBox *>(w); }

}  // namespace

// The filter row and both data sources are ready before Montar() builds the controls that name
// them. Only after that can the combos and buttons be looked up and wired.
TfSel_ContaBoletoInstrucao::TfSel_ContaBoletoInstrucao(TComponent *AOwner)
    : TForm(AOwner), FSelecao(TBase::Create<TSel_ContaBoletoInstrucao>(this)),
      FFiltros(std::make_unique<TAbsMemDataSet>()), FFonteFiltros(std::make_unique<TDataSource>()),
      FConstrutor(new TConstrutorTela(this, kControles))
{
    SetName(S("fSel_ContaBoletoInstrucao"));
    SetCaption(S("Instruções de Boletos"));
    SetKeyPreview(true);
    FFiltros->FieldDefs().Add(S("DATA_INI"), ftDate, 0, false);
    FFiltros->FieldDefs().Add(S("DATA_FIM"), ftDate, 0, false);
    FFiltros->FieldDefs().Add(S("CLIENTE"), ftInteger, 0, false);
    FFiltros->CreateDataSet();
    // One posted row holds the filter values for the life of the form; CLIENTE starts without a
    // value.
    FFiltros->Append();
    const TDateTime lHoje = Date();
    // The default period runs from one month back to three months ahead: opened on 15 March, it
    // covers 15 February to 15 June.
    FFiltros->FieldByName(S("DATA_INI"))->SetAsDateTime(IncMonth(lHoje, -1));
    FFiltros->FieldByName(S("DATA_FIM"))->SetAsDateTime(IncMonth(lHoje, 3));
    FFiltros->Post();
    FFonteFiltros->SetDataSet(FFiltros.get());

    FConstrutor->LinhasSobreBotoes(this, S("Pn_Filtros"), true, TPapelConteiner::Consulta);
    FConstrutor->Fonte(S("Filtros"), FFonteFiltros.get());
    FSelecao->CriarColunas();
    FConstrutor->Fonte(S("Parcelas"), FSelecao->DataSource());
    FConstrutor->Montar();
    TPZ_Interface::FinalizarLotesDataSource();

    FEmpresas = TSel_CtaReceberGerarBoleto::Empresas();
    QComboBox *e = Combo(Controle(S("CmbBox_Empresa")));
    // "Todas" takes position 0, so a company at combo position n is FEmpresas[n - 1].
    e->addItem(S("Todas"));
    for (const auto &p : FEmpresas)
        e->addItem(QString::number(p.first) + S(" - ") + p.second);
    // Connected after the items are in, so filling the combo does not reload the accounts. Qt
    // already selects the first item added to an empty combo, so setCurrentIndex(0) normally emits
    // nothing and the explicit CarregarContas() makes the first fill.
    connect(e, &QComboBox::currentIndexChanged, this, [this](int) { CarregarContas(); });
    e->setCurrentIndex(0);
    CarregarContas();
    Combo(Controle(S("CmbBox_Periodo")))->setCurrentIndex(0);
    Combo(Controle(S("CmbBox_Situacao")))->setCurrentIndex(0);

    if (auto *b = qobject_cast<TButton *>(Controle(S("Btn_Consultar"))))
        b->OnClick = [this](QObject *) { Btn_ConsultarClick(); };
    if (auto *b = qobject_cast<TButton *>(Controle(S("Btn_Instrucao"))))
        b->OnClick = [this](QObject *) { Btn_InstrucaoClick(); };
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        // The shortcuts declared in kControles (F5, F9) are tried first. Setting Key to 0 marks
        // the key as used; other keys go on to the common handling.
        if (FConstrutor->Tecla(Key, Shift)) {
            Key = 0;
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
}

// The body runs before the members are destroyed, so the filter dataset and its source still exist
// while the builder is deleted.
TfSel_ContaBoletoInstrucao::~TfSel_ContaBoletoInstrucao() { delete FConstrutor; }

QWidget *TfSel_ContaBoletoInstrucao::Controle(const QString &pNome) const { return FConstrutor->Controle(pNome); }

void TfSel_ContaBoletoInstrucao::DoShow()
{
    TForm::DoShow();
    // Only the first show queries by itself. The flag is set before the query, so a query that
    // throws is not repeated by the next show.
    if (!FConsultado) {
        FConsultado = true;
        Btn_ConsultarClick();
    }
}

void TfSel_ContaBoletoInstrucao::CarregarContas()
{
    QComboBox *c = Combo(Controle(S("CmbBox_ContaCorrente")));
    c->clear();
    c->addItem(S("Todas"));
    // "Todas" gives -1 and leaves FContas empty, so the account combo then offers just "Todas".
    // Position 2 gives 1, the second company. FContas is replaced along with the items to keep
    // both in step.
    const int i = Combo(Controle(S("CmbBox_Empresa")))->currentIndex() - 1;
    FContas = i >= 0 && i < FEmpresas.size() ? TSel_CtaReceberGerarBoleto::ContasCorrentes(FEmpresas[i].first)
                                             : decltype(FContas)();
    for (const auto &p : FContas)
        c->addItem(QString::number(p.first) + S(" - ") + p.second);
}

void TfSel_ContaBoletoInstrucao::ConfirmarFiltros()
{
    // Posts an edit still open in the filter row, so that the search reads what was typed last.
    if (FFiltros->State() == dsEdit || FFiltros->State() == dsInsert)
        FFiltros->Post();
}

void TfSel_ContaBoletoInstrucao::Btn_ConsultarClick()
{
    ConfirmarFiltros();
    const int e = Combo(Controle(S("CmbBox_Empresa")))->currentIndex() - 1;
    const int c = Combo(Controle(S("CmbBox_ContaCorrente")))->currentIndex() - 1;
    // Position 0, "Todas", becomes id 0 for both company and account, as does a position outside
    // the list.
    FSelecao->Empresa = e >= 0 && e < FEmpresas.size() ? FEmpresas[e].first : 0;
    FSelecao->ContaC = c >= 0 && c < FContas.size() ? FContas[c].first : 0;
    FSelecao->Cliente = FFiltros->FieldByName(S("CLIENTE"))->AsInteger();
    FSelecao->DataTipo = Combo(Controle(S("CmbBox_Periodo")))->currentIndex() == 1
                             ? TSel_ContaBoletoInstrucao::PerTp_DtEmissao
                             : TSel_ContaBoletoInstrucao::PerTo_DtVencimento;
    FSelecao->DataIni = FFiltros->FieldByName(S("DATA_INI"))->AsDateTime();
    FSelecao->DataFim = FFiltros->FieldByName(S("DATA_FIM"))->AsDateTime();
    const int s = Combo(Controle(S("CmbBox_Situacao")))->currentIndex();
    FSelecao->Tipo = s <= 0 ? quint8(255) : quint8(s - 1);
    FSelecao->Abrir();
    TPZ_Interface::SetFocus(Controle(S("DBGrid_Parcelas")));
}

void TfSel_ContaBoletoInstrucao::Btn_InstrucaoClick()
{
    // The id is taken before Execute() and the new query, because reopening the list loses the
    // current row. An empty list gives 0.
    const qint32 lId = FSelecao->DtSet()->IsEmpty() ? 0 : FSelecao->DtSet()->FieldByName(S("ID"))->AsInteger();
    FSelecao->Execute();
    // A negative result ends here with no message and no new query. Any other result refreshes the
    // list, even when Erro holds a refusal.
    if (FSelecao->Resultado() < 0)
        return;
    if (!FSelecao->Erro.isEmpty())
        TPortaMensagem::Avisar(S("O banco recusou a instrução:\r\n") + FSelecao->Erro);
    // The list shows what the instruction changed, on the same row.
    Btn_ConsultarClick();
    // The row may have left the list, for instance when the filter is "Pendente" and its status
    // changed; the result of Locate is not checked.
    FSelecao->DtSet()->Locate(S("ID"), Variant(lId));
}
