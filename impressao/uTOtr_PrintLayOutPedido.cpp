/*
 * Prints orders on a text layout, row by row, to a printer, a preview or a PDF. The public print
 * methods build a list of order IDs and hand it to Executar, which runs one transaction and calls
 * ImprimirCopia for each entry; that opens the data sets and lets Corpo print the sections. The
 * sections share FLinhaAtual, the row being written, and FLinhaMax, the row where the body must
 * stop; reaching it starts a new page, whose callbacks print footer and header. Order and layout
 * must be set before each run, because every run ends by clearing them.
 */
#include "impressao/uTOtr_PrintLayOutPedido.h"

#include "TAbsDataBase.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_String.h"
#include "impressao/uTOtr_PrintLayOutMiniImpr.h"
#include "impressao/uTOtr_PrintLayOutPedidoSQL.h"
#include "login/uT_PesquisaIni.h"
#include "pedido/TOtr_VendaPedidoIncrementarVia.h"
#include "pedido/TPortaImpressaoPedido.h"
#include "tributacao/TOtr_PedidoRecalculoFiscalBaseFactory.h"
#include "uT_ConfiguracaoTipos.h"
#include "uT_TipoComumException.h"

namespace {

// A missing row and a null column are treated alike, so callers test this before AsInteger.
bool Nulo(const Variant &v) { return v.IsNull() || v.IsEmpty(); }

}  // namespace

// The rest of the class uses FTransaction only; FTransacaoPropria is filled just when the object
// has to own one. A caller's transaction must outlive this object, since the queries are prepared
// on it.
TOtr_PrintLayOutPedido::TOtr_PrintLayOutPedido(TComponent *AOwner, bool pOutType, TAbsTransaction *pTransacao)
    : TOtr_PrintLayOut(AOwner, pOutType)
{
    if (pTransacao) {
        FTransaction = pTransacao;
    } else {
        FTransacaoPropria =
            std::make_unique<TAbsTransaction>(TBaseDadosPadrao::BD(), QStringLiteral("TOtr_PrintLayOutPedido"));
        FTransaction = FTransacaoPropria.get();
    }
    // FSQL and FConj share the TConsulta index. A new data set needs its enum value before
    // kConsultas and its statement here, or an empty statement is prepared for it.
    FSQL[qPedido] = PrintLayOutPedidoSQL::Pedido();
    FSQL[qItens] = PrintLayOutPedidoSQL::Itens();
    FSQL[qPagamentos] = PrintLayOutPedidoSQL::Pagamentos();
    FSQL[qFatura] = PrintLayOutPedidoSQL::Fatura();
    FSQL[qCheques] = PrintLayOutPedidoSQL::Cheques();
    FSQL[qConvenio] = PrintLayOutPedidoSQL::Convenio();
    FSQL[qPreBaixa] = PrintLayOutPedidoSQL::PreBaixa();
    FSQL[qDevolucao] = PrintLayOutPedidoSQL::Devolucao();
    FSQL[qDevolucaoItens] = PrintLayOutPedidoSQL::DevolucaoItens();
    PrepararConjuntos(FTransaction, QStringList(std::begin(FSQL), std::end(FSQL)), FConj);
    FRecalcular = true;
    FPDFGerar = false;
    LimpaFiltro();
    FBuildBD = TOtr_PedidoRecalculoFiscalBaseFactory::getBuildBD(FTransaction->AbsDataBase());
}

TOtr_PrintLayOutPedido::~TOtr_PrintLayOutPedido()
{
    // The document may still be open if a run broke off. Errors are swallowed because an exception
    // leaving a destructor would end the program.
    try {
        if (FRDPrint && FRDPrint->EstaAberto())
            FRDPrint->Abortar();
    } catch (...) {
    }
    // Both callbacks capture this object, so they are removed before it goes.
    if (FRDPrint) {
        FRDPrint->SetNewPage({});
        FRDPrint->SetBeforeNewPage({});
    }
    // The queries are released while the transaction they were prepared on still exists.
    for (auto &c : FConj)
        c.Query.reset();
}

TAbsDataBase *TOtr_PrintLayOutPedido::BaseDados() const
{
    return FTransaction->AbsDataBase();
}

QStringList TOtr_PrintLayOutPedido::CamposDisponiveis() const
{
    return CamposDosConjuntos(FConj, kConsultas);
}

