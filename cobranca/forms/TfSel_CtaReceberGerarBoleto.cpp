/*
 * Lets the user find boleto instalments, tick them and start remittance work, with the work itself
 * left to FSelecao. The company picks the accounts, and Btn_ConsultarClick passes company,
 * account, due dates and sent or unsent to FSelecao, which feeds the grid. Generating and second
 * copies act on what FSelecao holds, while reprinting and cancelling take the number typed in the
 * batch field. The dates and that number share one row of a memory dataset, which is posted before
 * it is read.
 */
#include "cobranca/forms/TfSel_CtaReceberGerarBoleto.h"

#include <QComboBox>
#include <QVBoxLayout>

#include "Auxiliares.h"
#include "DBGrids.h"
#include "DateUtils.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TAbsDtSrc.h"
#include "TAbsMemDataSet.h"
#include "TDataSource.h"
#include "TDtSetTemp.h"
#include "TField.h"
#include "TPZ_Interface.h"
#include "cobranca/uTSel_CtaReceberGerarBoleto.h"
#include "ui/cadastro/TDescricaoTela.h"

namespace {

// The tick column is read-only like the others; a row is ticked through FSelecao->MarcaDesmarca(),
// called from the Space key in OnKeyDown.
constexpr TColunaTela kColunas[] = {
    {.Campo = "Selecionado", .Titulo = "Sel.", .Largura = 40, .SomenteLeitura = true},
    {.Campo = "DOCUMENTO", .Titulo = "Documento", .Largura = 110, .SomenteLeitura = true},
    {.Campo = "RAZAO_SOCIAL", .Titulo = "Cliente", .Largura = 220, .SomenteLeitura = true},
    {.Campo = "DATA_VENCIMENTO", .Titulo = "Vencimento", .Largura = 90, .SomenteLeitura = true},
    {.Campo = "VALOR_PARCELA", .Titulo = "Valor", .Largura = 90, .SomenteLeitura = true},
    {.Campo = "NOSSO_NUMERO", .Titulo = "Nosso Número", .Largura = 110, .SomenteLeitura = true},
    {.Campo = "CNAB_STATUS", .Titulo = "Situação", .Largura = 140, .SomenteLeitura = true},
    {.Campo = "ALTERACAO_TIPO", .Titulo = "Alteração", .Largura = 180, .SomenteLeitura = true},
};

TItensTela Situacoes(TBaseSistema *)
{
    // Position 1 is what Btn_ConsultarClick turns into true for already sent boletos, so the order
    // must stay.
    return ItensDeTextos({S("Aguardando envio"), S("Enviados (segunda via)")});
}

// The batch number is bound to the same "Filtros" row as the dates, though it sits after the grid
// and plays no part in the search. Each Tecla is served through FConstrutor->Tecla() in OnKeyDown.
constexpr TControleTela kControles[] = {
    {.Nome = "CmbBox_Empresa", .Caption = "Empresa", .Tipo = TTipoControle::Combo, .Tamanho = 40,
     .Pagina = "Pn_Filtros"},
    {.Nome = "CmbBox_ContaCorrente", .Caption = "Conta Corrente", .Tipo = TTipoControle::Combo, .Tamanho = 30,
     .Pagina = "Pn_Filtros", .MesmaLinha = true},
    {.Nome = "MskEd_DataIni", .Caption = "Vencimento:", .Campo = "DATA_INI", .Tipo = TTipoControle::Data,
     .Fonte = "Filtros", .Pagina = "Pn_Filtros"},
    {.Nome = "MskEd_DataFim", .Caption = "a", .Campo = "DATA_FIM", .Tipo = TTipoControle::Data, .Fonte = "Filtros",
     .Pagina = "Pn_Filtros", .MesmaLinha = true},
    {.Nome = "CmbBox_Situacao", .Caption = "Boletos", .Tipo = TTipoControle::Combo, .Tamanho = 24,
     .Pagina = "Pn_Filtros", .MesmaLinha = true, .Itens = Situacoes},
    {.Nome = "Btn_Consultar", .Caption = "Consultar [F5]", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Filtros",
     .MesmaLinha = true, .Tecla = Qt::Key_F5},
    {.Nome = "DBGrid_Parcelas", .Tipo = TTipoControle::GradeDetalhe, .Fonte = "Parcelas", .Pagina = "Pn_Filtros",
     .Colunas = kColunas, .SomenteLeitura = true},
    {.Nome = "Edt_Lote", .Caption = "Lote", .Campo = "LOTE", .Tipo = TTipoControle::Numero, .Tamanho = 9,
     .Fonte = "Filtros", .Pagina = "Pn_Filtros"},
    {.Nome = "Btn_GerarRemessa", .Caption = "Gerar Remessa [F6]", .Tipo = TTipoControle::Botao,
     .Pagina = "Pn_Botoes", .Tecla = Qt::Key_F6},
    {.Nome = "Btn_SegundaVia", .Caption = "Segunda Via [F7]", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes",
     .Tecla = Qt::Key_F7},
    {.Nome = "Btn_ReimprimirLote", .Caption = "Reimprimir Lote [F8]", .Tipo = TTipoControle::Botao,
     .Pagina = "Pn_Botoes", .Tecla = Qt::Key_F8},
    {.Nome = "Btn_CancelarLote", .Caption = "Cancelar Lote [F9]", .Tipo = TTipoControle::Botao,
     .Pagina = "Pn_Botoes", .Tecla = Qt::Key_F9},
};

// Null when the widget is not a combo; callers rely on the names in kControles being combos.
QComboBox *Combo(QWidget *w)
{
    return qobject_cast<QComboBox *>(w);
}

}  // namespace

