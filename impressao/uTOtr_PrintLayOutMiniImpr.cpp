/*
 * Prints sales orders as receipts from a stored layout. A run opens a transaction and, for each
 * order, checks the layout, loads its data sets, walks the layout's sections while moving
 * FLinhaAtual down, and closes the queries. The finished document then goes to the printer, the
 * preview or a PDF before the transaction is committed. The text rendering takes the same path
 * without a recalculation or a counted copy, and reads its result back from a temporary file. The
 * steps share FPedido, FLayOut, FLinhaAtual, FOrdem and the sets in FConj, so they depend on the
 * order in which Executar calls them.
 */
#include "impressao/uTOtr_PrintLayOutMiniImpr.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "TAbsDataBase.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "config/files/T_TerminalCfgIni.h"
#include "impressao/uTOtr_PrintLayOutMiniImprSQL.h"
#include "pedido/TOtr_VendaPedidoIncrementarVia.h"
#include "rtl/Windows1252.h"
#include "tributacao/TOtr_PedidoRecalculoFiscalBaseFactory.h"
#include "uT_ConfiguracaoTipos.h"
#include "uT_TipoComumException.h"

namespace {

// Takes a null and a never assigned Variant as the same "no value"; lookup results pass through
// here before AsInteger or AsString is called on them.
bool Nulo(const Variant &v) { return v.IsNull() || v.IsEmpty(); }

}  // namespace

TOtr_PrintLayOutMiniImpr::TOtr_PrintLayOutMiniImpr(TComponent *AOwner, bool pOutType, TAbsTransaction *pTransacao)
    : TOtr_PrintLayOut(AOwner, pOutType)
{
    // A transaction handed in stays the caller's property, but a run still starts it and commits
    // it or rolls it back. One created here is owned and dies with the object.
    if (pTransacao) {
        FTransaction = pTransacao;
    } else {
        FTransacaoPropria =
            std::make_unique<TAbsTransaction>(TBaseDadosPadrao::BD(), QStringLiteral("TOtr_PrintLayOutMiniImpr"));
        FTransaction = FTransacaoPropria.get();
    }
    FSQL[qPedido] = PrintLayOutMiniImprSQL::Pedido();
    // Until a first print replaces it, the header statement is the one with placeholders in its
    // costly columns.
    FSQLCabecalho = FSQL[qPedido];
    FSQL[qItens] = PrintLayOutMiniImprSQL::Itens();
    FSQL[qPagamentos] = PrintLayOutMiniImprSQL::Pagamentos();
    FSQL[qFatura] = PrintLayOutMiniImprSQL::Fatura();
    FSQL[qCheques] = PrintLayOutMiniImprSQL::Cheques();
    FSQL[qConvenio] = PrintLayOutMiniImprSQL::Convenio();
    FSQL[qPreBaixa] = PrintLayOutMiniImprSQL::PreBaixa();
    FSQL[qValePresente] = PrintLayOutMiniImprSQL::ValePresente();
    // The list keeps the order of TConsulta, the index by which FConj is read everywhere else.
    PrepararConjuntos(FTransaction, QStringList(std::begin(FSQL), std::end(FSQL)), FConj);
    FRecalcular = true;
    LimpaFiltro();
    // Read once here; Recalcular picks the recalculation class by it.
    FBuildBD = TOtr_PedidoRecalculoFiscalBaseFactory::getBuildBD(FTransaction->AbsDataBase());
}

TOtr_PrintLayOutMiniImpr::~TOtr_PrintLayOutMiniImpr()
{
    // An exception leaving a destructor would end the program, so a failing abort is swallowed.
    try {
        if (FRDPrint && FRDPrint->EstaAberto())
            FRDPrint->Abortar();
    } catch (...) {
    }
    // The queries are released while a transaction of the layout's own still exists: members are
    // destroyed only after this body.
    for (auto &c : FConj)
        c.Query.reset();
}

// Makes Configure read the layout from the database of the run's transaction, which need not be
// the default one.
TAbsDataBase *TOtr_PrintLayOutMiniImpr::BaseDados() const
{
    return FTransaction->AbsDataBase();
}