// Runs at construction and after every run, successful or not. It resets order, layout, copies and
// row state but leaves the printer, preview, setup and recalculation switches as they were.
void TOtr_PrintLayOutPedido::LimpaFiltro()
{
    FPedido = 0;
    FLayOut = 0;
    FLinhaAtual = 0;
    FLinhaMax = 0;
    FPag = 0;
    FNroCopias = 1;
    FNroVias = 1;
    FRodape = false;
}

// Does nothing for an ID of zero or less, for an order whose type cannot be read, or when
// FRecalcular is off.
void TOtr_PrintLayOutPedido::Recalcular(qint32 pPedido)
{
    if (pPedido <= 0)
        return;
    const Variant lTipo = TipoDoPedido(FTransaction, pPedido);
    if (!Nulo(lTipo) && FRecalcular) {
        std::unique_ptr<TOtr_PedidoRecalculoFiscalBase> r(
            TOtr_PedidoRecalculoFiscalBaseFactory::getVersion(FBuildBD, nullptr));
        r->Execute(pPedido, TTipoPedidoTipo(lTipo.AsInteger()));
    }
}

// Recalculates once, then repeats the same ID per copy: order 15 with 3 copies becomes 15, 15, 15.
// The false tells Executar not to recalculate again for each of them.
void TOtr_PrintLayOutPedido::Imprimir()
{
    Recalcular(FPedido);
    QList<qint32> lPedidos;
    for (int i = 0; i < FNroVias; ++i)
        lPedidos << FPedido;
    Executar(lPedidos, false);
}

// Each listed order is recalculated inside the run just before it prints; an ID listed twice
// prints and counts twice.
void TOtr_PrintLayOutPedido::Imprimir(const QList<qint32> &pPedidosId)
{
    Executar(pPedidosId, true);
}

void TOtr_PrintLayOutPedido::ImprimirPDF(const QString &pPath)
{
    ComPDF(pPath, [this] { Imprimir(); });
}

void TOtr_PrintLayOutPedido::ImprimirPDF(const QString &pPath, const QList<qint32> &pPedidosId)
{
    // The list is captured by reference, so the lambda must not be kept beyond this call.
    ComPDF(pPath, [this, &pPedidosId] { Imprimir(pPedidosId); });
}

// Two nested handlers split the cleanup: the inner one aborts the document, the outer one closes
// the queries, rolls back and resets the object. Both rethrow, so the caller sees the original
// error.
void TOtr_PrintLayOutPedido::Executar(const QList<qint32> &pPedidos, bool pLista)
{
    // A blank printer name falls back to the one set under PEDIDO in the ini settings.
    const QString lImpressora = FImpressora.trimmed().isEmpty()
                                    ? TOtr_Consulta::GetIniStr(QStringLiteral("PEDIDO"), QStringLiteral("IMPRESSORA"), QString())
                                    : FImpressora;
    DefinirImpressora(lImpressora);
    // Set before the document opens, so that its first page can already get the header.
    FRDPrint->SetNewPage([this] { CabecalhoPagina(); });
    FRDPrint->SetBeforeNewPage([this] { RodapePagina(); });
    bool lCancelado = false;
    FDocumentoAberto = false;
    FTransaction->StartTransaction();
    try {
        try {
            for (int i = 0; i < pPedidos.size(); ++i) {
                FPedido = pPedidos.at(i);
                if (pLista)
                    Recalcular(FPedido);
                ImprimirCopia(i == 0, pLista);
                // The next copy binds new parameters to the same queries, so they are closed
                // first.
                FecharConsultas();
                // Counts the copy in the run's transaction; a later failure rolls back the counts
                // of all copies of the run.
                TOtr_VendaPedidoIncrementarVia::Executar(FPedido, FTransaction);
            }
            if (!FDocumentoAberto) {
                // No order: nothing was opened, so nothing is ended or sent.
            } else if (FPDFGerar) {
                // A PDF takes precedence over preview and setup, so no dialog appears on that
                // path.
                FRDPrint->gerarPDF(FPDFPathArquivo);
            } else if (FPreview) {
                FRDPrint->SetPreview(true);
                FRDPrint->Fechar();
            } else if (FSetup && !FRDPrint->setup()) {
                // Marks the user's refusal, so the handler below skips Abortar while the rollback
                // still happens.
                lCancelado = true;
                throw TExceptionValidacao(QStringLiteral("Impressão Cancelada pelo Usuário!"));
            } else {
                FRDPrint->Fechar();
            }
        } catch (...) {
            if (!lCancelado)
                FRDPrint->Abortar();
            throw;
        }
        // Reached only after the document has been closed or written, so the counts are kept only
        // for output that was finished.
        FTransaction->Commit();
    } catch (...) {
        FecharConsultas();
        FTransaction->Rollback();
        LimpaFiltro();
        FOrdem.clear();
        Soltar();
        throw;
    }
    LimpaFiltro();
    FOrdem.clear();
    Soltar();
}