// Sources are registered before Montar() creates the controls bound to them, and the combos are
// filled and the buttons wired afterwards, since Controle() finds them only once built.
TfSel_CtaReceberGerarBoleto::TfSel_CtaReceberGerarBoleto(TComponent *AOwner)
    : TForm(AOwner), FSelecao(TBase::Create<TSel_CtaReceberGerarBoleto>(this)),
      FFiltros(std::make_unique<TAbsMemDataSet>()), FFonteFiltros(std::make_unique<TDataSource>()),
      FConstrutor(new TConstrutorTela(this, kControles))
{
    SetName(S("fSel_CtaReceberGerarBoleto"));
    SetCaption(S("Remessa de Boletos"));
    SetKeyPreview(true);
    FFiltros->FieldDefs().Add(S("DATA_INI"), ftDate, 0, false);
    FFiltros->FieldDefs().Add(S("DATA_FIM"), ftDate, 0, false);
    FFiltros->FieldDefs().Add(S("LOTE"), ftInteger, 0, false);
    FFiltros->CreateDataSet();
    // A single row is added and posted to back the filter edits; LOTE stays unset until the user
    // types a number.
    FFiltros->Append();
    const TDateTime lHoje = Date();
    FFiltros->FieldByName(S("DATA_INI"))->SetAsDateTime(lHoje);
    // The default period is today to one month ahead, so 10 May gives 10 May to 10 June. IncMonth
    // keeps to the end of a shorter month: 31 January gives the last day of February.
    FFiltros->FieldByName(S("DATA_FIM"))->SetAsDateTime(IncMonth(lHoje, 1));
    FFiltros->Post();
    FFonteFiltros->SetDataSet(FFiltros.get());

    FConstrutor->LinhasSobreBotoes(this, S("Pn_Filtros"), true, TPapelConteiner::Consulta);
    FConstrutor->Fonte(S("Filtros"), FFonteFiltros.get());
    FSelecao->CriarColunasSemFiltro();
    FConstrutor->Fonte(S("Parcelas"), FSelecao->DataSource());
    FConstrutor->Montar();
    TPZ_Interface::FinalizarLotesDataSource();

    FEmpresas = TSel_CtaReceberGerarBoleto::Empresas();
    QComboBox *e = Combo(Controle(S("CmbBox_Empresa")));
    // There is no "Todas" entry here, so the combo position is the index in FEmpresas with no
    // offset, and a search starts with the first company already chosen.
    for (const auto &p : FEmpresas)
        e->addItem(QString::number(p.first) + S(" - ") + p.second);
    // The signal is connected only after the items are added, so the selection made while filling
    // is missed and CarregarContas() has to be called once by hand.
    connect(e, &QComboBox::currentIndexChanged, this, [this](int) { CarregarContas(); });
    CarregarContas();
    Combo(Controle(S("CmbBox_Situacao")))->setCurrentIndex(0);

    // Ties a button name to a method of this form. The inner lambda copies pAcao, so it stays
    // valid after this local helper is gone; a name that is not a TButton is skipped without
    // notice.
    const auto lBotao = [this](const char *pNome, void (TfSel_CtaReceberGerarBoleto::*pAcao)()) {
        if (auto *b = qobject_cast<TButton *>(Controle(S(pNome))))
            b->OnClick = [this, pAcao](QObject *) { (this->*pAcao)(); };
    };
    lBotao("Btn_Consultar", &TfSel_CtaReceberGerarBoleto::Btn_ConsultarClick);
    lBotao("Btn_GerarRemessa", &TfSel_CtaReceberGerarBoleto::Btn_GerarRemessaClick);
    lBotao("Btn_SegundaVia", &TfSel_CtaReceberGerarBoleto::Btn_SegundaViaClick);
    lBotao("Btn_ReimprimirLote", &TfSel_CtaReceberGerarBoleto::Btn_ReimprimirLoteClick);
    lBotao("Btn_CancelarLote", &TfSel_CtaReceberGerarBoleto::Btn_CancelarLoteClick);
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        QWidget *lGrade = Controle(S("DBGrid_Parcelas"));
        // Space is caught before shortcuts and common handling, and only with the grid focused, so
        // that it keeps its usual effect in the edits, combos and buttons.
        if (Key == Qt::Key_Space && lGrade && lGrade->hasFocus()) {
            Key = 0;
            FSelecao->MarcaDesmarca();
            return;
        }
        if (FConstrutor->Tecla(Key, Shift)) {
            Key = 0;
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
}

// Deleting the builder in the body comes before the destruction of the filter dataset and its
// source, which are members.
TfSel_CtaReceberGerarBoleto::~TfSel_CtaReceberGerarBoleto()
{
    delete FConstrutor;
}

QWidget *TfSel_CtaReceberGerarBoleto::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

void TfSel_CtaReceberGerarBoleto::CarregarContas()
{
    QComboBox *c = Combo(Controle(S("CmbBox_ContaCorrente")));
    c->clear();
    // FContas and the combo items are rebuilt together because ContaCorrente() uses the combo
    // position as an index into FContas. Without a company both end up empty.
    FContas = Empresa() != 0 ? TSel_CtaReceberGerarBoleto::ContasCorrentes(Empresa()) : decltype(FContas)();
    for (const auto &p : FContas)
        c->addItem(QString::number(p.first) + S(" - ") + p.second);
}

qint32 TfSel_CtaReceberGerarBoleto::Empresa() const
{
    const int i = Combo(Controle(S("CmbBox_Empresa")))->currentIndex();
    // An empty combo has position -1, which gives 0, the value CarregarContas() takes as no
    // company.
    return i >= 0 && i < FEmpresas.size() ? FEmpresas[i].first : 0;
}

qint32 TfSel_CtaReceberGerarBoleto::ContaCorrente() const
{
    const int i = Combo(Controle(S("CmbBox_ContaCorrente")))->currentIndex();
    // With no accounts loaded the result is 0. With two accounts, position 1 returns the id of the
    // second.
    return i >= 0 && i < FContas.size() ? FContas[i].first : 0;
}

void TfSel_CtaReceberGerarBoleto::ConfirmarFiltros()
{
    // Closes an edit in progress in the filter row; in any other state there is nothing to post.
    if (FFiltros->State() == dsEdit || FFiltros->State() == dsInsert)
        FFiltros->Post();
}

qint32 TfSel_CtaReceberGerarBoleto::Lote()
{
    // Posting first makes a number just typed count when F8 or F9 is pressed with the cursor still
    // in the field. This is why the method cannot be const.
    ConfirmarFiltros();
    return FFiltros->FieldByName(S("LOTE"))->AsInteger();
}

void TfSel_CtaReceberGerarBoleto::Btn_ConsultarClick()
{
    ConfirmarFiltros();
    // Ids of 0 are passed on when no company or account is selected. The last argument is true
    // only for "Enviados (segunda via)".
    FSelecao->Consultar(Empresa(), ContaCorrente(), FFiltros->FieldByName(S("DATA_INI"))->AsDateTime(),
                        FFiltros->FieldByName(S("DATA_FIM"))->AsDateTime(),
                        Combo(Controle(S("CmbBox_Situacao")))->currentIndex() == 1);
    TPZ_Interface::SetFocus(Controle(S("DBGrid_Parcelas")));
}

void TfSel_CtaReceberGerarBoleto::Btn_GerarRemessaClick()
{
    // No filter value is passed, so a company or period changed after the last search does not
    // reach this call; FSelecao works from its own state. The same holds for SegundaVia().
    FSelecao->GerarRemessa();
}

void TfSel_CtaReceberGerarBoleto::Btn_SegundaViaClick()
{
    FSelecao->SegundaVia();
}

void TfSel_CtaReceberGerarBoleto::Btn_ReimprimirLoteClick()
{
    // The batch is identified by number alone, whatever the grid is showing.
    FSelecao->ReimprimirLote(Lote());
}

void TfSel_CtaReceberGerarBoleto::Btn_CancelarLoteClick()
{
    // Takes the same field as the reprint, so a number left there after reprinting is the one that
    // gets cancelled.
    FSelecao->CancelarLote(Lote());
}
