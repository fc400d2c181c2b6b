/*
 * Collects the filters of the general sales report and passes them to its data module. The
 * constructor creates the two tag edits, for states and cities, before the rows are built, then
 * sets the initial choices and applies the report type. Both tag edits share one click handler and
 * one key handler, which tell them apart by the pointer received. GerarClick validates the status,
 * sends the module the filters, leaving out blank ones such as an empty customer, and deletes it
 * if anything fails before the report takes over.
 */
#include "relatoriosgerenciais/forms/ifRel_VendasGeral.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "RzCtrls.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "TMultiSelect.h"
#include "TPZ_Interface.h"
#include "TPZ_String.h"
#include "TPesquisasNomeadas.h"
#include "relatoriosgerenciais/mDMRel_Vendas.h"
#include "uT_TipoComumException.h"

namespace {

using T = TTipoControle;

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

// The text matters as well as the position: CmbBox_TipoChange and GerarClick both compare it with
// "Resumido", so a new wording has to change in all three places.
TItensTela ItensTipo(TBaseSistema *)
{
    return ItensDeTextos({S("Resumido")});
}
// The constructor uses RelSt_BaixadoFaturado as a row index and GerarClick sends the row found, so
// the order of these texts must follow the enumeration.
TItensTela ItensStatus(TBaseSistema *)
{
    return ItensDeTextos(TextosVendas::RelatorioStatus());
}
// The selected index is what SetIncluirDevolucao receives, so the order of these three texts
// carries meaning.
TItensTela ItensDevolucao(TBaseSistema *)
{
    return ItensDeTextos({S("Não descontar nenhum valor."), S("Descontar o valor dos Pedidos de Devolução"),
                          S("Descontar o valor dos Vales Trocas")});
}
TItensTela ItensValor(TBaseSistema *)
{
    return ItensDeTextos(TextosVendas::NumericoFiltro());
}
// The selected index goes to SetDataTipo and DtVd3_Emissao picks the initial row, so the order
// must match that enumeration.
TItensTela ItensDataTipo(TBaseSistema *)
{
    return ItensDeTextos({S("Data Emissão"), S("Data Saida"), S("Data Pagamento  (Conta)")});
}

// Rows with the same Ordem and MesmaLinha share a line: the amount sits beside its comparison at
// 90, and both dates beside the date type at 130. Orders 110 and 120 are left free for the state
// and city tag edits. Status is the one list that accepts typing, which is why GerarClick checks
// its text.
constexpr TControleTela kLinhas[] = {
    {.Nome = "CmbBox_Tipo", .Caption = "Tipo", .Tipo = T::Combo, .Ordem = 10, .Itens = ItensTipo},
    {.Nome = "BtnEd_Empresa", .Caption = "Empresa", .Tipo = T::BotaoEdit, .Tamanho = 9, .Ordem = 20,
     .Pesquisa = "RelatorioGerencial.EmpresaNome", .NomeTexto = "Lbl_EmpresaRazao"},
    {.Nome = "BtnEd_Cliente", .Caption = "Cliente", .Tipo = T::BotaoEdit, .Tamanho = 9, .Ordem = 30,
     .Pesquisa = "RelatorioGerencial.ClienteNome", .NomeTexto = "Lbl_Cliente"},
    {.Nome = "BtnEd_Usuario", .Caption = "Usuario", .Tipo = T::BotaoEdit, .Tamanho = 9, .Ordem = 40,
     .Pesquisa = "RelatorioGerencial.UsuarioAtivo", .NomeTexto = "Lbl_Usuario"},
    {.Nome = "Ed_Nro_Pedido", .Caption = "Nro Pedido", .Tamanho = 20, .Caixa = ecUpperCase, .Ordem = 50},
    {.Nome = "Ed_Seu_Nro_Pedido", .Caption = "Seu Nro Pedido", .Tamanho = 20, .Caixa = ecUpperCase, .Ordem = 60},
    {.Nome = "CmbBox_Status", .Caption = "Status", .Tipo = T::Combo, .Ordem = 70, .Itens = ItensStatus,
     .Digitavel = true},
    {.Nome = "CmbBox_Devolucao", .Caption = "Devolucao", .Tipo = T::Combo, .Ordem = 80, .Itens = ItensDevolucao},
    {.Nome = "CmbBox_ValorTotal", .Caption = "Valor Total", .Tipo = T::Combo, .Ordem = 90, .Itens = ItensValor},
    {.Nome = "Ed_ValorTotal", .Caption = "", .Tamanho = 15, .Ordem = 90, .MesmaLinha = true},
    {.Nome = "CmbBox_DataTipo", .Caption = "Periodo", .Tipo = T::Combo, .Ordem = 130, .Itens = ItensDataTipo},
    {.Nome = "MkEd_DataIni", .Caption = "", .Tipo = T::Data, .Ordem = 130, .MesmaLinha = true},
    {.Nome = "MkEd_DataFim", .Caption = "a", .Tipo = T::Data, .Ordem = 130, .MesmaLinha = true},
    {.Nome = "Btn_Gerar", .Caption = "Gerar Relatorio", .Tipo = T::Botao, .Ordem = 200},
};

// The state codes in the order of the system's state list.
const char *const kUFs[] = {"EX", "TO", "SE", "SC", "RS", "RR", "RO", "RN", "RJ", "PR", "PI", "PE", "PB", "PA",
                            "MT", "MS", "MG", "MA", "GO", "ES", "DF", "CE", "BA", "AP", "AM", "AL", "AC", "SP"};

}  // namespace