QStringList TOtr_PrintLayOutMiniImpr::CamposDisponiveis() const
{
    return CamposDosConjuntos(FConj, kConsultas);
}

QString TOtr_PrintLayOutMiniImpr::SQLPedido() const
{
    return FSQLCabecalho;
}

// Both a finished and a failed run end here, so the layout, the order and the copy counts must be
// set again before the next one; with FLayOut at 0 VerificarLayout throws. The printer, its type
// and FRecalcular are kept.
void TOtr_PrintLayOutMiniImpr::LimpaFiltro()
{
    FPedido = 0;
    FLayOut = 0;
    FLinhaAtual = 0;
    FNroVias = 1;
    FNroCopias = 1;
}

TPrinterModeloTipo TOtr_PrintLayOutMiniImpr::TipoDaImpressora(const Variant &pRDPrintImpressora)
{
    if (pRDPrintImpressora.IsNull())
        return TPrinterModeloTipo::Bobina;
    // Never assigned counts as 0, the first type.
    const int t = pRDPrintImpressora.IsEmpty() ? 0 : pRDPrintImpressora.AsInteger();
    // The range is tested before the cast so that the enum never holds a value without a name: -1,
    // like a number beyond Daruma, becomes a roll printer.
    if (t > int(TPrinterModeloTipo::Daruma) || t < 0)
        return TPrinterModeloTipo::Bobina;
    return TPrinterModeloTipo(t);
}

bool TOtr_PrintLayOutMiniImpr::PedeCodigosMP4200(const QString &pImpressora)
{
    return pImpressora.contains(QLatin1String("MP-4200"), Qt::CaseInsensitive);
}

// A name made only of blanks counts as no name.
bool TOtr_PrintLayOutMiniImpr::ImpressoraGrafica(const QString &pImpressora)
{
    return pImpressora.trimmed().isEmpty() ||
           pImpressora.contains(QLatin1String("Microsoft Print to PDF"), Qt::CaseInsensitive);
}

// Records the type while giving it to the model, so that FinalizarImpressao can tell whether the
// model still has to be switched.
void TOtr_PrintLayOutMiniImpr::AplicarTipo(TPrinterModeloTipo pTipo)
{
    FTipoImpressora = pTipo;
    FRDPrint->SetImpressora(pTipo);
}

// The type comes from fRDPrintImpressora and not from the name, so SetRDPrintImpressora has to be
// called before SetImpressora for the new type to be used here.
void TOtr_PrintLayOutMiniImpr::DefinirImpressora(const QString &pNome)
{
    TOtr_PrintLayOut::DefinirImpressora(pNome);
    AplicarTipo(TipoDaImpressora(fRDPrintImpressora));
}

void TOtr_PrintLayOutMiniImpr::Configure()
{
    TOtr_PrintLayOut::Configure();
    // A roll has no page end: the length is closed at the last printed line.
    FRDPrint->SetTamanhoQteLinhas(99999);
}

// The order's type serves as the existence test: without one the result is false. True means only
// that the order exists, because the recalculation itself is skipped when FRecalcular is off and
// pForcar is not given. The recalculation object is created on first need and kept for later
// orders.
bool TOtr_PrintLayOutMiniImpr::Recalcular(qint32 pPedido, bool pForcar)
{
    const Variant lTipo = TipoDoPedido(FTransaction, pPedido);
    if (Nulo(lTipo))
        return false;
    if (FRecalcular || pForcar) {
        if (!FRecalculo)
            FRecalculo.reset(TOtr_PedidoRecalculoFiscalBaseFactory::getVersion(FBuildBD, nullptr));
        FRecalculo->Execute(pPedido, TTipoPedidoTipo(lTipo.AsInteger()));
    }
    return true;
}

