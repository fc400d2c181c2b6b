/*
 * Simulates the taxes on a product by feeding the choices on a modal window to a query entity
 * whose result columns are bound to read-only edits. Mostrar sets the product and price table on a
 * new form before showing it; showing runs Preparar, which fills the edits and simulates at once,
 * and the button simulates again with what was typed. Both paths meet in ExecutarSimulacao, which
 * closes the query, sets its parameters and reopens it. A change of customer refreshes FTipo,
 * which decides both the purpose combo and whether IPI is passed on.
 */
#include "produto/forms/TfOtr_ProdutoSimularImpostos.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include "Auxiliares.h"
#include "StdCtrls.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsDtSrc.h"
#include "enums/TNotaFiscalOperacaoFinalidade.h"
#include "enums/TStringFiltro.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_Interface.h"
#include "TPesquisasNomeadas.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "consulta/bPZ_Consulta.h"
#include "ui/cadastro/TDescricaoTela.h"
#include "uT_TipoComumException.h"
#include "consulta/TTextosChave.h"
#include "produto/TCns_ProdutoLeituras.h"

namespace {

// The order matters: ExecutarSimulacao passes the combo's row index, not the text code, so each
// code has to equal its position. The third row, for example, has code 2 and is sent as index 2.
TItensTela Finalidades(TBaseSistema *)
{
    return {{S("0"), S("Operação Normal/ST")},
            {S("1"), S("Uso/Consumo")},
            {S("2"), S("Uso/Consumo com diferencial de Alíquota")},
            {S("3"), S("(Em Desenvolvimento)")},
            {S("4"), S("Operação sem retencão de ST por decreto/benefício")}};
}

// A rate and its value, side by side.
#define TAXA(nome, caption, campo, nomeValor, campoValor)                                                               \
    {.Nome = nome, .Caption = caption, .Campo = campo, .Tipo = TTipoControle::Moeda, .Tamanho = 12,                    \
     .Pagina = "GrpBox_Impostos", .SomenteLeitura = true},                                                             \
    {                                                                                                                   \
        .Nome = nomeValor, .Caption = "Valor", .Campo = campoValor, .Tipo = TTipoControle::Moeda, .Tamanho = 12,       \
        .Pagina = "GrpBox_Impostos", .MesmaLinha = true, .SomenteLeitura = true                                         \
    }
// Expands to two table entries, the rate and then its value on the same line, so one use adds two
// controls. It differs from TAXA only in the group it fills.
#define TAXA_RTC(nome, caption, campo, nomeValor, campoValor)                                                           \
    {.Nome = nome, .Caption = caption, .Campo = campo, .Tipo = TTipoControle::Moeda, .Tamanho = 12, .Pagina = "GrpBox_RTC", \
     .SomenteLeitura = true},                                                                                          \
    {                                                                                                                   \
        .Nome = nomeValor, .Caption = "Valor", .Campo = campoValor, .Tipo = TTipoControle::Moeda, .Tamanho = 12,       \
        .Pagina = "GrpBox_RTC", .MesmaLinha = true, .SomenteLeitura = true                                              \
    }

// Each BtnEd_ edit has a label with the same ending, such as BtnEd_Cliente and Lbl_Cliente;
// MostrarNome builds the label's name from the edit's. The edits in GrpBox_Dados have no Campo and
// are read by code, while the tax edits are bound to the query's columns.
const TControleTela kControles[] = {
    {.Nome = "GrpBox_Dados", .Caption = "Simulação", .Tipo = TTipoControle::Grupo},
    {.Nome = "BtnEd_Empresa", .Caption = "Empresa ", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 9,
     .Pagina = "GrpBox_Dados", .Pesquisa = "SimularEmpresa"},
    {.Nome = "Lbl_Empresa", .Tipo = TTipoControle::Rotulo, .Tamanho = 40, .Pagina = "GrpBox_Dados", .MesmaLinha = true},
    {.Nome = "BtnEd_Cliente", .Caption = "Cliente ", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 9,
     .Pagina = "GrpBox_Dados", .Pesquisa = "SimularCliente"},
    {.Nome = "Lbl_Cliente", .Tipo = TTipoControle::Rotulo, .Tamanho = 40, .Pagina = "GrpBox_Dados", .MesmaLinha = true},
    {.Nome = "BtnEd_Produto", .Caption = "Produto", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 9,
     .Pagina = "GrpBox_Dados", .Pesquisa = "SimularProduto", .SomenteLeitura = true},
    {.Nome = "Lbl_Produto", .Tipo = TTipoControle::Rotulo, .Tamanho = 40, .Pagina = "GrpBox_Dados", .MesmaLinha = true},
    {.Nome = "BtnEd_TabelaPreco", .Caption = "Tabela de Preço", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 9,
     .Pagina = "GrpBox_Dados", .Pesquisa = "SimularTabelaPreco"},
    {.Nome = "Lbl_TabelaPreco", .Tipo = TTipoControle::Rotulo, .Tamanho = 40, .Pagina = "GrpBox_Dados", .MesmaLinha = true},
    {.Nome = "CmbBox_OperacaoFinalidade", .Caption = "Finalidade", .Tipo = TTipoControle::Combo, .Pagina = "GrpBox_Dados",
     .Itens = Finalidades},
    {.Nome = "Btn_Simular", .Caption = "Simular", .Tipo = TTipoControle::Botao, .Pagina = "GrpBox_Dados"},
    {.Nome = "GrpBox_Impostos", .Caption = "Impostos", .Tipo = TTipoControle::Grupo},
    TAXA("DBEd_ICMS", "ICMS %", "R_ICMS_PERCENTUAL", "DBEd_ICMS_VALOR", "R_ICMS_VALOR"),
    TAXA("DBEd_FCP", "FCP %", "R_FCP_PERCENTUAL", "DBEd_FCP_VALOR", "R_FCP_VALOR"),
    {.Nome = "DBEd_ICMS_ST_VALOR", .Caption = "ICMS ST Valor", .Campo = "R_SUBS_TRIB_VALOR", .Tipo = TTipoControle::Moeda,
     .Tamanho = 12, .Pagina = "GrpBox_Impostos", .SomenteLeitura = true},
    TAXA("DBEd_FCP_ST", "FCP ST %", "R_FCP_ST_ALIQUOTA", "DBEd_FCP_ST_VALOR", "R_FCP_ST_VALOR"),
    TAXA("DBEd_IPI", "IPI %", "R_PERCENTUAL_IPI", "DBEd_IPI_VALOR", "R_VALOR_IPI"),
    TAXA("DBEd_PIS", "PIS %", "R_PIS_PERCENTUAL", "DBEd_PIS_VALOR", "R_PIS_VALOR"),
    TAXA("DBEd_COFINS", "COFINS %", "R_COFINS_PERCENTUAL", "DBEd_COFINS_VALOR", "R_COFINS_VALOR"),
    {.Nome = "DBEd_TOTAL", .Caption = "Valor Total", .Campo = "R_TOTAL", .Tipo = TTipoControle::Moeda, .Tamanho = 12,
     .Pagina = "GrpBox_Impostos", .SomenteLeitura = true},
    {.Nome = "GrpBox_RTC", .Caption = "RTC", .Tipo = TTipoControle::Grupo},
    TAXA_RTC("DBEd_CBS", "CBS %", "R_CBS_PERCENTUAL", "DBEd_CBS_VALOR", "R_CBS_VALOR"),
    TAXA_RTC("DBEd_IBS_UF", "IBS UF %", "R_IBS_UF_PERCENTUAL", "DBEd_IBS_UF_VALOR", "R_IBS_UF_VALOR"),
    TAXA_RTC("DBEd_IBS_MUN", "IBS Mun. %", "R_IBS_MUN_PERCENTUAL", "DBEd_IBS_MUN_VALOR", "R_IBS_MUN_VALOR"),
    TAXA_RTC("DBEd_Imposto_Seletivo", "Imposto Seletivo %", "R_ISEL_PERCENTUAL", "DBEd_IMP_SELETIVO_VALOR",
             "R_ISEL_VALOR"),
};

#undef TAXA
#undef TAXA_RTC

// Runs on every opening of the window, so a name already in the catalogue is left as it is.
void DeclararPesquisas()
{
    TPesquisasNomeadas &c = TPesquisasNomeadas::Catalogo();
    const auto Declarar = [&c](const QString &pNome, TPesquisaNomeada pPesquisa) {
        if (!c.Contem(pNome))
            c.Declarar(pNome, std::move(pPesquisa));
    };
    Declarar(S("SimularEmpresa"), [] { return Variant(TPZ_Consulta::Empresa()); });
    Declarar(S("SimularCliente"), [] { return Variant(TPZ_Consulta::Cliente()); });
    // The product comes from the opener, so its search yields an empty Variant and offers nothing
    // to pick.
    Declarar(S("SimularProduto"), [] { return Variant(); });
    Declarar(S("SimularTabelaPreco"), [] { return Variant(TPZ_Consulta::TabelaPreco()); });
}

TAbsDataBase *BD()
{
    return TBaseDadosPadrao::BD();
}


}  // namespace