const QStringList &TfRel_VendasGeral::UFsConhecidas()
{
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid for every caller.
    static const QStringList l = [] {
        QStringList r;
        for (const char *u : kUFs)
            r << S(u);
        return r;
    }();
    return l;
}

TfRel_VendasGeral::TfRel_VendasGeral(TComponent *AOwner)
    : TfRel_FiltroPadrao(AOwner, S("fRel_VendasGeral"), S("Relatorio - Geral de Vendas"), kLinhas)
{
    // Both tag edits must be placed before Montar builds the rows; orders 110 and 120 put them
    // between Valor Total and Periodo.
    Mult_UF = CriarMulti("Mult_UF", "Ed_MultUF", 110, "UFs");
    Mult_Cidade = CriarMulti("Mult_Cidade", "Ed_MultCidade", 120, "Cidades");
    Montar();
    Link(S("BtnEd_Empresa"), S("Lbl_EmpresaRazao"), RelDinTpLkp_Empresa);
    Link(S("BtnEd_Cliente"), S("Lbl_Cliente"), RelDinTpLkp_Cliente);
    TPZ_Interface::SetKeyPress(Edit(S("Ed_ValorTotal")), &TPZ_Interface::KeyPressFloat);
    // The form sees the keys first (Enter moves on): those of the tag edits are their own.
    OnKeyDown = [this, lForm = OnKeyDown](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        for (TMultiSelect *m : {Mult_UF, Mult_Cidade})
            if (QApplication::focusWidget() == m->EdPesquisa() &&
                (Key == Qt::Key_Return || Key == Qt::Key_Enter || Key == Qt::Key_F5)) {
                // The handler sets Key to 0 in each of these cases, so the form's Enter handling
                // does not also move the focus.
                Mult_CidadeedtOnKeyDown(m, Key);
                return;
            }
        // The handler the base constructor installed, copied before this one replaced it; all
        // other keys still go through it.
        lForm(Sender, Key, Shift);
    };
    // The initial choices are made before the signal is connected, so CmbBox_TipoChange does not
    // run on a half-prepared screen; it is called once, explicitly, at the end.
    Combo(S("CmbBox_Tipo"))->setCurrentIndex(0);
    Combo(S("CmbBox_Status"))->setCurrentIndex(RelSt_BaixadoFaturado);
    Combo(S("CmbBox_Devolucao"))->setCurrentIndex(TTrTp_PedidoDevVenda);
    Combo(S("CmbBox_ValorTotal"))->setCurrentIndex(Igual);
    Combo(S("CmbBox_DataTipo"))->setCurrentIndex(DtVd3_Emissao);
    connect(Combo(S("CmbBox_Tipo")), &QComboBox::currentIndexChanged, this, [this] { CmbBox_TipoChange(); });
    PrepararEmpresa(S("BtnEd_Empresa"));
    CmbBox_TipoChange();
}

// Makes a tag edit and places it among the rows, so it may be called only before Montar. Its keys
// are not wired here: the form's key handler in the constructor passes them on.
TMultiSelect *TfRel_VendasGeral::CriarMulti(const char *pNome, const char *pEdit, int pOrdem, const char *pCaption)
{
    auto *m = new TMultiSelect(this, this);
    m->setObjectName(S(pNome));
    m->SetName(S(pNome));
    m->SetInsereValorRepetido(false);
    m->EdPesquisa()->SetName(S(pEdit));
    m->EdPesquisa()->setObjectName(S(pEdit));
    m->setMinimumWidth(420);
    m->setMinimumHeight(m->EdPesquisa()->sizeHint().height() + 4);
    // The pointer is captured by value, so the shared handler knows which of the two was clicked.
    m->OnClickButton = [this, m](QObject *) { Mult_CidadeClickButton(m); };
    Colocar(m, pOrdem, S(pCaption));
    return m;
}

