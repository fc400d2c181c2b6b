// The invoice screen's fiscal bookkeeping beside the items: the other
// information with its credit nature, the ST advance of a purchase from another
// state with its rows per item, the SAT tab and the closed fiscal periods the
// save respects.
#include <QAbstractItemView>
#include <QComboBox>
#include <QTabWidget>

#include "Auxiliares.h"
#include "DBGrids.h"
#include "DateUtils.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "notafiscal/TCns_NotaFiscalLeituras.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"
#include "notafiscal/TMov_NotaFiscalAntecipacaoST.h"
#include "notafiscal/TPortaGnreNotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalItemRetAnt.h"
#include "notafiscal/TMov_NotaFiscalOutrasInfo.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "notafiscal/forms/TfMov_NotaFiscalAntecipacao.h"
#include "notafiscal/uT_NotaFiscal.h"
#include "uT_ConfiguracaoTipos.h"
#include "tributacao/TOtr_NotaFiscalAntecipacaoSTCalculo.h"
#include "uT_TipoComumException.h"

namespace {

// True while the entity's record set is being edited or inserted into. A new record counts the
// same as a changed one; a set that is browsing or closed gives false.
bool Editando(const TBaseSistema *e)
{
    const TDataSetState s = e->DtSet()->State();
    return s == dsEdit || s == dsInsert;
}

// The controls "Editar Ant. Tributária" opens, and those it closes.
const char *const kEdicaoAntecipacao[] = {"Btn_AntTribNovoItem", "Btn_AntTribGravar", "Btn_AntTribCancelar",
                                          "DBGrid_NFItemAnt", "DBCmbBox_AtencipacaoSubsTrib",
                                          "DBEd_AntSTDataRecolhimento", "DBEd_AntSTReceitaCodigo",
                                          "DBEd_AntValorRecolhido", "DBEd_AntValorAntecipado",
                                          "DBEd_AntSTBaseCalculoOPSubsquente", "DBEd_AntICMSSubsequente"};
const char *const kForaDaEdicao[] = {"Btn_AntTribExcluir", "Btn_AntTribCalcular", "Btn_AntTribEditar",
                                     "Btn_AntTribImprimir"};

// The models whose credit nature is typed: consumer sales invoices and ECF coupons.
bool ModeloComNaturezaCredito(const QString &pTexto)
{
    // The whole text is compared with what the combo shows, so the two literals must match the
    // list's wording exactly. A differently spelled entry leaves the credit nature disabled.
    return pTexto == S("02 - Nota Fiscal de Venda a Consumidor") || pTexto == S("2D - Cupom Fiscal");
}

// The first day of the date's month; null for none.
bool PrimeiroDoMes(const TField *f, TDateTime &pDia)
{
    // On a null field pDia keeps what it held, so the caller has to test the result before using
    // the day.
    if (f->IsNull())
        return false;
    const QDate d = DateTimeToQDate(f->AsDateTime());
    // The day becomes 1 and the time is dropped: 17 March at 15:40 gives 1 March, the form in
    // which the closed periods are asked for.
    pDia = QDateToDateTime(QDate(d.year(), d.month(), 1));
    return true;
}

}  // namespace

namespace NotaFiscalAbas {

TItensTela NaturezasCredito(TBaseSistema *)
{
    return ItensDeTextos(TMov_NotaFiscalOutrasInfo::NaturezasCredito());
}

}  // namespace NotaFiscalAbas

// Creates the two detail entities under FCadastro and the calculation under the form. The invoice,
// item and advance entities must exist by now, since their pointers are handed to the calculation
// here. The names given to AdicionarFonte are the ones the screen's control rows refer to, such as
// "OutrasInfo" for the credit nature.
void TfMov_NotaFiscal::PrepararAntecipacao()
{
    FMov_NtFiscalItemRetAnt = TBase::Create<TMov_NotaFiscalItemRetAnt>(FCadastro);
    FMov_NtFiscalOutrasInfo = TBase::Create<TMov_NotaFiscalOutrasInfo>(FCadastro);
    FOtr_NtFiscalAntSTCalculo = TBase::Create<TOtr_NotaFiscalAntecipacaoSTCalculo>(this);
    FOtr_NtFiscalAntSTCalculo->NotaFiscal = FMov_NtFiscal;
    FOtr_NtFiscalAntSTCalculo->NotaFiscalItem = FMov_NtFiscalItem;
    FOtr_NtFiscalAntSTCalculo->NotaFiscalAntecipacaoST = FMov_NtFiscalAntSTEnt;
    AdicionarFonte(S("ItemRetAnt"), FMov_NtFiscalItemRetAnt);
    AdicionarFonte(S("OutrasInfo"), FMov_NtFiscalOutrasInfo);
}