TfOtr_ProdutoSimularImpostos::TfOtr_ProdutoSimularImpostos(TComponent *AOwner)
    : TModal(AOwner), FCnsProdutoSimularImpostos(TBase::Create<TCns_ProdutoSimularImpostos>(this))
{
    SetName(S("fOtr_ProdutoSimularImpostos"));
    SetCaption(S("Simular Impostos"));
    SetKeyPreview(true);
    DeclararPesquisas();
    // Read once per window; when there is none, ExecutarSimulacao sends 0.
    FTipoPedido = PrimeiroTipoPedidoVenda();
    // Opened once on nothing, so the result edits bind to the procedure's columns.
    FCnsProdutoSimularImpostos->Abrir();
    FConstrutor = new TConstrutorTela(this, kControles);
    auto *lLayout = new QVBoxLayout(this);
    FConstrutor->Conteiner(S("Pn_Principal"), this, lLayout, 0, TPapelConteiner::Edicao, true);
    FConstrutor->Fonte(QString(), FCnsProdutoSimularImpostos->DataSource());
    FConstrutor->Montar();
    // The choices take typing; the results never do.
    FConstrutor->Habilitar(true);
    // The lambda below keeps the pointer c after the loop ends, which works because it points to a
    // string literal that lives as long as the program.
    for (const char *c : {"BtnEd_Empresa", "BtnEd_Cliente", "BtnEd_TabelaPreco"}) {
        TCustomLineEdit *e = Edit(c);
        TPZ_Interface::SetKeyPress(e, &TPZ_Interface::KeyPressNumeric);
        // On leaving an edit, a code without a name is wiped together with its label, since
        // pLimpar defaults to true here.
        e->OnExit = [this, c](QObject *) { MostrarNome(c); };
    }
    // Has to follow Habilitar(true), which would otherwise open the product to typing.
    Edit("BtnEd_Produto")->setEnabled(false);
    // textChanged also fires for setText and clear, so filling the customer from Preparar or
    // wiping an unknown one updates FTipo as well.
    QObject::connect(Edit("BtnEd_Cliente"), &QLineEdit::textChanged, this, [this] { ClienteMudou(); });
    static_cast<TButton *>(FConstrutor->Controle(S("Btn_Simular")))->OnClick = [this](QObject *) { Btn_SimularClick(); };
    // The filling waits for OnShow because the opener sets FProdutoID and FTabela only after
    // construction.
    OnShow = [this](QObject *) { Preparar(); };
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_Escape) {
            Key = 0;
            Close();
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
}

