/*
 * Drives the copying of invoices from one in-memory row of inputs, FFiltro, which the controls of
 * both tabs edit. The wizard tab goes through Avancar, which validates, loads the products for a
 * total copy and ends in ExecutarCopia; the merge tab collects notes with Adicionar and ends in
 * Concluir. Both paths fill the properties of the same worker, FOtr_CopiaNF, zero its IDGerado,
 * run it and finish in Gerado, which reads that id back. Inputs must be posted before they are
 * read, which Inteiro does as a side effect.
 */
#include "notafiscal/forms/TFOtr_CopiaNotaFiscal.h"

#include <QComboBox>
#include <QVBoxLayout>

#include "Auxiliares.h"
#include "ComCtrls.h"
#include "StdCtrls.h"
#include "TAbsDataBase.h"
#include "TAbsMemDataSet.h"
#include "TBaseDadosPadrao.h"
#include "TDataSource.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "Variant.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "notafiscal/uTOtr_CopiaNotaFiscal.h"
#include "uT_TipoComumException.h"
#include "notafiscal/TCns_NotaFiscalLeituras.h"
#include "pedido/TCns_PedidoLeituras.h"

namespace {

// The keys are stored as text in TIPO_COPIA. Avancar compares them with "0" to decide whether the
// tax step is shown, and ExecutarCopia turns them into the number given to Executar, so they must
// stay numeric.
TItensTela ItensTipoCopia(TBaseSistema *)
{
    return {{S("0"), S("Cópia Total")}, {S("1"), S("Sem Tributação")}, {S("2"), S("Aplicar Calculos de Impostos")}};
}

// The keys are the column names of the products grid, passed on unchanged by TrocarValores. The
// ending _CST has a meaning there: it cuts the values to two characters.
TItensTela ItensTroca(TBaseSistema *)
{
    return {{S("CFOP"), S("CFOP")},          {S("PIS_CST"), S("CST PIS")},       {S("PIS_ALIQ"), S("PIS %")},
            {S("IPI_CST"), S("CST IPI")},    {S("IPI_ALIQ"), S("IPI %")},        {S("COFINS_CST"), S("CST COFINS")},
            {S("COFINS_ALIQ"), S("COFINS %")}, {S("ICMS_ALIQ"), S("ICMS %")}};
}

// Concluir takes "0" as the price table, and then demands a table code; any other value means the
// price of the selected invoice.
TItensTela ItensPreco(TBaseSistema *)
{
    return {{S("0"), S("Tabela de Preço")}, {S("1"), S("Preço da Nfe selecionada")}};
}

// Only the product name is locked. The tax columns can be typed over row by row, besides the bulk
// replacement by Btn_TrocarValores.
constexpr TColunaTela kColunasProdutos[] = {
    {.Campo = "PRODUTO", .Titulo = "Produto", .Largura = 220, .SomenteLeitura = true},
    {.Campo = "CFOP", .Titulo = "CFOP", .Largura = 50},
    {.Campo = "PIS_CST", .Titulo = "CST PIS", .Largura = 60},
    {.Campo = "PIS_ALIQ", .Titulo = "PIS %", .Largura = 60},
    {.Campo = "IPI_CST", .Titulo = "CST IPI", .Largura = 60},
    {.Campo = "IPI_ALIQ", .Titulo = "IPI %", .Largura = 60},
    {.Campo = "COFINS_CST", .Titulo = "CST COFINS", .Largura = 80},
    {.Campo = "COFINS_ALIQ", .Titulo = "COFINS %", .Largura = 70},
    {.Campo = "ICMS_ALIQ", .Titulo = "ICMS %", .Largura = 60},
};

constexpr TColunaTela kColunasNotas[] = {
    {.Campo = "ID", .Titulo = "Código", .Largura = 60, .SomenteLeitura = true},
    {.Campo = "NRO_NOTA", .Titulo = "Nro Nota", .Largura = 70, .SomenteLeitura = true},
    {.Campo = "CFOP", .Titulo = "CFOP", .Largura = 50, .SomenteLeitura = true},
    {.Campo = "CLI_FORN", .Titulo = "Cliente/Fornecedor", .Largura = 200, .SomenteLeitura = true},
    {.Campo = "TOTAL_NOTA", .Titulo = "Total Nota", .Largura = 80, .SomenteLeitura = true},
    {.Campo = "TIPO", .Titulo = "Tipo", .Largura = 120, .SomenteLeitura = true},
    {.Campo = "DATA_EMISSAO", .Titulo = "Emissão", .Largura = 80, .SomenteLeitura = true},
    {.Campo = "SAIDA_ENTRADA", .Titulo = "Saida Entrada", .Largura = 90, .SomenteLeitura = true},
};

// The three pages inside TabSht_Copiar are the wizard's steps, and Avancar addresses them by index
// in this order: 0 the note, 1 the kind of copy, 2 the taxes. Each Fonte must match a name given
// to the builder in the constructor, and each Campo of "Filtro" a field created there.
constexpr TControleTela kControles[] = {
    {.Nome = "TabSht_Copiar", .Caption = "Copiar Nota", .Tipo = TTipoControle::Pagina},
    {.Nome = "TabSht_Mesclar", .Caption = "Copia Mesclada", .Tipo = TTipoControle::Pagina},
    {.Nome = "TabSht_SelNota", .Caption = "Notas", .Tipo = TTipoControle::Pagina, .Pagina = "TabSht_Copiar"},
    {.Nome = "TabSht_TipoCopia", .Caption = "Tipo de Cópia", .Tipo = TTipoControle::Pagina, .Pagina = "TabSht_Copiar"},
    {.Nome = "TabSht_Impostos", .Caption = "Impostos", .Tipo = TTipoControle::Pagina, .Pagina = "TabSht_Copiar"},
    {.Nome = "Btn_Voltar", .Caption = "Voltar", .Tipo = TTipoControle::Botao, .Pagina = "TabSht_Copiar"},
    {.Nome = "Btn_Avancar", .Caption = "Avançar", .Tipo = TTipoControle::Botao, .Pagina = "TabSht_Copiar",
     .MesmaLinha = true},
    // Source and target of the copy.
    {.Nome = "BtnEd_Nota", .Caption = "Nota Fiscal - Emitente", .Campo = "NOTA", .Tipo = TTipoControle::Numero,
     .Tamanho = 9, .Fonte = "Filtro", .Pagina = "TabSht_SelNota"},
    {.Nome = "Lbl_Cadastro", .Tipo = TTipoControle::Rotulo, .Pagina = "TabSht_SelNota", .MesmaLinha = true},
    {.Nome = "BtnEd_Tipo", .Caption = "Tipo Pedido", .Campo = "TIPO", .Tipo = TTipoControle::Numero, .Tamanho = 6,
     .Fonte = "Filtro", .Pagina = "TabSht_SelNota"},
    {.Nome = "BtnEd_Cliente", .Caption = "Cliente", .Campo = "CLIENTE", .Tipo = TTipoControle::Numero, .Tamanho = 6,
     .Fonte = "Filtro", .Pagina = "TabSht_SelNota"},
    {.Nome = "BtnEd_Empresa", .Caption = "Empresa", .Campo = "EMPRESA", .Tipo = TTipoControle::Numero, .Tamanho = 6,
     .Fonte = "Filtro", .Pagina = "TabSht_SelNota"},
    {.Nome = "BtBtn_Limpar", .Caption = "Limpar", .Tipo = TTipoControle::Botao, .Pagina = "TabSht_SelNota"},
    {.Nome = "CmbBox_TipoCopia", .Caption = "Tipo de Cópia", .Campo = "TIPO_COPIA", .Tipo = TTipoControle::Combo,
     .Fonte = "Filtro", .Pagina = "TabSht_TipoCopia", .Itens = ItensTipoCopia},
    {.Nome = "Chk_GerarPedidoEstoque", .Caption = "Gerar um Pedido para movimentar estoque", .Campo = "GERAR",
     .Tipo = TTipoControle::Check, .Fonte = "Filtro", .Pagina = "TabSht_TipoCopia"},
    {.Nome = "DBGrd_Destino", .Tipo = TTipoControle::GradeDetalhe, .Fonte = "Produtos", .Pagina = "TabSht_Impostos",
     .Colunas = kColunasProdutos},
    {.Nome = "CmbBox_Troca", .Caption = "Trocar ", .Campo = "TROCA", .Tipo = TTipoControle::Combo, .Fonte = "Filtro",
     .Pagina = "TabSht_Impostos", .Itens = ItensTroca},
    {.Nome = "Edt_Igual", .Caption = "De ", .Campo = "DE", .Tipo = TTipoControle::Edit, .Tamanho = 10,
     .Fonte = "Filtro", .Pagina = "TabSht_Impostos", .MesmaLinha = true},
    {.Nome = "Edt_Para", .Caption = "Para ", .Campo = "PARA", .Tipo = TTipoControle::Edit, .Tamanho = 10,
     .Fonte = "Filtro", .Pagina = "TabSht_Impostos", .MesmaLinha = true},
    {.Nome = "Btn_TrocarValores", .Caption = "Trocar Valores", .Tipo = TTipoControle::Botao,
     .Pagina = "TabSht_Impostos", .MesmaLinha = true},
    // The merge.
    {.Nome = "BtnEd_Tipo2", .Caption = "Tipo Pedido", .Campo = "TIPO2", .Tipo = TTipoControle::Numero, .Tamanho = 6,
     .Fonte = "Filtro", .Pagina = "TabSht_Mesclar"},
    {.Nome = "BtnEd_Cliente2", .Caption = "Cliente", .Campo = "CLIENTE2", .Tipo = TTipoControle::Numero,
     .Tamanho = 6, .Fonte = "Filtro", .Pagina = "TabSht_Mesclar", .MesmaLinha = true},
    {.Nome = "BtnEd_Empresa2", .Caption = "Empresa", .Campo = "EMPRESA2", .Tipo = TTipoControle::Numero,
     .Tamanho = 6, .Fonte = "Filtro", .Pagina = "TabSht_Mesclar", .MesmaLinha = true},
    {.Nome = "CmbBox_PrecoProduto", .Caption = "Preço", .Campo = "PRECO", .Tipo = TTipoControle::Combo,
     .Fonte = "Filtro", .Pagina = "TabSht_Mesclar", .Itens = ItensPreco},
    {.Nome = "BtnEd_TabelaPreco", .Caption = "Tabela de Preço", .Campo = "TABELA", .Tipo = TTipoControle::Numero,
     .Tamanho = 6, .Fonte = "Filtro", .Pagina = "TabSht_Mesclar", .MesmaLinha = true},
    {.Nome = "Chk_GerarPedidoEstoque2", .Caption = "Gerar pedido", .Campo = "GERAR2", .Tipo = TTipoControle::Check,
     .Fonte = "Filtro", .Pagina = "TabSht_Mesclar", .MesmaLinha = true},
    {.Nome = "BtnEd_Nota2", .Caption = "Nota Fiscal", .Campo = "NOTA2", .Tipo = TTipoControle::Numero, .Tamanho = 9,
     .Fonte = "Filtro", .Pagina = "TabSht_Mesclar"},
    {.Nome = "Btn_Adicionar", .Caption = "Adicionar", .Tipo = TTipoControle::Botao, .Pagina = "TabSht_Mesclar",
     .MesmaLinha = true},
    {.Nome = "Btn_Excluir", .Caption = "Excluir", .Tipo = TTipoControle::Botao, .Pagina = "TabSht_Mesclar",
     .MesmaLinha = true},
    {.Nome = "Btn_Concluir", .Caption = "Concluir", .Tipo = TTipoControle::Botao, .Pagina = "TabSht_Mesclar",
     .MesmaLinha = true},
    {.Nome = "DBGrd_Notas", .Tipo = TTipoControle::GradeDetalhe, .Fonte = "Notas", .Pagina = "TabSht_Mesclar",
     .Colunas = kColunasNotas, .SomenteLeitura = true},
};

}  // namespace