void TOtr_PrintLayOutPedido::Soltar()
{
    // The model outlives the layout: its callbacks must not point here once the run is over.
    FRDPrint->SetNewPage({});
    FRDPrint->SetBeforeNewPage({});
}

// Checks the layout before touching the printer, then sizes the page, loads the data and opens the
// document or a new page. The data has to be loaded before the page starts, because the header
// section prints fields from it.
void TOtr_PrintLayOutPedido::ImprimirCopia(bool pPrimeira, bool)
{
    if (FLayOut == 0)
        throw TExceptionValidacao(QStringLiteral("LayOut não encontrado !"));
    const Variant lTipoLayout =
        ConsultarValor(FTransaction, QStringLiteral("select TIPO from LAYOUT where ID = :ID"), {{QStringLiteral("ID"), Variant(FLayOut)}});
    if (Nulo(lTipoLayout) || (lTipoLayout.AsInteger() != LyTp_Pedido && lTipoLayout.AsInteger() != LyTp_ZelnarMobile))
        throw TExceptionValidacao(QStringLiteral("O LayOut não é do tipo PEDIDO !"));
    Configure();
    FRDPrint->SetImpressora(TPrinterModeloTipo::Epson);
    const Variant lRodape = ConsultarValor(FTransaction,
                                      QStringLiteral("select max(LINHA) from LAYOUT_ITEM where FK_LAYOUT = :LAYOUT and SECAO = 6"),
                                      {{QStringLiteral("LAYOUT"), Variant(FLayOut)}});
    // FLinhaMax is the first row the body may not use. With 66 rows and a footer whose last row is
    // 3 it is 66 - 2 - 3 = 61; without a footer it is 64.
    FLinhaMax = FRDPrint->TamanhoQteLinhas() - 2 - (Nulo(lRodape) ? 0 : lRodape.AsInteger());
    FLinhaAtual = 1;
    // Page numbers start again for each copy.
    FPag = 0;
    if (FPedido == 0)
        throw TExceptionValidacao(QStringLiteral("ID do Pedido Invalido!"));
    const Variant lTipo = TipoDoPedido(FTransaction, FPedido);
    // Applies to every type except a sale, on each copy and whatever FRecalcular says.
    if (!Nulo(lTipo) && lTipo.AsInteger() != TpPedTp_Venda)
        TOtr_PedidoRecalculoFiscalBaseFactory::RecalculoPedido(FBuildBD, FPedido, TTipoPedidoTipo(lTipo.AsInteger()));
    const Variant lCadastro = ConsultarValor(FTransaction, QStringLiteral("select FK_CADASTRO from PEDIDO where ID = :ID"),
                                        {{QStringLiteral("ID"), Variant(FPedido)}});
    AbrirConsultas(Nulo(lCadastro) ? 0 : lCadastro.AsInteger());
    FOrdem = SecoesDoLayoutOrdem(FTransaction, FLayOut);
    if (pPrimeira) {
        FRDPrint->SetTitulodoRelatorio(QStringLiteral("Impressão de Pedido"));
        FDocumentoAberto = true;
        // Through AbrirRDPrint: the model shows its preview by this run's switch, not an earlier run's.
        AbrirRDPrint(FRDPrint);
    } else {
        // Later copies stay in the same document; the page callback prints their header.
        FRDPrint->Novapagina();
    }
    FRDPrint->SetTitulodoRelatorio(QStringLiteral("Impressão de Pedido"));
    // The ESC/POS model has no pages: its header prints once, at the top.
    if (FPag == 0)
        CabecalhoPagina();
    // The header has been printed by now, by callback or directly, so FLinhaAtual stands at the
    // first free row under it.
    Corpo();
}