TfOtr_ProdutoSimularImpostos::~TfOtr_ProdutoSimularImpostos()
{
    delete FConstrutor;
}

// Gives null when the name is unknown or belongs to another kind of control; callers use the
// result directly, so they pass only names of BotaoEdit lines.
TCustomLineEdit *TfOtr_ProdutoSimularImpostos::Edit(const char *pNome) const
{
    return dynamic_cast<TCustomLineEdit *>(FConstrutor->Controle(S(pNome)));
}

// Empty or non-numeric text gives 0, which the callers treat as no code; " 12 " gives 12.
qint32 TfOtr_ProdutoSimularImpostos::Codigo(const char *pEdit) const
{
    return Edit(pEdit)->text().trimmed().toInt();
}

void TfOtr_ProdutoSimularImpostos::Preparar()
{
    TSysCfgGeral *g = GSysCfg() ? GSysCfg()->Geral() : nullptr;
    // Any missing link in the configuration counts as company 0, meaning no default. With
    // EmpresaId 3 the edit gets 3; with 0 it gets the first company.
    const qint32 lPadrao = g && g->CfgDefault() ? g->CfgDefault()->EmpresaId : 0;
    // Fetched even when a default company exists, because it is also the fallback for the
    // customer.
    const Variant lPrimeira = PrimeiraEmpresa();
    const Variant lEmpresa = lPadrao != 0 ? Variant(lPadrao) : lPrimeira;
    Variant lCliente = ClientePadrao();
    if (lCliente.IsNull())
        lCliente = lPrimeira;
    const auto Colocar = [this](const char *pEdit, const Variant &v) {
        Edit(pEdit)->setText(v.IsNull() ? QString() : v.AsString());
        // The first company stands as customer when none is configured, even if it is not one.
        MostrarNome(pEdit, false);
    };
    Colocar("BtnEd_Empresa", lEmpresa);
    // Setting this text triggers ClienteMudou, so FTipo and the purpose are in place before the
    // simulation below reads them.
    Colocar("BtnEd_Cliente", lCliente);
    Colocar("BtnEd_Produto", Variant(FProdutoID));
    Colocar("BtnEd_TabelaPreco", Variant(FTabela));
    ExecutarSimulacao();
}