// Puts the fields in the state the chosen type needs, in a fixed order: enable, empty, refresh the
// names, then restore the company.
void TfRel_VendasGeral::CmbBox_TipoChange()
{
    if (Combo(S("CmbBox_Tipo"))->currentText() == QLatin1String("Resumido")) {
        for (const char *c : {"BtnEd_Cliente", "BtnEd_Usuario", "Ed_Nro_Pedido", "Ed_Seu_Nro_Pedido", "CmbBox_Status",
                              "CmbBox_Devolucao", "CmbBox_ValorTotal", "Ed_ValorTotal", "CmbBox_DataTipo",
                              "MkEd_DataIni", "MkEd_DataFim"})
            Controle(S(c))->setEnabled(true);
        Mult_UF->SetEnabled(true);
        Mult_Cidade->SetEnabled(true);
    }
    // The order number is emptied on each run of this method, even while enabled; the edits
    // cleared below lose their text only when disabled.
    Esvaziar({"Ed_Nro_Pedido"});
    // What a disabled edit holds would reach no report: it goes.
    for (const char *c : {"BtnEd_Empresa", "BtnEd_Cliente", "BtnEd_Usuario", "MkEd_DataIni", "MkEd_DataFim"})
        if (QLineEdit *e = Edit(S(c)); e && !e->isEnabled())
            e->clear();
    // Comes after the clearing, so that a name never stays beside a code that has just been
    // removed.
    for (const char *c : {"BtnEd_Empresa", "BtnEd_Cliente", "BtnEd_Usuario"})
        MostrarNome(S(c));
    // Has to be last. With a single company the edit is disabled, so the loop above has just
    // emptied it; this call puts the default company and its name back.
    PrepararEmpresa(S("BtnEd_Empresa"));
}

// Brings the code to its standard form first: " sp " becomes "SP", both for the comparison with
// the known list and for the key stored. Blank text adds nothing.
void TfRel_VendasGeral::AdicionarUF(const QString &pUF)
{
    const QString lUF = pUF.trimmed().toUpper();
    if (lUF.isEmpty())
        return;
    Mult_UF->Add(UFsConhecidas().contains(lUF) ? lUF : QString(), Variant(lUF));
}

// The name looked up is the item's caption and the code its key. Code 0, or one that finds no
// name, adds nothing.
void TfRel_VendasGeral::AdicionarCidade(qint32 pCodigo)
{
    if (pCodigo == 0)
        return;
    const QString lNome = TPZ_String::VariantToStr(
        TBaseDadosPadrao::BD()->GetLookup(pCodigo, S("CODIGO_MUNICIPIO"), S("UF_MUNICIPIO_IBGE"), S("MUNICIPIO")),
        QString());
    if (!lNome.isEmpty())
        Mult_Cidade->Add(lNome, Variant(pCodigo));
}

void TfRel_VendasGeral::Mult_CidadeClickButton(TMultiSelect *pMulti)
{
    const bool lUF = pMulti == Mult_UF;
    const TPesquisaNomeada *p =
        TPesquisasNomeadas::Catalogo().Procurar(lUF ? S("RelatorioGerencial.UFSigla") : S("RelatorioGerencial.Municipio"));
    // Procurar gives null for a name not in the catalogue; the click then does nothing.
    if (!p)
        return;
    // Runs the search itself and waits for the choice; a cancelled one ends at the next test.
    const Variant v = (*p)();
    if (TPesquisasNomeadas::NadaEscolhido(v))
        return;
    // Both lookups return their key as text: a state code is used as it is, while the city code is
    // turned back into the number it was.
    if (lUF)
        AdicionarUF(v.AsString());
    else
        AdicionarCidade(v.AsString().toInt());
}