// The order's row is loaded first because opening the other sets takes it as input. An order that
// is not found goes to PedidoNaoEncontrado before that.
void TOtr_PrintLayOutPedido::AbrirConsultas(qint32 pCadastro)
{
    TAbsQuery &p = *FConj[qPedido].Query;
    p.ParamByName(QStringLiteral("PEDIDO")).SetAsInteger(FPedido);
    // The order statement also has parameters for the customer's credit; they need values before
    // Open.
    ParametrosCreditoCliente(p, pCadastro);
    p.Open();
    FConj[qPedido].Dados.Carregar(p);
    if (FConj[qPedido].Dados.Vazio())
        PedidoNaoEncontrado(FPedido);
    AbrirConjuntosDoPedido(FTransaction, FLayOut, FPedido, FSQL[qItens], FConj[qPedido].Dados, FConj[qItens],
                           FConj[qPagamentos], FConj[qFatura], {&FConj[qCheques], &FConj[qConvenio], &FConj[qPreBaixa], &FConj[qDevolucao], &FConj[qDevolucaoItens]});
}

void TOtr_PrintLayOutPedido::FecharConsultas()
{
    FecharConjuntos(FConj, kConsultas);
}

// Sections fall into three kinds: repeated per record, printed once, and the payment totals.
// Section numbers without a case are skipped, so a stored order may hold them.
void TOtr_PrintLayOutPedido::Corpo()
{
    const auto lSecao = [this](int s) {
        switch (s) {
        case 1:
        case 2:
        case 11:
        case 17:
        case 23:
        case 48:
            ImprimirSecaoRegistros(s);
            break;
        case 5:
        case 46:
            ImprimirSecao(s);
            break;
        case 8:
            ImprimirTotaisPagamentos();
            break;
        default:
            break;
        }
    };
    // The layout's own order counts only when it has exactly ten entries; with nine, say, the
    // fixed order below is used. That fixed order does not include section 48.
    if (FOrdem.size() == 10) {
        for (int o : FOrdem)
            lSecao(o);
        return;
    }
    for (int s : {2, 8, 1, 17, 11, 5, 23, 46})
        lSecao(s);
}

const TAbsField *TOtr_PrintLayOutPedido::LocalizarCampo(const QString &pNome) const
{
    return CampoDosConjuntos(FConj, kConsultas, pNome);
}

QList<TItemLayout> TOtr_PrintLayOutPedido::ItensSecao(int pSecao)
{
    return LerItensSecao(FTransaction, FLayOut, pSecao);
}

// The page number exists only while printing, so PAGINA_XX is caught here, and only in sections
// printed once. Elsewhere the name resolves to the query's column, which holds a blank.
void TOtr_PrintLayOutPedido::ImprimirItem(const TItemLayout &t, bool pSecaoUnica)
{
    if (t.TipoCampo == 1 && pSecaoUnica && t.Campo.trimmed().compare(QLatin1String("PAGINA_XX"), Qt::CaseInsensitive) == 0) {
        // Font and option are clamped before narrowing to a byte: 300 becomes 255 where a plain
        // cast would give 44.
        ImprimirString(QStringLiteral("Pag.: ") + QString::number(FPag), FLinhaAtual, t.Coluna, t.TamanhoMaximo,
                       quint8(qBound(0, t.Fonte, 255)), true, quint8(qBound(0, t.Opcao, 255)));
        return;
    }
    ImprimirItemLayout(t, FLinhaAtual, LocalizarCampo(t.Campo), true);
}

// Rows are relative: only the distance between neighbouring items moves FLinhaAtual, so items on
// rows 1, 1 and 3 move it by 0 and then 2. The items must therefore come sorted by row. The last
// row is not left; the caller does that.
void TOtr_PrintLayOutPedido::ImprimirItens(const QList<TItemLayout> &pItens, bool pSecaoUnica, int pCabecalho)
{
    for (int k = 0; k < pItens.size(); ++k) {
        ImprimirItem(pItens.at(k), pSecaoUnica);
        if (k + 1 < pItens.size() && pItens.at(k + 1).Linha != pItens.at(k).Linha) {
            FLinhaAtual += pItens.at(k + 1).Linha - pItens.at(k).Linha;
            if (FLinhaAtual >= FLinhaMax) {
                QuebrarPagina();
                // Repeats the column headings on the new page. That call passes -1 for its own
                // heading, so it cannot ask for another.
                if (pCabecalho >= 0 && !FRodape)
                    ImprimirSecao(pCabecalho);
            }
        }
    }
}