// Runs after the screen's controls are built, because the handlers are attached to controls found
// by name. It ends by closing the advance for editing, so the screen starts with the same state a
// cancelled edit leaves.
void TfMov_NotaFiscal::LigarAntecipacao()
{
    Botao(S("Btn_AntTribCalcular"))->OnClick = [this](QObject *) { Btn_AntTribCalcularClick(); };
    Botao(S("Btn_AntTribNovoItem"))->OnClick = [this](QObject *) { Btn_AntTribNovoItemClick(); };
    Botao(S("Btn_AntTribGravar"))->OnClick = [this](QObject *) { Btn_AntTribGravarClick(); };
    Botao(S("Btn_AntTribCancelar"))->OnClick = [this](QObject *) { Btn_AntTribCancelarClick(); };
    Botao(S("Btn_AntTribExcluir"))->OnClick = [this](QObject *) { Btn_AntTribExcluirClick(); };
    Botao(S("Btn_AntTribEditar"))->OnClick = [this](QObject *) { Btn_AntTribEditarClick(); };
    // The button shows only if a generator is plugged into the port at this moment; the click
    // tests it again before calling it.
    Botao(S("Btn_AntTribImprimir"))->setVisible(bool(TPortaGnreNotaFiscal::Instancia().GerarGare));
    Botao(S("Btn_AntTribImprimir"))->OnClick = [this](QObject *) { Btn_AntTribImprimirClick(); };
    // The rows come from the buttons: the grid edits them, never adds one without an item.
    auto *g = Controle<TDBGrid>(S("DBGrid_NFItemAnt"));
    // Setting Key to 0 swallows it. With three rows, Down is dropped on row index 2 and still
    // moves from index 1. In an empty grid the current row is -1 and so is the count minus one, so
    // Down is dropped there too.
    g->OnKeyDown = [g](QObject *, int &Key, Qt::KeyboardModifiers Shift) {
        const bool lUltima = g->currentIndex().row() == g->model()->rowCount() - 1;
        if ((Key == Qt::Key_Insert && Shift == Qt::NoModifier) || (Key == Qt::Key_Down && lUltima))
            Key = 0;
    };
    auto *lModelo = Controle<QComboBox>(S("DBCmbBox_DocFical"));
    // The credit nature depends on the model's text, so it is opened or closed as soon as another
    // model is picked, without waiting for a save or reload.
    QObject::connect(lModelo, &QComboBox::currentTextChanged, lModelo, [this] { ControlaNaturezaCredito(); });
    HabilitaAntecipacao(false);
}

// Sets the tab for the invoice's own mode. The order matters: the call below resets both lists of
// controls, and the lines after it make the exceptions. Moving the advance code's line above that
// call would leave the combo disabled while the invoice is typed.
void TfMov_NotaFiscal::HabilitaAntecipacao(bool pEdicao)
{
    ControlaEdicaoAntecipacao(false);
    // While the invoice is typed its advance is neither generated nor deleted; only
    // the invoice's own advance code is typed with it.
    if (pEdicao)
        for (const char *n : kForaDaEdicao)
            Controle(S(n))->setEnabled(false);
    Controle(S("DBCmbBox_AtencipacaoSubsTrib"))->setEnabled(pEdicao);
    ControlaNaturezaCredito();
}

// Works the two lists as opposites: with pLigado true the rows can be edited and saved or
// cancelled, while calculating, deleting, printing and a second "Editar" wait until that edit
// ends.
void TfMov_NotaFiscal::ControlaEdicaoAntecipacao(bool pLigado)
{
    for (const char *n : kEdicaoAntecipacao)
        Controle(S(n))->setEnabled(pLigado);
    for (const char *n : kForaDaEdicao)
        Controle(S(n))->setEnabled(!pLigado);
}

void TfMov_NotaFiscal::ControlaNaturezaCredito()
{
    // Both conditions are needed: a consumer sales invoice that is merely being viewed keeps the
    // combo closed, and so does an invoice in edit with another model.
    const bool lEditando = Editando(FMov_NtFiscal);
    Controle(S("DBCmbBox_NaturezaCredito"))
        ->setEnabled(lEditando && ModeloComNaturezaCredito(Controle<QComboBox>(S("DBCmbBox_DocFical"))->currentText()));
}