void TOtr_PrintLayOutMiniImpr::ImprimirNoTerminal(qint32 pLayout, qint32 pPedido)
{
    // Reads one column of the TERMINAL row whose ID is the code in this workstation's ini file.
    const auto lDoTerminal = [](const char *pColuna) {
        return TBaseDadosPadrao::BD()->GetLookup(Variant(T_TerminalCfgIni::GetIniCodigo()), QStringLiteral("ID"),
                                                 QStringLiteral("TERMINAL"), QString::fromLatin1(pColuna), QString(),
                                                 nullptr, false);
    };
    const Variant lNome = lDoTerminal("IMPRESSORA_ECF_NAO_FISCAL");
    TOtr_PrintLayOutMiniImpr l(nullptr, true);
    l.SetPreview(false);
    l.SetSetup(false);
    // The type goes in before the printer name because SetImpressora applies it at once.
    l.SetRDPrintImpressora(lDoTerminal("NAO_FISCAL_TIPO_IMP_RDPRINT"));
    l.SetImpressora(Nulo(lNome) ? QString() : lNome.AsString().trimmed());
    l.SetLayOut(pLayout);
    l.SetPedido(pPedido);
    l.SetNroVias(1);
    l.SetNroCopias(1);
    l.Imprimir();
}

// Recalculates once, before the run's transaction starts, however many copies follow. The result
// may be ignored because AbrirConsultas stops at an order that does not exist. FNroVias repeats
// the whole rendering while FNroCopias is passed to the printer model: with 2 and 3 the receipt is
// laid out twice, the copy counter rises by two and the model is told 3 copies.
void TOtr_PrintLayOutMiniImpr::Imprimir()
{
    if (FPedido != 0)
        Recalcular(FPedido, false);
    QList<qint32> lCopias;
    for (int i = 0; i < FNroVias; ++i)
        lCopias << FPedido;
    Executar(lCopias, false);
}

// Each order of the list is recalculated whatever SetRecalcular says, and each one after the first
// begins with Novapagina.
void TOtr_PrintLayOutMiniImpr::Imprimir(const QList<qint32> &pPedidosId)
{
    Executar(pPedidosId, true);
}

void TOtr_PrintLayOutMiniImpr::ImprimirPDF(const QString &pPath)
{
    ComPDF(pPath, [this] { Imprimir(); });
}

void TOtr_PrintLayOutMiniImpr::ImprimirPDF(const QString &pPath, const QList<qint32> &pPedidosId)
{
    ComPDF(pPath, [this, &pPedidosId] { Imprimir(pPedidosId); });
}

void TOtr_PrintLayOutMiniImpr::VerificarLayout()
{
    if (FLayOut == 0)
        throw TExceptionValidacao(QStringLiteral("LayOut não encontrado !"));
    const Variant lTipo = ConsultarValor(FTransaction, QStringLiteral("select TIPO from LAYOUT where ID = :ID"),
                                         {{QStringLiteral("ID"), Variant(FLayOut)}});
    if (Nulo(lTipo) || lTipo.AsInteger() != LyTp_MiniImpressora)
        throw TExceptionValidacao(QStringLiteral("O LayOut não é do tipo Mini Impressora !"));
    // Runs for every order, not just the first: Encerrar closed the length at the previous order's
    // last line, and Configure opens it again.
    Configure();
    if (FPedido == 0)
        throw TExceptionValidacao(QStringLiteral("ID do Pedido Invalido!"));
}

// The inner try clears the printer model and the outer one undoes the database work. Sending comes
// before the commit, so when it fails or the user cancels, the raised copy counters are rolled
// back with the rest.
void TOtr_PrintLayOutMiniImpr::Executar(const QList<qint32> &pPedidos, bool pLista)
{
    FCancelUser = false;
    FDocumentoAberto = false;
    FTransaction->StartTransaction();
    try {
        try {
            // Set once for the whole run, so a second copy goes on below the first instead of
            // writing over it.
            FLinhaAtual = 1;
            for (int i = 0; i < pPedidos.size(); ++i) {
                FPedido = pPedidos.at(i);
                // An id that names no order cannot be recalculated, nor printed: the run ends here.
                if (pLista && FPedido != 0 && !Recalcular(FPedido, true))
                    PedidoNaoEncontrado(FPedido);
                VerificarLayout();
                AbrirConsultas(false);
                PrepararImpressora(i == 0, pLista && i > 0, TipoDaImpressora(fRDPrintImpressora), FNroCopias);
                Corpo();
                Encerrar(true);
            }
            // Nothing opened (no copy asked for): nothing to end or send.
            if (FDocumentoAberto)
                FinalizarImpressao();
        } catch (...) {
            // The receipt model keeps its page until it is sent: a failed run leaves none behind.
            if (!FCancelUser && (FRDPrint->EstaAberto() || FDocumentoAberto))
                FRDPrint->Abortar();
            throw;
        }
        FTransaction->Commit();
    } catch (...) {
        Desfazer();
        throw;
    }
    LimpaFiltro();
    FOrdem.clear();
}