// Ends a section with a dashed rule if one more row still fits. With FLinhaMax 61 a section ending
// at row 59 gets its rule there; at row 60 a new page takes the rule's place. Section 5 gets
// neither.
void TOtr_PrintLayOutPedido::FecharSecao(int pSecao)
{
    if (pSecao == 5)
        return;
    if (FLinhaAtual + 1 < FLinhaMax) {
        ImprimirTracejado(FLinhaAtual, 1, FRDPrint->TamanhoQteColunas(), 0);
        ++FLinhaAtual;
    } else {
        QuebrarPagina();
    }
}

// A section without items takes no row and draws no rule.
void TOtr_PrintLayOutPedido::ImprimirSecao(int pSecao)
{
    const QList<TItemLayout> lItens = ItensSecao(pSecao);
    if (lItens.isEmpty())
        return;
    ImprimirItens(lItens, true, -1);
    ++FLinhaAtual;
    FecharSecao(pSecao);
}

// Ties each section to its data set and to the section holding its column headings. An empty set
// prints nothing, not even the headings.
void TOtr_PrintLayOutPedido::ImprimirSecaoRegistros(int pSecao)
{
    TConsulta c;
    int lCabecalho;
    switch (pSecao) {
    case 1: c = qFatura, lCabecalho = 9; break;
    case 2: c = qItens, lCabecalho = 7; break;
    case 11: c = qCheques, lCabecalho = 10; break;
    case 17: c = qConvenio, lCabecalho = 16; break;
    case 23: c = qPreBaixa, lCabecalho = 22; break;
    case 48: c = qDevolucaoItens, lCabecalho = 47; break;
    default: return;
    }
    TDadosLayout &d = FConj[c].Dados;
    if (d.Vazio())
        return;
    ImprimirSecao(lCabecalho);
    const QList<TItemLayout> lItens = ItensSecao(pSecao);
    if (lItens.isEmpty())
        return;
    for (int r = 0; r < d.Quantidade(); ++r) {
        // Makes this record current, so that LocalizarCampo finds its values.
        d.Ir(r);
        ImprimirItens(lItens, false, lCabecalho);
        // Moves on only between records; after the last one a page break would leave headings with
        // nothing under them.
        if (r + 1 < d.Quantidade()) {
            ++FLinhaAtual;
            if (FLinhaAtual >= FLinhaMax) {
                QuebrarPagina();
                ImprimirSecao(lCabecalho);
            }
        }
    }
    ++FLinhaAtual;
    FecharSecao(pSecao);
}

// AvancarLinha is passed in so these rows break pages like the others; the section is closed only
// if something was reported as printed.
void TOtr_PrintLayOutPedido::ImprimirTotaisPagamentos()
{
    if (ImprimirTotaisPedido(FTransaction, FLinhaAtual, FConj[qPedido].Dados, FConj[qPagamentos].Dados, FSQL[qPagamentos],
                             [this] { AvancarLinha(); }, false))
        FecharSecao(8);
}

void TOtr_PrintLayOutPedido::AvancarLinha()
{
    ++FLinhaAtual;
    if (FLinhaAtual >= FLinhaMax)
        QuebrarPagina();
}

// While a page callback is printing this does nothing, so there FLinhaAtual may run past
// FLinhaMax.
void TOtr_PrintLayOutPedido::QuebrarPagina()
{
    // A header taller than the body, or a footer row on line 0, would ask again from inside the callback.
    if (FEmCallback)
        return;
    FRDPrint->Novapagina();
}

// The page is counted before section 0 prints, so the header shows the new number. FEmCallback is
// cleared on the error path too; left set, it would suppress every later header, footer and page
// break.
void TOtr_PrintLayOutPedido::CabecalhoPagina()
{
    if (FEmCallback)
        return;
    FEmCallback = true;
    try {
        ++FPag;
        FLinhaAtual = 1;
        ImprimirSecao(0);
    } catch (...) {
        FEmCallback = false;
        throw;
    }
    FEmCallback = false;
}