void TfOtr_ProdutoSimularImpostos::MostrarNome(const char *pEdit, bool pLimpar)
{
    const QString lNome = S(pEdit);
    // For BtnEd_Cliente the underscore is at index 5, so mid(6) gives "Cliente" and the label is
    // Lbl_Cliente.
    auto *lRotulo = dynamic_cast<QLabel *>(FConstrutor->Controle(S("Lbl_") + lNome.mid(lNome.indexOf('_') + 1)));
    const qint32 lCodigo = Codigo(pEdit);
    QString lTexto;
    // Code 0 is never looked up; it falls through as a name not found.
    if (lCodigo != 0) {
        if (lNome == S("BtnEd_Empresa"))
            lTexto = TextosChave::EmpresaNome(Variant(lCodigo));
        else if (lNome == S("BtnEd_Cliente"))
            lTexto = TextosChave::ClienteNome(Variant(lCodigo));
        else if (lNome == S("BtnEd_Produto"))
            lTexto = TextosChave::Produto(Variant(lCodigo));
        else
            lTexto = TextosChave::TabelaPreco(Variant(lCodigo));
    }
    if (lTexto.isEmpty()) {
        // Clearing the customer edit fires textChanged in turn, which resets FTipo to null.
        if (pLimpar)
            Edit(pEdit)->clear();
        if (lRotulo)
            lRotulo->clear();
        return;
    }
    if (lRotulo)
        lRotulo->setText(lTexto);
}