// InTransaction is tested because the failure may come after the commit, as when ImprimirTexto
// cannot write or read its file.
void TOtr_PrintLayOutMiniImpr::Desfazer()
{
    FecharConjuntos(FConj, kConsultas);
    if (FTransaction->InTransaction())
        FTransaction->Rollback();
    LimpaFiltro();
    FOrdem.clear();
}

void TOtr_PrintLayOutMiniImpr::AbrirConsultas(bool pTexto)
{
    // Read ahead of the header query because the parameters of CREDITO_CLIENTE need the customer
    // before that query opens; an order without one passes 0.
    const Variant lCadastro = ConsultarValor(FTransaction, QStringLiteral("select FK_CADASTRO from PEDIDO where ID = :ID"),
                                             {{QStringLiteral("ID"), Variant(FPedido)}});
    TAbsQuery &p = *FConj[qPedido].Query;
    // A text rendering skips this block and keeps the header statement as the last print left it.
    if (!pTexto) {
        // The costly columns only when an item of the layout prints them.
        QList<QString> lImpressos;
        TAbsQuery c(FTransaction);
        c.SQL().SetText(QStringLiteral("select distinct CAMPO from LAYOUT_ITEM where FK_LAYOUT = :LAYOUT and IMPRIME = 'S'"));
        c.ParamByName(QStringLiteral("LAYOUT")).SetAsInteger(FLayOut);
        c.Open();
        for (; !c.Eof(); c.Next())
            lImpressos << c.Field(0).AsString();
        c.Close();
        // Built anew from the placeholders each time, so the columns of an earlier layout do not
        // linger. The parameters are assigned after the new text is in place.
        FSQLCabecalho = PrintLayOutMiniImprSQL::PedidoCom(lImpressos);
        p.SQL().SetText(FSQLCabecalho);
        ParametrosCreditoCliente(p, Nulo(lCadastro) ? 0 : lCadastro.AsInteger());
    }
    p.ParamByName(QStringLiteral("PEDIDO")).SetAsInteger(FPedido);
    p.Open();
    FConj[qPedido].Dados.Carregar(p);
    if (Vazio(qPedido))
        PedidoNaoEncontrado(FPedido);

    // Comes after the header because it takes the header's loaded data.
    AbrirConjuntosDoPedido(FTransaction, FLayOut, FPedido, FSQL[qItens], FConj[qPedido].Dados, FConj[qItens],
                           FConj[qPagamentos], FConj[qFatura],
                           {&FConj[qCheques], &FConj[qConvenio], &FConj[qPreBaixa], &FConj[qValePresente]});
    FOrdem = SecoesDoLayoutOrdem(FTransaction, FLayOut);
}

// The first order opens the document and a further order of a list starts a page. A repeated copy
// does neither and simply continues on the roll.
void TOtr_PrintLayOutMiniImpr::PrepararImpressora(bool pAbrir, bool pNovaPagina, TPrinterModeloTipo pTipo, int pCopias)
{
    AplicarTipo(pTipo);
    FRDPrint->SetTitulodoRelatorio(QStringLiteral("Impressão de Pedido"));
    FRDPrint->SetNumerodeCopias(pCopias);
    if (pAbrir) {
        // Set before the call, so that an opening that fails halfway is still aborted by Executar.
        FDocumentoAberto = true;
        AbrirRDPrint(FRDPrint);
    } else if (pNovaPagina) {
        FRDPrint->Novapagina();
    }
}

void TOtr_PrintLayOutMiniImpr::Encerrar(bool pContarVia)
{
    ++FLinhaAtual;
    FRDPrint->Imp(FLinhaAtual, 1, QStringLiteral("  "));
    FRDPrint->SetTamanhoQteLinhas(FLinhaAtual);
    FecharConjuntos(FConj, kConsultas);
    if (pContarVia)
        TOtr_VendaPedidoIncrementarVia::Executar(FPedido, FTransaction);
}