void TOtr_PrintLayOutPedido::RodapePagina()
{
    if (FEmCallback)
        return;
    FEmCallback = true;
    FRodape = true;
    // The body's limit is lifted for the footer and put back on both exits. With 66 rows and the
    // limit at 61, footer rows 1 to 3 land on 61 to 63 and the closing rule on 64.
    const int lLinhaMax = FLinhaMax;
    try {
        FLinhaAtual = FLinhaMax;
        FLinhaMax = FRDPrint->TamanhoQteLinhas();
        ImprimirSecao(6);
        const int lLinha = FLinhaAtual;
        FLinhaAtual = FRDPrint->TamanhoQteLinhas() - 2;
        ImprimirTracejado(FLinhaAtual, 1, FRDPrint->TamanhoQteColunas(), 0);
        FLinhaAtual = lLinha;
    } catch (...) {
        FLinhaMax = lLinhaMax;
        FRodape = false;
        FEmCallback = false;
        throw;
    }
    FLinhaMax = lLinhaMax;
    FRodape = false;
    FEmCallback = false;
}

// Ignores the row passed in and writes at FLinhaAtual, which belongs to the section loops.
void TOtr_PrintLayOutPedido::ImprimirString(const QString &pTexto, int, int pColuna, int pTamanho, quint8 pFonte, bool,
                                            quint8 pOpcao)
{
    const QString lTexto = pTexto.trimmed();
    if (lTexto.isEmpty())
        return;
    const int lLembrada = FLinhaAtual;
    // Each carriage return starts a new printed row; line feeds and null characters are dropped,
    // so CR LF gives one break.
    const QStringList lPecas = lTexto.split(QLatin1Char('\r'));
    for (QString p : lPecas) {
        p.remove(QLatin1Char('\r')).remove(QChar(0)).remove(QLatin1Char('\n'));
        p = p.left(qMax(0, pTamanho + 1));
        TAlinhamento a;
        // Options 10, 11 and 12 pad the text to the field's width, right, left and centred; any
        // other option prints it unpadded.
        switch (pOpcao) {
        case 10: a = alnDireita; p = TPZ_String::Alinhar(pTamanho, QLatin1Char(' '), p, a); break;
        case 11: a = alnEsquerda; p = TPZ_String::Alinhar(pTamanho, QLatin1Char(' '), p, a); break;
        case 12: a = alnCentralizado; p = TPZ_String::Alinhar(pTamanho, QLatin1Char(' '), p, a); break;
        default: break;
        }
        FRDPrint->ImpF(FLinhaAtual, pColuna, p, Atributo(pFonte), 0);
        // A text of several pieces moves the row after each one, so three pieces from row 10 leave
        // it at 13 and push later items down. A single piece leaves it in place for its
        // neighbours.
        if (lPecas.size() > 1) {
            ++FLinhaAtual;
            if (FLinhaAtual >= FLinhaMax && !FRodape)
                QuebrarPagina();
        }
    }
    // In the footer the row is put back, so long texts do not shift its fixed rows.
    if (FRodape)
        FLinhaAtual = lLembrada;
}

// The generic lambda serves both layout classes, which only need setters of the same names. Each
// job gets a fresh local object, so no setting carries over to the next.
void RegistrarLayoutPDFPedido()
{
    TPortaImpressaoPedido::SetLayoutPDF([](bool pMini, qint32 pLayout, qint32 pPedido, const QString &pArquivo) {
        auto lPreparar = [&](auto &pLayoutTexto) {
            pLayoutTexto.SetPreview(false);
            pLayoutTexto.SetPedido(pPedido);
            pLayoutTexto.SetNroVias(1);
            pLayoutTexto.SetLayOut(pLayout);
            pLayoutTexto.SetSetup(false);
            pLayoutTexto.SetImpressora(QString());
            pLayoutTexto.SetRecalcular(false);
            // Must come last: the run uses the values set above and clears its filter when it
            // ends.
            pLayoutTexto.ImprimirPDF(pArquivo);
        };
        if (pMini) {
            TOtr_PrintLayOutMiniImpr l(nullptr, false);
            lPreparar(l);
        } else {
            TOtr_PrintLayOutPedido l(nullptr, false);
            lPreparar(l);
        }
    });
}