// Enter tries to turn the typed text into an item, F5 opens the search, and any other key is left
// untouched for whoever comes next.
void TfRel_VendasGeral::Mult_CidadeedtOnKeyDown(TMultiSelect *pMulti, int &Key)
{
    if (Key == Qt::Key_F5) {
        Key = 0;
        Mult_CidadeClickButton(pMulti);
        return;
    }
    if (Key != Qt::Key_Return && Key != Qt::Key_Enter)
        return;
    Key = 0;
    const QString lTexto = pMulti->EditText().trimmed().toUpper();
    // Enter in an empty edit moves on from here, because the form's handler never sees this key.
    if (lTexto.isEmpty()) {
        focusNextChild();
        return;
    }
    if (pMulti == Mult_UF) {
        // An unknown code adds nothing and stays in the edit, so the user can correct it.
        if (UFsConhecidas().contains(lTexto)) {
            AdicionarUF(lTexto);
            pMulti->SetEditText(QString());
        }
        return;
    }
    // Cities are typed by name, not code: "campinas" is looked up as "CAMPINAS" and, if found,
    // added under that text with its code as key. Otherwise the text stays in the edit.
    const Variant lCodigo =
        TBaseDadosPadrao::BD()->GetLookup(Variant(lTexto), S("MUNICIPIO"), S("UF_MUNICIPIO_IBGE"), S("CODIGO_MUNICIPIO"));
    if (!lCodigo.IsNull() && !lCodigo.IsEmpty()) {
        Mult_Cidade->Add(lTexto, Variant(lCodigo.AsInteger()));
        pMulti->SetEditText(QString());
    }
}

void TfRel_VendasGeral::GerarClick()
{
    // Any other type makes no report and gives no message.
    if (Combo(S("CmbBox_Tipo"))->currentText() != QLatin1String("Resumido"))
        return;
    // The list takes typing; only one of its own texts names a status the report knows.
    QComboBox *lStatus = Combo(S("CmbBox_Status"));
    // The typed text is searched for instead of trusting currentIndex, which need not match what
    // was typed. MatchFixedString compares the whole text and ignores case.
    const int lIndiceStatus = lStatus->findText(lStatus->currentText(), Qt::MatchFixedString);
    if (lIndiceStatus < 0) {
        lStatus->setFocus();
        throw TExceptionValidacao(S("Selecione um Status da lista!"));
    }
    // Created only after the status is accepted. All the setters stand inside the try, because
    // reading a filter, such as converting a date, may throw while the module is still owned here.
    auto *m = new TDMRel_Vendas();
    try {
        m->SetOrdem(TpOrdData);
        // A blank filter is not sent at all, which leaves the module's own initial value in force;
        // the same holds for the four tests that follow.
        if (!Texto(S("BtnEd_Empresa")).isEmpty())
            m->SetEmpresa(Inteiro(S("BtnEd_Empresa")));
        if (!Texto(S("BtnEd_Cliente")).isEmpty())
            m->SetCliente(Inteiro(S("BtnEd_Cliente")));
        if (!Texto(S("BtnEd_Usuario")).isEmpty())
            m->SetUsuario(Inteiro(S("BtnEd_Usuario")));
        if (!Texto(S("Ed_Nro_Pedido")).isEmpty())
            m->SetNroPedido(Edit(S("Ed_Nro_Pedido"))->text());
        if (!Texto(S("Ed_Seu_Nro_Pedido")).isEmpty())
            m->SetSeuNroPedido(Edit(S("Ed_Seu_Nro_Pedido"))->text());
        // The period counts only when both ends are filled: with just a start date, neither the
        // dates nor the date type are sent.
        if (TemData(S("MkEd_DataIni")) && TemData(S("MkEd_DataFim"))) {
            m->SetDataTipo(Indice(S("CmbBox_DataTipo")));
            m->SetDataIni(Data(S("MkEd_DataIni")));
            m->SetDataFim(Data(S("MkEd_DataFim")));
        }
        // Sends the row found from the text, not the list's current index.
        m->SetStatus(lIndiceStatus);
        m->SetIncluirDevolucao(Indice(S("CmbBox_Devolucao")));
        for (int i = 0; i < Mult_UF->Count(); ++i)
            m->UFs() << Mult_UF->RetornaListaKeyItem(i).AsString();
        for (int i = 0; i < Mult_Cidade->Count(); ++i)
            m->Municipios() << Mult_Cidade->RetornaListaKeyItem(i).AsInteger();
        // The comparison is sent even without an amount; the amount goes as text, and only if
        // there is one.
        m->SetFiltroValorPedido(Indice(S("CmbBox_ValorTotal")));
        const QString lValor = Edit(S("Ed_ValorTotal"))->text();
        // A lone comma is a decimal separator with no digits, so it is treated like an empty edit.
        if (!lValor.isEmpty() && lValor != QLatin1String(","))
            m->SetValorPedido(lValor);
        // Once this returns normally the module belongs to the viewer, so there is no delete on
        // this path.
        m->GerarAnalitico();
    } catch (...) {
        // Refused before the viewer took it over: the module is still ours.
        delete m;
        throw;
    }
}