void TOtr_PrintLayOutMiniImpr::FinalizarImpressao()
{
    if (FPDFGerar) {
        FRDPrint->gerarPDF(FPDFPathArquivo);
        return;
    }
    // Applies the stored printer type again, so the switch to the graphic type has to come after
    // it or it would be undone.
    SetImpressora(FImpressora);
    if (PedeCodigosMP4200(FImpressora))
        FRDPrint->ImpASCII(1, 1, CodigosMP4200());
    if (ImpressoraGrafica(FImpressora) && FTipoImpressora != TPrinterModeloTipo::Grafico)
        AplicarTipo(TPrinterModeloTipo::Grafico);
    if (FPreview) {
        FRDPrint->SetPreview(true);
        FRDPrint->Fechar();
    } else if (FSetup && !FRDPrint->setup()) {
        FCancelUser = true;
        throw TExceptionValidacao(QStringLiteral("Impressão Cancelada pelo Usuário!"));
    } else {
        FRDPrint->Fechar();
    }
}

QString TOtr_PrintLayOutMiniImpr::ImprimirTexto()
{
    FCancelUser = false;
    QString lTexto;
    FTransaction->StartTransaction();
    try {
        FLinhaAtual = 1;
        VerificarLayout();
        AbrirConsultas(true);
        FDocumentoAberto = true;
        FRDPrint->Abrir();
        // The model was opened directly above, so this call neither opens nor starts a page; it
        // sets the roll type whatever type is stored for the printer.
        PrepararImpressora(false, false, TPrinterModeloTipo::Bobina, 1);
        Corpo();
        Encerrar(false);
        FTransaction->Commit();
        // A folder of its own: two renderings at once never read each other's file.
        QTemporaryDir lPasta;
        if (!lPasta.isValid())
            throw TExceptionValidacao(QStringLiteral("Não foi possível gerar o diretório!"));
        const QString lArquivo = lPasta.filePath(QString::number(FPedido) + QStringLiteral(".txt"));
        FRDPrint->gerarTXT(lArquivo);
        QFile f(lArquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw TExceptionErroInterno(QStringLiteral("Arquivo não encontrado: ") + lArquivo);
        lTexto = FromWindows1252(f.readAll());
    } catch (...) {
        // Lines of a failed rendering would otherwise head the next receipt on this model.
        FRDPrint->Abortar();
        Desfazer();
        throw;
    }
    LimpaFiltro();
    FOrdem.clear();
    return lTexto;
}

// The layout's own order is followed only when it has exactly 15 entries; any other size falls
// back to the fixed sequence below. A heading is printed by the section it belongs to (7 by 2, 9
// by 1), so heading numbers met in the list fall to the default and print nothing by themselves.
void TOtr_PrintLayOutMiniImpr::Corpo()
{
    if (FOrdem.size() == 15) {
        for (int s : FOrdem) {
            switch (s) {
            case 0: case 5: case 12: case 13: case 14:
                ImprimirSecao(s);
                break;
            case 1: ImprimirPar(9, 1); break;
            case 2: ImprimirPar(7, 2); break;
            case 8:
                ImprimirSecao(15);
                ImprimirTotaisPagamentos();
                break;
            case 11: ImprimirPar(10, 11); break;
            case 17: ImprimirPar(16, 17); break;
            case 19: ImprimirPar(18, 19); break;
            case 23: ImprimirPar(22, 23); break;
            case 58: ImprimirPar(57, 58); break;
            default: break;
            }
        }
        return;
    }
    ImprimirSecao(0);
    ImprimirPar(7, 2);
    ImprimirSecao(15);
    ImprimirTotaisPagamentos();
    ImprimirSecao(14);
    static constexpr int kPares[][2] = {{9, 1}, {16, 17}, {18, 19}, {10, 11}, {22, 23}, {57, 58}};
    for (const auto &p : kPares)
        ImprimirPar(p[0], p[1]);
    ImprimirSecao(12);
    ImprimirSecao(13);
    ImprimirSecao(5);
}

// A heading is left out together with its empty list. Sections 17 and 19 both print qConvenio,
// which is why it is the fallback.
void TOtr_PrintLayOutMiniImpr::ImprimirPar(int pCabecalho, int pSecao)
{
    // The item list always prints; the other lists only when they have rows.
    if (pSecao != 2) {
        const TConsulta c = pSecao == 1 ? qFatura : pSecao == 11 ? qCheques : pSecao == 23 ? qPreBaixa
                          : pSecao == 58 ? qValePresente : qConvenio;
        if (Vazio(c))
            return;
    }
    ImprimirSecao(pCabecalho);
    ImprimirSecaoRegistros(pSecao);
}

// Searches all the sets, so an item in one section can print a field of another, at the row that
// set currently stands on.
const TAbsField *TOtr_PrintLayOutMiniImpr::LocalizarCampo(const QString &pNome) const
{
    return CampoDosConjuntos(FConj, kConsultas, pNome);
}

void TOtr_PrintLayOutMiniImpr::ImprimirItens(const QList<TItemLayout> &pItens, bool pSecaoUnica)
{
    for (int k = 0; k < pItens.size(); ++k) {
        const TItemLayout &t = pItens.at(k);
        // The raw codes of kind 7 are sent only from single sections and skipped in lists of rows.
        if (t.TipoCampo == 7) {
            if (pSecaoUnica)
                ImprimirASCII(t.Campo, FLinhaAtual, t.Coluna);
        } else {
            ImprimirItemLayout(t, FLinhaAtual, LocalizarCampo(t.Campo), true);
        }
        if (k + 1 < pItens.size() && pItens.at(k + 1).Linha != t.Linha)
            FLinhaAtual += pItens.at(k + 1).Linha - t.Linha;
    }
}

void TOtr_PrintLayOutMiniImpr::ImprimirSecao(int pSecao)
{
    const TDadosLayout &h = FConj[qPedido].Dados;
    // Section 12 is left out when the order's customer is the one PARAMETROS names as FK_CLIENTE;
    // when that parameter is empty the section prints.
    if (pSecao == 12) {
        const TAbsField *c = h.Campo(QStringLiteral("CAD_ID"));
        const Variant lPadrao = ConsultarValor(FTransaction, QStringLiteral("select first 1 FK_CLIENTE from PARAMETROS"), {});
        if (c && !Nulo(lPadrao) && c->AsInteger() == lPadrao.AsInteger())
            return;
    }
    if (pSecao == 13) {
        const TAbsField *v = h.Campo(QStringLiteral("VENDEDOR_ID"));
        if (!v || v->IsNull())
            return;
    }
    // A section without items takes no line at all.
    const QList<TItemLayout> lItens = LerItensSecao(FTransaction, FLayOut, pSecao);
    if (lItens.isEmpty())
        return;
    ImprimirItens(lItens, true);
    ++FLinhaAtual;
}

void TOtr_PrintLayOutMiniImpr::ImprimirSecaoRegistros(int pSecao)
{
    TConsulta c;
    switch (pSecao) {
    case 1: c = qFatura; break;
    case 11: c = qCheques; break;
    case 17: case 19: c = qConvenio; break;
    case 23: c = qPreBaixa; break;
    case 58: c = qValePresente; break;
    default: c = qItens; break;
    }
    const QList<TItemLayout> lItens = LerItensSecao(FTransaction, FLayOut, pSecao);
    if (lItens.isEmpty())
        return;
    // From the first row; the last row stays current for the sections after it, as a walked query does.
    TDadosLayout &d = FConj[c].Dados;
    for (int r = 0; r < d.Quantidade(); ++r) {
        d.Ir(r);
        ImprimirItens(lItens, false);
        if (r + 1 < d.Quantidade())
            ++FLinhaAtual;
    }
    ++FLinhaAtual;
}

// The base class places the block and moves the same FLinhaAtual, both by reference and through
// the lambda, so the next section continues below it.
void TOtr_PrintLayOutMiniImpr::ImprimirTotaisPagamentos()
{
    ImprimirTotaisPedido(FTransaction, FLinhaAtual, FConj[qPedido].Dados, FConj[qPagamentos].Dados,
                         PrintLayOutMiniImprSQL::Troco(), [this] { ++FLinhaAtual; }, true);
}