void TfMov_NotaFiscal::AtualizarAbasFiscais()
{
    auto *p = Controle<QTabWidget>(S("PgCtrl_TabSht_Principal"));
    // The empty test comes first so that the model is read only from an existing record; without
    // an invoice the SAT tab is hidden.
    const bool lSat = !FMov_NtFiscal->DtSet()->IsEmpty() &&
                      FMov_NtFiscal->Campo(S("MODELO_DOC_FISCAL"))->AsInteger() == NFMod_Cupom_Fiscal_Eletronico;
    if (p)
        p->setTabVisible(p->indexOf(Controle(S("TabSht_SAT"))), lSat);
    ControlaNaturezaCredito();
}

// Guard shared by the calculation and the printing; it refuses by raising and returns nothing. A
// purchase with company state SP and invoice state PR passes, SP with SP is refused, and so is an
// empty screen.
void TfMov_NotaFiscal::CompraInterestadual() const
{
    const bool lVazia = FMov_NtFiscal->DtSet()->IsEmpty();
    if (lVazia || FMov_NtFiscal->Campo(S("LKP_TP_TIPO"))->AsInteger() != TpPedTp_Compra ||
        FMov_NtFiscal->Campo(S("LKP_EMPRESA_UF"))->AsString() == FMov_NtFiscal->Campo(S("LKP_UF"))->AsString())
        throw TExceptionValidacao(
            S("Esta Operação só pode ser realizada para notas fiscais de compras de outros estados!"));
}

void TfMov_NotaFiscal::Btn_AntTribCalcularClick()
{
    CompraInterestadual();
    MostrarPrincipal();
    if (auto *p = Controle<QTabWidget>(S("PgCtrl_TabSht_Principal")))
        p->setCurrentWidget(Controle(S("TabSht_EntrAntTrib")));
    // Raised after the tab was brought forward, so the operator sees the rows that already exist.
    // They have to be deleted before the advance can be generated again.
    if (!FMov_NtFiscalItemRetAnt->DtSet()->IsEmpty())
        throw TExceptionValidacao(S("Antecipação já gerada!"));
    if (FMov_NtFiscal->DtSet()->IsEmpty())
        return;
    if (!TPZ_Mensagem::Confirmacao(S("Deseja (re)calcular os valores de antecipação tributaria?"), true))
        return;
    // Read before the work starts, because both the normal end and the failure path reload the
    // invoice by this ID after its record set has changed.
    const qint32 lId = FMov_NtFiscal->Campo(S("ID"))->AsInteger();
    try {
        // The totals go to the advance record: an invoice without one gets it.
        if (FMov_NtFiscalAntSTEnt->DtSet()->IsEmpty())
            FMov_NtFiscalAntSTEnt->Incluir();
        // The calculation runs before the item rows are handled for this invoice, and the invoice
        // is posted and sent last, so an error in an earlier step reaches the handler before
        // anything is sent from here.
        FOtr_NtFiscalAntSTCalculo->Execute();
        FMov_NtFiscalItemRetAnt->GetAnticipacao(lId);
        FMov_NtFiscal->Gravar();
        FMov_NtFiscal->SendToDB();
    } catch (...) {
        // Nothing half-generated stays on the screen as if it were saved.
        FMov_NtFiscal->Cancelar();
        LoadDados(lId);
        throw;
    }
    LoadDados(lId);
    TPZ_Mensagem::Aviso(S("Processo concluido!"));
}

void TfMov_NotaFiscal::Btn_AntTribNovoItemClick()
{
    if (FMov_NtFiscal->DtSet()->IsEmpty() || FMov_NtFiscalItem->DtSet()->IsEmpty())
        return;
    // The advance record is created on demand before its first item row, as in the calculation, so
    // a row typed by hand has a record to go with.
    if (FMov_NtFiscalAntSTEnt->DtSet()->IsEmpty())
        FMov_NtFiscalAntSTEnt->Incluir();
    FMov_NtFiscalItemRetAnt->NovoRegistro(FMov_NtFiscal->Campo(S("ID"))->AsInteger());
}