// Runs at each change of the text, not on leaving the edit: typing 125 looks up 1, 12 and 125 in
// turn. The label with the name waits for OnExit.
void TfOtr_ProdutoSimularImpostos::ClienteMudou()
{
    const qint32 lCliente = Codigo("BtnEd_Cliente");
    FTipo = lCliente ? Variant(FisicaJuridica(lCliente)) : Variant();
    auto *c = dynamic_cast<QComboBox *>(FConstrutor->Controle(S("CmbBox_OperacaoFinalidade")));
    // A natural person buys for use and consumption.
    if (VarToStr(FTipo) == QLatin1String("F")) {
        // The purpose is set and locked for a natural person. For others the combo is only
        // unlocked and keeps whatever row was selected.
        c->setCurrentIndex(NtFsOp_UsoConsumo);
        c->setEnabled(false);
    } else {
        c->setEnabled(true);
    }
}

// Each check looks only for empty text and throws before the query is touched, so the last result
// stays on screen. Preparar goes to ExecutarSimulacao without these checks.
void TfOtr_ProdutoSimularImpostos::Btn_SimularClick()
{
    if (Edit("BtnEd_Empresa")->text().trimmed().isEmpty())
        throw TExceptionValidacao(S("Empresa invalida!"));
    if (Edit("BtnEd_Cliente")->text().trimmed().isEmpty())
        throw TExceptionValidacao(S("Cliente invalido!"));
    if (Edit("BtnEd_TabelaPreco")->text().trimmed().isEmpty())
        throw TExceptionValidacao(S("Tabela de Preço invalido!"));
    ExecutarSimulacao();
}

void TfOtr_ProdutoSimularImpostos::ExecutarSimulacao()
{
    const qint32 lEmpresa = Codigo("BtnEd_Empresa");
    // The price is read before the query is closed, so a product without a price leaves the
    // earlier result open.
    const Variant lPreco = PrecoNaTabela(Codigo("BtnEd_TabelaPreco"), FProdutoID);
    // The result edits keep what they showed.
    if (lPreco.IsNull())
        throw TExceptionValidacao(S("O produto não tem preço na tabela de preço informada!"));
    // The IPI rate depends on the fiscal group of the selling company, so the same product may
    // have another rate, or none, for another company.
    const Variant lIPI = IpiNoGrupoFiscal(GrupoFiscalDaEmpresa(BD(), lEmpresa), FProdutoID);
    auto *c = dynamic_cast<QComboBox *>(FConstrutor->Controle(S("CmbBox_OperacaoFinalidade")));
    TCns_ProdutoSimularImpostos *q = FCnsProdutoSimularImpostos;
    // Closed first so that Abrir runs again with the parameters set in between.
    q->Fechar();
    q->FProdutoID = FProdutoID;
    q->FEmpresa = lEmpresa;
    q->FValor = lPreco.AsDouble();
    q->FTipoPedido = FTipoPedido.IsNull() ? 0 : FTipoPedido.AsInteger();
    q->FClinte = Codigo("BtnEd_Cliente");
    // With nothing selected currentIndex is -1, which is sent as 0, the normal operation.
    q->FFinalidade = qMax(0, c->currentIndex());
    // Only a customer of type J with a known rate carries IPI: a rate of 5 is sent as 5 for J and
    // as 0 for F or for an unknown type.
    q->FPercentualIPI = VarToStr(FTipo) == QLatin1String("J") && !lIPI.IsNull() ? lIPI.AsDouble() : 0;
    q->Abrir();
}

void TfOtr_ProdutoSimularImpostos::Mostrar(qint32 pProdutoID, qint32 pTabela)
{
    // Id 0 means the product has no record yet, so no window opens.
    if (pProdutoID == 0)
        return;
    // Created without an owner, so both the normal path and the catch block have to delete it.
    auto *f = TComponent::Create<TfOtr_ProdutoSimularImpostos>(nullptr);
    try {
        // Both values must be set before ShowModal, since showing reads them to fill the edits and
        // simulate.
        f->FProdutoID = pProdutoID;
        f->FTabela = pTabela;
        f->ShowModal();
    } catch (...) {
        delete f;
        throw;
    }
    delete f;
}