// One function shared by all instances of the form. Being a local static it is built on the first
// call, so it can be assigned through the reference before any form exists.
std::function<void(qint32)> &TFOtr_CopiaNotaFiscal::AbrirNota()
{
    static std::function<void(qint32)> f;
    return f;
}

// FFiltro is declared before FFonteFiltro in the class, so on destruction the data source goes
// first, while the dataset it points to is still alive.
TFOtr_CopiaNotaFiscal::TFOtr_CopiaNotaFiscal(TComponent *AOwner)
    : TModal(AOwner), FFiltro(std::make_unique<TAbsMemDataSet>()), FFonteFiltro(std::make_unique<TDataSource>()),
      FConstrutor(new TConstrutorTela(this, kControles))
{
    SetName(S("FOtr_CopiaNotaFiscal"));
    SetCaption(S("Copiar Nota Fiscal"));
    SetKeyPreview(true);
    setMinimumSize(900, 520);
    // Codes are integers, where null means nothing selected; choices, check marks and the exchange
    // values are short strings.
    for (const char *c : {"NOTA", "TIPO", "CLIENTE", "EMPRESA", "TIPO2", "CLIENTE2", "EMPRESA2", "NOTA2", "TABELA"})
        FFiltro->FieldDefs().Add(S(c), ftInteger, 0, false);
    for (const char *c : {"TIPO_COPIA", "GERAR", "GERAR2", "PRECO", "TROCA", "DE", "PARA"})
        FFiltro->FieldDefs().Add(S(c), ftString, 20, false);
    FFiltro->CreateDataSet();
    // The dataset keeps this single row for the form's whole life; the defaults written here are
    // what the controls show at first: total copy, orders generated on both tabs, price from a
    // table, CFOP as the column to exchange.
    FFiltro->Append();
    FFiltro->FieldByName(S("TIPO_COPIA"))->SetAsString(S("0"));
    FFiltro->FieldByName(S("GERAR"))->SetAsString(S("S"));
    FFiltro->FieldByName(S("GERAR2"))->SetAsString(S("S"));
    FFiltro->FieldByName(S("PRECO"))->SetAsString(S("0"));
    FFiltro->FieldByName(S("TROCA"))->SetAsString(S("CFOP"));
    FFiltro->Post();
    FFonteFiltro->SetDataSet(FFiltro.get());
    FOtr_CopiaNF = TBase::Create<TOtr_CopiaNotaFiscal>(this);
    auto *lLayout = new QVBoxLayout(this);
    FGeral = new TPageControl(this);
    FGeral->SetName(S("PgCtrl_Geral"));
    lLayout->addWidget(FGeral, 1);
    FConstrutor->Paginas(FGeral, TPapelConteiner::Consulta);
    // The three sources are named before Montar, which builds the controls that refer to them by
    // these names.
    FConstrutor->Fonte(S("Filtro"), FFonteFiltro.get());
    FConstrutor->Fonte(S("Produtos"), FOtr_CopiaNF->DataSourceProd());
    FConstrutor->Fonte(S("Notas"), FOtr_CopiaNF->DataSourceNF());
    FConstrutor->Montar();
    TPZ_Interface::FinalizarLotesDataSource();
    // Links a button to a method of this form. A name that is missing from the screen, or is not a
    // TButton, is skipped silently, so a renamed control in kControles loses its action without an
    // error.
    const auto Botao = [this](const char *pNome, void (TFOtr_CopiaNotaFiscal::*pAcao)()) {
        if (auto *b = qobject_cast<TButton *>(Controle(S(pNome))))
            b->OnClick = [this, pAcao](QObject *) { (this->*pAcao)(); };
    };
    Botao("Btn_Avancar", &TFOtr_CopiaNotaFiscal::Avancar);
    Botao("Btn_Voltar", &TFOtr_CopiaNotaFiscal::Voltar);
    Botao("BtBtn_Limpar", &TFOtr_CopiaNotaFiscal::Limpar);
    Botao("Btn_TrocarValores", &TFOtr_CopiaNotaFiscal::TrocarValores);
    Botao("Btn_Adicionar", &TFOtr_CopiaNotaFiscal::Adicionar);
    Botao("Btn_Excluir", &TFOtr_CopiaNotaFiscal::ExcluirNota);
    Botao("Btn_Concluir", &TFOtr_CopiaNotaFiscal::Concluir);
    if (auto *e = dynamic_cast<TCustomLineEdit *>(Controle(S("BtnEd_Tipo"))))
        e->OnExit = [this](QObject *) { TipoSaiu("TIPO"); };
    if (auto *e = dynamic_cast<TCustomLineEdit *>(Controle(S("BtnEd_Tipo2"))))
        e->OnExit = [this](QObject *) { TipoSaiu("TIPO2"); };
    if (auto *e = dynamic_cast<TCustomLineEdit *>(Controle(S("BtnEd_Nota"))))
        e->OnExit = [this](QObject *) { NotaSaiu(); };
    // The wizard opens on step 0, where there is nothing to go back to; Avancar and Voltar keep
    // the button in line with the step afterwards.
    Controle(S("Btn_Voltar"))->setEnabled(false);
    // The builder's own shortcuts come first. Setting Key to 0 marks the key as used, and only
    // keys it did not take reach the common handling.
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (FConstrutor->Tecla(Key, Shift)) {
            Key = 0;
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
}

TFOtr_CopiaNotaFiscal::~TFOtr_CopiaNotaFiscal()
{
    // The builder is held by a raw pointer and freed here, before the filter and its data source,
    // which are members and go after this body.
    delete FConstrutor;
}

QWidget *TFOtr_CopiaNotaFiscal::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

// Reads a code with null turned into 0, which the callers treat as "not filled in". A pending edit
// is posted first, so the value just typed counts even if the row is still being edited. Posting
// covers the whole row, and some callers use it for that alone before reading text fields
// directly.
qint32 TFOtr_CopiaNotaFiscal::Inteiro(const char *pCampo) const
{
    if (FFiltro->State() == dsEdit || FFiltro->State() == dsInsert)
        FFiltro->Post();
    const TField *f = FFiltro->FieldByName(S(pCampo));
    return f->IsNull() ? 0 : f->AsInteger();
}

// Runs when either order type box is left. An empty box passes; otherwise the type's kind is
// looked up, and kind 12 is refused with the message about import invoices.
void TFOtr_CopiaNotaFiscal::TipoSaiu(const char *pCampo)
{
    const qint32 lTipo = Inteiro(pCampo);
    if (lTipo == 0)
        return;
    if (TipoDoTipoPedido(Variant(lTipo)) == 12)
        throw TExceptionValidacao(S("Nota de Importação indisponível para este sistema.\rPor favor, entre em contato com "
                                    "a Zelnar Sistemas e conheça nossas outras Soluções."));
}

void TFOtr_CopiaNotaFiscal::NotaSaiu()
{
    const qint32 lNota = Inteiro("NOTA");
    if (lNota == 0)
        return;
    // Only a numbered NF-e is copied.
    auto *l = qobject_cast<QLabel *>(Controle(S("Lbl_Cadastro")));
    if (!NotaEletronicaNumerada(lNota)) {
        // Back to null, so that Inteiro("NOTA") gives 0 and Avancar asks for a note again. The
        // label is emptied with it, or it would still name the party of the earlier note.
        FFiltro->Edit();
        FFiltro->FieldByName(S("NOTA"))->Clear();
        FFiltro->Post();
        if (l)
            l->clear();
        return;
    }
    if (l)
        l->setText(RazaoSocialDaNota(lNota));
}

// The destination check of both tabs, which differ only in the field names passed. It stops at the
// first problem, in the order type, customer, company, and returns normally only when all three
// are filled.
void TFOtr_CopiaNotaFiscal::ValidarDestino(const char *pTipo, const char *pCliente, const char *pEmpresa)
{
    if (Inteiro(pTipo) == 0)
        throw TExceptionValidacao(S("Selecione o tipo da nota!"));
    const qint32 lCliente = Inteiro(pCliente);
    if (lCliente == 0)
        throw TExceptionValidacao(S("Selecione o cliente de Destino!"));
    // The default customer of the configuration stands for the anonymous consumer and cannot
    // receive a copy. Without a loaded configuration this check is skipped.
    if (GSysCfg() && lCliente == GSysCfg()->Geral()->CfgDefault()->ClienteId)
        throw TExceptionValidacao(S("Não é possivel gerar Nota Fiscal para o Cliente \"Consumidor\"."));
    if (Inteiro(pEmpresa) == 0)
        throw TExceptionValidacao(S("Selecione a empresa de Destino!"));
}

// Moves one step forward or finishes. From step 0 it validates and goes to 1; from step 1 a total
// copy goes on to 2, while the other kinds have no tax step and go straight to the question; from
// step 2 it is the question as well.
void TFOtr_CopiaNotaFiscal::Avancar()
{
    auto *p = findChild<TPageControl *>(S("PgCtrl_TabSht_Copiar"));
    const int i = p ? p->currentIndex() : 0;
    if (i == 0) {
        if (Inteiro("NOTA") == 0)
            throw TExceptionValidacao(S("Selecione uma nota!"));
        ValidarDestino("TIPO", "CLIENTE", "EMPRESA");
        p->setCurrentIndex(1);
        Controle(S("Btn_Voltar"))->setEnabled(true);
        return;
    }
    // Called for its posting only, so that TIPO_COPIA, read directly below, holds the choice just
    // made.
    Inteiro("NOTA");
    if (i == 1 && FFiltro->FieldByName(S("TIPO_COPIA"))->AsString() == QLatin1String("0")) {
        // The products are loaded on each passage from step 1 to 2, so going back, choosing
        // another note and coming forward again loads that note's items.
        FOtr_CopiaNF->SetProduto(Inteiro("NOTA"));
        p->setCurrentIndex(2);
        return;
    }
    // A refusal leaves the wizard on its current step with the inputs untouched.
    if (TPortaMensagem::Perguntar(S("Deseja Concluir a Cópia?"), true))
        ExecutarCopia();
}

void TFOtr_CopiaNotaFiscal::Voltar()
{
    auto *p = findChild<TPageControl *>(S("PgCtrl_TabSht_Copiar"));
    if (!p || p->currentIndex() == 0)
        return;
    p->setCurrentIndex(p->currentIndex() - 1);
    // From step 2 the index becomes 1 and the button stays on; from step 1 it becomes 0 and the
    // button goes off.
    Controle(S("Btn_Voltar"))->setEnabled(p->currentIndex() > 0);
}

void TFOtr_CopiaNotaFiscal::Limpar()
{
    // Only the fields of the first step are emptied. The kind of copy, the check marks and
    // everything on the merge tab keep their values.
    FFiltro->Edit();
    for (const char *c : {"NOTA", "TIPO", "CLIENTE", "EMPRESA"})
        FFiltro->FieldByName(S(c))->Clear();
    FFiltro->Post();
    if (auto *l = qobject_cast<QLabel *>(Controle(S("Lbl_Cadastro"))))
        l->clear();
    TPZ_Interface::SetFocus(Controle(S("BtnEd_Nota")));
}

void TFOtr_CopiaNotaFiscal::TrocarValores()
{
    // Posts the row, so the three text fields read next are the ones on screen; the returned
    // number is not needed.
    Inteiro("NOTA");
    QString lDe = FFiltro->FieldByName(S("DE"))->AsString().trimmed();
    QString lPara = FFiltro->FieldByName(S("PARA"))->AsString().trimmed();
    const QString lColuna = FFiltro->FieldByName(S("TROCA"))->AsString();
    // A tax situation is its two-character code.
    if (lColuna.endsWith(QLatin1String("_CST"))) {
        // A typed "010" becomes "01", while a single "1" stays "1": the values are cut, never
        // padded.
        lDe = lDe.left(2);
        lPara = lPara.left(2);
    }
    FOtr_CopiaNF->TrocarValores(lColuna, lDe, lPara);
}

// Hands the wizard's inputs to the worker and runs it. A std::exception raised on the way is
// turned into a validation message that keeps the original text after a fixed first line.
void TFOtr_CopiaNotaFiscal::ExecutarCopia()
{
    try {
        // This first read also posts the row, which the direct reads of GERAR and TIPO_COPIA
        // further down depend on.
        FOtr_CopiaNF->NotaID = Inteiro("NOTA");
        FOtr_CopiaNF->Tipo = Inteiro("TIPO");
        FOtr_CopiaNF->ClienteID = Inteiro("CLIENTE");
        FOtr_CopiaNF->EmpresaID = Inteiro("EMPRESA");
        FOtr_CopiaNF->GerarPedido = FFiltro->FieldByName(S("GERAR"))->AsString() == QLatin1String("S");
        // The form may have run the worker before; without the zero, an id left from that run
        // would look like a new invoice to Gerado.
        FOtr_CopiaNF->IDGerado = 0;
        FOtr_CopiaNF->Executar(FFiltro->FieldByName(S("TIPO_COPIA"))->AsString().toInt());
        Gerado();
    } catch (const std::exception &e) {
        throw TExceptionValidacao(S("Houve um erro ao gerar a nota!\r") + QString::fromUtf8(e.what()));
    }
}

// Common end of both tabs. An id still at 0 means the worker created nothing, which is reported as
// an error and leaves the form open. Otherwise the user is told the id, the invoice is shown and
// the form closes, in that order.
void TFOtr_CopiaNotaFiscal::Gerado()
{
    const qint32 lId = FOtr_CopiaNF->IDGerado;
    if (lId == 0)
        throw TExceptionValidacao(S("Erro ao Gerar a Nota!!"));
    TPortaMensagem::Avisar(S("Nota gerada com sucesso, ID: ") + QString::number(lId));
    if (AbrirNota())
        AbrirNota()(lId);
    else
        TPZ_Interface::OpenFormSetLink(S("TfMov_NotaFiscal"), lId, Variant());
    Close();
}

void TFOtr_CopiaNotaFiscal::Adicionar()
{
    const qint32 lNota = Inteiro("NOTA2");
    // Empties the note box and returns the focus to it, ready for the next number. It runs for a
    // duplicate as well as for an added note.
    const auto lLimpar = [this] {
        FFiltro->Edit();
        FFiltro->FieldByName(S("NOTA2"))->Clear();
        FFiltro->Post();
        TPZ_Interface::SetFocus(Controle(S("BtnEd_Nota2")));
    };
    if (lNota == 0)
        throw TExceptionValidacao(S("Selecione uma Nota!"));
    // A note may enter the merge only once; the list is searched by the invoice's ID, the same
    // number typed in the box.
    if (FOtr_CopiaNF->DataSetNF()->Locate(S("ID"), Variant(lNota)))
        TPortaMensagem::Avisar(S("Está nota já foi adicionada a copia!"));
    else
        FOtr_CopiaNF->AddNota(lNota);
    lLimpar();
}

// Removes the row the grid is on, and does nothing when the list is empty.
void TFOtr_CopiaNotaFiscal::ExcluirNota()
{
    if (!FOtr_CopiaNF->DataSetNF()->IsEmpty())
        FOtr_CopiaNF->DataSetNF()->Delete();
}

// Checks everything before the worker is touched: destination first, then at least one note, then
// a price table if prices come from one.
void TFOtr_CopiaNotaFiscal::Concluir()
{
    ValidarDestino("TIPO2", "CLIENTE2", "EMPRESA2");
    if (FOtr_CopiaNF->DataSetNF()->IsEmpty())
        throw TExceptionValidacao(S("Não há notas selecionadas!"));
    // Readable without a further post, since ValidarDestino has already gone through Inteiro.
    const bool lTabela = FFiltro->FieldByName(S("PRECO"))->AsString() == QLatin1String("0");
    if (lTabela && Inteiro("TABELA") == 0)
        throw TExceptionValidacao(S("Selecione uma Tabela de Preço!"));
    FOtr_CopiaNF->Tipo = Inteiro("TIPO2");
    FOtr_CopiaNF->ClienteID = Inteiro("CLIENTE2");
    FOtr_CopiaNF->EmpresaID = Inteiro("EMPRESA2");
    FOtr_CopiaNF->PrecoProduto = lTabela ? CpNt_TabelaPreco : CpNt_PrecoNfeSelecionada;
    // A table code left in the box from an earlier choice is ignored when the price comes from the
    // invoices.
    FOtr_CopiaNF->TabelaPreco = lTabela ? Inteiro("TABELA") : 0;
    FOtr_CopiaNF->GerarPedido = FFiltro->FieldByName(S("GERAR2"))->AsString() == QLatin1String("S");
    FOtr_CopiaNF->IDGerado = 0;
    FOtr_CopiaNF->ExecutarCopiaMesclada();
    Gerado();
}