void TfMov_NotaFiscal::Btn_AntTribImprimirClick()
{
    CompraInterestadual();
    if (FMov_NtFiscalAntSTEnt->DtSet()->IsEmpty())
        throw TExceptionValidacao(S("Não Existe registro de antecipação tributaria!"));
    const auto &lGerar = TPortaGnreNotaFiscal::Instancia().GerarGare;
    if (!lGerar)
        return;
    const QString lArquivo = lGerar(FMov_NtFiscal, FMov_NtFiscalAntSTEnt);
    TPZ_Mensagem::Aviso(S("Arquivo gerado com sucesso!\rNome do Arquivo: ") + lArquivo);
}

void TfMov_NotaFiscal::Btn_AntTribEditarClick()
{
    if (FMov_NtFiscal->DtSet()->IsEmpty())
        return;
    // Opens the controls only; no record is put in edit here.
    ControlaEdicaoAntecipacao(true);
    TPZ_Interface::SetFocus(Controle(S("DBGrid_NFItemAnt")));
}

void TfMov_NotaFiscal::Btn_AntTribGravarClick()
{
    // Takes in the text still being typed before the invoice is posted; otherwise the last edit
    // could miss the save. If posting or sending raises, the controls stay open and the operator
    // can correct and save again.
    GravarTextoEmDigitacao();
    FMov_NtFiscal->Gravar();
    FMov_NtFiscal->SendToDB();
    ControlaEdicaoAntecipacao(false);
}

void TfMov_NotaFiscal::Btn_AntTribCancelarClick()
{
    // The ID is taken before the cancel, and 0 stands for no invoice. The reload then replaces
    // what was typed with the stored rows.
    const qint32 lId = FMov_NtFiscal->DtSet()->IsEmpty() ? 0 : FMov_NtFiscal->Campo(S("ID"))->AsInteger();
    FMov_NtFiscal->Cancelar();
    ControlaEdicaoAntecipacao(false);
    LoadDados(lId);
}

void TfMov_NotaFiscal::Btn_AntTribExcluirClick()
{
    if (!TPZ_Mensagem::Confirmacao(S("Tem Certeza que deseja excluir todos os registros de antecipação ?"), true))
        return;
    const qint32 lId = FMov_NtFiscal->DtSet()->IsEmpty() ? 0 : FMov_NtFiscal->Campo(S("ID"))->AsInteger();
    try {
        if (!FMov_NtFiscalAntSTEnt->DtSet()->IsEmpty())
            FMov_NtFiscalAntSTEnt->Excluir();
        int lAntes = FMov_NtFiscalItemRetAnt->DtSet()->RecordCount();
        while (!FMov_NtFiscalItemRetAnt->DtSet()->IsEmpty()) {
            FMov_NtFiscalItemRetAnt->Excluir();
            const int lDepois = FMov_NtFiscalItemRetAnt->DtSet()->RecordCount();
            // Guards against an endless loop: rows going 3, 2, 1, 0 end normally, but a delete
            // that leaves the count at 2 stops here.
            if (lDepois >= lAntes)
                break;
            lAntes = lDepois;
        }
        FMov_NtFiscal->SendToDB();
    } catch (...) {
        // The rows the database still has come back.
        LoadDados(lId);
        throw;
    }
    LoadDados(lId);
}

// Every path returns false. A closed period can stop the save only through an exception out of
// ExigirPeriodoFiscalAberto, so callers must let it pass and not rely on the result. Without an
// invoice, or with both dates null, nothing is checked.
bool TfMov_NotaFiscal::VerificaFechamentoFiscal()
{
    if (FMov_NtFiscal->DtSet()->IsEmpty())
        return false;
    TDateTime lEmissao = 0, lSaida = 0;
    const bool lComEmissao = PrimeiroDoMes(FMov_NtFiscal->Campo(S("DATA_HORA_EMISSAO")), lEmissao);
    const bool lComSaida = PrimeiroDoMes(FMov_NtFiscal->Campo(S("DATA_HORA_SAIDA_ENTRADA")), lSaida);
    if (!lComEmissao && !lComSaida)
        return false;
    // One date is enough for the check, and the missing one goes as 0. An issue on 17 March with
    // no exit date sends 1 March and 0.
    ExigirPeriodoFiscalAberto(FMov_NtFiscal->Campo(S("FK_EMPRESA"))->AsVariant(), FMov_NtFiscal->Campo(S("FK_TIPO_PEDIDO"))->AsVariant(),
                              lComEmissao ? lEmissao : TDateTime(0), lComSaida ? lSaida : TDateTime(0));
    return false;
}
